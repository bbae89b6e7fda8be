// Queries: ray casts (closest and all), circle overlaps on exact shapes, point queries,
// and how layer masks and triggers filter them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_scene.h"

namespace ts {
namespace {

using test::PhysicsScene;

// The names keep the order of the hits, so comparing the result with a list checks the sorting as
// well as the set. Each hit's gameObject is dereferenced unchecked.
std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits)
        out.push_back(h.gameObject->name());
    return out;
}

// The same for overlap and point results, which hold colliders rather than hits. An object whose
// collider was reported twice would show up twice here.
std::vector<std::string> names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (const Collider* c : colliders)
        out.push_back(c->gameObject().name());
    return out;
}

// Along the x axis from the origin: a trigger at 1, boxes at 2, 5 (layer 8) and 8
// (Ignore Raycast), a capsule of three shapes around 11, a zigzag edge crossing twice
// near 14, and a dynamic ball at 17. Made out of order, so nothing comes sorted for free.
struct RayScene : PhysicsScene {
    // Boxes are one unit wide unless a size is given, so a box at x is entered at x - 0.5: "near"
    // at 1.5, "middle" at 4.5 and "far" at 7.5.
    RayScene() {
        named(staticBox({8, 0}), "far")->setLayer(kLayerIgnoreRaycast);
        GameObject* capsule = world.createObject("capsule");
        capsule->transform().setPosition({11, 0, 0});
        // With length 2 along X around 11, the capsule reaches from 10 to 12, caps included, so
        // the ray enters it at 10.
        capsule->addComponent<CapsuleCollider>(0.5f, 2.0f, CapsuleCollider::Direction::X);
        named(staticBox({2, 0}), "near");
        GameObject* zigzag = world.createObject("zigzag");
        // The first segment rises from (13, -1) to (14, 1) and crosses y = 0 at 13.5; the second
        // falls back and crosses at 14.5. Only the nearer crossing may be reported.
        zigzag->addComponent<EdgeCollider>(std::vector<Vec2>{{13, -1}, {14, 1}, {15, -1}});
        named(staticBox({5, 0}), "middle")->setLayer(8);
        GameObject* trigger = named(staticBox({1, 0}, {0.5f, 0.5f}), "trigger");
        trigger->getComponent<Collider>()->setTrigger(true);
        GameObject* b = ball({17, 0});
        // With gravity on, the ball would start to fall during the frame below and leave the line
        // of the ray.
        b->getComponent<Rigidbody>()->setUseGravity(false);
        named(b, "ball");
        frames(1);
    }
    static GameObject* named(GameObject* go, const char* name) {
        go->setName(name);
        return go;
    }
};

// Uses the default mask and trigger setting, so the "far" box and the trigger are absent from the
// expected names.
TEST(QueryRaycast, AllHitsComeSortedOneForEachCollider) {
    RayScene s;
    const auto hits = s.physics.raycastAll({0, 0}, {1, 0}, 30);
    EXPECT_EQ(names(hits), (std::vector<std::string>{"near", "middle", "capsule", "zigzag", "ball"}));
    // The near side of each shape: 2 - 0.5, 5 - 0.5, 11 - 1, the first zigzag crossing, and 17 -
    // 0.5. The ray starts at x = 0 along a unit x direction, so the same numbers serve for
    // distance and point.x.
    const float distances[] = {1.5f, 4.5f, 10.0f, 13.5f, 16.5f};
    // The name check above doesn't stop the test, so the loop is bounded by both lengths; a wrong
    // number of hits then can't index past either.
    for (size_t i = 0; i < hits.size() && i < std::size(distances); ++i) {
        SCOPED_TRACE(hits[i].gameObject->name());
        EXPECT_NEAR(hits[i].distance, distances[i], 1e-3f);
        EXPECT_NEAR(hits[i].point.x, distances[i], 1e-3f);
        // The limit is loose because of the zigzag: its first segment climbs 2 for each 1 across,
        // so the normal's x is about -0.89, not -1 as on a box.
        EXPECT_LT(dot(hits[i].normal.xy(), {1, 0}), -0.5f) << "the normal faces the ray";
    }
    // Must be an ASSERT, since the lines below index the hits directly.
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_EQ(hits[4].rigidbody, s.world.find("ball")->getComponent<Rigidbody>());
    // A collider on an object without a Rigidbody reports null here, so callers must check before
    // using it.
    EXPECT_EQ(hits[0].rigidbody, nullptr);
    EXPECT_EQ(hits[0].collider, s.world.find("near")->getComponent<Collider>());
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4f);
}

// Each row runs through raycastAll and raycast with the same arguments, which ties the closest hit
// to the first entry of the full list.
TEST(QueryRaycast, MasksTriggersAndLengthChooseWhatIsHit) {
    struct Case {
        const char* name;
        Vec2 origin, direction;
        float maxDistance;
        LayerMask mask;
        QueryTriggers triggers;
        std::vector<std::string> all;  // the closest is the first
    };
    const LayerMask all = kAllLayers, normal = kDefaultRaycastLayers;
    const QueryTriggers skip = QueryTriggers::Ignore, hit = QueryTriggers::Collide;
    // The 4.4 ray stops short of the middle box's face at 4.5. The backwards ray has a direction
    // of length 3, so a direction need not be normalized, and from x = 20 it meets the shapes in
    // reverse order. A zero direction hits nothing, even with every layer and trigger allowed.
    const std::vector<Case> cases = {
        {"defaults", {0, 0}, {1, 0}, 30, normal, skip, {"near", "middle", "capsule", "zigzag", "ball"}},
        {"every layer",
         {0, 0},
         {1, 0},
         30,
         all,
         skip,
         {"near", "middle", "far", "capsule", "zigzag", "ball"}},
        {"with triggers",
         {0, 0},
         {1, 0},
         30,
         all,
         hit,
         {"trigger", "near", "middle", "far", "capsule", "zigzag", "ball"}},
        {"layer 8 only", {0, 0}, {1, 0}, 30, Layers::bit(8), hit, {"middle"}},
        {"all but layer 8",
         {0, 0},
         {1, 0},
         30,
         normal & ~Layers::bit(8),
         skip,
         {"near", "capsule", "zigzag", "ball"}},
        {"too short for the middle box", {0, 0}, {1, 0}, 4.4f, normal, skip, {"near"}},
        {"backwards", {20, 0}, {-3, 0}, 30, normal, skip, {"ball", "zigzag", "capsule", "middle", "near"}},
        {"missing everything", {0, 5}, {1, 0}, 30, all, hit, {}},
        {"no direction", {0, 0}, {0, 0}, 30, all, hit, {}},
    };
    RayScene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hits = s.physics.raycastAll(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(names(hits), c.all);
        const auto closest = s.physics.raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
        // An empty list must go with an empty optional. Once this holds, front() below is only
        // reached when the list has an entry.
        ASSERT_EQ(closest.has_value(), !c.all.empty());
        if (closest) {
            EXPECT_EQ(closest->gameObject->name(), c.all.front());
        }
    }
}

// A ray against layers that hold only static colliders takes a shortcut past the moving
// bodies; it must still see every change to what those layers hold.
TEST(QueryRaycast, RaysAgainstStaticOnlyLayersFollowWhatTheLayersHold) {
    PhysicsScene s;
    const LayerMask layer9 = Layers::bit(9);
    GameObject* wall = s.staticBox({5, 0});
    wall->setLayer(9);
    // Gives the world a moving body outside layer 9, which is the kind the shortcut skips.
    s.ball({2, 3})->getComponent<Rigidbody>()->setUseGravity(false);  // another layer, in the way of nothing
    s.frames(1);
    // Returns -1 for a miss, a value no real distance can take, so hits and misses can be compared
    // the same way.
    auto distance = [&] {
        const auto hit = s.physics.raycast({0, 0}, {1, 0}, 30, layer9);
        return hit ? hit->distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);
    wall->transform().setPosition({8, 0, 0});  // a moved static is rebuilt at the next step
    s.frames(1);
    EXPECT_NEAR(distance(), 7.5f, 1e-3f);
    // The layer now holds a moving body as well as the wall, so the shortcut no longer applies.
    // The ball's near side at 3 - 0.5 = 2.5 comes before the wall's at 7.5.
    GameObject* ball = s.ball({3, 0});
    ball->getComponent<Rigidbody>()->setUseGravity(false);
    ball->setLayer(9);
    s.frames(1);
    EXPECT_NEAR(distance(), 2.5f, 1e-3f) << "a moving body on the layer";
    // Destroying both empties the layer again, and neither collider may linger in what the ray
    // searches.
    s.world.destroy(ball);
    s.world.destroy(wall);
    s.frames(1);
    EXPECT_EQ(distance(), -1.0f);
    GameObject* late = s.staticBox({4, 0});
    EXPECT_EQ(distance(), -1.0f) << "still on layer 0";
    // No frame runs between creating this box, changing its layer and casting, so both changes
    // must be seen at once, unlike the moved wall above. The face is at 4 - 0.5 = 3.5.
    late->setLayer(9);
    EXPECT_NEAR(distance(), 3.5f, 1e-3f);
}

TEST(QueryRaycast, ClosestHitReportsPointNormalAndDistanceOnAnAngledRay) {
    PhysicsScene s;
    s.ground();
    // Falling at 45 degrees from (0, 3), the ray meets the ground's top face y = 0 at (3, 0),
    // after 3·√2, about 4.243. The last check's limit of 4.2 ends just before that.
    const Vec2 dir = Vec2{1, -1}.normalized();
    const auto hit = s.physics.raycast({0, 3}, dir, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 3.0f, 1e-3f);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit->distance, 3.0f * std::sqrt(2.0f), 1e-3f);
    EXPECT_FALSE(s.physics.raycast({0, 3}, dir, 4.2f)) << "just short of the ground";
}

// --- overlaps ----------------------------------------------------------------------------------

TEST(QueryOverlap, CircleOverlapTestsTheExactShape) {
    struct Case {
        const char* name;
        // Building is put off until the loop has made the case's own scene.
        std::function<void(PhysicsScene&)> build;  // one collider named "shape"
        Vec2 center;
        float radius;
        bool hit;
    };
    // Returns a builder that runs long after this call has ended, so it captures the angle and
    // size by value; references would dangle.
    auto box = [](float degrees, Vec2 size = {1, 1}) {
        return [=](PhysicsScene& s) {
            GameObject* go = s.staticBox({0, 0}, size);
            go->setName("shape");
            go->transform().setEulerAngles({0, 0, degrees});
        };
    };
    // Centred at (2, 0), so the near side is 1.5 from the origin, where two of the cases place
    // their query circle.
    auto circle = [](PhysicsScene& s) {
        GameObject* go = s.world.createObject("shape");
        go->transform().setPosition({2, 0, 0});
        go->addComponent<CircleCollider>(0.5f);
    };
    // The points lie on one straight line with a joint at x = 0; the queries at x = 2 fall well
    // inside the second segment.
    auto edge = [](PhysicsScene& s) {
        s.world.createObject("shape")->addComponent<EdgeCollider>(std::vector<Vec2>{{-5, 0}, {0, 0}, {5, 0}});
    };
    // No direction is given, and the capsule stands upright: its top is at y = 1.5, which leaves a
    // gap of 1 to the query centre (0, 2.5).
    auto capsule = [](PhysicsScene& s) {
        s.world.createObject("shape")->addComponent<CapsuleCollider>(0.5f, 3.0f);
    };
    const float cornerGap = 0.7f * std::sqrt(2.0f);  // from (1.2, 1.2) to the corner (0.5, 0.5)
    // The first gap is about 0.99, so a radius of 0.97 misses the corner, although the circle's
    // bounding square reaches down to 0.23 and overlaps the box. Turned by 45 degrees, the box has
    // a corner at x = √0.5, about 0.707, which leaves 0.793 to (1.5, 0). Shapes count as filled: a
    // small circle deep inside the 4×4 box still hits it.
    const Case cases[] = {
        {"box corner just outside, its box overlapping", box(0), {1.2f, 1.2f}, cornerGap - 0.02f, false},
        {"box corner just inside", box(0), {1.2f, 1.2f}, cornerGap + 0.02f, true},
        {"box face just apart", box(0), {1.5f, 0}, 0.98f, false},
        {"box face just touching", box(0), {1.5f, 0}, 1.001f, true},
        {"turned box corner just outside", box(45), {1.5f, 0}, 1.5f - std::sqrt(0.5f) - 0.02f, false},
        {"turned box corner just inside", box(45), {1.5f, 0}, 1.5f - std::sqrt(0.5f) + 0.02f, true},
        {"circle inside a big box", box(0, {4, 4}), {0.3f, -0.2f}, 0.1f, true},
        {"circle just apart", circle, {0, 0}, 1.49f, false},
        {"circle just touching", circle, {0, 0}, 1.5f, true},
        {"circle with no radius inside", circle, {2.1f, 0.1f}, 0, true},
        {"edge just above", edge, {2, 0.3f}, 0.29f, false},
        {"edge just touching", edge, {2, 0.3f}, 0.31f, true},
        {"capsule cap just apart", capsule, {0, 2.5f}, 0.98f, false},
        {"capsule over all its shapes", capsule, {0, 0}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, so no earlier shape can be found.
        PhysicsScene s;
        c.build(s);
        s.frames(1);
        const auto found = s.physics.overlapCircle(c.center, c.radius);
        // Comparing whole lists also requires the capsule to be reported once when the circle
        // covers all its shapes.
        EXPECT_EQ(names(found), c.hit ? std::vector<std::string>{"shape"} : std::vector<std::string>{});
    }
}

// All four objects sit one unit from the origin and reach to within 0.5 of it, so a circle of
// radius 1 touches each of them and only the filters decide.
TEST(QueryOverlap, MasksAndTriggersFilterOverlaps) {
    PhysicsScene s;
    s.staticBox({-1, 0})->setName("plain");
    GameObject* layered = s.staticBox({1, 0});
    layered->setName("layered");
    layered->setLayer(8);
    GameObject* trigger = s.staticBox({0, 1});
    trigger->setName("trigger");
    trigger->getComponent<Collider>()->setTrigger(true);
    s.ball({0, -1})->setName("ball");
    s.frames(1);
    // Sorting by name keeps these checks independent of the order in which overlaps are returned.
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    using Names = std::vector<std::string>;
    // By default an overlap includes triggers, whereas a ray cast leaves them out.
    EXPECT_EQ(sorted(names(s.physics.overlapCircle({0, 0}, 1))),
              (Names{"ball", "layered", "plain", "trigger"}));
    EXPECT_EQ(sorted(names(s.physics.overlapCircle({0, 0}, 1, kAllLayers, QueryTriggers::Ignore))),
              (Names{"ball", "layered", "plain"}));
    EXPECT_EQ(names(s.physics.overlapCircle({0, 0}, 1, Layers::bit(8))), (Names{"layered"}));
    EXPECT_EQ(sorted(names(s.physics.overlapCircle({0, 0}, 1, ~Layers::bit(8), QueryTriggers::Ignore))),
              (Names{"ball", "plain"}));
}

TEST(QueryPoint, CollidersUnderAPointComeNearestTheViewerFirst) {
    PhysicsScene s;
    GameObject* back = s.staticBox({0, 0}, {3, 3});
    back->setName("back");
    // Set after staticBox, which takes only a 2D centre. Depth has no part in whether a point is
    // covered, only in the order: the smaller z comes first.
    back->transform().setPosition({0, 0, 5});
    GameObject* front = s.staticBox({0.5f, 0}, {1, 1});
    front->setName("front");
    front->transform().setPosition({0.5f, 0, -2});
    GameObject* hidden = s.staticBox({0, 0});
    hidden->setName("hidden");
    hidden->setLayer(kLayerIgnoreRaycast);
    s.frames(1);
    // The default mask leaves out the Ignore Raycast layer, so "hidden" can appear only in the
    // kAllLayers query below, between the other two by depth.
    EXPECT_EQ(names(s.physics.pointQuery({0.5f, 0.2f})), (std::vector<std::string>{"front", "back"}));
    EXPECT_EQ(names(s.physics.pointQuery({-1.2f, 0})), (std::vector<std::string>{"back"}));
    EXPECT_EQ(names(s.physics.pointQuery({0.2f, 0.1f}, kAllLayers)),
              (std::vector<std::string>{"front", "hidden", "back"}));
    EXPECT_TRUE(s.physics.pointQuery({5, 5}).empty());
}

}  // namespace
}  // namespace ts

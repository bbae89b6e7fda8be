/*
 * Turns collider components into Box2D fixtures and keeps the two in step. Each collider type
 * describes itself in its own space through buildShapes(); createFixtures() maps those shapes into
 * the space of a body and hands them to Box2D. attach() chooses that body, the one of a Rigidbody
 * found through the parents or else a static one made for this collider alone, and detach() undoes
 * it. Setters that change the geometry or the trigger flag go through refresh(), which detaches
 * and attaches again, while friction and bounciness are written to the live fixtures.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics_impl.h"

namespace ts {
namespace {

// Sums the cross products of neighbouring points; the result is positive for counter-clockwise
// order and negative for clockwise.
float signedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i)
        a += cross(p[i], p[(i + 1) % n]);
    return a * 0.5f;
}

// Looks for a right turn at each corner. The small tolerance lets points on a straight side pass
// despite rounding.
bool isConvex(const std::vector<Vec2>& p) {  // counter-clockwise expected
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        if (cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) < -1e-7f)
            return false;
    }
    return true;
}

// Expects a, b, c counter-clockwise. The border counts as inside, so a point that merely touches
// an edge also keeps a corner from being clipped.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

// Box2D refuses slivers: every piece needs some area and points apart by more than its slop.
bool usablePolygon(const std::vector<b2Vec2>& pts) {
    // Points are already in Box2D units here. Neighbours closer than twice the slop are refused,
    // and since the area is signed, a clockwise polygon is refused too.
    if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices)
        return false;
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const b2Vec2& a = pts[i];
        const b2Vec2& b = pts[(i + 1) % pts.size()];
        if (b2DistanceSquared(a, b) < 4.0f * b2_linearSlop * b2_linearSlop)
            return false;
        area += b2Cross(a, b);
    }
    return area * 0.5f > 1e-6f;
}

}  // namespace

// Cuts an outline of either winding into counter-clockwise pieces that fit Box2D's limit on
// polygon points. A convex outline becomes a fan of larger pieces; any other is clipped into
// triangles, n - 2 of them when the clipping runs to its end. Fewer than three points give no
// pieces.
std::vector<std::vector<Vec2>> convexPieces(std::vector<Vec2> poly) {
    std::vector<std::vector<Vec2>> out;
    if (poly.size() < 3)
        return out;
    if (signedArea(poly) < 0)
        std::reverse(poly.begin(), poly.end());
    if (isConvex(poly)) {
        // A fan of sub-polygons of at most 8 points, each convex because the whole is.
        const size_t n = poly.size();
        // The step is two less than the limit because each piece holds poly[0] and begins on the
        // last point of the piece before, so the two share an edge. With 10 points and a limit of
        // 8, the pieces are 0 to 7 and then 0, 7, 8, 9.
        for (size_t start = 1; start + 1 < n; start += b2_maxPolygonVertices - 2) {
            std::vector<Vec2> piece{poly[0]};
            for (size_t i = start; i < n && piece.size() < static_cast<size_t>(b2_maxPolygonVertices); ++i) {
                piece.push_back(poly[i]);
            }
            out.push_back(std::move(piece));
        }
        return out;
    }
    // Ear clipping into triangles.
    std::vector<Vec2> rest = poly;
    while (rest.size() > 3) {
        const size_t n = rest.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
            // A corner in a straight line is passed over as well, since its triangle would have no
            // area.
            if (cross(b - a, c - b) <= 0)
                continue;  // reflex corner
            bool ear = true;
            for (size_t k = 0; k < n && ear; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n)
                    continue;
                if (inTriangle(rest[k], a, b, c))
                    ear = false;
            }
            if (!ear)
                continue;
            out.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped)
            break;  // not a simple polygon; keep what we have
    }
    if (rest.size() == 3)
        out.push_back(rest);
    return out;
}

// --- Collider ------------------------------------------------------------------------------

Collider::~Collider() = default;

Physics& Collider::physics() const {
    return world().system<Physics>();
}

// The body's frame is built from position and angle alone, because a Box2D body has no scale.
// Whatever scale the collider's world transform holds therefore stays in the result and ends up in
// the fixture's points.
Affine PhysicsAccess::colliderToBody(const Collider& c, const Transform* bodyTransform) {
    const b2Transform pose = poseOf(*bodyTransform);
    const float angle = pose.q.GetAngle();
    const Affine body{Mat3::fromEuler({0, 0, angle * kRadToDeg}),
                      Vec3(fromB2(pose.p), bodyTransform->position().z)};
    return body.inverse() * c.transform().world();
}

void PhysicsAccess::createFixtures(Collider& c, b2Body* body, const Transform* bodyTransform) {
    fixturesChanged();
    std::vector<ShapeDesc> shapes;
    c.buildShapes(shapes);
    const Affine m = colliderToBody(c, bodyTransform);
    // The determinant of the mapping's x and y part is the factor by which it scales areas. A
    // negative one means the shape is mirrored, which reverses the winding of its points. A circle
    // has to stay round, so its radius takes the square root: scales of 2 and 8 give 16, and a
    // radius factor of 4.
    const float det = m.linear.c[0].x * m.linear.c[1].y - m.linear.c[1].x * m.linear.c[0].y;
    const bool mirrored = det < 0;
    const float radiusScale = std::sqrt(std::fabs(det));
    // The centre is added before the mapping, so the offset turns and scales with the collider.
    auto map = [&](Vec2 p) { return toB2(m.apply(Vec3(p + c.center_, 0))); };

    b2FixtureDef def;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.isSensor = c.trigger_;
    // With no density a trigger adds nothing to the mass of its body.
    def.density = c.trigger_ ? 0.0f : 1.0f;
    // Leads from a fixture back to its collider. The pointer doesn't own anything, so the fixtures
    // must be gone before the collider is.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);

    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        // CreateFixture clones the shape, which is why the callers can pass shapes that live on
        // the stack.
        c.fixtures_.push_back(body->CreateFixture(&def));
    };
    for (const ShapeDesc& s : shapes) {
        switch (s.kind) {
            case ShapeDesc::Kind::Circle: {
                b2CircleShape circle;
                circle.m_p = map(s.center);
                circle.m_radius = s.radius * radiusScale * kPhysicsScale;
                if (circle.m_radius > b2_linearSlop) {
                    add(circle);
                } else {
                    log::warn("collider on '", c.gameObject().name(), "': circle too small, skipped");
                }
                break;
            }
            case ShapeDesc::Kind::Polygon: {
                std::vector<b2Vec2> pts;
                for (Vec2 p : s.points)
                    pts.push_back(map(p));
                // Mirroring has turned the order clockwise; reversing it restores the winding that
                // usablePolygon() requires.
                if (mirrored)
                    std::reverse(pts.begin(), pts.end());
                if (!usablePolygon(pts)) {
                    log::warn("collider on '", c.gameObject().name(), "': degenerate polygon, skipped");
                    break;
                }
                b2PolygonShape poly;
                poly.Set(pts.data(), static_cast<int32>(pts.size()));
                add(poly);
                break;
            }
            case ShapeDesc::Kind::Chain: {
                std::vector<b2Vec2> pts;
                // Points within twice the slop of the last one kept are dropped, as Box2D doesn't
                // accept chain points that close. Comparing with the kept point, not the previous
                // one, means a run of tiny steps still yields a point once it has gone far enough.
                for (Vec2 p : s.points) {
                    b2Vec2 q = map(p);
                    if (pts.empty() ||
                        b2DistanceSquared(pts.back(), q) > 4.0f * b2_linearSlop * b2_linearSlop) {
                        pts.push_back(q);
                    }
                }
                // The loop closes by itself, so a last point that repeats the first would make an
                // edge of almost no length.
                if (s.loop && pts.size() > 2 &&
                    b2DistanceSquared(pts.front(), pts.back()) <= 4.0f * b2_linearSlop * b2_linearSlop) {
                    pts.pop_back();
                }
                if (pts.size() < (s.loop ? 3u : 2u)) {
                    log::warn("collider on '", c.gameObject().name(),
                              "': edge chain needs more points, skipped");
                    break;
                }
                if (s.oneSided) {
                    // Box2D's solid side is on the right of the order; ours is on the left.
                    if (!mirrored)
                        std::reverse(pts.begin(), pts.end());
                    b2ChainShape chain;
                    const int32 n = static_cast<int32>(pts.size());
                    if (s.loop) {
                        chain.CreateLoop(pts.data(), n);
                    } else {
                        // Ghost ends continue each end segment straight on.
                        chain.CreateChain(pts.data(), n, pts[0] + (pts[0] - pts[1]),
                                          pts[pts.size() - 1] + (pts[pts.size() - 1] - pts[pts.size() - 2]));
                    }
                    add(chain);
                } else {
                    // Separate edges collide from both sides, which a chain shape does not. Four
                    // points give 4 edges in a loop, where the index wraps to the first point, and
                    // 3 otherwise.
                    const size_t segments = s.loop ? pts.size() : pts.size() - 1;
                    for (size_t i = 0; i < segments; ++i) {
                        b2EdgeShape edge;
                        edge.SetTwoSided(pts[i], pts[(i + 1) % pts.size()]);
                        add(edge);
                    }
                }
                break;
            }
        }
    }
}

// Does nothing when already attached, so fixtures are not built twice. On a Rigidbody, the
// collider joins the body's list before applyMass() runs, and its fixtures exist by then. Without
// one, the transform's version is noted with the pose that the static body was given.
void Collider::attach() {
    if (attached_)
        return;
    PhysicsAccess& p = physics().impl();
    Rigidbody* rb = gameObject().getComponentInParent<Rigidbody>();
    if (rb) {
        b2Body* b = rb->ensureBody();
        body_ = rb;
        p.createFixtures(*this, b, &rb->transform());
        rb->colliders_.push_back(this);
        rb->applyMass();
    } else {
        b2BodyDef def;
        const b2Transform pose = poseOf(transform());
        def.position = pose.p;
        def.angle = pose.q.GetAngle();
        staticBody_ = p.world.CreateBody(&def);
        p.createFixtures(*this, staticBody_, &transform());
        staticVersion_ = transform().version();
        p.staticColliders.push_back(this);
    }
    attached_ = true;
}

void Collider::detach() {
    if (!attached_)
        return;
    PhysicsAccess& p = physics().impl();
    if (body_) {
        if (b2Body* b = body_->body_) {
            // Walks a copy, so the loop stays valid even if fixtures_ changes while Box2D ends the
            // contacts of a fixture being destroyed.
            for (b2Fixture* f : std::vector<b2Fixture*>(fixtures_))
                b->DestroyFixture(f);
        }
        std::erase(body_->colliders_, this);
        body_->applyMass();
    } else if (staticBody_) {
        // Destroying the body destroys its fixtures with it, so they need no loop of their own.
        p.world.DestroyBody(staticBody_);
        std::erase(p.staticColliders, this);
    }
    fixtures_.clear();
    body_ = nullptr;
    staticBody_ = nullptr;
    attached_ = false;
    p.fixturesChanged();
}

// Drops the references without destroying anything or touching the Rigidbody's collider list, so
// the caller must have dealt with both. Afterwards detach() does nothing and attach() can build
// afresh.
void Collider::forgetFixtures() {
    fixtures_.clear();
    body_ = nullptr;
    attached_ = false;
}

void Collider::refresh() {
    if (!attached_)
        return;
    detach();
    attach();
}

void Collider::onEnable() {
    attach();
}

void Collider::onDisable() {
    detach();
}

void Collider::onDestroy() {
    detach();
    // Each key packs two slots, one in each half: slots 3 and 7 make (3 << 32) | 7, which goes
    // when either collider is destroyed. A key left behind would apply to any collider that had
    // the same slot later.
    auto& ignored = physics().impl().ignoredPairs;
    const std::uint64_t me = slot();
    std::erase_if(ignored,
                  [me](std::uint64_t key) { return (key >> 32) == me || (key & 0xffffffffu) == me; });
}

void Collider::onLayerChanged() {
    physics().impl().refilter(this);
}

void Collider::onParentChanged() {
    // Rebuilds only when the body found through the new parents differs from the current one; null
    // on both sides means static before and after.
    if (attached_ && gameObject().getComponentInParent<Rigidbody>() != body_)
        refresh();
}

// Needs a rebuild and not just a changed sensor flag, because the density depends on it too.
void Collider::setTrigger(bool trigger) {
    trigger_ = trigger;
    refresh();
}

// Changes the fixtures in place, without a rebuild; the stored value serves the next time they are
// built.
void Collider::setFriction(float friction) {
    friction_ = friction;
    for (b2Fixture* f : fixtures_)
        f->SetFriction(friction);
}

void Collider::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* f : fixtures_)
        f->SetRestitution(bounciness);
}

void Collider::setCenter(Vec2 center) {
    center_ = center;
    refresh();
}

Collider::Bounds Collider::bounds() const {
    // Without fixtures, as when detached, the answer is a box of no size at the transform's
    // position.
    if (fixtures_.empty()) {
        const Vec2 p = transform().position().xy();
        return {p, p};
    }
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    // The first child replaces the zero box instead of joining it; otherwise the bounds would
    // stretch to the world's origin. A chain has one child per edge, hence the inner loop.
    bool first = true;
    for (const b2Fixture* f : fixtures_) {
        const b2Shape* shape = f->GetShape();
        for (int i = 0; i < shape->GetChildCount(); ++i) {
            b2AABB child;
            shape->ComputeAABB(&child, f->GetBody()->GetTransform(), i);
            if (first) {
                box = child;
                first = false;
            } else {
                box.Combine(child);
            }
        }
    }
    return {fromB2(box.lowerBound), fromB2(box.upperBound)};
}

// Edge and chain shapes have no inside in Box2D, so an EdgeCollider gives false for any point.
bool Collider::containsPoint(Vec2 worldPoint) const {
    const b2Vec2 p = toB2(worldPoint);
    return std::any_of(fixtures_.begin(), fixtures_.end(),
                       [&](const b2Fixture* f) { return f->TestPoint(p); });
}

// --- the shapes ------------------------------------------------------------------------------

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    refresh();
}

void BoxCollider::buildShapes(std::vector<ShapeDesc>& out) const {
    const float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
    out.push_back({ShapeDesc::Kind::Polygon, {}, 0, {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}});
}

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    refresh();
}

void CircleCollider::buildShapes(std::vector<ShapeDesc>& out) const {
    out.push_back({ShapeDesc::Kind::Circle, {0, 0}, radius_, {}});
}

void CapsuleCollider::setShape(float radius, float height, Direction direction) {
    radius_ = radius;
    height_ = height;
    direction_ = direction;
    refresh();
}

void CapsuleCollider::buildShapes(std::vector<ShapeDesc>& out) const {
    // Half the straight part, since height counts the round ends: height 3 and radius 0.5 give 1,
    // so the circles sit at -1 and 1 and the ends reach 1.5. A height of no more than twice the
    // radius leaves a single circle.
    const float half = std::max(0.0f, height_ * 0.5f - radius_);
    if (half <= 1e-4f) {
        out.push_back({ShapeDesc::Kind::Circle, {0, 0}, radius_, {}});
        return;
    }
    const bool alongY = direction_ == Direction::Y;
    const Vec2 axis = alongY ? Vec2{0, half} : Vec2{half, 0};
    const float r = radius_;
    std::vector<Vec2> box = alongY ? std::vector<Vec2>{{-r, -half}, {r, -half}, {r, half}, {-r, half}}
                                   : std::vector<Vec2>{{-half, -r}, {half, -r}, {half, r}, {-half, r}};
    out.push_back({ShapeDesc::Kind::Polygon, {}, 0, std::move(box)});
    out.push_back({ShapeDesc::Kind::Circle, axis, r, {}});
    out.push_back({ShapeDesc::Kind::Circle, -axis, r, {}});
}

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    refresh();
}

void PolygonCollider::buildShapes(std::vector<ShapeDesc>& out) const {
    // convexPieces() works on its own copy, so points_ keeps the order it was given in.
    for (auto& piece : convexPieces(points_))
        out.push_back({ShapeDesc::Kind::Polygon, {}, 0, std::move(piece)});
}

void EdgeCollider::setPoints(std::vector<Vec2> points, bool loop, bool oneSided) {
    points_ = std::move(points);
    loop_ = loop;
    oneSided_ = oneSided;
    refresh();
}

void EdgeCollider::buildShapes(std::vector<ShapeDesc>& out) const {
    ShapeDesc s{ShapeDesc::Kind::Chain, {}, 0, points_};
    s.loop = loop_;
    s.oneSided = oneSided_;
    out.push_back(std::move(s));
}

}  // namespace ts

// Contacts and triggers: what handlers receive after a step, collision filtering,
// and handlers that create and destroy while the physics is mid-dispatch.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/engine/physics/physics_scene.h"

namespace ts {
namespace {

using test::bodyOf;
using test::ContactLog;
using test::PhysicsScene;
using test::pos;

// Drops, rests and filters small bodies in a fresh PhysicsScene per case, then checks what the
// contact system reported. The usual path is to place objects, attach a ContactLog, run frames
// until some event has been counted, and read the log's counters and stored Collision records. The
// filtering tests look mainly at where bodies end up, since a filtered pair shows itself by
// falling through. The last test swaps the log for a Meddler, which changes the scene from inside
// a handler, and checks the world two seconds later.
constexpr float kG = 9.81f;

// The ball has radius 0.5, so a centre at h + 0.5 leaves a gap of exactly h to fall through.
TEST(ContactEnter, DropFromHeightLandsAtFreeFallSpeed) {
    for (float h : {0.5f, 1.0f, 2.0f, 5.0f, 10.0f, 20.0f}) {
        SCOPED_TRACE(h);
        PhysicsScene s;
        GameObject* ground = s.ground();
        GameObject* ball = s.ball({0, h + 0.5f});
        auto* log = ball->addComponent<ContactLog>();
        // Must be an ASSERT: entered.front() below has nothing to return if no enter was recorded.
        ASSERT_TRUE(s.framesUntil([&] { return log->enters > 0; }));

        const Collision& c = log->entered.front();
        // Energy balance gives v = sqrt(2gh): for h = 5 that is sqrt(98.1), about 9.9, so the 3%
        // tolerance allows about 0.3 either way for stepping error.
        const float expected = std::sqrt(2 * kG * h);
        EXPECT_NEAR(c.relativeVelocity.magnitude(), expected, 0.03f * expected);
        EXPECT_LT(c.relativeVelocity.y, 0);  // the ball's velocity minus the ground's
        EXPECT_EQ(c.gameObject, ground);
        EXPECT_EQ(c.collider, ground->getComponent<Collider>());
        // This field holds the other side's body, and the ground has none. Between two bodies it
        // is set, as the next test checks.
        EXPECT_EQ(c.rigidbody, nullptr);
        EXPECT_EQ(c.thisCollider, ball->getComponent<Collider>());
        ASSERT_GE(c.contactCount, 1);
        EXPECT_NEAR(c.contact(0).normal.y, 1.0f, 1e-3f);  // from the ground toward the ball
        EXPECT_NEAR(c.contact(0).point.x, 0.0f, 1e-2f);
        EXPECT_NEAR(c.contact(0).point.y, 0.0f, 0.1f);
    }
}

// The ball's underside starts at 3.0 and the box's top is at 1.0, so it falls 2 units and lands at
// about 6.3, above the 5.0 asked for below.
TEST(ContactEnter, BothSidesHearOfItWithOppositeVelocityAndNormal) {
    PhysicsScene s;
    s.ground();
    GameObject* lower = s.box({0, 0.5f});
    GameObject* upper = s.ball({0, 3.5f});
    auto* lowerLog = lower->addComponent<ContactLog>();
    auto* upperLog = upper->addComponent<ContactLog>();
    ASSERT_TRUE(s.framesUntil([&] { return upperLog->enters > 0; }));

    // The lower box also touches the ground: find its record of the ball.
    const Collision* fromLower = nullptr;
    // Events against the ground are skipped by comparing the object. The pointer refers into the
    // log's own list, so it is used before any further frame can add to that list.
    for (const Collision& c : lowerLog->entered) {
        if (c.gameObject == upper)
            fromLower = &c;
    }
    ASSERT_NE(fromLower, nullptr);
    const Collision& fromUpper = upperLog->entered.front();
    EXPECT_EQ(fromUpper.rigidbody, &bodyOf(lower));
    EXPECT_EQ(fromLower->rigidbody, &bodyOf(upper));
    // Each side reports its own velocity minus the other's, so swapping the sides only flips the
    // sign.
    EXPECT_NEAR(fromUpper.relativeVelocity.y, -fromLower->relativeVelocity.y, 1e-5f);
    EXPECT_GT(fromUpper.relativeVelocity.magnitude(), 5.0f);
    EXPECT_NEAR(fromUpper.contact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(fromLower->contact(0).normal.y, -1.0f, 1e-3f);
}

TEST(ContactStay, RestingBodyStaysEveryStepUntilItSleepsAndExitsOnce) {
    for (float step : {1.0f / 60, 0.05f}) {  // the long step is split into sub-steps
        SCOPED_TRACE(step);
        PhysicsScene s;
        s.world.time().setFixedDeltaTime(step);
        s.ground();
        // Centred one radius above the ground, the ball touches from the first step: step 1 gives
        // the enter and steps 2 to 8 give the seven stays.
        GameObject* ball = s.ball({0, 0.5f});
        auto* log = ball->addComponent<ContactLog>();
        // Waits on steps, not frames, because with the 0.05 step only about every third frame runs
        // one. The exact comparison relies on no frame carrying the count past 8.
        s.framesUntil([&] { return s.physics.stepCount() == 8; });
        EXPECT_EQ(log->enters, 1);
        EXPECT_EQ(log->stays, 7);  // every step after the one it began in
        EXPECT_EQ(log->exits, 0);

        // At rest the pair goes quiet: a sleeping contact reports no stay.
        auto* body = ball->getComponent<Rigidbody>();
        // Without this check the stay count taken next could come from a ball that is still awake,
        // and would go on rising.
        ASSERT_TRUE(s.framesUntil([&] { return body->isSleeping(); }));
        const int staysAsleep = log->stays;
        s.frames(20);
        EXPECT_EQ(log->stays, staysAsleep);

        // Teleporting the sleeping ball must still end its contact. Ten frames are a sixth of a
        // second, in which it falls only about 0.14, so it cannot land again and add a second
        // enter.
        ball->transform().setPosition({0, 5, 0});
        s.frames(10);
        EXPECT_EQ(log->enters, 1);
        EXPECT_EQ(log->exits, 1);
    }
}

TEST(ContactTrigger, FallingThroughCountsOneEnterStaysEachStepAndOneExit) {
    for (float step : {1.0f / 60, 0.05f}) {
        SCOPED_TRACE(step);
        PhysicsScene s;
        s.world.time().setFixedDeltaTime(step);
        GameObject* volume = s.staticBox({0, 3}, {4, 2});
        volume->getComponent<Collider>()->setTrigger(true);
        // The ball meets the volume's top at y = 4 and clears its bottom at y = 2 about a quarter
        // of a second later, which is some five of the long steps and fifteen of the short ones.
        GameObject* ball = s.ball({0, 8}, 0.25f);
        auto* ballLog = ball->addComponent<ContactLog>();
        auto* volumeLog = volume->addComponent<ContactLog>();
        ASSERT_TRUE(s.framesUntil([&] { return ballLog->triggerExits > 0; }));
        // Keeps running after the exit so that a late duplicate enter or exit would show in the
        // counts.
        s.frames(30);

        // The faller and the volume must have logged the same history, though only the volume's
        // collider is the trigger.
        for (ContactLog* log : {ballLog, volumeLog}) {
            EXPECT_EQ(log->triggerEnters, 1);
            EXPECT_EQ(log->triggerExits, 1);
            // Guards the next check from passing on a trivial crossing. For example, entering in
            // step 50 and leaving in step 55 gives stays in 51 to 54, that is 55 - 50 - 1 = 4.
            EXPECT_GT(log->triggerStays, 1);
            // One stay for every step strictly between the one it entered in and the one it left in.
            EXPECT_EQ(static_cast<std::uint64_t>(log->triggerStays),
                      log->triggerExitStep - log->firstTriggerStep - 1);
            EXPECT_EQ(log->enters + log->stays + log->exits, 0) << "a trigger is no collision";
        }
        EXPECT_LT(pos(ball).y, 1.0f) << "a trigger pushes nothing";
    }
}

TEST(ContactTrigger, TriggerOnABodyReportsToTheBodyAndToTheColliderObject) {
    PhysicsScene s;
    s.staticBox({0, 0}, {1, 1});
    GameObject* body = s.world.createObject("body");
    body->transform().setPosition({0, 3, 0});
    body->addComponent<Rigidbody>();
    // The sensor is a child without a Rigidbody of its own, so its collider belongs to the
    // parent's body. One overlap therefore has two listeners, the object with the collider and the
    // object with the body.
    GameObject* sensor = s.world.createObject("sensor", body);
    sensor->addComponent<CircleCollider>(0.5f)->setTrigger(true);
    auto* bodyLog = body->addComponent<ContactLog>();
    auto* sensorLog = sensor->addComponent<ContactLog>();
    // Only the sensor's exit is awaited, so the body's exit must have arrived by the end of the
    // same frame.
    ASSERT_TRUE(s.framesUntil([&] { return sensorLog->triggerExits > 0; }));
    EXPECT_EQ(sensorLog->triggerEnters, 1);
    EXPECT_EQ(bodyLog->triggerEnters, 1);
    EXPECT_EQ(bodyLog->triggerExits, 1);
}

// --- filtering ---------------------------------------------------------------------------

TEST(ContactFilter, IgnoredPairsAndLayersFallThroughWhileOthersLand) {
    struct Case {
        const char* name;
        bool whileResting;  // filter set once the ball already rests on the floor
        // Called once both balls exist and, for the touching cases, after they have rested for ten
        // frames. It must affect only the first ball.
        std::function<void(PhysicsScene&, GameObject* ball, GameObject* floor)> ignore;
    };
    const Case cases[] = {
        {"ignore the pair", false,
         [](PhysicsScene& s, GameObject* b, GameObject* f) {
             s.physics.ignoreCollision(b->getComponent<Collider>(), f->getComponent<Collider>());
         }},
        {"ignore the pair while touching", true,
         [](PhysicsScene& s, GameObject* b, GameObject* f) {
             s.physics.ignoreCollision(b->getComponent<Collider>(), f->getComponent<Collider>());
         }},
        {"ignore the layers", false,
         [](PhysicsScene& s, GameObject* b, GameObject* f) {
             b->setLayer(8);
             f->setLayer(9);
             // The layers are given as 9, 8 here and as 8, 9 in the other cases: the order must
             // not matter.
             s.physics.ignoreLayerCollision(9, 8);
         }},
        {"ignore the layers while touching", true,
         [](PhysicsScene& s, GameObject* b, GameObject* f) {
             b->setLayer(8);
             f->setLayer(9);
             s.physics.ignoreLayerCollision(8, 9);
         }},
        {"move onto an ignored layer while touching", true,
         [](PhysicsScene& s, GameObject* b, GameObject* f) {
             // The floor's layer and the ignore rule are set while the ball is still on its old
             // layer, so the ball's own layer change is what has to end the existing contact.
             f->setLayer(9);
             s.physics.ignoreLayerCollision(8, 9);
             b->setLayer(8);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        GameObject* floor = s.ground();
        GameObject* ball = s.ball({0, c.whileResting ? 0.5f : 3.0f});
        // The control: it never gets a filter, so it shows that the floor still holds everything
        // else.
        GameObject* other = s.ball({3, c.whileResting ? 0.5f : 3.0f});
        if (c.whileResting)
            s.frames(10);
        c.ignore(s, ball, floor);
        // Ninety frames are 1.5 seconds, a free fall of about 11 units, so an unsupported ball
        // ends far below -3 from either starting height.
        s.frames(90);
        EXPECT_LT(pos(ball).y, -3.0f);
        EXPECT_NEAR(pos(other).y, 0.5f, 0.05f) << "the rest still land";
    }
}

TEST(ContactFilter, IgnoreSettingsReadBackAndCanBeUndone) {
    PhysicsScene s;
    GameObject* floor = s.ground();
    GameObject* ball = s.ball({0, 3});
    Collider* a = ball->getComponent<Collider>();
    Collider* b = floor->getComponent<Collider>();
    s.physics.ignoreCollision(a, b);
    // Set as (a, b) and asked as (b, a): an ignored pair has no order.
    EXPECT_TRUE(s.physics.isIgnoringCollision(b, a));
    s.physics.ignoreCollision(a, b, false);
    EXPECT_FALSE(s.physics.isIgnoringCollision(a, b));

    s.physics.ignoreLayerCollision(3, 7);
    EXPECT_TRUE(s.physics.getIgnoreLayerCollision(7, 3));
    // Ignoring 3 against 7 must not spill over to layer 3 against itself.
    EXPECT_FALSE(s.physics.getIgnoreLayerCollision(3, 3));
    s.physics.ignoreLayerCollision(7, 3, false);
    EXPECT_FALSE(s.physics.getIgnoreLayerCollision(3, 7));

    // Also checks the undo by its effect: the 2.5 unit drop takes about 0.7 seconds, so the ball
    // has landed by now unless a stale ignore let it through.
    s.frames(90);
    EXPECT_NEAR(pos(ball).y, 0.5f, 0.05f);
}

TEST(ContactFilter, DestroyedColliderTakesItsIgnoredPairsWithIt) {
    // Handles reuse slots: a new collider must not inherit an old ignore.
    PhysicsScene s;
    GameObject* floor = s.ground();
    GameObject* first = s.ball({0, 3});
    s.physics.ignoreCollision(first->getComponent<Collider>(), floor->getComponent<Collider>());
    s.world.destroy(first);
    // Lets the destruction finish before the second ball is made, so that its collider can take
    // the freed slot.
    s.frames(1);
    GameObject* second = s.ball({0, 3});
    EXPECT_FALSE(
        s.physics.isIgnoringCollision(second->getComponent<Collider>(), floor->getComponent<Collider>()));
    s.frames(90);
    EXPECT_NEAR(pos(second).y, 0.5f, 0.05f);
}

// --- handlers that change the scene ----------------------------------------------------------

// On the first event of its kind against an object named "target": destroys that object,
// spawns a ball pinned to the world with a second collider on a child, spawns a loose box
// half sunk in the ground, and switches off a bystander's collider at once (which ends the
// bystander's ground contact in the middle of the dispatch).
class Meddler : public Component {
public:
    // The order matters: the test tells trigger kinds from collision kinds with when >=
    // TriggerEnter, so the trigger values must stay last.
    enum class When { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };
    Meddler(When when, GameObject* bystander) : when_(when), bystander_(bystander) {}

    bool acted = false;
    Ref<GameObject> spawned;

    void onCollisionEnter(const Collision& c) override { hit(When::CollisionEnter, c.gameObject); }
    void onCollisionStay(const Collision& c) override { hit(When::CollisionStay, c.gameObject); }
    void onCollisionExit(const Collision& c) override { hit(When::CollisionExit, c.gameObject); }
    void onTriggerEnter(Collider& c) override { hit(When::TriggerEnter, &c.gameObject()); }
    void onTriggerStay(Collider& c) override { hit(When::TriggerStay, &c.gameObject()); }
    void onTriggerExit(Collider& c) override { hit(When::TriggerExit, &c.gameObject()); }

private:
    // All six handlers end here. It acts only for the chosen kind of event, once, and against the
    // target, so hits on the ground or the bystander are passed over.
    void hit(When when, GameObject* other) {
        if (when != when_ || acted || other->name() != "target")
            return;
        // Set before the scene is touched, so an event raised by the changes below cannot start
        // them again.
        acted = true;
        world().destroy(other);
        GameObject* go = world().createObject("spawned");
        go->transform().setPosition({6, 3, 0});
        go->addComponent<Rigidbody>();
        go->addComponent<CircleCollider>(0.5f);
        // Added after the position is set, because the joint pins the body where it is when made.
        // With no connected body it holds to the world at (6, 3).
        go->addComponent<HingeJoint>();
        spawned = go;
        GameObject* extra = world().createObject("extra", go);
        extra->transform().setLocalPosition({0.6f, 0, 0});
        extra->addComponent<BoxCollider>(Vec2{0.3f, 0.3f});
        GameObject* loose = world().createObject("loose");
        // A unit box centred at 0.2 reaches down to -0.3, so the solver has to lift it by 0.3 to
        // rest at 0.5.
        loose->transform().setPosition({-8, 0.2f, 0});
        loose->addComponent<BoxCollider>();
        loose->addComponent<Rigidbody>();
        bystander_->getComponent<Collider>()->setEnabled(false);
    }

    When when_;
    Ref<GameObject> bystander_;
};

TEST(ContactHandlers, MayCreateAndDestroyBodiesAndColliders) {
    using When = Meddler::When;
    const When kinds[] = {When::CollisionEnter, When::CollisionStay, When::CollisionExit,
                          When::TriggerEnter,   When::TriggerStay,   When::TriggerExit};
    for (When when : kinds) {
        const bool trigger = when >= When::TriggerEnter;
        SCOPED_TRACE(static_cast<int>(when));
        PhysicsScene s;
        s.ground();
        GameObject* bystander = s.box({-4, 0.5f});
        // The ball drops through a trigger volume onto a box and bounces on it a few times.
        GameObject* volume = s.staticBox({0, 7}, {3, 1});
        volume->getComponent<Collider>()->setTrigger(true);
        GameObject* box = s.box({0, 0.5f});
        (trigger ? volume : box)->setName("target");
        GameObject* ball = s.ball({0, 10}, 0.4f);
        // The bounce is needed for the CollisionExit case: a ball that stayed on the box would
        // never leave it, and acted would stay false.
        ball->getComponent<Collider>()->setBounciness(0.6f);
        auto* meddler = ball->addComponent<Meddler>(when, bystander);

        ASSERT_TRUE(s.framesUntil([&] { return meddler->acted; }));
        // Two seconds let the loose box settle and the bystander fall about 20 units, and give the
        // hinge time to drift if it does not hold.
        s.frames(120);
        EXPECT_EQ(s.world.find("target"), nullptr);
        ASSERT_TRUE(meddler->spawned);
        EXPECT_NEAR(pos(meddler->spawned.get()).x, 6.0f, 0.05f);
        EXPECT_NEAR(pos(meddler->spawned.get()).y, 3.0f, 0.01f) << "pinned where it was made";
        EXPECT_NEAR(pos(s.world.find("loose")).y, 0.5f, 0.05f) << "pushed out of the ground";
        EXPECT_LT(pos(bystander).y, -2.0f) << "its collider went at once, so it fell through";
        EXPECT_GT(pos(ball).y, 0.0f);
    }
}

}  // namespace
}  // namespace ts

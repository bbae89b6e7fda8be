// Vehicles: assembly, set-up, the engine, part tears and their score, sounds, and the
// launches of the four special vehicles.
#include "game/props/vehicle.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/templates.h"
#include "engine/physics/joint.h"
#include "game/content/vehicles/vehicles.h"
#include "game/data/player_persistent_data.h"
#include "game/props/bouncy_ball.h"
#include "game/props/canon.h"
#include "game/props/explosive.h"
#include "game/props/firework_missile.h"
#include "game/props/ufo.h"
#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::kFrame;

// One body of a hand-built vehicle: its object name, the body it hangs from ("" for
// the vehicle object itself), and how.
struct Body {
    // The name doubles as the key by which later bodies find their parent, so a repeated name
    // would replace the earlier entry.
    std::string name;
    // A named parent has to come earlier in the list, since the lookup throws for a name that has
    // not been built yet.
    std::string parent;
    // A hinge or fixed joint is added only when the parent has a Rigidbody; otherwise the choice
    // has no effect.
    enum Joint { None, Hinge, Fixed } joint = Hinge;
    std::string tag = "Untagged";
    float mass = 1;
};

// A ragdoll scene with the player's sound setting on, which also assembles vehicles from Body
// lists. build() creates the whole vehicle inside one build scope and then runs a single frame, so
// a test gets back a vehicle that is set up but whose bodies are still held kinematic.
struct VehicleScene : test::RagdollScene {
    VehicleScene() {
        registerVehicles();  // the sound holder template
        GameObject* p = world.createObject("PlayerPersistentData");
        player = p->addComponent<PlayerPersistentData>();
        player->setSound(true);
    }

    // A vehicle of type V whose bodies stand side by side, 1.5 apart, 10 above the ground.
    template <class V = Vehicle, class Setup>
    V* build(const std::vector<Body>& bodies, int id, Setup setup) {
        V* v = nullptr;
        {
            World::BuildScope scope(world);
            GameObject* root = world.createObject("vehicle");
            root->transform().setPosition({0, 10, 0});
            root->addComponent<AudioSource>()->setPlayOnAwake(false);
            v = root->addComponent<V>();
            v->id = id;
            v->vehicleEngine = AudioClips::find("engine");
            v->vehicleRev = AudioClips::find("vehicle/rev");
            v->targetVelocity = -600;
            v->force = 800;
            // The unit is 40000 per physics force, so 1234 is stored as 49,360,000 and must come
            // back as exactly 1234 on the joint.
            v->breakForce = 1234 * VehiclePart::kForceUnit;  // 1234 and 567 in physics forces
            v->breakTorque = 567 * VehiclePart::kForceUnit;
            float x = 0;
            std::map<std::string, GameObject*> made;
            for (const Body& b : bodies) {
                GameObject* parent = b.parent.empty() ? root : made.at(b.parent);
                GameObject* go = world.createObject(b.name, parent);
                go->setTag(b.tag);
                // A world position, set after parenting, keeps the 1.5 spacing however deep the
                // body hangs; with a radius of 0.5, neighbours have a gap of 0.5.
                go->transform().setPosition({x, 10, 0});
                x += 1.5f;
                auto* body = go->addComponent<Rigidbody>();
                body->setMass(b.mass);
                body->setKinematic(true);
                go->addComponent<CircleCollider>(0.5f);
                Rigidbody* to = parent->getComponent<Rigidbody>();
                if (b.joint == Body::Hinge && to)
                    go->addComponent<HingeJoint>()->setConnectedBody(to);
                if (b.joint == Body::Fixed && to)
                    go->addComponent<FixedJoint>()->setConnectedBody(to);
                made[b.name] = go;
            }
            // Runs last inside the scope, so a test can override the defaults above and reach the
            // finished bodies before the set-up sees them.
            setup(*v);
        }
        world.frame(kFrame);  // start: the set-up
        return v;
    }
    template <class V = Vehicle>
    V* build(const std::vector<Body>& bodies, int id = 3) {
        return build<V>(bodies, id, [](V&) {});
    }

    PlayerPersistentData* player = nullptr;
};

// A chain two joints deep: the axle hangs from the jointless chassis, while the rear wheel hangs
// from the axle, which has a joint itself. That difference separates core parts from the rest in
// the tests below.
const std::vector<Body> kCart = {{"chassis", "", Body::None},
                                 {"axle", "chassis"},
                                 {"rearWheel", "axle"},
                                 {"bumper", "chassis", Body::Fixed}};

// Skips empty references and gives null when no part has the name, which is how the assembly test
// sees that the crate was left out.
VehiclePart* partNamed(const Vehicle& v, const std::string& name) {
    for (const Ref<VehiclePart>& p : v.parts) {
        if (p && p->gameObject().name() == name)
            return p.get();
    }
    return nullptr;
}

TEST(VehicleAssembly, EveryBodyButCustomItemsBecomesAPartAndWheelIsCaseSensitiveAnywhereInTheName) {
    VehicleScene s;
    Vehicle* v = s.build({{"frame", "", Body::None},
                          {"WheelFront", "frame"},
                          {"hubWheelCap", "frame"},
                          {"rearWheel", "frame"},
                          {"steeringwheel", "frame"},
                          {"crate", "frame", Body::Fixed, "CustomItem"},
                          {"seat", "frame"}});
    struct Case {
        const char* name;
        bool part, wheel;
    } cases[] = {{"frame", true, false},    {"WheelFront", true, true},     {"hubWheelCap", true, true},
                 {"rearWheel", true, true}, {"steeringwheel", true, false}, {"crate", false, false},
                 {"seat", true, false}};
    // The order must follow creation, with the crate simply left out, and PartToPush is expected
    // to return the first entry.
    std::vector<std::string> order;
    for (const Ref<VehiclePart>& p : v->parts)
        order.push_back(p->gameObject().name());
    EXPECT_EQ(order, (std::vector<std::string>{"frame", "WheelFront", "hubWheelCap", "rearWheel",
                                               "steeringwheel", "seat"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VehiclePart* part = partNamed(*v, c.name);
        EXPECT_EQ(part != nullptr, c.part);
        if (!part)
            continue;
        // "steeringwheel" becomes a plain part since its w is small, while the capital W is found
        // in the middle of "hubWheelCap".
        EXPECT_EQ(dynamic_cast<VehicleWheel*>(part) != nullptr, c.wheel);
        // Each part has its own sound holder: child 0 the hit, child 1 the tear.
        ASSERT_TRUE(part->hitAudio && part->crashAudio);
        EXPECT_EQ(part->hitAudio->clip(), AudioClips::find("hit"));
        EXPECT_EQ(part->crashAudio->clip(), AudioClips::find("crash"));
    }
    EXPECT_EQ(v->PartToPush()->gameObject().name(), "frame");
}

TEST(VehicleAssembly, SetUpGivesEveryJointTheBreakSettingsCapsTheSpinAndFindsTheCoreParts) {
    VehicleScene s;
    Vehicle* v = s.build(kCart);
    for (const char* name : {"axle", "rearWheel", "bumper"}) {
        Joint* j = partNamed(*v, name)->partJoint.get();
        ASSERT_NE(j, nullptr) << name;
        // The engine's joint holds at the physics force the vehicle unit stands for.
        EXPECT_EQ(j->breakForce(), 1234);
        EXPECT_EQ(j->breakTorque(), 567);
    }
    EXPECT_FALSE(partNamed(*v, "chassis")->partJoint);
    for (const Ref<VehiclePart>& p : v->parts)
        EXPECT_EQ(p->rigidbody->maxAngularVelocity(), 20);
    // Core: the parent carries no joint (the root body, and what hangs straight from it).
    EXPECT_TRUE(partNamed(*v, "chassis")->corePart);
    // The axle has a joint of its own yet counts as core: what matters is that its parent, the
    // chassis, carries none.
    EXPECT_TRUE(partNamed(*v, "axle")->corePart);
    EXPECT_TRUE(partNamed(*v, "bumper")->corePart);
    EXPECT_FALSE(partNamed(*v, "rearWheel")->corePart);
    EXPECT_EQ(partNamed(*v, "axle")->vehicle.get(), v);
}

// Tries three powers, which scale both motor values: 0.5 gives a target of -300 and a force of
// 400. At zero the motor is still switched on, with both values 0.
TEST(VehicleEngine, StartFreesAndFlattensThePartsAndDrivesTheWheelsByThePower) {
    for (float amount : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(amount);
        VehicleScene s;
        Vehicle* v = s.build(kCart);
        // Taken before the start because moving the wheel from the axle to the vehicle object must
        // not shift it in the world.
        const Vec3 wheelAt = partNamed(*v, "rearWheel")->transform().position();
        v->startEngine(amount, nullptr);
        EXPECT_TRUE(v->running);
        for (const Ref<VehiclePart>& p : v->parts) {
            EXPECT_FALSE(p->rigidbody->isKinematic());
            EXPECT_EQ(p->transform().parent(), &v->gameObject());
        }
        EXPECT_EQ(partNamed(*v, "rearWheel")->transform().position(), wheelAt);
        ASSERT_EQ(v->wheels.size(), 1u);
        HingeJoint* hinge = v->wheels[0]->wheelHingeJoint.get();
        EXPECT_TRUE(hinge->useMotor());
        EXPECT_FLOAT_EQ(hinge->motor().targetVelocity, -600 * amount);
        EXPECT_FLOAT_EQ(hinge->motor().force, 800 * amount);
        EXPECT_TRUE(hinge->motor().freeSpin);
        v->stopEngine();
        EXPECT_FALSE(v->running);
        EXPECT_FALSE(hinge->useMotor());
    }
}

// The mass term is 25 points per unit of mass: 1.5 gives 37.5 and rounds to 38, 2.5 gives 62.5 and
// rounds to 62. The 2000 extra at 1.2e9 is absent at exactly 1.1e9, so the threshold itself does
// not count as violent.
TEST(VehiclePartBreak, ScoresTheMassAndOnlyAViolentTearMore) {
    struct Case {
        float force, mass;
        std::int64_t points;
    } cases[] = {
        {1e9f, 4, 100}, {1.2e9f, 4, 2100}, {1.1e9f, 4, 100},  {12000, 4, 100},
        {0, 1.5f, 38},  {0, 2.5f, 62},     {1.2e9f, 0, 2000},  // halves go to the even neighbour
    };
    for (const Case& c : cases)
        EXPECT_EQ(VehiclePart::breakScore(c.force, c.mass), c.points) << c.force << " " << c.mass;
}

TEST(VehiclePartBreak, ATearCountsScoresAsVehicleAndOnlyACorePartStopsTheEngine) {
    VehicleScene s;
    Vehicle* v = s.build(kCart);
    // Mass 4 gives 100 points, and the violent tear adds 2000, hence 2100 after the first break.
    partNamed(*v, "rearWheel")->rigidbody->setMass(4);
    s.simulate();
    v->startEngine(1, nullptr);
    // The engine reports physics forces: 30000 is 1.2e9 in the vehicle unit.
    partNamed(*v, "rearWheel")->onJointBreak(1.2e9f / VehiclePart::kForceUnit);
    EXPECT_EQ(v->totalBreaks, 1);
    EXPECT_EQ(s.gc->score.vehicleScore, 2100);
    EXPECT_TRUE(v->running);
    EXPECT_TRUE(partNamed(*v, "rearWheel")->crashAudio->isPlaying());
    // 5000 is 2e8 in the vehicle unit, well under the violent threshold, so the axle's mass of 1
    // earns just 25. It is a core part, so this tear stops the engine where the wheel's did not.
    partNamed(*v, "axle")->onJointBreak(5000);
    EXPECT_EQ(v->totalBreaks, 2);
    EXPECT_EQ(s.gc->score.vehicleScore, 2100 + 25);
    EXPECT_FALSE(v->running);
    EXPECT_FALSE(v->wheels[0]->wheelHingeJoint->useMotor());
}

TEST(VehiclePartBreak, AJointThatGivesWayInTheWorldIsReportedAsATear) {
    VehicleScene s;
    Vehicle* v = s.build(kCart);
    v->breakForce = 1;  // anything tears it
    s.world.frame(kFrame);
    partNamed(*v, "bumper")->partJoint->setBreakForce(1);
    s.simulate();
    v->startEngine(0, nullptr);
    // Has to follow startEngine, which makes every part non-kinematic; with the chassis falling
    // alongside, the bumper would put almost no load on the joint.
    partNamed(*v, "chassis")->rigidbody->setKinematic(true);  // held up: the bumper hangs from it
    s.frames(3);
    EXPECT_GE(v->totalBreaks, 1);
    EXPECT_FALSE(partNamed(*v, "bumper")->partJoint);
    EXPECT_GT(s.gc->score.vehicleScore, 0);
}

// Hears the physics force a tear was reported at, beside the part.
struct TearForce : Component {
    float physics = -1;
    void onJointBreak(float force) override { physics = force; }
};

TEST(VehiclePartBreak, AJointInTheVehicleUnitGivesWayAtTheSamePhysicsForceAndReportsTheUnitTimesIt) {
    // A weight hangs from a held anchor by a fixed joint at its centre: the joint carries
    // its weight, m·g, and no torque. Thresholds just under and over that load, once on a
    // plain engine joint in physics forces, once through the vehicle in its unit.
    struct Case {
        float mass, threshold;  // threshold: a share of the weight
        bool tears;
    } cases[] = {{3000, 0.95f, true}, {3000, 1.05f, false}, {10, 0.95f, true}, {10, 1.05f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mass << " " << c.threshold);
        VehicleScene s;
        const std::vector<Body> hanging = {{"anchor", "", Body::None},
                                           {"weight", "anchor", Body::Fixed, "Untagged", c.mass}};
        const float weight = c.mass * -s.physics().gravity().y;
        const float threshold = c.threshold * weight;
        Vehicle* v = s.build<Vehicle>(hanging, 3, [&](Vehicle& veh) {
            veh.breakForce = threshold * VehiclePart::kForceUnit;
            // Torque is unlimited, leaving the force as the only thing that can tear the joint.
            veh.breakTorque = std::numeric_limits<float>::infinity();
        });
        VehiclePart* part = partNamed(*v, "weight");
        // Added to the same object as the part, so it receives the same break callback and records
        // the force before conversion to the vehicle unit.
        auto* heard = part->gameObject().addComponent<TearForce>();
        // The same pair with a plain joint in physics forces.
        GameObject* anchor = s.world.createObject("plainAnchor");
        // Far from the vehicle, so the two pairs cannot touch; the weight starts at the anchor's
        // own position, and the anchor has no collider to push it away.
        anchor->transform().setPosition({-20, 10, 0});
        auto* anchorBody = anchor->addComponent<Rigidbody>();
        anchorBody->setKinematic(true);
        GameObject* plain = s.world.createObject("plainWeight");
        plain->transform().setPosition({-20, 10, 0});
        plain->addComponent<Rigidbody>()->setMass(c.mass);
        plain->addComponent<CircleCollider>(0.5f);
        auto* plainJoint = plain->addComponent<FixedJoint>();
        plainJoint->setConnectedBody(anchorBody);
        plainJoint->setBreakForce(threshold);
        s.simulate();
        v->startEngine(0, nullptr);
        // Starting the engine frees the anchor too, so it is held again here; in free fall
        // together the joint would carry no weight.
        partNamed(*v, "anchor")->rigidbody->setKinematic(true);
        s.frames(3);
        EXPECT_EQ(!part->partJoint, c.tears);
        // A broken joint is removed from its object, so finding none means that it tore.
        EXPECT_EQ(!plain->getComponent<FixedJoint>(), c.tears);
        if (!c.tears) {
            EXPECT_EQ(s.gc->score.vehicleScore, 0);
            continue;
        }
        EXPECT_NEAR(heard->physics, weight, weight * 0.01f);
        const float reported = heard->physics * VehiclePart::kForceUnit;
        EXPECT_EQ(s.gc->score.vehicleScore, VehiclePart::breakScore(reported, c.mass));
        // The heavy weight's tear is past the violent-tear threshold and earns far more
        // than its mass term; the light one earns only that.
        const std::int64_t massTerm = nearest(0.25 * c.mass * 100);
        // 1.1e9 in the vehicle unit is 27500 in physics forces, which a mass of 3000 exceeds once
        // gravity is above about 9.2. The light weight loads its joint 300 times less and scores
        // only 0.25 × 10 × 100 = 250.
        if (c.mass > 1000) {
            EXPECT_GT(reported, 1.1e9f);
            EXPECT_GT(s.gc->score.vehicleScore, massTerm);
        } else {
            EXPECT_EQ(s.gc->score.vehicleScore, massTerm);
        }
    }
}

TEST(VehicleSound, TheFirstVehicleCoughsOnceAndEveryOtherLoopsItsEngine) {
    for (int id : {0, 1, 7}) {
        VehicleScene s;
        Vehicle* v = s.build(kCart, id);
        ASSERT_TRUE(v->engineAudio);
        EXPECT_TRUE(v->engineAudio->isPlaying()) << id;
        EXPECT_EQ(v->engineAudio->loop(), id != 0) << id;
        v->startEngine(1, nullptr);
        // The check comes both before and after the start, so starting must not turn the first
        // vehicle's single play into a loop.
        EXPECT_EQ(v->engineAudio->loop(), id != 0) << id;
    }
}

TEST(VehicleSound, SilentWithTheSoundSettingOffOrTheVehicleMuted) {
    for (bool muted : {false, true}) {
        VehicleScene s;
        // Just one switch is off in each pass: first the player's setting with the vehicle allowed
        // to sound, then the vehicle with the setting on.
        s.player->setSound(muted);
        Vehicle* v = s.build<Vehicle>(kCart, 2, [&](Vehicle& veh) { veh.allowSound = !muted; });
        EXPECT_FALSE(v->engineAudio && v->engineAudio->isPlaying());
        partNamed(*v, "rearWheel")->onJointBreak(5000);
        EXPECT_FALSE(partNamed(*v, "rearWheel")->crashAudio->isPlaying());
    }
}

TEST(VehicleSound, SlowMotionLowersTheHitAndCrashPitchUntilTheVehicleIsGone) {
    VehicleScene s;
    // Counted before the build, because other listeners may already be there; the vehicle must add
    // a single one for all its parts and take it away again.
    const size_t others = s.time->OnGameTimeChange.subscriberCount();
    Vehicle* v = s.build(kCart);
    EXPECT_EQ(s.time->OnGameTimeChange.subscriberCount(), others + 1);
    s.time->OnGameTimeChange.raise(0.5f);
    for (const Ref<VehiclePart>& p : v->parts) {
        EXPECT_FLOAT_EQ(p->hitAudio->pitch(), 0.5f);
        EXPECT_FLOAT_EQ(p->crashAudio->pitch(), 0.5f);
    }
    // Gone with the vehicle: it no longer listens, so a later change reaches nothing.
    s.world.destroy(&v->gameObject());
    s.world.frame(kFrame);
    EXPECT_EQ(s.time->OnGameTimeChange.subscriberCount(), others);
    s.time->OnGameTimeChange.raise(1.0f);
}

// --- the special vehicles -------------------------------------------------------------------------

TEST(SpecialVehicles, TheCannonShootsOnlyTheDollsHipAlongItsUpAndStaysPut) {
    for (float amount : {1.0f, 0.0f}) {
        VehicleScene s;
        Canon* c = s.build<Canon>(kCart, 12, [](Canon& canon) { canon.shootForce = 200; });
        Doll* d = s.doll(0, {0, 20, 0}, "Cannon", 0);
        s.launch(d, 0, nullptr);  // a ragdoll, not pushed
        DollPart* hip = d->getPart("Hip");
        const Vec3 up = hip->transform().up();
        c->startEngine(amount, d);
        // Full power gives a push of 200 + 200 × 1 × 0.5 = 300, and zero power still gives 200;
        // dividing by the hip's mass turns it into speed.
        const Vec3 expected = up * ((200 + 200 * amount * 0.5f) / hip->rigidbody->mass());
        EXPECT_NEAR(hip->rigidbody->velocity().x, expected.x, 1e-3f);
        EXPECT_NEAR(hip->rigidbody->velocity().y, expected.y, 1e-3f);
        // No frame runs after the shot, so the joints have had no chance to pass the hip's speed
        // on to the head.
        EXPECT_EQ(d->getPart("Head")->rigidbody->velocity().magnitude(), 0);
        EXPECT_FALSE(c->running);
        EXPECT_TRUE(c->wheels.empty());
        for (const Ref<VehiclePart>& p : c->parts)
            EXPECT_TRUE(p->rigidbody->isKinematic());
    }
}

TEST(SpecialVehicles, TheBallKicksItsFirstPartUpAndTwiceAsFarForward) {
    VehicleScene s;
    BouncyBall* b = s.build<BouncyBall>(kCart, 7);
    EXPECT_EQ(b->bounceForce, 400);
    Rigidbody* first = b->PartToPush()->rigidbody.get();
    // Mass 2 makes the division visible: at half power the kick is 400 × 0.5 / 2 = 100 up and 200
    // forward.
    first->setMass(2);
    b->startEngine(0.5f, nullptr);
    EXPECT_NEAR(first->velocity().x, 2 * 400 * 0.5f / 2, 1e-3f);
    EXPECT_NEAR(first->velocity().y, 400 * 0.5f / 2, 1e-3f);
    EXPECT_FALSE(b->running);
    EXPECT_TRUE(b->wheels.empty());
    for (const Ref<VehiclePart>& p : b->parts)
        EXPECT_FALSE(p->rigidbody->isKinematic());
}

// Velocity gained by the first part, with gravity off, after `seconds` of the launch.
template <class V>
Vec3 pushAfter(VehicleScene& s, V* v, float amount, double seconds) {
    Rigidbody* first = v->PartToPush()->rigidbody.get();
    for (const Ref<VehiclePart>& p : v->parts)
        p->rigidbody->setUseGravity(false);
    v->startEngine(amount, nullptr);
    s.seconds(seconds);
    return first->velocity();
}

TEST(SpecialVehicles, TheSaucerLiftsUpAndForwardForItsFlyTimeWhateverThePower) {
    const std::vector<Body> single = {{"hull", "", Body::None, "Untagged", 10}};
    VehicleScene a, b;
    auto setup = [](UFO& u) {
        u.flyForce = 600;
        u.flyTime = 1;
    };
    UFO* u1 = a.build<UFO>(single, 17, setup);
    const Vec3 during = pushAfter(a, u1, 1, 0.5);
    // This makes 2 seconds in all, twice the fly time; with gravity off, the speed gained in the
    // first second must remain.
    a.seconds(1.5);
    const Vec3 after = u1->PartToPush()->rigidbody->velocity();
    // Each step adds flyForce × dt over dt: flyForce × dt² / mass of speed, for one second of steps.
    const float perSecond = 600 * (1 / 60.0f) / 10;
    // 600 / 60 / 10 comes to 1 unit a second, so half of that is expected at the halfway check.
    EXPECT_NEAR(during.x, perSecond * 0.5f, perSecond * 0.05f);
    EXPECT_NEAR(during.x, during.y, 1e-4f);
    EXPECT_NEAR(after.x, perSecond, perSecond * 0.03f);
    UFO* u2 = b.build<UFO>(single, 17, setup);
    EXPECT_NEAR(pushAfter(b, u2, 0.1f, 2).x, after.x, 1e-4f);
    EXPECT_FALSE(u1->running);
}

TEST(SpecialVehicles, TheRocketThrustsFromItsTailTowardItsNoseThenBlowsUp) {
    const std::vector<Body> single = {{"rocket", "", Body::None, "Untagged", 5}};
    VehicleScene s;
    FireworkMissile* m = s.build<FireworkMissile>(single, 15, [&](FireworkMissile& fm) {
        GameObject& rocket = *fm.gameObject().transform().child(1);
        GameObject* nose = s.world.createObject("startpush", &rocket);
        // The nose lies to the right of the tail, so thrust toward it must be along x with no y.
        nose->transform().setLocalPosition({2, 0, 0});
        GameObject* tail = s.world.createObject("endpush", &rocket);
        tail->transform().setLocalPosition({0, 0, 0});
        fm.startpush = nose;
        fm.endpush = tail;
        fm.explo = s.world.createObject("explo", &rocket)->addComponent<Explosive>();
        fm.launchForce = 30;
        fm.launchDuration = 1;
    });
    ASSERT_EQ(m->PartToPush()->gameObject().name(), "rocket");
    const Vec3 during = pushAfter(s, m, 0.5f, 0.5);
    EXPECT_GT(during.x, 0);
    EXPECT_NEAR(during.y, 0, 1e-4f);
    EXPECT_TRUE(m->explo);  // not yet
    s.seconds(1);
    // At half power this is 6 units a second, checked after 1.5 seconds in all, past the thrust's
    // one second.
    const float full = 2 * 30 * 0.5f / 5;  // units/s gained in a second of thrust
    EXPECT_NEAR(m->PartToPush()->rigidbody->velocity().x, full, full * 0.03f);
    // The reference turns empty once the explosive is gone, so it tells before from after.
    EXPECT_FALSE(m->explo);  // blown up when the thrust ended
}

}  // namespace
}  // namespace ts::game

// The doll: launch, grips, air time, flips, behaviour states, poses, sounds and the run's end.
#include "game/ragdoll/doll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/player_persistent_data.h"
#include "game/props/vehicle.h"
#include "game/ragdoll/doll_anima.h"
#include "game/ragdoll/doll_poses.h"
#include "game/ragdoll/editor_pose_prefixes.h"
#include "game/ragdoll/pose_animator.h"
#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::RagdollScene;

// A doll launched where nothing pulls it down and nothing is near: it floats in the air.
struct FloatingScene : RagdollScene {
    // Gravity goes off before the doll exists, so no step can pull it down. With the default
    // amount of 0 the push is zero and the doll hangs still at height 20; an amount of 1 sends it
    // off at full power.
    explicit FloatingScene(float amount = 0) {
        physics().setGravity({0, 0});
        d = doll(0, {0, 20, 0});
        launch(d, amount);
    }
    Doll* d = nullptr;
    Rigidbody& hip() const { return *d->hip->rigidbody; }
};

// --- the launch ---------------------------------------------------------------------------

TEST(DollLaunch, ThePushGrowsWithThePowerAndHidesTheLaunchPoint) {
    for (float amount : {0.0f, 0.5f, 1.0f}) {
        // A launch changes the parts and hides the launch point, so each power needs a new scene.
        RagdollScene s;
        s.ground();
        Doll* d = s.doll(0);
        s.launch(d, amount);
        // Every part takes the same impulse (pushEnd − pushStart) × r × pushForce × amount / 4, r in
        // [0.9, 1.1].
        const float length =
            distance(d->pushEnd->transform().position(), d->pushStart->transform().position());
        // An impulse divided by the mass gives the speed. At power 1 this is a quarter of length ×
        // pushForce over the mass, at power 0.5 an eighth, at 0 nothing. The hip's mass is used
        // for the bounds of every part.
        const float nominal = length * d->pushForce * amount * 0.25f / d->hip->rigidbody->mass();
        for (const auto& [name, part] : d->parts) {
            const float speed = part->rigidbody->velocity().magnitude();
            // The factors 0.9 and 1.1 are the ends of the random range of r. At power 0 both
            // bounds shrink to zero, and only the 1e-3 leaves room for rounding.
            EXPECT_GE(speed, 0.9f * nominal - 1e-3f) << name << " at power " << amount;
            EXPECT_LE(speed, 1.1f * nominal + 1e-3f) << name << " at power " << amount;
            EXPECT_FALSE(part->rigidbody->isKinematic()) << name;
            EXPECT_EQ(part->transform().parent(), &d->gameObject()) << name << " hangs from the root";
        }
        EXPECT_FALSE(d->pushStart->activeSelf());
    }
}

TEST(DollLaunch, WithNothingNearTheLaunchPointThePushIsSkipped) {
    RagdollScene s;
    Doll* d = s.doll(0);
    // The launch point is moved far from the doll at the origin, so the search around it finds no
    // part. Full power is used so that a push given anyway would show clearly in the hip's speed.
    d->pushStart->transform().setPosition({50, 50, 0});
    s.launch(d, 1);
    EXPECT_TRUE(d->pushStart->activeSelf());
    EXPECT_EQ(d->hip->rigidbody->velocity().magnitude(), 0);
}

// --- grips and the vehicle ---------------------------------------------------------------------

struct RideScene : RagdollScene {
    // The car must be complete before the launch, because the grips are made during it: the tests
    // read holderJoints right after this constructor. carAt decides whether the grip points find a
    // body. The car is kinematic, so it stays where it is put however the doll pulls.
    explicit RideScene(Vec2 carAt) {
        physics().setGravity({0, 0});
        d = doll(0, {}, "Car", 0);
        GameObject* car = world.createObject("car");
        car->transform().setPosition(Vec3(carAt));
        car->addComponent<Rigidbody>()->setKinematic(true);
        car->addComponent<BoxCollider>(Vec2{2.4f, 0.5f});
        car->addComponent<VehiclePart>();
        vehicle = car->addComponent<Vehicle>();
        // The vehicle multiplies the strength of the grips, so each joint should break at 3 ×
        // holderBreakForce, in force and in torque.
        vehicle->holdMultiple = 3;
        gc->ejectButton = world.createObject("ejectButton");
        launch(d, 1, vehicle);
    }
    Doll* d = nullptr;
    Vehicle* vehicle = nullptr;
};

TEST(DollGrip, AGripPointWithNoBodyInReachMakesNoJointAndTheEngineStops) {
    // The car is 100 units away from the doll at the origin, out of reach of every grip point.
    RideScene s({100, 0});
    EXPECT_TRUE(s.d->holderJoints.empty());
    EXPECT_FALSE(s.d->holdVehicle());
    EXPECT_TRUE(s.vehicle->running) << "started at the launch";
    // The launch starts the engine without asking about grips. The doll stops it on the next
    // frame, when it finds that it holds nothing.
    s.frames(1);
    EXPECT_FALSE(s.vehicle->running);
    EXPECT_FALSE(s.gc->ejectButton->activeSelf());
}

TEST(DollGrip, GripPointsHoldTheVehicleUntilEject) {
    // The car's box is 2.4 by 0.5, so here it covers x from -0.9 to 1.5 and y from -1 to -0.5,
    // where the doll's grip points can reach it.
    RideScene s({0.3f, -0.75f});
    // The count is asserted because the loops over holderJoints would pass without checking
    // anything if the list were empty.
    ASSERT_EQ(s.d->holderJoints.size(), 5u);
    for (const Ref<FixedJoint>& j : s.d->holderJoints) {
        EXPECT_EQ(j->breakForce(), s.d->holderBreakForce * 3);
        EXPECT_EQ(j->breakTorque(), s.d->holderBreakForce * 3);
    }
    // The state, the engine and the button are brought up to date by frames, not by the launch
    // itself.
    s.frames(2);
    EXPECT_TRUE(s.d->holdVehicle());
    EXPECT_TRUE(s.vehicle->running);
    EXPECT_EQ(s.d->state, DOLL_SIMULATE_STATE::ON_VEHICLE);
    EXPECT_TRUE(s.gc->ejectButton->activeSelf());

    s.d->eject();
    s.frames(1);
    EXPECT_FALSE(s.d->holdVehicle());
    for (const Ref<FixedJoint>& j : s.d->holderJoints)
        EXPECT_FALSE(j) << "a let-go joint reads empty";
    // Gravity is off in this scene, so the upward speed comes from the hop alone.
    EXPECT_GT(s.d->hip->rigidbody->velocity().y, 10) << "the hop";
    EXPECT_FALSE(s.vehicle->running);
    // Half a second gives the hinges time to break if the hop had loaded some parts much more than
    // others; a broken one would show up in listTearedPart.
    s.frames(30);
    EXPECT_TRUE(s.d->listTearedPart.empty()) << "the hop pulls the doll along, it does not tear it";
}

// --- air time and flips ----------------------------------------------------------------------------

TEST(DollAir, EachHalfSecondOffTheGroundScoresMoreAndTouchingDownStartsAgain) {
    FloatingScene s;
    // 1.5 s and two frames make 92 frames, or 1.533 s. The two extra frames carry the clock
    // clearly past the third half second, whatever the rounding of the summed steps.
    s.seconds(1.5);
    s.frames(2);
    EXPECT_EQ(s.gc->score.airScore, 100 + 200 + 300);
    EXPECT_EQ(s.d->airCount, 3);
    EXPECT_NEAR(s.d->TotalAirTime, 92 / 60.0, 1e-3);

    // The flag is set by hand on one part, which is enough to count as landing. The next half
    // second then scores 100 again instead of 400, while the 600 already earned stays.
    s.d->hip->touchGround = true;  // one step on the ground
    s.frames(1);
    s.d->hip->touchGround = false;
    // 0.55 s passes one half-second mark and stays well short of the second.
    s.seconds(0.55);
    EXPECT_EQ(s.gc->score.airScore, 600 + 100);
}

// The flip counter adds the hip's spin once per step without scaling it by the step's length. At
// 2π a step, 57 steps give 358.1 and 58 give 364.4, which passes 360. Slow motion therefore does
// not change the number of steps, only the game time they take.
TEST(DollFlips, ASteadyTurnASecondCountsAFlipEveryFiftyEightStepsSoonerUnderSlowMotion) {
    for (bool slow : {false, true}) {
        FloatingScene s;
        Rigidbody& hip = s.hip();
        hip.setKinematic(true);  // keeps its spin exactly
        hip.setAngularVelocity(2 * kPi);
        // The argument is a length in game seconds. 100 far outlasts the 116 frames of this test,
        // so the time scale stays at half throughout.
        if (slow)
            s.time->slowTime(100);
        // 57 × 2π rad is 358 "degrees": the 58th step completes the flip.
        s.frames(57);
        EXPECT_EQ(s.d->TotalFlipCount, 0);
        s.frames(1);
        EXPECT_EQ(s.d->TotalFlipCount, 1);
        EXPECT_EQ(s.gc->score.flipScore, 200);
        // The second flip takes another 58 steps and is worth 400, twice the first.
        s.frames(58);
        EXPECT_EQ(s.gc->score.flipScore, 200 + 400);
        // A step a frame either way; under slow motion a frame is half the game time.
        EXPECT_NEAR(s.world.time().time() - s.d->startSimulateTime, (slow ? 0.5 : 1.0) * 116 / 60.0, 0.02);
    }
}

// --- behaviour states --------------------------------------------------------------------------

TEST(DollState, ABrokenHeadOrATornTorsoLeavesTheDollLimpForTheRun) {
    for (const char* how : {"break Head", "tear Chest", "tear Head"}) {
        FloatingScene s(1);
        s.frames(2);
        // The doll must be in another state first, so that the RELAX below is known to come from
        // the injury.
        EXPECT_EQ(s.d->state, DOLL_SIMULATE_STATE::FLY_UP) << "rising fast";
        const std::string what(how);
        if (what == "break Head") {
            s.d->getPart("Head")->Damage(s.d->partBreakForce + 1, {});
        } else {
            // Skips the five characters of "tear ", so "tear Chest" gives "Chest".
            s.world.destroy(s.d->getPart(what.substr(5))->partHingeJoint.get());
        }
        s.frames(3);
        EXPECT_EQ(s.d->state, DOLL_SIMULATE_STATE::RELAX) << how;
        // Limp does not mean that the springs are off: the knee is still drawn toward angle 0, at
        // three quarters of the usual force.
        const JointSpring spring = s.d->getPart("RightKnee")->partHingeJoint->spring();
        EXPECT_EQ(spring.spring, s.d->springForce * 0.75f);
        EXPECT_EQ(spring.targetPosition, 0);
        // The doll is still in the air two seconds later, so this shows that flying does not bring
        // the earlier states back.
        s.seconds(2);
        EXPECT_EQ(s.d->state, DOLL_SIMULATE_STATE::RELAX) << how;
    }
}

TEST(DollState, FallingFlailsThroughItsTwoHalvesAndTheGroundBraces) {
    FloatingScene s;
    // There was no push and there is no gravity, so the doll is not rising, and that is enough for
    // the falling state.
    s.frames(2);
    ASSERT_EQ(s.d->state, DOLL_SIMULATE_STATE::FLY_DOWN);
    EXPECT_TRUE(s.d->flyingDown);
    HingeJoint* leg = s.d->getPart("RightLeg")->partHingeJoint.get();
    // The set keeps each distinct target once. A second of frames must give exactly 15 and 75, so
    // both halves come up in that time and the target jumps between them with no values in
    // between.
    std::set<float> targets;
    for (int f = 0; f < 60; ++f) {
        s.frames(1);
        targets.insert(leg->spring().targetPosition);
    }
    EXPECT_EQ(targets, (std::set<float>{15, 75}));

    // A ground marker where the head is heading, and a fast hip: brace.
    GameObject* floor = s.world.createObject("floor");
    floor->transform().setPosition(s.d->getPart("Head")->transform().position() + Vec3(10, 0, 0));
    floor->addComponent<BoxCollider>(Vec2{1, 1})->setTrigger(true);
    floor->addComponent<Ground>();
    // At speed 20 the hip moves a third of a unit in the one frame that follows, while the marker
    // is 10 units off. The brace must therefore come from looking ahead along the motion, not from
    // contact; the marker is a trigger and could not stop the doll anyway.
    s.hip().setVelocity({20, 0, 0});
    s.frames(1);
    EXPECT_EQ(s.d->state, DOLL_SIMULATE_STATE::GROUND_DEFEND);
    EXPECT_FALSE(s.d->flyingDown);
    EXPECT_EQ(leg->spring().targetPosition, 120);
    EXPECT_EQ(s.d->getPart("RightKnee")->partHingeJoint->spring().targetPosition, -90);
}

// --- poses ---------------------------------------------------------------------------------------------

TEST(DollPoses, ThePoseIndexCarriesOverOnlyWithinOnePrefixAndWrapsBothWays) {
    RagdollScene s;
    Doll* d = s.doll(0);
    PoseAnimator* animator = d->getComponent<PoseAnimator>();
    struct Step {
        const char* op;
        const char* prefix;
        int index;
        int expected;
        const char* shown;
    };
    // The steps run on one doll, so each starts from the index and prefix the one before left, and
    // their order matters. Loading Car with index 1 after NoVehicle gives 0, because the prefix
    // changed; the same load again gives 1. Car has two poses, so next goes from 1 to 0 and prev
    // from 0 to 1.
    const Step steps[] = {
        {"load", "NoVehicle", 2, 2, "NoVehicle2"},
        {"load", "Car", 1, 0, "Car0"},
        {"load", "Car", 1, 1, "Car1"},
        {"next", "", 0, 0, "Car0"},
        {"prev", "", 0, 1, "Car1"},
        {"next", "", 0, 0, "Car0"},
        // A prefix with no poses: nothing shows, next falls back to 0 and prev to -2.
        {"load", "Hovercraft", 0, 0, "Car0"},
        {"next", "", 0, 0, "Car0"},
        {"prev", "", 0, -2, "Car0"},
    };
    for (const Step& step : steps) {
        // A std::string makes the == below compare text; two const char pointers would compare
        // addresses.
        const std::string op(step.op);
        if (op == "load")
            d->loadPose(step.prefix, step.index);
        if (op == "next")
            d->nextPose();
        if (op == "prev")
            d->prevPose();
        EXPECT_EQ(d->currentPose, step.expected) << op << " " << step.prefix;
        EXPECT_EQ(animator->state(), step.shown) << op << " " << step.prefix;
    }
}

TEST(DollPoses, TheEditorDrawNeverTakesTheLastPrefixAndLeavesTheChoiceAlone) {
    for (int dollId : {0, 5}) {
        RagdollScene s(11);
        Doll* d = s.doll(dollId);
        // The first load changes the prefix and so lands on index 0; only the second can take
        // index 1. The checks after the draws need an index other than 0, to tell a kept choice
        // from a reset one.
        d->loadPose("Car", 0);
        d->loadPose("Car", 1);
        const auto list = dollId == 0 ? editorPrefixDefault() : editorPrefixPoseNotDefault();
        std::set<std::string> shown;
        // The draw is random, so it is repeated often enough that a prefix that never shows was
        // left out by the draw and not by chance.
        for (int i = 0; i < 400; ++i) {
            d->nextPoseEditor(dollId);
            shown.insert(d->getComponent<PoseAnimator>()->state());
        }
        EXPECT_EQ(d->currentPose, 1);
        EXPECT_EQ(d->savedPrefix, "Car");
        std::set<std::string> prefixes;
        // Cuts off the pose number, so "Car0" becomes "Car". This works only while the indices
        // have a single digit.
        for (const std::string& state : shown)
            prefixes.insert(state.substr(0, state.size() - 1));
        EXPECT_EQ(prefixes.size(), list.size() - 1) << "every prefix but the last";
        EXPECT_FALSE(prefixes.count(std::string(list.back())));
    }
}

// Every pose of the table exists, and every joint of it is inside the joint's limits,
// so the launch does not snap a limb.
TEST(DollPoses, EveryPoseOfTheTableExistsWithinTheJointLimits) {
    RagdollScene s;
    Doll* d = s.doll(0);
    const DollAnima* anima = d->anima.get();
    size_t count = 0;
    for (const auto& [prefix, poses] : anima->poseDictionary) {
        for (int i = 0; i < poses; ++i, ++count) {
            const DollPose* pose = findDollPose(prefix + std::to_string(i));
            // Pose names are the prefix followed by the index, as in "Car1". A missing pose has to
            // stop the test here, because its angles are read just below.
            ASSERT_NE(pose, nullptr) << prefix << i;
            // The angles of a pose are stored in the order of kPosedParts, so k picks the same
            // joint in both.
            for (size_t k = 0; k < kPosedParts.size(); ++k) {
                const JointLimits limits = d->getPart(std::string(kPosedParts[k]))->partHingeJoint->limits();
                EXPECT_GE(pose->angles[k], limits.min) << pose->name << " " << kPosedParts[k];
                EXPECT_LE(pose->angles[k], limits.max) << pose->name << " " << kPosedParts[k];
            }
        }
    }
    // Each name built from the table was found above, so equal totals mean that the list holds no
    // pose the table does not name.
    EXPECT_EQ(count, allDollPoses().size()) << "no pose outside the table";
}

TEST(DollPoses, PosedPartsStayKinematicAndAStandingPoseRestsOnItsFeet) {
    RagdollScene s;
    s.ground();
    Doll* d = s.doll(0, {5, 0, 0}, "NoVehicle", 0);
    // The prefix is the one the doll was made with, so index 1 is accepted instead of falling back
    // to 0.
    d->loadPose("NoVehicle", 1);  // crouched
    // Gravity is on here. Half a second would make the parts sag or fall if posing had left one of
    // them dynamic.
    s.frames(30);
    for (const auto& [name, part] : d->parts)
        EXPECT_TRUE(part->rigidbody->isKinematic()) << name;
    // The lowest point of the foot's collider should lie on the ground at height 0, give or take
    // 0.08.
    const float sole = d->getPart("RightFoot")->getComponent<Collider>()->bounds().min.y;
    EXPECT_NEAR(sole, 0, 0.08f);
    EXPECT_LT(d->hip->transform().position().y, 0.8f);
}

// --- sounds -------------------------------------------------------------------------------------------

TEST(DollSound, SlowMotionLowersThePitchOfEveryDollSound) {
    FloatingScene s;
    DollPart* arm = s.d->getPart("RightArm");
    s.time->slowTime(0.5f);
    // Covers the doll's own two sources and the two on a part. Time runs at 0.5, but the pitch
    // falls only half as far, to 0.75.
    for (AudioSource* a :
         {s.d->scream.get(), s.d->ouch.get(), arm->hitAudio.get(), arm->boneBreakAudio.get()}) {
        EXPECT_FLOAT_EQ(a->pitch(), 0.75f);
    }
    // 1.1 s at half speed is 0.55 game seconds, just past the 0.5 asked for, so the pitch must be
    // back at 1.
    s.seconds(1.1);
    EXPECT_FLOAT_EQ(s.d->scream->pitch(), 1);
    EXPECT_FLOAT_EQ(arm->hitAudio->pitch(), 1);
}

TEST(DollSound, ATornOffHeadSilencesTheScreamAtOnceAndForGood) {
    FloatingScene s;
    s.world.createObject("PlayerPersistentData")->addComponent<PlayerPersistentData>()->setSound(true);
    AudioSource* scream = s.d->scream.get();
    // The start of the scream is not fixed, so the loop waits for it, for at most 4 s. The assert
    // below then tells a scream that never began from one that was silenced.
    for (int f = 0; f < 240 && !scream->isPlaying(); ++f)
        s.frames(1);
    ASSERT_TRUE(scream->isPlaying()) << "a long fall screams";
    EXPECT_FLOAT_EQ(scream->volume(), 0.7f);
    s.world.destroy(s.d->getPart("Head")->partHingeJoint.get());
    s.frames(2);
    EXPECT_FALSE(scream->isPlaying());
    // Listens for another 4 s, as long as the wait above allowed for the first scream, while the
    // doll goes on floating. The assert ends the test at the first frame that fails.
    for (int f = 0; f < 240; ++f) {
        s.frames(1);
        ASSERT_FALSE(scream->isPlaying()) << "frame " << f;
    }
}

// --- the lightning strike, helpers, powers, face
// ------------------------------------------------------------

TEST(DollStrike, TheSettledTestNeedsACatchAndEveryCaughtPartSlow) {
    FloatingScene s;
    // With nothing caught the answer is false even though the doll hangs still, so being slow is
    // not enough.
    EXPECT_FALSE(s.d->GetVelocityDollPart()) << "nothing caught yet";
    const Vec3 at = s.d->getPart("Spine")->transform().position();
    s.d->AddForceRandom(3, at, {0, 1, 0});
    EXPECT_GE(s.d->colliderArrayDollPart.size(), 10u);
    EXPECT_GT(s.hip().velocity().y, 50);
    EXPECT_FALSE(s.d->GetVelocityDollPart()) << "thrown again";
    // Stops every part but keeps the list of caught parts, so the settled test turns true at once.
    s.d->NoVelocity();
    for (const auto& [name, part] : s.d->parts)
        EXPECT_EQ(part->rigidbody->velocity().magnitude(), 0) << name;
    EXPECT_TRUE(s.d->GetVelocityDollPart());
    // A strike far from the doll replaces the earlier catch with an empty one. The doll is still
    // at rest, yet the answer goes back to false.
    s.d->AddForceRandom(3, {500, 500, 0}, {0, 1, 0});
    EXPECT_TRUE(s.d->colliderArrayDollPart.empty());
    EXPECT_FALSE(s.d->GetVelocityDollPart());
}

TEST(DollHelpers, IgnoreColliderReachesEveryPart) {
    FloatingScene s;
    GameObject* arrow = s.world.createObject("arrow");
    Collider* c = arrow->addComponent<BoxCollider>(Vec2{0.1f, 1});
    // Only the left hand is told, but the collider must be ignored by the whole doll, or it would
    // still hit the other parts.
    s.d->getPart("LeftHand")->IgnoreCollider(c);
    for (const auto& [name, part] : s.d->parts) {
        EXPECT_TRUE(s.physics().isIgnoringCollision(part->getComponent<Collider>(), c)) << name;
    }
}

TEST(DollHelpers, HeroPowersSwitchOnTheirAreasAndTheFaceShowsOnlyWithAPicture) {
    for (int id : {0, 6, 8}) {
        RagdollScene s;
        Doll* d = s.doll(0);
        // Each area answers to one id: 6 to the blades and 8 to the arrows. Id 0 leaves both off.
        d->ZEB_Pow(id);
        EXPECT_EQ(d->explodingBladeShowerCol->enabled(), id == 6);
        EXPECT_EQ(d->arrowShowerCol->enabled(), id == 8);
    }
    RagdollScene s;
    Doll* d = s.doll(0);
    const Picture* face = Pictures::find("doll/bone");
    d->SetFace(face, 2);
    EXPECT_TRUE(d->dollCustomFace->activeSelf());
    EXPECT_EQ(d->dollFace->picture(), face);
    // The second argument is the face's width over its height as shown. Size is multiplied by
    // scale on both axes, so with 2 the face must come out twice as wide as it is high.
    EXPECT_NEAR(d->dollFace->size().x * d->dollFace->transform().localScale().x,
                2 * d->dollFace->size().y * d->dollFace->transform().localScale().y, 1e-4f);
    d->SetFace(nullptr, 1);
    EXPECT_FALSE(d->dollCustomFace->activeSelf());
}

// --- the run's end ---------------------------------------------------------------------------------------

TEST(DollSettle, NinetySecondsAfterTheLaunchTheRunEnds) {
    // Launched at full power and, with drag removed, never slowing down. The run therefore cannot
    // end early because the doll settled; only the time limit can end it.
    FloatingScene s(1);
    for (const auto& [name, part] : s.d->parts)
        part->rigidbody->setDrag(0);  // it keeps flying
    s.seconds(89.9);
    EXPECT_EQ(s.gc->State(), GAMESTATE::SIMULATING);
    // Brings the total to 90.1 s, so the two checks stand on either side of the limit.
    s.seconds(0.2);
    EXPECT_EQ(s.gc->State(), GAMESTATE::POSTGAME);
    const std::int64_t air = s.gc->score.airScore;
    // The doll is still in the air, and a second more would bring two further half-second awards
    // if the scoring were still running.
    s.seconds(1);
    EXPECT_EQ(s.gc->score.airScore, air) << "nothing more once it ended";
}

// The settle check asks the run controller to offer the second chance, count down or
// wait, by the hip's speed and what the player already chose.
TEST(DollSettle, ASlowDollAsksForTheSecondChanceOrTheCountdownAndAMovingOneCancelsBoth) {
    struct Case {
        bool declined, struck, caught;
        bool reset, counting;
    };
    const Case cases[] = {
        {false, false, false, true, false},  // the second chance is offered (after its delay)
        {true, false, false, false, true},   // declined: the countdown runs
        {false, true, true, false, true},    // struck, and what it caught lies still: the countdown runs
        {false, true, false, false, false},  // struck, caught nothing: no countdown
    };
    for (const Case& c : cases) {
        // Launched without a push, the doll counts as slow from the start, so only the flags set
        // below tell the cases apart.
        FloatingScene s;
        s.gc->isPressNoThansk = c.declined;
        s.gc->isPressReset = c.struck;
        // The strike serves to fill the list of caught parts, which GetVelocityDollPart needs
        // before it can call the doll settled.
        if (c.caught)
            s.d->AddForceRandom(0, s.d->hip->transform().position(), {0, 1, 0});
        // Half a second lies inside the first second, when nothing may be asked for. The 0.8 s
        // that follow bring the total to 1.3 s, past that wait.
        s.frames(30);
        EXPECT_FALSE(s.gc->reset || s.gc->counting) << "nothing in the first second";
        s.seconds(0.8);
        EXPECT_EQ(s.gc->reset, c.reset) << c.declined << c.struck << c.caught;
        EXPECT_EQ(s.gc->counting, c.counting) << c.declined << c.struck << c.caught;
        // A single frame with a fast hip must withdraw both requests, whichever of them was made.
        s.hip().setVelocity({10, 0, 0});
        s.frames(1);
        EXPECT_FALSE(s.gc->reset);
        EXPECT_FALSE(s.gc->counting);
    }
}

}  // namespace
}  // namespace ts::game

// The kit base and its three kinds: where a kit sits and how it lets go, the bomb's
// trigger and blast, the missile's flight, the pinwheel's uses.
#include "game/props/kit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/props/bomb.h"
#include "game/props/missile.h"
#include "game/props/pin_wheel.h"
#include "tests/game/props/kit_scene.h"

namespace ts::game {
namespace {

using test::KitScene;

// --- the base ---------------------------------------------------------------------------------

TEST(Kit, AttachesUnderItsPartThenTiesOnAtTheLaunchKeepingItsPoseAndLetsGo) {
    KitScene s;
    Doll* doll = s.doll(0, {3, 1, 0});
    Kit* kit = s.kit<Kit>();
    kit->rigidbody->setKinematic(true);
    kit->partToAttach = "Chest";
    kit->localAttachPosition = {-0.2f, 0.1f, 0};
    kit->transform().setEulerAngles({0, 0, 40});
    s.frames(1);

    kit->Attach(doll);
    GameObject* chest = &doll->getPart("Chest")->gameObject();
    EXPECT_EQ(kit->transform().parent(), chest);
    EXPECT_EQ(kit->transform().localPosition(), Vec3(-0.2f, 0.1f, 0));
    EXPECT_EQ(kit->transform().localEulerAngles(), Vec3());
    s.frames(2);
    const Vec3 pose = kit->transform().position();
    const float angle = kit->transform().eulerAngles().z;

    kit->StartSimulate(doll);
    EXPECT_EQ(kit->transform().parent(), nullptr);
    EXPECT_NEAR(distance(kit->transform().position(), pose), 0, 1e-4f);
    EXPECT_NEAR(kit->transform().eulerAngles().z, angle, 1e-3f);
    EXPECT_FALSE(kit->rigidbody->isKinematic());
    ASSERT_NE(kit->joint(), nullptr);
    EXPECT_EQ(kit->joint()->connectedBody(), doll->getPart("Chest")->rigidbody.get());

    kit->Detach();
    EXPECT_EQ(kit->joint(), nullptr);
    s.frames(1);
    EXPECT_EQ(kit->getComponent<FixedJoint>(), nullptr);
    EXPECT_EQ(kit->useKit(), 0);  // a plain kit has nothing to fire
}

TEST(Kit, WithoutItsPartItStaysPutAndStartsUntied) {
    KitScene s;
    Doll* doll = s.doll();
    Kit* kit = s.kit<Kit>({5, 5, 0});
    kit->partToAttach = "Tail";
    kit->Attach(doll);
    EXPECT_EQ(kit->transform().parent(), nullptr);
    kit->StartSimulate(doll);
    EXPECT_EQ(kit->joint(), nullptr);
}

// --- bomb ------------------------------------------------------------------------------------------

TEST(Bomb, ImpactSpeedRoundsHalvesToEvenBeforeItMustPassTheTrigger) {
    struct Case {
        float trigger, speed;
        bool blows;
    };
    const Case cases[] = {
        {2, 2.5f, false},  // 2.5 rounds down to 2, which does not pass 2
        {3, 3.5f, true},   // 3.5 rounds up to 4
        {2, 2.49f, false},  {2, 2.51f, true},  {10, 10.4f, false},
        {10, 10.5f, false}, {10, 11.5f, true}, {0, 0, false},  // at rest nothing passes even a zero trigger
    };
    KitScene s;
    Bomb* bomb = s.kit<Bomb>();
    for (const Case& c : cases) {
        bomb->triggerForce = c.trigger;
        EXPECT_EQ(bomb->triggeredBy(c.speed), c.blows) << c.trigger << " at " << c.speed;
    }
}

TEST(Bomb, DroppedOnGroundBlowsOnlyWhenTheImpactPassesTheTriggerAndRestingNeverDoes) {
    struct Case {
        const char* what;
        float height;  // of the drop above the ground
        float trigger;
        bool ground;  // what it lands on carries the Ground marker
        bool blows;
    };
    // A 5-unit drop lands at about 9.9 units/s.
    const Case cases[] = {
        {"resting", 0.2f, 0, true, false},
        {"hard drop", 5, 8, true, true},
        {"soft drop", 5, 12, true, false},
        {"hard drop on no ground", 5, 8, false, false},
    };
    for (const Case& c : cases) {
        KitScene s;
        s.gravity({0, -9.81f});
        if (c.ground) {
            s.ground(0);
        } else {
            s.wall({0, -0.5f, 0}, {40, 1});
        }
        Bomb* bomb = s.kit<Bomb>({0, c.height, 0}, 1, 0.2f);
        bomb->triggerForce = c.trigger;
        Ref<Bomb> ref = bomb;
        s.seconds(3);
        EXPECT_EQ(!ref, c.blows) << c.what;
    }
}

TEST(Bomb, BlastPushesFartherBodiesHarderShakesShowsAndGoes) {
    KitScene s;
    Bomb* bomb = s.kit<Bomb>();
    bomb->blowForce = 10;
    bomb->blowRadius = 5;
    bomb->shakeDuration = 0.5f;
    Rigidbody* near = s.ball({2, 0, 0});
    Rigidbody* far = s.ball({0, -4, 0});
    Rigidbody* out = s.ball({7, 0, 0});
    s.frames(1);
    const size_t effects = s.particles->instantiatedPaticles.size();
    Ref<Bomb> ref = bomb;

    EXPECT_EQ(bomb->useKit(), 0);
    EXPECT_NEAR(near->velocity().x, 2 * 10 * 1.5f, 1e-3f);  // the offset times the force, unnormalised
    EXPECT_NEAR(far->velocity().y, -4 * 10 * 1.5f, 1e-3f);
    EXPECT_NEAR(far->velocity().magnitude(), 2 * near->velocity().magnitude(), 1e-3f);
    EXPECT_EQ(out->velocity(), Vec3());
    EXPECT_FLOAT_EQ(s.camera->_shakeStrength, 1);
    EXPECT_EQ(s.particles->instantiatedPaticles.size(), effects + 1);
    s.frames(1);
    EXPECT_FALSE(ref);
}

TEST(Bomb, ItsBoomIsHeardOnlyWithTheSoundOnAndItBlowsOnce) {
    for (bool sound : {false, true}) {
        KitScene s;
        s.player->setSound(sound);
        Bomb* bomb = s.kit<Bomb>();
        bomb->explosionClip = AudioClips::find("explosion");
        Rigidbody* near = s.ball({2, 0, 0});
        s.frames(1);  // the bomb starts and takes the run's explosion source
        bomb->BlowUp();
        bomb->BlowUp();  // an arrow in the same frame as the use button
        EXPECT_EQ(s.explodeAudio->isPlaying(), sound);
        EXPECT_NEAR(near->velocity().x, 2 * bomb->blowForce * 1.5f, 1e-3f);
    }
}

// --- missile ---------------------------------------------------------------------------------------

TEST(Missile, UsedOnceItFliesForItsLaunchTimeThenExplodesLoudEvenWithTheSoundOff) {
    KitScene s;
    s.player->setSound(false);
    Missile* missile = s.kit<Missile>({}, 2);
    missile->launchDuration = 1;
    missile->launchForce = 10;
    missile->blowForce = 3;
    missile->blowRadius = 5;
    GameObject* trail = s.world.createObject("trail", &missile->gameObject());
    trail->setActive(false);
    missile->trailRenderer = trail;
    AudioSource* sound =
        s.world.createObject("missileSound", &missile->gameObject())->addComponent<AudioSource>();
    sound->setPlayOnAwake(false);
    missile->missileSound = sound;
    missile->missileSizzleClip = AudioClips::find("whoosh");
    missile->missileExplosionClip = AudioClips::find("explosion");
    Rigidbody* near = s.ball({0, -2, 0});
    Ref<Missile> ref = missile;
    s.frames(1);

    EXPECT_EQ(missile->useKit(), 0);  // the run hides the use button at 0
    EXPECT_TRUE(trail->activeSelf());
    EXPECT_TRUE(sound->isPlaying());
    s.frames(58);
    ASSERT_TRUE(ref);
    // Thrust 10 on mass 2 for 58 of the 60 steps.
    EXPECT_NEAR(missile->rigidbody->velocity().y, 10.0f / 2 * 58 / 60, 0.01f);
    EXPECT_EQ(near->velocity(), Vec3());
    s.frames(3);  // the last steps (a sum of step lengths may fall a hair short of the second)
    EXPECT_FALSE(ref);
    EXPECT_TRUE(sound->isPlaying());  // the boom outlives the missile
    EXPECT_LT(near->velocity().y, 0);
    EXPECT_FALSE(s.useKitButton->activeSelf());
    EXPECT_FLOAT_EQ(s.camera->_shakeStrength, 1);
}

TEST(Missile, ThrustFollowsTheTimeScale) {
    KitScene s;
    Missile* missile = s.kit<Missile>({}, 1);
    missile->launchDuration = 10;
    missile->launchForce = 6;
    s.frames(1);
    s.world.time().setTimeScale(0.5f);
    missile->useKit();
    s.frames(120);  // one game second: 60 steps
    EXPECT_NEAR(missile->rigidbody->velocity().y, 6 * 0.5f * 1, 0.1f);
}

TEST(Missile, LetsGoOfTheDollBeforeItBlows) {
    KitScene s;
    Doll* doll = s.doll();
    Missile* missile = s.kit<Missile>();
    missile->partToAttach = "Chest";
    missile->launchDuration = 0.2f;
    missile->Attach(doll);
    missile->StartSimulate(doll);
    ASSERT_NE(missile->joint(), nullptr);
    FixedJoint* joint = missile->joint();
    Ref<FixedJoint> jointRef = joint;
    missile->useKit();
    s.seconds(0.5);
    EXPECT_FALSE(jointRef);
}

// --- pinwheel --------------------------------------------------------------------------------------

TEST(PinWheel, ThreeUsesEachRestartingThePushThenNoMore) {
    KitScene s;
    s.player->setSound(false);
    PinWheel* wheel = s.kit<PinWheel>();
    wheel->useCount = 3;
    wheel->launchDuration = 1;
    wheel->launchForce = 6;
    GameObject* fan = s.world.createObject("fan", &wheel->gameObject());
    fan->setActive(false);
    wheel->fan = fan;
    AudioSource* sound = s.world.createObject("sound", &wheel->gameObject())->addComponent<AudioSource>();
    sound->setPlayOnAwake(false);
    wheel->pinWheelSound = sound;
    wheel->pinWheelClip = AudioClips::find("whoosh");
    Rigidbody& body = *wheel->rigidbody;
    s.frames(1);

    EXPECT_EQ(wheel->useKit(), 2);
    EXPECT_TRUE(fan->activeSelf());
    EXPECT_TRUE(sound->isPlaying());  // whatever the sound setting
    s.frames(30);
    EXPECT_EQ(wheel->useKit(), 1);  // half way: the push starts over
    s.frames(59);
    EXPECT_TRUE(wheel->pushing());
    EXPECT_TRUE(fan->activeSelf());
    s.frames(2);
    EXPECT_FALSE(wheel->pushing());
    EXPECT_FALSE(fan->activeSelf());
    // 30 steps of the first push and 60 (or 61) of the second.
    EXPECT_NEAR(body.velocity().y, 6.0f * 90 / 60, 0.11f);

    EXPECT_EQ(wheel->useKit(), 0);
    s.seconds(1.2);
    const float afterThird = body.velocity().y;
    EXPECT_EQ(wheel->useKit(), 0);  // a fourth does nothing
    EXPECT_FALSE(wheel->pushing());
    EXPECT_FALSE(fan->activeSelf());
    s.seconds(0.5);
    EXPECT_FLOAT_EQ(body.velocity().y, afterThird);
}

}  // namespace
}  // namespace ts::game

// Arrows, exploding blades, turrets, showers and meteors: what a projectile does to what
// it meets, how often a launcher fires and what re-arms it.
#include <gtest/gtest.h>

#include "engine/physics/joint.h"
#include "game/content/props/launchers.h"
#include "game/content/props/props.h"
#include "game/data/player_persistent_data.h"
#include "game/props/arrow.h"
#include "game/props/arrow_shower.h"
#include "game/props/arrow_turret.h"
#include "game/props/captain_shield.h"
#include "game/props/exploding_blade.h"
#include "game/props/explosive.h"
#include "game/props/meteor.h"
#include "game/props/meteor_shower.h"
#include "game/run/level.h"
#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::RagdollScene;

// Checks projectiles and the launchers that fire them, in small worlds built anew for each case.
// The scene registers the templates first, so they can be spawned by name, and switches gravity
// off; tests that need falling turn it back on. Some tests fire a projectile at scenery or a doll
// and look at what it stuck to, hurt or blew up. Others wake a launcher, count the live
// projectiles and see what a reset changes. TurretScene and ShowerScene add a launcher and the
// doll that wakes it.
struct LaunchScene : RagdollScene {
    LaunchScene() {
        registerLaunchers();
        registerProps();
        player = world.createObject("PlayerPersistentData")->addComponent<PlayerPersistentData>();
        physics().setGravity({0, 0});  // flights and pushes read cleanly
    }
    PlayerPersistentData* player = nullptr;

    // A projectile from its template at `at`, turned by `angle`, fired.
    template <class P>
    P* fire(const std::string& prefab, Vec3 at, float angle = 0) {
        // The angle turns the projectile about z; at 0 an arrow flies along +x. It is fired by
        // hand before any frame has run.
        GameObject* go = world.spawn(prefab, at, {0, 0, angle});
        P* p = go->getComponent<P>();
        p->shoot();
        return p;
    }
    // A static box (no body): scenery.
    BoxCollider* wall(Vec3 at, Vec2 size = {1, 6}) {
        GameObject* go = world.createObject("wall");
        go->transform().setPosition(at);
        return go->addComponent<BoxCollider>(size);
    }
    // A free box with a body.
    GameObject* box(Vec3 at, Vec2 size = {1, 1}) {
        GameObject* go = world.createObject("box");
        go->transform().setPosition(at);
        go->addComponent<Rigidbody>();
        go->addComponent<BoxCollider>(size);
        return go;
    }
    // A doll floating free (no gravity) at `at`.
    Doll* floatingDoll(Vec3 at, int id = 0) {
        Doll* d = doll(id, at);
        launch(d, 0);
        // Comes after the launch, to clear any speed the parts have by then; with no gravity the
        // doll then hangs in place.
        d->NoVelocity();
        return d;
    }
    template <class T>
    int count() {
        int n = 0;
        // Objects already marked for destruction can still be found, so they are left out; a count
        // is then right even before the frame that removes them.
        for (T* t : world.findObjectsOfType<T>())
            n += t->gameObject().destroying() ? 0 : 1;
        return n;
    }
};

TEST(Arrow, AnArrowStopsInAStaticWallPushingNothingAndIgnoresThatWall) {
    LaunchScene s;
    BoxCollider* wall = s.wall({6, 2, 0});
    Arrow* arrow = s.fire<Arrow>(kArrowTemplate, {0, 2, 0});
    ASSERT_TRUE(arrow->flying);
    EXPECT_EQ(arrow->shootVector, (Vec3{1, 0, 0}));
    s.seconds(1);
    EXPECT_FALSE(arrow->flying);
    EXPECT_FALSE(arrow->canAttach);
    const float x = arrow->transform().position().x;
    // The wall is 1 wide and centred at 6, so its near face is at 5.5; the arrow's origin must
    // rest within a unit before it.
    EXPECT_GT(x, 4.5f);
    EXPECT_LT(x, 5.5f) << "it stops a ray's length short, its head in the wall";
    FixedJoint* joint = arrow->getComponent<FixedJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody(), nullptr) << "held by the world";
    EXPECT_FALSE(arrow->collider->isTrigger());
    EXPECT_TRUE(s.physics().isIgnoringCollision(arrow->collider.get(), wall));
    EXPECT_EQ(wall->transform().position(), (Vec3{6, 2, 0}));
    // It stays stuck where it is, gravity or not.
    s.physics().setGravity({0, -9.81f});
    s.seconds(1);
    EXPECT_NEAR(arrow->transform().position().x, x, 1e-3f);
    // Unheld, the arrow would fall about 4.9 units in this second, far beyond the tolerance, so
    // this shows that the joint to the world carries it.
    EXPECT_NEAR(arrow->transform().position().y, 2, 0.05f);
}

TEST(Arrow, ArrowsFlyOnThroughTriggersOfEitherKind) {
    LaunchScene s;
    s.wall({3, 2, 0})->setTrigger(true);  // scenery: the ray does not see it
    GameObject* moving = s.box({8, 2, 0}, {1, 3});
    moving->getComponent<BoxCollider>()->setTrigger(true);  // with a body: reaches the arrow
    Arrow* arrow = s.fire<Arrow>(kArrowTemplate, {0, 2, 0});
    s.seconds(0.6);
    EXPECT_TRUE(arrow->flying);
    // The boxes end at 3.5 and 8.5, so an arrow past 15 has crossed both.
    EXPECT_GT(arrow->transform().position().x, 15);
    EXPECT_EQ(moving->getComponent<Rigidbody>()->velocity(), Vec3{});
}

TEST(Arrow, AnArrowSetsOffTheExplosiveItHitsAndGoesWithIt) {
    LaunchScene s;
    GameObject* barrel = s.box({5, 2, 0}, {0.8f, 1.2f});
    barrel->addComponent<Explosive>();
    Ref<GameObject> keptBarrel = barrel;
    Ref<Arrow> arrow = s.fire<Arrow>(kArrowTemplate, {0, 2, 0});
    s.seconds(0.5);
    EXPECT_FALSE(keptBarrel);
    EXPECT_FALSE(arrow);
    EXPECT_EQ(s.particles->instantiatedPaticles.size(), 1u) << "one blast";
}

TEST(Arrow, AnArrowInADollPartHurtsItBySpeedTimesMultiplierStopsTheDollAndIgnoresIt) {
    LaunchScene s;
    Doll* d = s.floatingDoll({6, 0, 0});
    DollPart* chest = d->getPart("Chest");
    std::vector<std::pair<int, DollPart*>> hits;
    // Listens on all the parts, because the arrow may meet another one before the chest it is
    // aimed at; the checks below use whichever part reported the hit.
    for (auto& [name, part] : d->parts)
        part->OnHit.subscribe([&](int damage, DollPart* p) { hits.emplace_back(damage, p); });
    for (auto& [name, part] : d->parts)
        part->rigidbody->setVelocity({0, 3, 0});
    const Vec3 at = chest->transform().position();
    Arrow* arrow = s.fire<Arrow>(kArrowTemplate, at - Vec3{5, 0, 0});
    s.seconds(0.4);
    ASSERT_FALSE(arrow->flying);
    ASSERT_EQ(hits.size(), 1u);
    DollPart* hit = hits[0].second;
    // The cast drops the fraction: a product of 16.5 is expected as 16 damage.
    EXPECT_EQ(hits[0].first, static_cast<int>(arrow->speed * hit->partDamageMulti));
    FixedJoint* joint = arrow->getComponent<FixedJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody(), hit->rigidbody.get());
    // The whole doll must be ignored, not just the part that was hit, or the stuck arrow could
    // still collide with the neighbouring parts.
    for (auto& [name, part] : d->parts) {
        EXPECT_TRUE(s.physics().isIgnoringCollision(arrow->collider.get(), part->getComponent<Collider>()))
            << name;
    }
}

// A blade blows up at once on scenery; in a doll a second after sticking, slowing time at
// that moment only with the Slow setting on.
TEST(ExplodingBlade, ScenerySetsItOffAtOnceADollPartASecondLaterWithSlowMotionOnlyWhenSlowIsOn) {
    {
        LaunchScene s;
        s.wall({6, 2, 0});
        Ref<ExplodingBlade> blade = s.fire<ExplodingBlade>(kBladeTemplate, {0, 2, 0});
        s.seconds(0.1);
        ASSERT_TRUE(blade);
        EXPECT_TRUE(blade->flying);
        s.seconds(0.1);  // it reaches the wall well within this, a fuse is a second
        EXPECT_FALSE(blade);
        EXPECT_EQ(s.particles->instantiatedPaticles.size(), 1u);
    }
    for (bool slow : {true, false}) {
        LaunchScene s;
        s.player->setSlow(slow);
        Doll* d = s.floatingDoll({6, 0, 0});
        const Vec3 at = d->getPart("Chest")->transform().position();
        Ref<ExplodingBlade> blade = s.fire<ExplodingBlade>(kBladeTemplate, at - Vec3{4, 0, 0});
        // Steps frame by frame to catch the moment it sticks, as the fuse is timed from there. The
        // reference is tested first because it empties if the blade is destroyed.
        while (blade && blade->flying)
            s.frames(1);
        ASSERT_TRUE(blade);
        EXPECT_NE(blade->getComponent<FixedJoint>(), nullptr);
        // Still there at 0.9 s and gone at 1.05 s, which brackets the one-second fuse. The time
        // scale is read in between to show that sticking alone does not slow time.
        s.seconds(0.9);
        ASSERT_TRUE(blade) << "slow " << slow;
        EXPECT_EQ(s.world.time().timeScale(), 1.0f);
        s.seconds(0.15);
        EXPECT_FALSE(blade) << "slow " << slow;
        EXPECT_EQ(s.world.time().timeScale(), slow ? 0.5f : 1.0f) << "slow " << slow;
    }
}

// A turret that woke for a part; the part is told to it as it enters the trigger.
struct TurretScene : LaunchScene {
    TurretScene() {
        GameObject* go = world.spawn("prop9", Vec3{}, Vec3{});
        turret = go->getComponent<ArrowTurret>();
        target = floatingDoll({-8, 3, 0});
    }
    // Calls the trigger handler directly, so the doll can stay 8 units away and need not be moved
    // into the trigger.
    void wake() { turret->onTriggerEnter(*target->getPart("Head")->getComponent<Collider>()); }
    ArrowTurret* turret = nullptr;
    Doll* target = nullptr;
};

TEST(ArrowTurret, ItFiresTenArrowsAtThePartAfterEveryResetAndOnlyOnceBetweenResets) {
    TurretScene s;
    s.turret->arrowCount = 3;  // the reset makes it ten whatever it was
    s.turret->ResetObject();
    for (int round = 0; round < 2; ++round) {
        s.wake();
        s.wake();  // a second part entering changes nothing
        s.seconds(4);
        // Resetting the turret leaves the arrows already fired in the world, so the total goes
        // from 10 to 20.
        EXPECT_EQ(s.count<Arrow>(), 10 * (round + 1)) << "round " << round;
        // Each one flew toward the doll, left and up of the barrel.
        for (Arrow* a : s.world.findObjectsOfType<Arrow>()) {
            // From the barrel at the origin to (-8, 3) the direction is about (-0.94, 0.35); the
            // loose bounds leave room for a doll that hits have moved.
            EXPECT_LT(a->shootVector.x, -0.5f);
            EXPECT_GT(a->shootVector.y, 0);
        }
        s.turret->ResetObject();
    }
}

TEST(ArrowTurret, AVolleyEndsWhenItsTargetIsGone) {
    TurretScene s;
    s.wake();
    // A hit may slow time: wait for the third shot, whenever it comes.
    for (int i = 0; i < 240 && s.count<Arrow>() < 3; ++i)
        s.frames(1);
    const int fired = s.count<Arrow>();
    EXPECT_EQ(fired, 3);
    s.world.destroy(&s.target->gameObject());
    s.seconds(3);
    EXPECT_EQ(s.count<Arrow>(), fired);
}

struct ShowerScene : LaunchScene {
    ShowerScene() {
        GameObject* root = world.createObject("level");
        level = root->addComponent<Level>();
        // Made a child of the level's object, so that resetting the level reaches the shower.
        GameObject* go = world.createObject("shower", root);
        go->transform().setPosition({0, -10, 0});
        shower = go->addComponent<ArrowShower>();
        shower->arrowPrefab = kArrowTemplate;
        shower->arrowCount = 3;
        shower->delayShoot = 0.2f;
        target = floatingDoll({0, 3, 0});
    }
    void enter() { shower->onTriggerEnter(*target->getPart("Hip")->getComponent<Collider>()); }
    Level* level = nullptr;
    ArrowShower* shower = nullptr;
    Doll* target = nullptr;
};

TEST(ArrowShower, ThreeVolleysAreSixArrowsInPairsFlyingAlongItsUp) {
    ShowerScene s;
    s.enter();
    // The first pair leaves inside the trigger call itself, before any frame; the others follow at
    // 0.2 and 0.4 s.
    EXPECT_EQ(s.count<Arrow>(), 2);
    s.seconds(0.2);
    EXPECT_EQ(s.count<Arrow>(), 4);
    s.seconds(0.2);
    EXPECT_EQ(s.count<Arrow>(), 6);
    s.seconds(1);
    EXPECT_EQ(s.count<Arrow>(), 6);
    for (Arrow* a : s.world.findObjectsOfType<Arrow>()) {
        EXPECT_NEAR(a->shootVector.x, 0, 1e-5f);
        EXPECT_NEAR(a->shootVector.y, 1, 1e-5f);
    }
}

TEST(ArrowShower, ItFiresOncePerRunAndTheLevelResetClearsTheArrowsAndRearmsIt) {
    ShowerScene s;
    s.enter();
    s.seconds(1);
    s.enter();
    s.seconds(1);
    EXPECT_EQ(s.count<Arrow>(), 6) << "one volley until the reset";
    s.level->ResetLevel();
    s.frames(1);
    EXPECT_EQ(s.count<Arrow>(), 0);
    s.enter();
    s.seconds(1);
    // Six again, not twelve: the reset removed the first arrows and let the shower fire anew.
    EXPECT_EQ(s.count<Arrow>(), 6);
}

TEST(MeteorShower, MeteorsFallOnlyWhileTheRunIsSimulating) {
    LaunchScene s;
    s.physics().setGravity({0, -9.81f});
    GameObject* go = s.world.createObject("meteors");
    go->transform().setPosition({0, 40, 0});
    MeteorShower* m = go->addComponent<MeteorShower>();
    m->meteorPrefab = kMeteorTemplate;
    m->numSpawn = 3;
    s.gc->setState(GAMESTATE::PREGAME_READY);
    s.seconds(3);
    EXPECT_EQ(s.count<Meteor>(), 0) << "before the launch";
    s.gc->setState(GAMESTATE::SIMULATING);
    s.seconds(1);
    const int falling = s.count<Meteor>();
    EXPECT_GE(falling, 3);
    for (Meteor* meteor : s.world.findObjectsOfType<Meteor>()) {
        const Vec3 p = meteor->transform().position();
        EXPECT_GE(p.x, m->boundLeft);
        EXPECT_LE(p.x, m->boundRight);
        // The shower hangs at 40 and gravity pulls down, so nothing may be above it.
        EXPECT_LE(p.y, 40);
    }
    s.gc->setState(GAMESTATE::POSTGAME);
    s.seconds(0.1);
    const int after = s.count<Meteor>();
    s.seconds(3);
    // At most, not equal: meteors may vanish in these seconds, but no new one may appear.
    EXPECT_LE(s.count<Meteor>(), after) << "none after the run";
}

TEST(Meteor, AnyContactBlowsItUpWithTheMeteorBurst) {
    LaunchScene s;
    s.physics().setGravity({0, -9.81f});
    s.ground(0);
    Ref<GameObject> meteor = s.world.spawn(kMeteorTemplate, Vec3{0, 3, 0}, Vec3{});
    ASSERT_TRUE(meteor);
    // A fall of 3 units from rest takes about 0.78 s, so one second covers it.
    s.seconds(1);
    EXPECT_FALSE(meteor);
    EXPECT_EQ(s.particles->instantiatedPaticles.size(), 2u) << "the meteor's burst and the blast";
}

// The hero powers of dolls 6 and 8 wake the shower the doll carries where the doll is
// now; doll 9's throws a shield that flies to the doll and home again.
TEST(HeroShowers, ThePowerRainsBladesOrArrowsOnTheDollWhereItIsAndTheShieldComesBack) {
    struct Case {
        int doll;
        bool blades;
    };
    for (const Case& c : {Case{6, true}, Case{8, false}}) {
        LaunchScene s;
        Doll* d = s.floatingDoll({0, 3, 0}, c.doll);
        // At 12 units/s for a second the doll ends about 12 units away, three times the tolerance
        // used below, so a shower left at the starting point would fail.
        for (auto& [name, part] : d->parts)
            part->rigidbody->setVelocity({12, 0, 0});
        s.seconds(1);  // well away from where it started
        d->NoVelocity();
        s.frames(1);
        EXPECT_EQ(s.count<Arrow>() + s.count<ExplodingBlade>(), 0) << "nothing before the power";
        d->ZEB_Pow(c.doll);
        s.seconds(0.1);
        const float hipX = d->getPart("Hip")->transform().position().x;
        const int arrows = s.count<Arrow>(), blades = s.count<ExplodingBlade>();
        // The two kinds exclude each other: doll 6 must give blades and no arrows, doll 8 the
        // reverse. The loop below therefore has arrows to look at only for doll 8.
        EXPECT_EQ(arrows > 0, !c.blades) << c.doll;
        EXPECT_EQ(blades > 0, c.blades) << c.doll;
        for (Arrow* a : s.world.findObjectsOfType<Arrow>()) {
            EXPECT_NEAR(a->transform().position().x, hipX, 4) << "over the doll";
            EXPECT_LT(a->shootVector.y, -0.99f) << "raining down";
        }
    }
    LaunchScene s;
    Doll* d = s.floatingDoll({0, 3, 0}, 9);
    s.gc->currentDoll = d;
    d->ZEB_Pow(9);
    ASSERT_EQ(s.world.findObjectsOfType<CaptainShield>().size(), 1u);
    Ref<CaptainShield> shield = s.world.findObjectsOfType<CaptainShield>()[0];
    const Vec3 home = shield->transform().position();
    bool turned = false;
    for (int i = 0; i < 240 && shield; ++i) {
        // Read before each frame and latched, because the shield is destroyed once home and its
        // flag cannot be read afterwards.
        turned |= shield->moveBackward;
        s.frames(1);
    }
    EXPECT_TRUE(turned);
    EXPECT_FALSE(shield) << "home and gone from " << home.x;
}

}  // namespace
}  // namespace ts::game

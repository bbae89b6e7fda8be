// The area hazards on a doll: fire, laser and tornado, and the follower that carries a
// hazard along a path.
#include <gtest/gtest.h>

#include "engine/path/path.h"
#include "engine/physics/collider.h"
#include "game/props/tornado_anchor_point.h"
#include "game/ragdoll/circle_doll_part.h"
#include "game/ragdoll/fire_doll_part.h"
#include "game/ragdoll/laser_doll_part.h"
#include "game/ragdoll/path_doll_follow.h"
#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::RagdollScene;

// A posed doll in a run, and a hazard of type T on a trigger volume beside it. The tests
// hand the hazard the doll's colliders the way the physics would on entering and leaving.
template <class T>
struct HazardScene : RagdollScene {
    HazardScene() {
        d = doll(0);
        simulate();
        GameObject* go = world.createObject("hazard");
        go->transform().setPosition({3, 1, 0});
        go->addComponent<BoxCollider>(Vec2{2, 2})->setTrigger(true);
        hazard = go->addComponent<T>();
        world.frame(test::kFrame);
    }
    Doll* d = nullptr;
    T* hazard = nullptr;
    DollPart* part(const char* name) const { return d->getPart(name); }
    Collider& col(const char* name) const {
        return *part(name)->gameObject().template getComponent<Collider>();
    }
    float scale() const { return world.time().timeScale(); }
    // Hits on every part of the doll from now on.
    int* countHits() {
        for (const char* n : {"Spine", "Head", "LeftHand", "RightHand", "Chest"})
            part(n)->OnHit.subscribe([this](int, DollPart*) { ++hits; });
        return &hits;
    }
    bool trailLit(const char* name) const {
        return part(name)->transform().child(3)->transform().child(0)->activeSelf();
    }
    // Waits `s` seconds of game time, whatever the time scale.
    void gameSeconds(double s) {
        const double until = world.time().time() + s - 1e-6;
        while (world.time().time() < until)
            world.frame(test::kFrame);
    }
    int hits = 0;
};

TEST(FireDollPart, OnlyTheSpineIgnitesAHandDoesNothing) {
    HazardScene<FireDollPart> s;
    const int* hits = s.countHits();
    s.hazard->onTriggerEnter(s.col("LeftHand"));
    s.gameSeconds(1);
    EXPECT_EQ(*hits, 0);
    EXPECT_EQ(s.scale(), 1);
    EXPECT_FALSE(s.trailLit("LeftHand"));
    EXPECT_EQ(s.hazard->dollPart.get(), s.part("LeftHand"));

    s.hazard->onTriggerEnter(s.col("Spine"));
    EXPECT_EQ(*hits, 1);
    EXPECT_FLOAT_EQ(s.scale(), 0.2f);
    EXPECT_TRUE(s.trailLit("Spine"));
}

TEST(FireDollPart, TheSpineBurnsTenTimesIn4point5SecondsAndTheSlowMotionLasts5) {
    HazardScene<FireDollPart> s;
    const int* hits = s.countHits();
    s.hazard->onTriggerEnter(s.col("Spine"));
    // The first break of the spine's bone would bring the normal speed back in half a second.
    s.gameSeconds(1.1);
    EXPECT_FLOAT_EQ(s.scale(), 0.2f);
    EXPECT_EQ(*hits, 3);
    s.gameSeconds(3.5);
    EXPECT_EQ(*hits, 10);
    s.gameSeconds(0.35);
    EXPECT_EQ(*hits, 10);  // no more than nine after the first
    EXPECT_FLOAT_EQ(s.scale(), 0.2f);
    s.gameSeconds(0.1);
    EXPECT_EQ(s.scale(), 1);
}

TEST(FireDollPart, WhatEntersNextTakesTheBurnOverAndTheSpineLeavingEndsTheMoment) {
    {
        // A hand entering after the spine takes the burn over; a stone entering puts it out.
        HazardScene<FireDollPart> s;
        int spine = 0, hand = 0;
        s.part("Spine")->OnHit.subscribe([&](int, DollPart*) { ++spine; });
        s.part("LeftHand")->OnHit.subscribe([&](int, DollPart*) { ++hand; });
        s.hazard->onTriggerEnter(s.col("Spine"));
        s.gameSeconds(0.6);
        EXPECT_EQ(spine, 2);
        s.hazard->onTriggerEnter(s.col("LeftHand"));
        s.gameSeconds(1);
        EXPECT_EQ(spine, 2);
        EXPECT_EQ(hand, 2);
        GameObject* rock = s.world.createObject("rock");
        s.hazard->onTriggerEnter(*rock->addComponent<BoxCollider>(Vec2{1, 1}));
        s.gameSeconds(3);
        EXPECT_EQ(spine + hand, 4);
    }
    {
        // The spine leaving: the normal speed at once, the trail out 5 seconds later.
        HazardScene<FireDollPart> s;
        s.hazard->onTriggerEnter(s.col("Spine"));
        s.gameSeconds(0.2);
        s.hazard->onTriggerExit(s.col("Spine"));
        EXPECT_EQ(s.scale(), 1);
        s.gameSeconds(4.9);
        EXPECT_TRUE(s.trailLit("Spine"));
        s.gameSeconds(0.2);
        EXPECT_FALSE(s.trailLit("Spine"));
    }
}

// Through the physics: a doll standing in a fire pit's volume sets it going on its own.
TEST(FireDollPart, ADollInTheFlamesIgnitesThroughThePhysics) {
    RagdollScene s;
    s.ground();
    Doll* d = s.doll(0, {0, 0.02f, 0});
    GameObject* pit = s.world.createObject("fire");
    pit->addComponent<BoxCollider>(Vec2{3, 3})->setCenter({0, 1.5f});
    pit->getComponent<BoxCollider>()->setTrigger(true);
    pit->addComponent<FireDollPart>();
    int spine = 0;
    d->getPart("Spine")->OnHit.subscribe([&](int, DollPart*) { ++spine; });
    s.launch(d, 0);
    s.frames(10);
    EXPECT_EQ(spine, 1);
    EXPECT_FLOAT_EQ(s.world.time().timeScale(), 0.2f);
}

TEST(LaserDollPart, EachPartIsHitAndTheFirstTimerBringsTheNormalSpeedBack) {
    HazardScene<LaserDollPart> s;
    const int* hits = s.countHits();
    s.hazard->onTriggerEnter(s.col("LeftHand"));
    EXPECT_FLOAT_EQ(s.scale(), 0.2f);
    s.gameSeconds(2);
    s.hazard->onTriggerEnter(s.col("Head"));
    s.gameSeconds(1);
    s.hazard->onTriggerEnter(s.col("Chest"));
    EXPECT_EQ(*hits, 3);
    s.gameSeconds(1.95);
    EXPECT_FLOAT_EQ(s.scale(), 0.2f);
    s.gameSeconds(0.1);  // 5 game seconds after the first touch
    EXPECT_EQ(s.scale(), 1);

    // Something that is not a doll part neither slows nor speeds the game.
    GameObject* rock = s.world.createObject("rock");
    Collider* stone = rock->addComponent<BoxCollider>(Vec2{1, 1});
    s.world.time().setTimeScale(0.5f);
    s.hazard->onTriggerEnter(*stone);
    s.hazard->onTriggerExit(*stone);
    EXPECT_FLOAT_EQ(s.scale(), 0.5f);
}

TEST(LaserDollPart, APartLeavingTheBeamBringsTheNormalSpeedBackAtOnce) {
    HazardScene<LaserDollPart> s;
    s.hazard->onTriggerEnter(s.col("LeftHand"));
    s.hazard->onTriggerEnter(s.col("RightHand"));
    s.gameSeconds(0.5);
    s.hazard->onTriggerExit(s.col("RightHand"));
    EXPECT_EQ(s.scale(), 1);
}

// A tornado the way a level builds it: the trigger on the root, the spinning anchor and its
// pull point below it.
struct TornadoScene : HazardScene<CircleDollPart> {
    TornadoScene() {
        GameObject* whirl = world.createObject("tornadoAnchor", &hazard->gameObject());
        anchor = whirl->addComponent<TornadoAnchorPoint>();
        anchor->point = world.createObject("point", whirl);
        world.frame(test::kFrame);
        hazard->start();  // finds the anchor added after the component started
    }
    TornadoAnchorPoint* anchor = nullptr;
};

TEST(CircleDollPart, TheTornadoIsGoneSixSecondsAfterTheFirstTouchUntilTheLevelIsReset) {
    TornadoScene s;
    ASSERT_EQ(s.hazard->anchor.get(), s.anchor);
    GameObject& tornado = s.hazard->gameObject();
    s.hazard->onTriggerEnter(s.col("Head"));
    s.gameSeconds(2);
    s.hazard->onTriggerEnter(s.col("Chest"));  // a later touch does not put the end off
    s.gameSeconds(2.95);
    EXPECT_EQ(s.hazard->state, "");
    s.gameSeconds(0.1);
    EXPECT_EQ(s.hazard->state, "tornado");
    s.gameSeconds(0.5);
    EXPECT_LT(s.anchor->transform().localScale().x, 0.6f);  // shrinking away
    ASSERT_TRUE(tornado.activeSelf());
    s.gameSeconds(0.5);
    EXPECT_FALSE(tornado.activeSelf());

    s.hazard->ResetTornado();
    EXPECT_TRUE(tornado.activeSelf());
    EXPECT_EQ(s.hazard->state, "");
    EXPECT_EQ(s.anchor->transform().localScale(), Vec3::one());
    EXPECT_EQ(s.anchor->point->transform().localPosition(), Vec3{});
    // And it ends again, six seconds after the next first touch.
    s.hazard->onTriggerEnter(s.col("Head"));
    s.gameSeconds(6.05);
    EXPECT_FALSE(tornado.activeSelf());
}

TEST(CircleDollPart, TheFirstTouchMovesThePullPointAndAStayDrawsThePartIn) {
    TornadoScene s;
    DollPart* head = s.part("Head");
    s.hazard->onTriggerEnter(s.col("Head"));
    const Vec3 point = s.anchor->point->transform().position();
    EXPECT_NEAR(distance(point, head->transform().position()), 0, 1e-4);

    // Inside a physics step: the part moves a step's share of the pull toward the point,
    // and the point toward the anchor.
    s.anchor->point->transform().setPosition({3, 3, 0});
    const Vec3 before = head->transform().position();
    s.hazard->onTriggerStay(s.col("Head"));
    const Vec3 after = head->transform().position();
    const float weight = s.world.time().deltaTime() * s.hazard->suctionForce;
    EXPECT_NEAR(after.x, before.x + (3 - before.x) * weight, 1e-4);
    EXPECT_NEAR(after.y, before.y + (3 - before.y) * weight, 1e-4);
    EXPECT_LT(s.anchor->point->transform().position().y, 3);
}

// An object following a straight path 10 units long at 2 units a second.
struct FollowScene {
    FollowScene() : world(1) {
        creator = world.createObject("path")->addComponent<PathCreator>();
        creator->path.setPoints({{0, 0}, {5, 0}, {10, 0}});
        follow = world.createObject("rider")->addComponent<PathDollFollow>();
        follow->speed = 2;
        follow->SetPath(creator);
    }
    World world;
    PathCreator* creator = nullptr;
    PathDollFollow* follow = nullptr;
    void seconds(double s) { world.runFrames(static_cast<int>(s * 60 + 0.5), test::kFrame); }
    float x() const { return follow->transform().position().x; }
};

TEST(PathDollFollow, TravelsSpeedTimesTimeUnderEachEndRule) {
    struct Case {
        EndOfPathInstruction end;
        float x;  // after 7 seconds, 14 units travelled
    };
    for (const Case c : {Case{EndOfPathInstruction::Loop, 4}, Case{EndOfPathInstruction::Reverse, 6},
                         Case{EndOfPathInstruction::Stop, 10}}) {
        FollowScene s;
        s.follow->endOfPathInstruction = c.end;
        s.seconds(1);
        EXPECT_NEAR(s.follow->distanceTravelled, 2, 0.05f);
        EXPECT_NEAR(s.x(), 2, 0.05f);
        s.seconds(6);
        EXPECT_NEAR(s.follow->distanceTravelled, 14, 0.05f);
        EXPECT_NEAR(s.x(), c.x, 0.05f) << "rule " << static_cast<int>(c.end);
    }
    // The default speed.
    EXPECT_EQ(PathDollFollow().speed, 15);
}

TEST(PathDollFollow, ANewShapeCarriesOnFromTheNearestPointAndAnOldPathIsLeftAlone) {
    FollowScene s;
    s.seconds(2);  // at x = 4
    // The path moves down 3 units and starts further left: 4 along the old is 6 along the new.
    s.creator->path.setPoints({{-2, -3}, {4, -3}, {10, -3}});
    EXPECT_NEAR(s.follow->distanceTravelled, 6, 0.05f);

    // A follower put on another path no longer hears the first one.
    PathCreator* other = s.world.createObject("other")->addComponent<PathCreator>();
    other->path.setPoints({{0, 5}, {20, 5}});
    s.follow->SetPath(other);
    s.follow->distanceTravelled = 1;
    s.creator->path.setPoints({{100, 0}, {200, 0}});
    EXPECT_EQ(s.follow->distanceTravelled, 1);
    EXPECT_EQ(s.creator->path.OnPathChanged.subscriberCount(), 0u);
    // A path destroyed before its follower leaves nothing to trip over.
    s.world.destroy(&other->gameObject());
    s.seconds(0.1);
    s.world.destroy(&s.follow->gameObject());
    s.seconds(0.1);
}

}  // namespace
}  // namespace ts::game

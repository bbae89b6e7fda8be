// The boxing glove punches the first doll part to touch it, once a run.
#include "game/props/boxing.h"

#include <gtest/gtest.h>

#include "engine/ui/tweens.h"
#include "game/run/level.h"
#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::RagdollScene;

// A glove and a doll with no physical contact between them: touches are handed to the glove by
// hand, and the fist's swing stays off until one arrives.
struct GloveScene : RagdollScene {
    GloveScene() {
        // Without gravity, a clear gain in speed can only come from the punch.
        physics().setGravity({0, 0});
        GameObject* go = world.createObject("boxing");
        go->addComponent<BoxCollider>(Vec2{1, 1});
        boxing = go->addComponent<Boxing>();
        boxing->punchForce = 30;
        GameObject* fist = world.createObject("glove", go);
        // The same point the swing starts from, so a reset can be checked against it.
        fist->transform().setLocalPosition({0, -1, 0});
        TweenPosition* swing = fist->addComponent<TweenPosition>(Vec3{0, -1, 0}, Vec3{0, 1, 0});
        swing->setDuration(0.2f);
        swing->setEnabled(false);
        boxing->glove = swing;
        // The qualified name is needed because the member doll hides the function of that name.
        doll = this->RagdollScene::doll(0, {5, 20, 0});
        doll->StartSimulate(0, nullptr);
        part = doll->getPart("Chest");
    }
    // The part touches the glove (as the physics would report it).
    void touch() {
        // No contact points are filled in; the punch takes its direction from the glove's position
        // instead.
        Collision c;
        c.gameObject = &part->gameObject();
        c.rigidbody = part->rigidbody.get();
        boxing->onCollisionEnter(c);
    }
    float speed() const { return part->rigidbody->velocity().magnitude(); }

    Boxing* boxing = nullptr;
    Doll* doll = nullptr;
    DollPart* part = nullptr;
};

TEST(Boxing, PunchesAShortMomentAfterTheTouchAwayFromTheGlove) {
    GloveScene s;
    s.touch();
    EXPECT_FALSE(s.boxing->canActive);
    EXPECT_EQ(s.boxing->savedRB.get(), s.part->rigidbody.get());
    EXPECT_TRUE(s.boxing->glove->enabled());
    EXPECT_LT(s.speed(), 0.5f);  // the limbs' springs stir a little, nothing more
    // Measured before any frame runs, as the swing then moves the glove.
    const Vec3 from = s.boxing->glove->transform().position();
    const Vec3 away = (s.part->rigidbody->position() - from).normalized();
    s.frames(1);
    EXPECT_LT(s.speed(), 0.5f);
    s.frames(1);  // 0.033 s: the punch has landed, and no step has spread it over the doll yet
    const Vec3 v = s.part->rigidbody->velocity();
    // The punch is an impulse, so the speed it gives is force divided by mass.
    EXPECT_NEAR(v.magnitude(), 30 / s.part->rigidbody->mass(), 0.2f);
    EXPECT_GT(dot(v.normalized(), away), 0.99f);
}

TEST(Boxing, ASecondTouchInTheSameRunDoesNotPunchAgainUntilTheGloveIsReset) {
    GloveScene s;
    s.touch();
    s.frames(3);
    // Stops the doll, so that any speed seen afterwards would have to come from a second punch.
    s.doll->NoVelocity();
    s.touch();
    s.frames(2);
    EXPECT_LT(s.speed(), 0.5f);

    // A reset allows a new punch, switches the swing off and puts the fist back at its start.
    s.boxing->ResetBoxing();
    EXPECT_TRUE(s.boxing->canActive);
    EXPECT_FALSE(s.boxing->glove->enabled());
    EXPECT_EQ(s.boxing->glove->transform().localPosition(), (Vec3{0, -1, 0}));
    s.touch();
    s.frames(2);
    EXPECT_NEAR(s.speed(), 30 / s.part->rigidbody->mass(), 0.2f);
}

TEST(Boxing, TheLevelResetRearmsEveryGloveInTheScene) {
    GloveScene s;
    s.touch();
    // This one has no swing attached, so the level's reset must also cope with a bare glove.
    Boxing* other = s.world.createObject("another")->addComponent<Boxing>();
    other->canActive = false;
    Level* level = s.world.createObject("level")->addComponent<Level>();
    level->ResetLevel();
    EXPECT_TRUE(s.boxing->canActive);
    EXPECT_TRUE(other->canActive);
}

}  // namespace
}  // namespace ts::game

// The explosive: what sets it off, and what a blast does to a doll and to other bodies.
#include "game/props/explosive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::RagdollScene;

struct BlastScene : RagdollScene {
    // A barrel: a dynamic body with the explosive on it.
    Explosive* barrel(Vec3 at, float radius = 4) {
        GameObject* go = world.createObject("barrel");
        go->transform().setPosition(at);
        go->addComponent<Rigidbody>();
        go->addComponent<BoxCollider>(Vec2{0.8f, 1.2f});
        Explosive* e = go->addComponent<Explosive>();
        e->blowRadius = radius;
        return e;
    }
    GameObject* box(Vec3 at) {
        GameObject* go = world.createObject("box");
        go->transform().setPosition(at);
        go->addComponent<Rigidbody>()->setMass(2);
        go->addComponent<BoxCollider>(Vec2{0.5f, 0.5f});
        return go;
    }
};

TEST(ExplosiveTrigger, TheHitIsTruncatedBeforeItIsComparedWithTheThreshold) {
    BlastScene s;
    Explosive* e = s.barrel({});
    e->triggerForce = 10;
    struct Case {
        float relative, other;
        bool blows;
    };
    const Case cases[] = {{10.9f, 0, false}, {11, 0, true}, {6, 4.9f, false}, {6, 5, true}, {10, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(e->setsOff(c.relative, c.other), c.blows) << c.relative << " + " << c.other;
    }
}

TEST(ExplosiveTrigger, StaticGroundNeverSetsItOffAndAFastBodyDoes) {
    BlastScene s;
    s.ground(0);
    // Dropped from high up onto the floor, it lands hard, then rests there.
    Explosive* e = s.barrel({0, 12, 0});
    Ref<Explosive> kept = e;
    s.seconds(3);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->gameObject().destroying());

    GameObject* ball = s.box({-6, 0.6f, 0});
    ball->getComponent<Rigidbody>()->setVelocity({30, 0, 0});
    s.seconds(1);
    EXPECT_FALSE(kept);
}

TEST(ExplosiveBlast, TheDollStopsOnceIsThrownFromTheHipAndEachFurtherPartIsPushed) {
    BlastScene s;
    Doll* doll = s.doll(0, {0, 20, 0});
    s.physics().setGravity({0, 0});
    doll->StartSimulate(0, nullptr);
    for (auto& [name, part] : doll->parts)
        part->rigidbody->setVelocity({0, 50, 0});
    // Low beside the legs: some parts are in reach, the rest of the doll is not.
    const Vec3 feet = doll->getPart("LeftFoot")->transform().position();
    Explosive* e = s.barrel(feet + Vec3{-0.6f, 0, 0}, 0.75f);
    const Vec3 origin = e->transform().position();
    // The parts in reach, in the order the blast meets them.
    std::vector<const GameObject*> caught;
    for (Collider* c : s.physics().overlapCircle(origin.xy(), e->blowRadius)) {
        if (c->gameObject().getComponent<DollPart>())
            caught.push_back(&c->gameObject());
    }
    const DollPart* hip = doll->getPart("Hip");
    ASSERT_GE(caught.size(), 5u);
    ASSERT_EQ(std::count(caught.begin(), caught.end(), &hip->gameObject()), 0);

    e->BlowUp();
    const float mass = hip->rigidbody->mass();
    auto push = [&](const GameObject& go) {
        return (go.transform().position() - origin).normalized() * (20 / mass);
    };
    int pushed = 0;
    for (auto& [name, part] : doll->parts) {
        const Vec3 v = part->rigidbody->velocity();
        Vec3 want;
        if (part.get() == hip) {
            want = push(hip->gameObject());
        } else if (std::count(caught.begin() + 1, caught.end(), &part->gameObject())) {
            // The first part met threw the whole doll from the hip; each later one gets its own push.
            want = push(part->gameObject());
            ++pushed;
        }
        EXPECT_NEAR(v.x, want.x, 1e-3f) << name;
        EXPECT_NEAR(v.y, want.y, 1e-3f) << name;
    }
    EXPECT_EQ(pushed, static_cast<int>(caught.size()) - 1);
    EXPECT_TRUE(e->gameObject().destroying());
    EXPECT_EQ(s.particles->instantiatedPaticles.size(), 1u);
}

TEST(ExplosiveBlast, OtherBodiesArePushedAwayAndASecondBlowUpDoesNothing) {
    BlastScene s;
    s.physics().setGravity({0, 0});
    GameObject* near = s.box({2, 1, 0});
    GameObject* far = s.box({9, 0, 0});
    GameObject* wall = s.world.createObject("wall");  // static: skipped
    wall->transform().setPosition({-2, 0, 0});
    wall->addComponent<BoxCollider>(Vec2{0.5f, 3});
    Explosive* e = s.barrel({});
    e->BlowUp();
    e->BlowUp();
    const Vec3 want = Vec3{2, 1, 0}.normalized() * (20 / 2.0f);
    EXPECT_NEAR(near->getComponent<Rigidbody>()->velocity().x, want.x, 1e-4f);
    EXPECT_NEAR(near->getComponent<Rigidbody>()->velocity().y, want.y, 1e-4f);
    EXPECT_EQ(far->getComponent<Rigidbody>()->velocity(), Vec3{});
    EXPECT_EQ(s.particles->instantiatedPaticles.size(), 1u);
}

}  // namespace
}  // namespace ts::game

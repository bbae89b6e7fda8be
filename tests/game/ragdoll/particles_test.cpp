// The particles manager: which effect, how long it lives, the new-game sweep; IsVisibleByCam.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/camera.h"
#include "game/ragdoll/game_particles_manager.h"
#include "game/ragdoll/is_visible_by_cam.h"
#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::RagdollScene;

// Names come back in list order, and a Ref that no longer resolves is skipped. The manager's list
// may therefore still hold dead entries while this returns an empty vector.
std::vector<std::string> alive(const GameParticlesManager& m) {
    std::vector<std::string> names;
    for (const Ref<GameObject>& e : m.instantiatedPaticles) {
        if (e)
            names.push_back(e->name());
    }
    return names;
}

TEST(ParticlesManager, HeroBloodFollowsTheDollId) {
    struct Case {
        int id;
        const char* effect;  // nullptr: nothing
    };
    const Case cases[] = {{0, "fx/blood"},       {2, "fx/blood"},       {3, "fx/blood"},
                          {4, "fx/blood_hero4"}, {7, "fx/blood_hero7"}, {9, "fx/blood_hero9"},
                          {10, nullptr}};
    for (const Case& c : cases) {
        // A fresh scene for each id keeps the previous case's effect out of the list, so the exact
        // comparison below really means one effect.
        RagdollScene s;
        s.particles->ShowHeroBloodParticle({1, 2, 0}, c.id);
        if (!c.effect) {
            EXPECT_TRUE(alive(*s.particles).empty()) << c.id;
            // Must skip the rest: a null effect can't be made into a std::string, and id 10 would
            // index slot 7 of the prefab list.
            continue;
        }
        EXPECT_EQ(alive(*s.particles), std::vector<std::string>{c.effect}) << c.id;
        // Ids below 4 share slot 0 and later ones take slot id - 3, so 4 reads slot 1, 7 reads
        // slot 4 and 9 reads slot 6.
        EXPECT_EQ(s.particles->heroBloodParticlePrefabs[c.id >= 4 ? static_cast<size_t>(c.id - 3) : 0],
                  c.effect);
    }
}

// Each effect lives its lifetime in game time: longer in real time under slow motion, forever while paused.
TEST(ParticlesManager, EffectsLiveTheirLifetimeInGameTime) {
    using Show = std::function<void(GameParticlesManager&)>;
    struct Case {
        const char* effect;
        double lifetime;
        Show show;
    };
    // The lambdas below capture this by reference, so it has to be declared before the table and
    // outlive it.
    const Vec3 at{0, 1, 0};
    const Case cases[] = {
        {"fx/blood", 3, [&](GameParticlesManager& m) { m.ShowHeroBloodParticle(at, 1); }},
        {"fx/dust", 2, [&](GameParticlesManager& m) { m.showDustParticle(at); }},
        {"fx/gear", 1, [&](GameParticlesManager& m) { m.showGearParticle(at); }},
        {"fx/meteor", 1.5, [&](GameParticlesManager& m) { m.showMeteorParticle(at); }},
        {"fx/explode", 5, [&](GameParticlesManager& m) { m.showExplodeParticle(at); }},
        {"fx/explode_rocket", 2, [&](GameParticlesManager& m) { m.ShowExplodeIronManRocketParticle(at); }},
        {"fx/explode_small", 1, [&](GameParticlesManager& m) { m.showExplodeSmallParticle(at); }},
    };
    for (const Case& c : cases) {
        RagdollScene s;
        c.show(*s.particles);
        ASSERT_EQ(alive(*s.particles), std::vector<std::string>{c.effect});
        // Only good until time moves on: the object is destroyed later in this pass, so the
        // pointer must not be read after the checks just below.
        GameObject* effect = s.particles->instantiatedPaticles[0].get();
        EXPECT_EQ(effect->transform().position(), at);
        EXPECT_EQ(effect->transform().parent(), nullptr);
        s.world.time().setTimeScale(0);
        // Ten real seconds exceed the longest lifetime in the table, 5, so an effect that aged in
        // real time would be gone here.
        s.seconds(10);
        EXPECT_EQ(alive(*s.particles).size(), 1u) << c.effect << " stays while paused";
        s.world.time().setTimeScale(0.5f);
        // At half speed a lifetime of 3 gets 5.9 real seconds, which is 2.95 of game time; the 0.2
        // added afterwards brings it to 3.05, just past the end.
        s.seconds(2 * c.lifetime - 0.1);
        EXPECT_EQ(alive(*s.particles).size(), 1u) << c.effect;
        s.seconds(0.2);
        EXPECT_TRUE(alive(*s.particles).empty()) << c.effect;
        // The manager's list is checked first, then one more frame passes before the object itself
        // is looked up in the world.
        s.frames(1);
        EXPECT_EQ(s.world.find(c.effect), nullptr) << c.effect << " destroyed";
    }
}

TEST(ParticlesManager, ANewGameRemovesEveryEffectAtOnceAndStopsABleeding) {
    RagdollScene s;
    Doll* d = s.doll(0);
    s.particles->showExplodeParticle({});
    s.particles->showDustParticle({});
    s.particles->showTearParticle(d->bloodTearPrefab, d->getPart("Chest"));
    s.seconds(0.5);
    // Three calls were made but more than five effects are alive, so the tear keeps adding new
    // ones while time runs.
    EXPECT_GT(alive(*s.particles).size(), 5u);
    s.particles->ResetParticles();
    EXPECT_TRUE(s.particles->instantiatedPaticles.empty());
    s.frames(1);
    EXPECT_EQ(s.world.find("fx/explode"), nullptr);
    EXPECT_EQ(s.world.find("fx/tear_blood"), nullptr);
    // Twice the time that gave more than five effects above, so a bleeding that survived the reset
    // would have refilled the list.
    s.seconds(1);
    EXPECT_TRUE(s.particles->instantiatedPaticles.empty()) << "the bleeding stopped";
}

TEST(ParticlesManager, TheFirstManagerStaysTheOnlyOne) {
    RagdollScene s;
    GameObject* second = s.world.createObject("second");
    second->addComponent<GameParticlesManager>();
    // After this frame the whole "second" object is gone, not just its extra component.
    s.frames(1);
    EXPECT_EQ(GameParticlesManager::instance(), s.particles);
    EXPECT_EQ(s.world.find("second"), nullptr);
}

TEST(ParticlesVisibleByCam, TellsWhetherTheObjectsColliderIsInView) {
    RagdollScene s;
    GameObject* cam = s.world.createObject("camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<Camera>()->orthographicSize = 5;
    GameObject* vent = s.world.createObject("vent");
    vent->addComponent<BoxCollider>(Vec2{1, 1});
    auto* visible = s.world.createObject("watcher")->addComponent<IsVisibleByCam>();
    visible->go = vent;
    // The box is 1 wide, so at 8.5 it covers 8 to 9. Going out to 60 and back also shows that the
    // flag turns true again after it was false.
    for (const auto& [x, seen] : {std::pair{0.0f, true}, std::pair{60.0f, false}, std::pair{8.5f, true}}) {
        vent->transform().setPosition({x, 0, 0});
        s.frames(2);
        EXPECT_EQ(visible->isVisible, seen) << "at x " << x;
    }
}

}  // namespace
}  // namespace ts::game

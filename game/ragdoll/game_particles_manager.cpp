/*
 * Every effect ends up in showParticle, which starts a particleLife routine: it spawns the copy,
 * lists it in instantiatedPaticles, waits out the lifetime and destroys it. A torn joint adds one
 * layer, a bleeding routine that calls showParticle once per spurt. All of these run as routines
 * of this component, which is what lets ResetParticles stop them together and then clear up from
 * the list.
 */
#include "game/ragdoll/game_particles_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_emitter.h"
#include "engine/store/storage.h"
#include "game/ragdoll/doll_part.h"
#include "game/settings/settings.h"

namespace ts::game {

void GameParticlesManager::awake() {
    if (!instance_.claim(this))
        return;
    instantiatedPaticles.clear();
}

void GameParticlesManager::onDestroy() {
    instance_.release(this);
}

void GameParticlesManager::ShowHeroBloodParticle(const Vec3& position, int id) {
    if (id > 9)
        return;
    // Ids 4 to 9 map to entries 1 to 6, so id 7 takes entry 4. Ids below 4, negative ones
    // included, share entry 0.
    const size_t entry = id >= 4 ? static_cast<size_t>(id - 3) : 0;
    // The list can be changed from outside; an id whose entry it lacks shows nothing.
    if (entry >= heroBloodParticlePrefabs.size())
        return;
    showParticle(heroBloodParticlePrefabs[entry], position, {}, nullptr, 3);
}

void GameParticlesManager::showTearParticle(const std::string& particle, DollPart* part) {
    if (!part || particle.empty())
        return;
    startRoutine(bleeding(particle, part));
}

void GameParticlesManager::showDustParticle(const Vec3& position) {
    showParticle(dustParticlePrefab, position, {}, nullptr, 2);
}

void GameParticlesManager::showGearParticle(const Vec3& position) {
    showParticle(gearParticlePrefab, position, {}, nullptr, 1);
}

void GameParticlesManager::showMeteorParticle(const Vec3& position) {
    showParticle(meteorParticle, position, {}, nullptr, 1.5f);
}

void GameParticlesManager::showExplodeParticle(const Vec3& position) {
    showParticle(explodeParticle, position, {}, nullptr, 5);
}

void GameParticlesManager::ShowExplodeIronManRocketParticle(const Vec3& position) {
    showParticle(explodeIronManRocket, position, {}, nullptr, 2);
}

void GameParticlesManager::showExplodeSmallParticle(const Vec3& position) {
    showParticle(exploSmallParticle, position, {}, nullptr, 1);
}

void GameParticlesManager::showParticle(const std::string& particle, const Vec3& position, const Vec3& euler,
                                        GameObject* parent, float aliveTime) {
    if (particle.empty())
        return;
    startRoutine(particleLife(particle, position, euler, parent, aliveTime));
}

// The strings and vectors are taken by value and the parent as a Ref because the routine goes on
// after its caller has returned, when references to the caller's arguments could dangle.
Routine GameParticlesManager::particleLife(std::string particle, Vec3 position, Vec3 euler,
                                           Ref<GameObject> parent, float aliveTime) {
    GameObject* effect = world().spawn(particle, position, euler);
    if (!effect)
        co_return;
    if (!settings::goreShown(world().system<Storage>().prefs())) {
        for (ParticleEmitter* burst : effect->getComponentsInChildren<ParticleEmitter>(true)) {
            if (burst->gameObject().name() == kGoreBurstName)
                burst->standIn = true;
        }
    }
    Ref<GameObject> handle = effect;
    instantiatedPaticles.push_back(handle);
    if (GameObject* p = parent.get())
        effect->transform().setParent(p, true);
    co_await seconds(aliveTime);
    std::erase(instantiatedPaticles, handle);
    // The effect can be gone before its time is up, for instance along with its parent, so the
    // handle is asked again after the wait.
    if (GameObject* e = handle.get())
        world().destroy(e);
}

Routine GameParticlesManager::bleeding(std::string particle, Ref<DollPart> part) {
    // 75 spurts, one every 0.04 s of game time: three seconds of bleeding. Frames are
    // longer than that, so each frame lets out the spurts that fell due in it.
    constexpr int kSpurts = 75;
    constexpr double kEvery = 0.04;
    const double start = world().time().time();
    for (int spurt = 0; spurt < kSpurts;) {
        // Spurt n falls due n * 0.04 s after the start: the first goes out at once, the last at
        // 2.96 s. With 0.1 s gone, spurts 0, 1 and 2 (due at 0, 0.04 and 0.08) are out. The 1e-7
        // keeps rounding from holding a due spurt back for another frame.
        while (spurt < kSpurts && world().time().time() - start + 1e-7 >= spurt * kEvery) {
            DollPart* p = part.get();
            // The part is looked up anew for each spurt, and the bleeding ends early once it is
            // gone.
            if (!p)
                co_return;
            const Transform& t = p->transform();
            const GameObject* point = t.child(2);
            // A part without a child 2 bleeds from its own position. The spurt gets no parent, so
            // it stays where it was let out while the part moves on.
            showParticle(particle, point ? point->transform().position() : t.position(), t.eulerAngles(),
                         nullptr, 1);
            ++spurt;
        }
        co_await nextFrame();
    }
}

void GameParticlesManager::ResetParticles() {
    // The routines stop first: a bleeding left running would go on adding effects after the list
    // is emptied.
    stopAllRoutines();
    for (const Ref<GameObject>& effect : instantiatedPaticles) {
        if (GameObject* e = effect.get())
            world().destroy(e);
    }
    instantiatedPaticles.clear();
}

}  // namespace ts::game

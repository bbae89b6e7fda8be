#pragma once
// GameParticlesManager: the game scene's one spawner of short-lived effects —
// blood on hits (each hero doll bleeds its own way), bleeding at a torn joint, dust
// where bodies hit the ground, gears from breaking vehicles, meteor impacts and
// explosions. Each effect is a copy of a template that goes after a fixed lifetime
// in game time (so it lasts longer under slow motion and stays while paused);
// ResetParticles clears everything at a new game. With the gore setting off ("settings.gore",
// read at each spawn) no blood shows: the hits' blood and the bleeding of torn joints are spawned
// with their blood bursts as stand-ins; a hero's flourish over the blood still shows.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts::game {

class DollPart;

// The name of an effect's bursts of blood. With the gore setting off they are spawned as
// stand-ins (ParticleEmitter::standIn): nothing shows, and the run plays and scores as it would.
inline constexpr const char* kGoreBurstName = "blood";

class GameParticlesManager : public Component {
public:
    static GameParticlesManager* instance() { return instance_.get(); }

    // Effect templates, by template name (see registerDollEffects for the defaults).
    std::string dustParticlePrefab = "fx/dust";
    std::string gearParticlePrefab = "fx/gear";
    std::string meteorParticle = "fx/meteor";
    std::string explodeParticle = "fx/explode";
    std::string exploSmallParticle = "fx/explode_small";
    std::string explodeIronManRocket = "fx/explode_rocket";
    // The effects still alive, oldest first.
    std::vector<Ref<GameObject>> instantiatedPaticles;
    // Entry 0 for the ordinary dolls, entries 1 to 6 for the dolls with ids 4 to 9.
    std::vector<std::string> heroBloodParticlePrefabs = {"fx/blood",       "fx/blood_hero4", "fx/blood_hero5",
                                                         "fx/blood_hero6", "fx/blood_hero7", "fx/blood_hero8",
                                                         "fx/blood_hero9"};

    // Blood for a hit on the doll with catalogue `id` (nothing for an id above 9). 3 s.
    void ShowHeroBloodParticle(const Vec3& position, int id);
    // Bleeding from `part`'s bleeding point (its child 2): a spurt of `particle` every
    // 0.04 s for 3 s, each turned like the part at that moment and living 1 s.
    void showTearParticle(const std::string& particle, DollPart* part);
    void showDustParticle(const Vec3& position);                  // 2 s
    void showGearParticle(const Vec3& position);                  // 1 s
    void showMeteorParticle(const Vec3& position);                // 1.5 s
    void showExplodeParticle(const Vec3& position);               // 5 s
    void ShowExplodeIronManRocketParticle(const Vec3& position);  // 2 s
    void showExplodeSmallParticle(const Vec3& position);          // 1 s
    // Spawns `particle` at `position` turned by `euler` (degrees) under `parent`
    // (nullptr: at the root) and destroys it `aliveTime` game seconds later.
    void showParticle(const std::string& particle, const Vec3& position, const Vec3& euler,
                      GameObject* parent, float aliveTime);
    // Stops every pending spawn and removal and destroys every effect still alive.
    void ResetParticles();

    void awake() override;
    void onDestroy() override;

private:
    Routine particleLife(std::string particle, Vec3 position, Vec3 euler, Ref<GameObject> parent,
                         float aliveTime);
    Routine bleeding(std::string particle, Ref<DollPart> part);

    inline static SceneSingleton<GameParticlesManager> instance_;
};

}  // namespace ts::game

#pragma once
// A small world for the ragdoll tests: the run controller, game time, the particles
// manager, flat ground and dolls spawned from the real templates.
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/content/dolls/dolls.h"
#include "game/ragdoll/doll.h"
#include "game/ragdoll/doll_part.h"
#include "game/ragdoll/game_particles_manager.h"
#include "game/ragdoll/ground.h"
#include "game/ragdoll/ragdoll_layers.h"
#include "game/run/game_controller.h"
#include "game/run/game_time_manager.h"

namespace ts::game::test {

inline constexpr double kFrame = 1.0 / 60.0;

struct RagdollScene {
    explicit RagdollScene(std::uint64_t seed = 0x5eed) : world(seed) {
        registerDolls();
        gc = world.createObject("GameController")->addComponent<GameController>();
        time = world.createObject("GameTimeManager")->addComponent<GameTimeManager>();
        particles = world.createObject("GameParticlesManager")->addComponent<GameParticlesManager>();
    }

    World world;
    GameController* gc = nullptr;
    GameTimeManager* time = nullptr;
    GameParticlesManager* particles = nullptr;

    // A wide static ground whose top is at y = top, marked as ground.
    GameObject* ground(float top = 0, float width = 2000) {
        GameObject* go = world.createObject("ground");
        go->setLayer(kGroundLayer);
        go->transform().setPosition({width * 0.5f - 50, top - 0.5f, 0});
        go->addComponent<BoxCollider>(Vec2{width, 1});
        go->addComponent<Ground>();
        return go;
    }

    // A doll from its template, linked, posed and started (one frame passes).
    Doll* doll(int id = 0, Vec3 at = {}, const std::string& prefix = "NoVehicle", int pose = 0) {
        GameObject* root = world.spawn(dollTemplateName(id), at, {});
        linkGroundDetectors(*root);
        Doll* d = root->getComponent<Doll>();
        d->loadPose(prefix, pose);
        world.frame(kFrame);
        return d;
    }

    // What the run controller does to a new doll: each ground detector is linked below its parent's.
    static void linkGroundDetectors(GameObject& root) {
        for (GroundDetector* gd : root.getComponentsInChildren<GroundDetector>()) {
            GameObject* parent = gd->gameObject().transform().parent();
            if (GroundDetector* up = parent ? parent->getComponent<GroundDetector>() : nullptr)
                up->AddLink(gd);
        }
    }

    void simulate() { gc->setState(GAMESTATE::SIMULATING); }
    void launch(Doll* d, float amount, Vehicle* v = nullptr) {
        simulate();
        d->StartSimulate(amount, v);
    }

    Physics& physics() { return world.system<Physics>(); }
    void frames(int n) { world.runFrames(n, kFrame); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
};

inline Rigidbody& bodyOf(DollPart* part) {
    return *part->rigidbody;
}

}  // namespace ts::game::test

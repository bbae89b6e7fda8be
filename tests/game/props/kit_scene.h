#pragma once
// A small world for the kit and gadget tests: the ragdoll scene's controller, game time
// and particles, plus the run camera (for shakes and aim markers), the shared explosion
// source, the use button and the player's sound setting.
#include <string>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/camera/ingame_camera.h"
#include "game/data/player_persistent_data.h"
#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game::test {

struct KitScene : RagdollScene {
    KitScene() {
        GameObject* cam = world.createObject("Main Camera");
        cam->transform().setPosition({0, 0, -10});
        camera = cam->addComponent<IngameCamera>();
        camera->cam = cam->addComponent<Camera>();
        camera->ropeTargetPoint = world.createObject("ropeTargetPoint");
        camera->batManTargetPoint = world.createObject("batManTargetPoint");
        gc->iCamera = camera;
        GameObject* audio = world.createObject("explodeAudio");
        explodeAudio = audio->addComponent<AudioSource>();
        explodeAudio->setPlayOnAwake(false);
        explodeAudio->setClip(AudioClips::find("explosion"));
        gc->explodeAudio = explodeAudio;
        useKitButton = world.createObject("UseKit");
        gc->useKitButton = useKitButton;
        player = world.createObject("PlayerPersistentData")->addComponent<PlayerPersistentData>();
        gravity({0, 0});  // pushes read cleanly; tests that drop things turn it back on
    }

    IngameCamera* camera = nullptr;
    AudioSource* explodeAudio = nullptr;
    GameObject* useKitButton = nullptr;
    PlayerPersistentData* player = nullptr;

    void gravity(Vec2 g) { physics().setGravity(g); }

    // A free body with a circle collider at `at`.
    Rigidbody* ball(Vec3 at, float mass = 1, float radius = 0.2f) {
        GameObject* go = world.createObject("ball");
        go->transform().setPosition(at);
        Rigidbody* rb = go->addComponent<Rigidbody>();
        rb->setMass(mass);
        go->addComponent<CircleCollider>(radius);
        return rb;
    }

    // A kit of type T on a free body of `mass`, built the way the templates build them.
    template <class T>
    T* kit(Vec3 at = {}, float mass = 1, float radius = 0.2f) {
        World::BuildScope scope(world);
        Rigidbody* rb = ball(at, mass, radius);
        return rb->gameObject().addComponent<T>();
    }

    // A static wall box centred at `at`, not marked as ground.
    GameObject* wall(Vec3 at, Vec2 size) {
        GameObject* go = world.createObject("wall");
        go->transform().setPosition(at);
        go->addComponent<BoxCollider>(size);
        return go;
    }
};

}  // namespace ts::game::test

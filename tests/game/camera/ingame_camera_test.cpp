// The follow camera: chase step lengths, the zoom, the prop view's framing, shakes,
// and the chase in the real gameplay scene.
#include "game/camera/ingame_camera.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/store/storage.h"
#include "game/content/catalogue.h"
#include "game/game.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_controller.h"
#include "game/run/level.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// Checks the follow camera first as plain calculation, calling its step, zoom and framing on bare
// objects, and then in motion. One test times shakes on a camera alone in a small world; the scene
// tests open real gameplay through a shared fixture, run frames of a sixtieth of a second so the
// camera can reach its target, and compare it with the point the doll offers to follow.
constexpr float kDt = 1.0f / 60;

TEST(IngameCamera, ChaseStepsFollowTheDollsSpeedAndTheEditorTwinDoesNot) {
    IngameCamera chase;
    IngameCameraEditorMode editor;
    struct Case {
        float speed, step, editorStep;
    };
    // The speeds bracket each switch, 0 and 0.01 for rest, 100 and 100.5 for the fast chase, so a
    // comparison that gains or loses its equals sign fails a row. The steps come to about 8.33,
    // 0.083 and 0.142.
    const Case cases[] = {
        {0, 500 * kDt, 5 * kDt},            // at rest: reached at once
        {0.01f, 5 * kDt, 5 * kDt},          // moving at all: moveForwardVal
        {100, 5 * kDt, 5 * kDt},            // 100 is not above 100
        {100.5f, 5 * kDt * 1.7f, 5 * kDt},  // faster than 100: 1.7 times
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        EXPECT_FLOAT_EQ(chase.chaseStep(c.speed, kDt), c.step);
        EXPECT_FLOAT_EQ(editor.chaseStep(c.speed, kDt), c.editorStep);
    }
}

TEST(IngameCamera, ZoomAndPropFramingMatchTheirExamples) {
    IngameCamera camera;
    // No scene sets this camera up, so the size its zoom scales from is given by hand. At distance
    // 100 the formula yields 10 × 21 × 0.7 = 147, which the cap cuts to 40.
    camera._originOrtho = 10;
    EXPECT_FLOAT_EQ(camera.chaseZoom(10), 21);  // 10 × (10 × 0.2 + 1) × 0.7
    EXPECT_FLOAT_EQ(camera.chaseZoom(0), 7);
    EXPECT_FLOAT_EQ(camera.chaseZoom(100), 40) << "capped at maxZoom";

    // Placers spanning 10 × 4: with the margins 16 × 10, 0.5 × 0.85 × 16 = 6.8 < 25 → 20.
    const IngameCamera::Frame small = camera.framing({{0, 0, 0}, {10, 4, 0}, {3, 1, 0}});
    EXPECT_FLOAT_EQ(small.size, 20);
    // The centre is the middle of the bounds, not the mean of the placers: (0 + 10) / 2 = 5, where
    // a mean would give 4.33.
    EXPECT_EQ(small.position, (Vec3{5, 2, -10}));
    // Wide: 0.5 × 0.85 × 66 = 28.05. Tall: 0.5 × 1.5 × 46 = 34.5.
    EXPECT_FLOAT_EQ(camera.framing({{0, 0, 0}, {60, 0, 0}}).size, 0.5f * 0.85f * 66);
    // Each span gains 6 of margin before it is scaled, so 40 becomes 46.
    EXPECT_FLOAT_EQ(camera.framing({{0, 0, 0}, {0, 40, 0}}).size, 0.5f * 1.5f * 46);
}

TEST(IngameCamera, TheFirstShakeToEndStopsTheJitter) {
    World world;
    GameObject* go = world.createObject("cam");
    go->addComponent<Camera>();
    IngameCamera* camera = go->addComponent<IngameCamera>();
    world.runFrames(1, kDt);
    // Shake takes the duration first, then the strength. Both calls share one strength, so the
    // second shake's end at 0.2 s clears it although the first was to last a full second.
    camera->Shake(1.0f, 0.5f);
    camera->Shake(0.2f, 2.0f);
    EXPECT_EQ(camera->_shakeStrength, 2.0f) << "the latest call sets the strength";
    world.runFrames(15, kDt);  // 0.25 s
    EXPECT_EQ(camera->_shakeStrength, 0.0f);
    camera->Shake(0.5f, 1.0f);
    world.time().setTimeScale(0.5f);  // slow motion stretches a shake
    world.runFrames(45, kDt);         // 0.75 s real, 0.375 s of game time
    EXPECT_EQ(camera->_shakeStrength, 1.0f);
    // Brings this shake to about 0.54 s of game time, past its 0.5. The very first shake's end,
    // due at 1 s, is still ahead at about 0.79 s, so it cannot be what stops the jitter.
    world.runFrames(20, kDt);
    EXPECT_EQ(camera->_shakeStrength, 0.0f);
}

struct Gameplay {
    World world{5};
    GameController* gc = nullptr;
    IngameCamera* camera = nullptr;
    Camera* view = nullptr;
    Gameplay() {
        gc = test::openGameplay(world);
        camera = gc->iCamera.get();
        // Stays null when either the follow camera or its view is missing, so asserting on view
        // alone covers both before a test uses them.
        view = camera ? camera->cam.get() : nullptr;
    }
    Vec3 followPoint() const { return gc->currentDoll->transformToFollow()->transform().position(); }
};

TEST(IngameCameraScene, TheChaseReachesADollAtRestAndZoomsIn) {
    Gameplay g;
    ASSERT_NE(g.view, nullptr);
    g.world.runFrames(120, kDt);
    const Vec3 at = g.camera->transform().position();
    EXPECT_NEAR(at.x, g.followPoint().x, 0.01f);
    EXPECT_NEAR(at.y, g.followPoint().y, 0.01f);
    EXPECT_EQ(at.z, -10) << "the camera keeps its own depth";
    // With no distance left to the doll, the zoom formula's bracket is 1 and only the product of
    // these two remains.
    EXPECT_NEAR(g.view->orthographicSize, g.camera->zoomVal * g.camera->_originOrtho, 0.05f);
    EXPECT_EQ(g.gc->camFollow->transform().position().xy(), g.followPoint().xy());
}

TEST(IngameCameraScene, ADollAtRestFillsAFifthOfTheViewAndAFlightStaysWellInside) {
    Gameplay g;
    ASSERT_NE(g.view, nullptr);
    g.world.runFrames(120, kDt);  // the doll waits at the start
    constexpr float kDollHeight = 2;
    // The orthographic size is half the view's height, hence the doubling: a doll 2 units tall
    // fills a fifth at a size of 5 or less.
    EXPECT_GE(kDollHeight / (2 * g.view->orthographicSize), 0.2f) << "size " << g.view->orthographicSize;
    // A doll pulling away widens the view: it stays within 70 % of the half-height (the
    // narrower half-extent) until the cap.
    for (float d : {2.0f, 5.0f, 10.0f, 15.0f}) {
        EXPECT_LE(d / g.camera->chaseZoom(d), 0.7f) << d << " units off";
    }
}

TEST(IngameCameraScene, NoJitterWhileTimeStandsStill) {
    Gameplay g;
    g.world.runFrames(30, kDt);
    Transform& t = g.camera->transform();
    const Vec3 start = t.position();
    const float size = g.view->orthographicSize, sizeVelocity = g.camera->_orthoVelocity;
    // Puts back everything a step changes, so that the steps compared differ only in shake and
    // time scale. Calling fixedUpdate directly makes a step happen even at time scale 0.
    auto stepFromStart = [&](float shake, float timeScale) {
        t.setPosition(start);
        g.view->orthographicSize = size;
        g.camera->_orthoVelocity = sizeVelocity;
        g.camera->_shakeStrength = shake;
        g.world.time().setTimeScale(timeScale);
        g.camera->fixedUpdate();
        return t.position();
    };
    const Vec3 still = stepFromStart(0, 1);
    EXPECT_EQ(stepFromStart(3, 0), still);
    // Guards the check above, which would also pass if the shake never moved the camera at all.
    EXPECT_NE(stepFromStart(3, 1), still);
}

TEST(IngameCameraScene, ThePropViewFramesThePlacersAndTheControllerTogglesIt) {
    Gameplay g;
    GameObject* a = g.world.createObject("placerA");
    a->transform().setPosition({0, 0, 0});
    GameObject* b = g.world.createObject("placerB");
    b->transform().setPosition({10, 4, 0});
    // Replaces the level's own placers, which would otherwise widen the frame beyond the 10 × 4
    // example.
    g.camera->loadedPropPlacers = {a, b};
    g.gc->selectProps();
    EXPECT_TRUE(g.camera->propsView);
    g.world.runFrames(30, kDt);
    const Vec3 at = g.camera->transform().position();
    EXPECT_NEAR(at.x, 5, 0.01f);
    EXPECT_NEAR(at.y, 2, 0.01f);
    EXPECT_NEAR(g.view->orthographicSize, 20, 0.01f);

    g.camera->loadedPropPlacers = {b};  // one placer: framed from 10 back at size 50
    g.world.runFrames(30, kDt);
    EXPECT_NEAR(g.camera->transform().position().x, 10, 0.01f);
    EXPECT_NEAR(g.view->orthographicSize, 50, 0.01f);

    g.gc->readySimulate();
    EXPECT_FALSE(g.camera->propsView);
    g.gc->spawnLevel();
    // A new level brings its own placers, and only those.
    const Level* level = g.gc->currentLevel.get();
    ASSERT_NE(level, nullptr);
    // Fatal on a mismatch, because the loop below indexes both lists together.
    ASSERT_EQ(g.camera->loadedPropPlacers.size(), level->placers.size());
    for (size_t i = 0; i < level->placers.size(); ++i) {
        EXPECT_EQ(g.camera->loadedPropPlacers[i].get(), &level->placers[i]->gameObject());
    }
}

}  // namespace
}  // namespace ts::game

// The mini-map camera: its framing of the level's points, and the run's mini-map drawn
// from it into the HUD.
#include "game/camera/camera_overview.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/render_system.h"
#include "engine/store/storage.h"
#include "engine/ui/ui_sprite.h"
#include "game/content/catalogue.h"
#include "game/game.h"
#include "game/run/game_controller.h"
#include "game/run/level.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

constexpr float kDt = 1.0f / 60;

TEST(CameraOverview, FramesTheTargetsFromTheirCentrePlusTheOffset) {
    World world;
    GameObject* go = world.createObject("overview");
    Camera* camera = go->addComponent<Camera>();
    CameraOverview* overview = go->addComponent<CameraOverview>();
    // Only x and y of the offset reach the result: the camera ends at z -10 whatever the 5 here or
    // the targets' own z of 4.
    overview->offset2 = {1, 2, 5};  // its z gives way to the fixed depth
    struct Case {
        std::vector<Vec2> points;
        Vec2 centre;
        float size;
    };
    // The centre is the middle of the points' extent: x from -10 to 20 gives 5 and y from 0 to 6
    // gives 3. The size is the larger extent over 1.5, so 30 gives 20 and 24 gives 16.
    const Case cases[] = {
        {{{-10, 0}, {20, 6}, {5, 3}}, {5, 3}, 30 / 1.5f},  // wide: the width decides
        {{{0, -12}, {3, 12}}, {1.5f, 0}, 24 / 1.5f},       // tall: the height does
        {{{7, 8}}, {7, 8}, 0},                             // one point: framed by itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points.size());
        // The same camera serves every case. Earlier points stay in the world but leave the list,
        // so they no longer count.
        overview->targets.clear();
        for (Vec2 p : c.points) {
            GameObject* t = world.createObject("point");
            t->transform().setPosition({p.x, p.y, 4});
            overview->targets.push_back(t);
        }
        // Position and size are set outright and not eased: one call with a short step already
        // gives the exact values.
        overview->frame(*camera, overview->targetBounds(), kDt);
        EXPECT_EQ(go->transform().position(), (Vec3{c.centre.x + 1, c.centre.y + 2, -10}));
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.size);
        // The size is the larger of the two per-axis values that frame() leaves behind.
        EXPECT_FLOAT_EQ(std::max(overview->targetX, overview->targetY), c.size);
    }
}

TEST(CameraOverview, TheFieldOfViewEasesTowardTheWidthsZoom) {
    CameraOverview overview;
    EXPECT_FLOAT_EQ(overview.zoomFor(0), 10);    // maxZoom
    // The zoom runs in a straight line from 10 to 40 as the width goes from 0 to 50: 10 + 30 * 25
    // / 50 = 25. Wider than that, it stays at 40.
    EXPECT_FLOAT_EQ(overview.zoomFor(25), 25);   // halfway to zoomLimiter
    EXPECT_FLOAT_EQ(overview.zoomFor(500), 40);  // minZoom, past zoomLimiter

    World world;
    GameObject* go = world.createObject("overview");
    Camera* camera = go->addComponent<Camera>();
    CameraOverview* o = go->addComponent<CameraOverview>();
    // Starts well away from the goal so that the easing shows.
    o->fieldOfView = 60;
    o->frame(*camera, Bounds{{0, 0}, {25, 1}}, 0.1f);
    // The bounds are 25 wide, which asks for a zoom of 25, so the value goes from 60 to 56.5. The
    // step in seconds is itself the share of the gap that is closed.
    EXPECT_FLOAT_EQ(o->fieldOfView, 60 + (25 - 60) * 0.1f) << "a tenth of the gap, for a step of 0.1 s";
}

TEST(CameraOverview, FramesOnlyWithSceneViewAndTargets) {
    World world;
    GameObject* go = world.createObject("overview");
    // A position that no framing of these targets would give, so any move shows.
    go->transform().setPosition({3, 3, -10});
    go->addComponent<Camera>();
    CameraOverview* o = go->addComponent<CameraOverview>();
    GameObject* a = world.createObject("a");
    GameObject* b = world.createObject("b");
    b->transform().setPosition({30, 0, 0});
    // Targets are set but sceneView is still off; the next stage turns this round, so each
    // condition is tested without the other.
    o->targets = {a, b};
    world.runFrames(3, kDt);
    EXPECT_EQ(go->transform().position(), (Vec3{3, 3, -10})) << "sceneView off";
    o->sceneView = true;
    o->targets.clear();
    world.runFrames(3, kDt);
    EXPECT_EQ(go->transform().position(), (Vec3{3, 3, -10})) << "no targets";
    o->targets = {a, b};
    world.runFrames(1, kDt);
    // Midway between x 0 and 30, reached in a single frame once both conditions hold.
    EXPECT_EQ(go->transform().position(), (Vec3{15, 0, -10}));
}

TEST(CameraOverviewScene, EveryNewGameFramesTheLevelAndTheMapShowsIt) {
    World world{5};
    GameController* gc = test::openGameplay(world);
    ASSERT_NE(gc, nullptr);
    CameraOverview* overview = gc->cameraOverview.get();
    ASSERT_NE(overview, nullptr);
    const Level* level = gc->currentLevel.get();
    ASSERT_NE(level, nullptr);
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(overview->targets.size(), level->points.size());
    for (size_t i = 0; i < level->points.size(); ++i)
        EXPECT_EQ(overview->targets[i].get(), level->points[i].get());

    // Emptied by hand first, so a full list afterwards can only come from the new game.
    overview->targets.clear();
    gc->startNewGame();
    EXPECT_EQ(overview->targets.size(), level->points.size()) << "taken again at every new game";

    // The overview camera never draws over the run's own view.
    Camera* camera = overview->cam.get();
    ASSERT_NE(camera, nullptr);
    // The overview camera is kept out of the renderer's list as well as not being the main one.
    for (const Camera* c : world.system<Renderer>().cameras())
        EXPECT_NE(c, camera);
    EXPECT_NE(Camera::main(world), camera);

    const UISprite* view = gc->minimap->getComponent<UISprite>();
    ASSERT_NE(view, nullptr);
    // The button opens the map, and the frame after it gives the sprite its live picture.
    gc->OnViewMapButton();
    world.runFrames(1, kDt);
    EXPECT_EQ(view->pictureName(), "hud/minimap_live");
    const Picture* picture = view->picture();
    ASSERT_NE(picture, nullptr);
    // The picture has the sprite's own size, one pixel to a unit, with any fraction cut off by the
    // cast.
    EXPECT_EQ(picture->width(), static_cast<int>(view->size().x));
    EXPECT_EQ(picture->height(), static_cast<int>(view->size().y));
}

}  // namespace
}  // namespace ts::game

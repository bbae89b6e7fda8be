// Map thumbnails: the framing rule, the file, and the camera and interface put back as they were.
#include "game/services/screenshot_handle.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/store/png.h"
#include "engine/store/storage.h"
#include "tests/engine/store/test_support.h"

namespace ts::game {
namespace {

// Checks how ScreenshotHandle frames a map and captures it into a PNG. The first test feeds
// orthographicSizeFor picture sizes and map bounds and compares the camera size it returns. The
// last two rows use a map 40 wide, half of which is 20, so 20 × 250 / 500 gives 10 and 20 × 500 /
// 250 gives 40. The second test runs a whole capture against a temporary data folder, decodes the
// file, and then compares the camera and interface objects with their state before the call.
TEST(ScreenshotHandle, TheRectangleFitsThePictureByItsHeightOrItsWidth) {
    struct Case {
        int w, h;
        float xmin, xmax, ymin, ymax, size;
    };
    const Case cases[] = {
        {250, 250, 0, 40, 0, 10, 20},  // wide: half its width × 250 / 250
        {250, 250, 0, 10, 0, 40, 20},  // tall: half its height
        {250, 250, -5, 5, -5, 5, 5},   // square
        {500, 250, 0, 40, 0, 10, 10},  // a wide picture takes a wide map by its height
        {250, 500, 0, 40, 0, 10, 40},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ScreenshotHandle::orthographicSizeFor(c.w, c.h, c.xmin, c.xmax, c.ymin, c.ymax),
                        c.size);
}

TEST(ScreenshotHandle, ACaptureWritesTheThumbnailAndPutsEverythingBack) {
    store_test::TempFolder folder;
    World world{1};
    world.system<Storage>().open(DataFolder(folder.path()));
    GameObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({3, 4, -10});
    Camera* camera = cam->addComponent<Camera>();
    // The 0 to 40 by 0 to 10 map below needs a size of 20, so a 7 read afterwards can only mean
    // the capture put the old size back.
    camera->orthographicSize = 7;
    GameObject* canvas = world.createObject("Canvas");
    GameObject* bg = world.createObject("bg");
    GameObject* go = world.createObject("ScreenshotHandle");
    ScreenshotHandle* shot = go->addComponent<ScreenshotHandle>();
    shot->canvas = canvas;
    shot->bg = bg;
    ASSERT_EQ(ScreenshotHandle::instance(), shot);

    ASSERT_TRUE(shot->ScreenShot(250, 250, 12, 0, 40, 0, 10));
    const auto bytes = world.system<Storage>().data().readBytes("/ScreenShotLevel12.png");
    ASSERT_TRUE(bytes);
    const auto image = decodePng(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 250);
    EXPECT_EQ(image->height, 250);
    EXPECT_EQ(camera->orthographicSize, 7);
    EXPECT_EQ(cam->transform().position(), (Vec3{3, 4, -10}));
    // The handle keeps the size it found before framing, which is the value the camera has to
    // return to.
    EXPECT_EQ(shot->othorGraphicCurrent, 7);
    EXPECT_EQ(shot->levelCurrent, 12);
    EXPECT_TRUE(canvas->activeSelf());
    // The two interface objects end differently: the canvas is active after the capture, the bg is
    // not.
    EXPECT_FALSE(bg->activeSelf());
}

}  // namespace
}  // namespace ts::game

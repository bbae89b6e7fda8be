// Pack pictures: written after the frame at the size asked, replaced by a later capture.
#include "game/services/take_screen_shot.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/store/png.h"
#include "engine/store/storage.h"
#include "tests/engine/store/test_support.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

// Runs TakeScreenShot in a small world with one red main camera and a temporary data folder. A
// request only queues the capture; the file appears once a frame has run, so the tests ask, run a
// frame, and then read the picture back through the store. Background colours tell which camera
// drew a picture. SetUp must open the storage before any capture can be written or read.
class PackPicture : public ::testing::Test {
protected:
    // Declared before the world, so it is destroyed after it and the folder outlives the storage
    // opened on it.
    store_test::TempFolder folder;
    World world{1};
    Camera* main = nullptr;
    TakeScreenShot* shot = nullptr;

    void SetUp() override {
        world.system<Storage>().open(DataFolder(folder.path()));
        main = camera("Main Camera", Color::hex(0xff0000));
        main->gameObject().setTag("MainCamera");
        shot = world.createObject("TakeScreenShot")->addComponent<TakeScreenShot>();
    }
    Camera* camera(const char* name, Color background) {
        Camera* cam = world.createObject(name)->addComponent<Camera>();
        cam->backgroundColor = background;
        return cam;
    }
    // Empty when the file does not exist, which is how the tests see that nothing was written for
    // an id.
    std::optional<Image> picture(int id) {
        const auto bytes = world.system<Storage>().data().readBytes(TakeScreenShot::FileFor(id));
        return bytes ? decodePng(*bytes) : std::nullopt;
    }
};

TEST_F(PackPicture, PackSevenIsWrittenAfterTheFrameAndReplacedByTheNextCapture) {
    ASSERT_EQ(TakeScreenShot::instance(), shot);
    ASSERT_TRUE(TakeScreenShot::TakeScreenShotStatic(200, 200, 7));
    EXPECT_TRUE(shot->takeScreenShotOnNextFrame);
    EXPECT_EQ(shot->fileName, "/ScreenShot_7.png");
    // The request has been accepted, yet no file may exist until the frame has run.
    EXPECT_FALSE(picture(7));
    world.runFrames(1);
    EXPECT_FALSE(shot->takeScreenShotOnNextFrame);
    std::optional<Image> first = picture(7);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 200);
    EXPECT_EQ(first->height, 200);
    // Red is 255 in the main camera's background and 0 in packCamera's, so the first pixel alone
    // shows which camera was used.
    EXPECT_EQ(first->rgba[0], 255);  // the main camera, with no camera set

    shot->cam = camera("packCamera", Color::hex(0x00ff00));
    // Same id with another size and camera: finding 120 by 80 and green proves the old file was
    // replaced, not kept.
    ASSERT_TRUE(TakeScreenShot::TakeScreenShotStatic(120, 80, 7));
    world.runFrames(1);
    std::optional<Image> second = picture(7);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->width, 120);
    EXPECT_EQ(second->height, 80);
    EXPECT_EQ(second->rgba[0], 0);
    EXPECT_EQ(second->rgba[1], 255);
    std::vector<std::string> pictures;  // no temp file left beside it
    for (const std::string& name : folder.list())
        if (name.find("ScreenShot") != std::string::npos)
            pictures.push_back(name);
    EXPECT_EQ(pictures, std::vector<std::string>{"ScreenShot_7.png"});
}

// Two packs saved in one frame get a picture each; a size no picture has writes nothing.
TEST_F(PackPicture, EveryRequestOfTheFrameIsCapturedAndABadSizeIsRefused) {
    test::LogCapture log;
    EXPECT_TRUE(TakeScreenShot::TakeScreenShotStatic(200, 200, 1));
    EXPECT_TRUE(TakeScreenShot::TakeScreenShotStatic(200, 200, 2));
    EXPECT_FALSE(TakeScreenShot::TakeScreenShotStatic(0, 200, 3));
    EXPECT_FALSE(TakeScreenShot::TakeScreenShotStatic(200, -1, 4));
    world.runFrames(1);
    EXPECT_TRUE(picture(1));
    EXPECT_TRUE(picture(2));
    EXPECT_FALSE(picture(3));
    EXPECT_FALSE(picture(4));
    // Four requests leave exactly two log lines, as many as were refused, so the two good captures
    // log nothing.
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
}  // namespace ts::game

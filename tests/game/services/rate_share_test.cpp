// Rating opens only a web store page and never logs its address; sharing saves the screen into
// the cache folder, one file holding the latest picture; the tally's share button says where.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/open_link.h"
#include "engine/render/camera.h"
#include "engine/store/png.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/content/catalogue.h"
#include "game/game.h"
#include "game/run/game_flow_data.h"
#include "game/screens/endgame_ui_controller.h"
#include "game/services/corvel_bridge.h"
#include "game/services/deploy_settings.h"
#include "game/ui/toast.h"
#include "tests/engine/store/test_support.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

// Reads the deployment file with `storePage` for the test, then the game's own again.
class StorePage {
public:
    // The page is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
    explicit StorePage(const std::string& page) {
        std::ofstream(folder_ / "deploy.json") << "{\"storePage\": \"" << page << "\"}";
        setDeployFile(folder_ / "deploy.json");
        reloadDeploySettings();
    }
    // Runs however the test's scope is left, including a fatal check. The settings let go of the
    // file here, before `folder_` is destroyed.
    ~StorePage() {
        setDeployFile(std::nullopt);
        reloadDeploySettings();
    }

private:
    store_test::TempFolder folder_;
};

TEST(Rating, OnlyAWebStorePageIsOpenedAndItsAddressIsNeverLogged) {
    // `opened` is the answer expected from RateGame. The table covers a scheme in capitals, other
    // schemes, an address with no scheme, no page, and a good page the handler turns down.
    struct Case {
        const char* page;
        bool handlerTakes;  // what the system's handler answers
        bool opened;
    };
    const Case cases[] = {
        {"https://store.example/app/tumblestick", true, true},
        {"HTTP://store.example/tumblestick", true, true},
        {"https://store.example/app/tumblestick", false, false},  // the handler refused
        {"", true, false},
        {"file:///usr/bin/xcalc", true, false},
        {"javascript:alert(1)", true, false},
        {"steam://run/42", true, false},
        {"store.example/app", true, false},
    };
    World world{1};
    ensureAppObjects(world);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        StorePage page(c.page);
        std::vector<std::string> handed;
        // The handler holds references to `handed` and to the case, so it must not outlive this
        // pass of the loop.
        setLinkHandler([&](const std::string& address) {
            handed.push_back(address);
            return c.handlerTakes;
        });
        // Starts after the settings were reloaded, so only lines from the rating call are counted.
        test::LogCapture log;
        EXPECT_EQ(CorvelBridge::RateGame(), c.opened);
        // Removed before the checks, because a fatal one would leave the test with the handler
        // still pointing at destroyed locals.
        setLinkHandler({});
        // Being handed over is not the same as being opened: the page whose handler refuses is in
        // `handed`, yet RateGame answers false. "store.example/app" has no scheme, so it is
        // expected not to be handed over at all.
        const bool web = std::string(c.page).find("://store.example") != std::string::npos;
        EXPECT_EQ(handed, web ? std::vector<std::string>{c.page} : std::vector<std::string>{});
        ASSERT_EQ(log.lines.size(), c.opened ? 0u : 1u);
        if (!c.opened) {
            EXPECT_NE(log.lines[0].find("store page requested"), std::string::npos) << log.lines[0];
            // An empty text is found at the start of any line, so the check would fail for the
            // case without a page.
            if (*c.page) {
                EXPECT_EQ(log.lines[0].find(c.page), std::string::npos) << log.lines[0];
            }
        }
    }
}

// With no window (the tests, a headless run) the page is requested, never opened.
TEST(Rating, HeadlessTheStorePageIsOnlyRequested) {
    World world{1};
    ensureAppObjects(world);
    // A page that would pass as a web address, so the false answer below cannot be put down to the
    // address.
    StorePage page("https://store.example/app/tumblestick");
    test::LogCapture log;
    EXPECT_FALSE(CorvelBridge::Rate());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].find("store.example"), std::string::npos);
}

// The camera's background is the whole picture of this scene.
Camera* backdrop(World& world, Color colour) {
    GameObject* go = world.createObject("Main Camera");
    go->setTag("MainCamera");
    Camera* cam = go->addComponent<Camera>();
    cam->backgroundColor = colour;
    return cam;
}

// Gives nothing when the file is absent, so the tests also use it to show that no picture has been
// written yet.
std::optional<Image> sharedPicture(World& world) {
    const auto bytes = world.system<Storage>().data().readBytes(CorvelBridge::kSharedPicture, Folder::Cache);
    return bytes ? decodePng(*bytes) : std::nullopt;
}

TEST(Sharing, TwoSharesLeaveOneFileWithTheLatestScreen) {
    store_test::TempFolder folder;
    World world{1};
    // Opened before the app-wide objects are made, so they find the test's own folder rather than
    // another one.
    world.system<Storage>().open(DataFolder(folder.path()));
    ensureAppObjects(world);
    Camera* cam = backdrop(world, Color::hex(0xff0000));

    int calls = 0;
    std::filesystem::path told;
    // Shared by both calls below; the count shows that each share reports exactly once, and `told`
    // keeps the path last reported.
    auto done = [&](bool written, const std::filesystem::path& file) {
        EXPECT_TRUE(written);
        told = file;
        ++calls;
    };
    // The call only asks for the picture. It is written as the frame ends, so the file and the
    // callback are expected after runFrames and not before.
    CorvelBridge::ShareGame(done);
    EXPECT_FALSE(sharedPicture(world)) << "written before the frame ended";
    world.runFrames(1);
    ASSERT_EQ(calls, 1);
    const std::filesystem::path cache = world.system<Storage>().data().cachePath();
    EXPECT_EQ(told, cache / "shared img.png");
    std::optional<Image> first = sharedPicture(world);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 1280);  // the headless screen
    EXPECT_EQ(first->height, 720);
    // Bytes run red, green, blue, alpha from the first pixel, so a red background gives 255 at
    // index 0. The blue one further down gives 0 there and 255 at index 2.
    EXPECT_EQ(first->rgba[0], 255);

    // A different colour makes a picture left over from the first share show up as a failure.
    cam->backgroundColor = Color::hex(0x0000ff);
    CorvelBridge::Share(done);
    world.runFrames(1);
    ASSERT_EQ(calls, 2);
    std::optional<Image> second = sharedPicture(world);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->rgba[0], 0);
    EXPECT_EQ(second->rgba[2], 255);
    std::vector<std::string> files;
    // Lists the whole cache folder, so a second numbered picture or a leftover temporary file
    // would fail the test too.
    for (const auto& entry : std::filesystem::directory_iterator(cache))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"shared img.png"});
}

// The file keeps the colour alone: a PNG of colour type 2 (RGB), 8 bits.
TEST(Sharing, TheSharedPictureIsRgb) {
    store_test::TempFolder folder;
    World world{1};
    world.system<Storage>().open(DataFolder(folder.path()));
    ensureAppObjects(world);
    backdrop(world, Color::hex(0x336699));
    CorvelBridge::ShareGame();
    world.runFrames(1);
    // Looks at the raw bytes, because the decoded image has four channels per pixel whatever the
    // file stores.
    const auto bytes = world.system<Storage>().data().readBytes(CorvelBridge::kSharedPicture, Folder::Cache);
    ASSERT_TRUE(bytes);
    // A PNG starts with an 8-byte signature, then 4 bytes of chunk length, 4 of chunk type, 4 of
    // width and 4 of height. That makes 24, so the bit depth is at index 24 and the colour type at
    // 25.
    ASSERT_GT(bytes->size(), 26u);
    EXPECT_EQ((*bytes)[24], 8);  // bit depth
    EXPECT_EQ((*bytes)[25], 2);  // colour type: RGB
}

// Follows the whole path from the button to the message: the click asks for the picture, the frame
// writes it, and the toast then gives the place.
TEST(Sharing, TheTallysShareButtonSavesTheScreenAndTheToastSaysWhere) {
    store_test::TempFolder folder;
    World world{7};
    world.system<Storage>().open(DataFolder(folder.path()));
    registerAll();
    ensureAppObjects(world);
    EndgameUIController* tally = nullptr;
    {
        World::BuildScope scope(world);
        GameObject* root = world.createObject("UIs");
        root->addComponent<Canvas>();
        tally = buildEndgameScreen(world, world.createObject("endgame", root));
    }
    world.runFrames(1);
    GameObject* button = world.find("ShareGame");
    ASSERT_NE(button, nullptr);
    ui::Toast* toast = tally->shareToast.get();
    ASSERT_NE(toast, nullptr);
    // Hidden before the click, so the toast seen later is the click's doing.
    EXPECT_FALSE(toast->showing());

    // Raises the click directly, with no pointer input, so the button's place on the screen does
    // not matter.
    button->getComponent<Button>()->onClick.raise();
    world.runFrames(1);
    EXPECT_TRUE(sharedPicture(world));
    ASSERT_TRUE(toast->showing());
    const std::string said = toast->text->text();
    // An empty phrase would be found in any text and make the next check pass without meaning.
    ASSERT_FALSE(selectedText("tally_shared").empty());
    EXPECT_NE(said.find(selectedText("tally_shared")), std::string::npos) << said;
    EXPECT_NE(said.find((world.system<Storage>().data().cachePath() / "shared img.png").string()),
              std::string::npos)
        << said;
}

}  // namespace
}  // namespace ts::game

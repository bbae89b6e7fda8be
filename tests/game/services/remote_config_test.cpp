// Remote configuration, the cross-promotion button and the region lookup, against a small HTTP
// server on loopback: what a good answer changes (and keeps across a restart), what a bad one
// leaves alone, and that a silent server holds up neither the frames nor the world's end.
#include "game/services/remote_config.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/app_info.h"
#include "engine/platform/open_link.h"
#include "engine/store/png.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/content/catalogue.h"
#include "game/data/player_persistent_data.h"
#include "game/game.h"
#include "game/menu/level_item_ui.h"
#include "game/menu/level_panel.h"
#include "game/menu/menu_ui_controller.h"
#include "game/services/analytics_manager.h"
#include "game/services/applovin_bridge.h"
#include "game/services/corvel_bridge.h"
#include "game/services/deploy_settings.h"
#include "game/services/promotion_manager.h"
#include "game/services/region_code.h"
#include "tests/engine/store/test_support.h"
#include "tests/loopback_server.h"

namespace ts::game {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using store_test::LogCapture;
using store_test::TempFolder;
using test::LoopbackServer;

// The deployment file of the test: a remote configuration and a region service at these addresses.
class Deploy {
public:
    Deploy(const std::string& remoteConfigUrl, const std::string& regionEndpoint = "") {
        Json j = {{"remoteConfigUrl", remoteConfigUrl}, {"regionEndpoint", regionEndpoint}};
        std::ofstream(file_.path() / "deploy.json") << j.dump();
        setDeployFile(file_.path() / "deploy.json");
        reloadDeploySettings();
    }
    ~Deploy() {
        setDeployFile(std::nullopt);
        reloadDeploySettings();
    }

private:
    TempFolder file_;
};

// One launch of the game on the data folder `folder`: the app-wide objects, then frames until the
// background fetches are over (at most a few seconds of real time).
struct Launch {
    World world;
    explicit Launch(const TempFolder& folder, bool settle = true) {
        registerAll();
        world.system<Storage>().open(DataFolder(folder.path()));
        world.system<Storage>().prefs().setString("dev.adMode", "nofill");
        ensureAppObjects(world);
        world.runFrames(1);
        if (settle)
            runUntil([this] { return !busy(); });
    }
    AnalyticsManager& analytics() { return *CorvelBridge::instance()->analytics; }
    PromotionManager& promo() { return *CorvelBridge::Crosspromotion(); }
    Prefs& prefs() { return world.system<Storage>().prefs(); }
    bool busy() {
        const RegionCode* region = CorvelBridge::instance()->gameObject().getComponent<RegionCode>();
        return analytics().fetching() || (region && region->asking());
    }
    template <class F>
    void runUntil(F ready) {
        const auto end = Clock::now() + 4s;
        while (!ready() && Clock::now() < end)
            world.runFrames(1);
    }
    std::vector<std::string> events() {
        std::vector<std::string> out;
        std::ifstream in(world.system<Storage>().data().dataPath() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            out.push_back(Json::parse(line)["event"]);
        return out;
    }
    bool buttonShown() { return promo().button && promo().button->gameObject().activeInHierarchy(); }
};

std::string pngBytes(int width, int height) {
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 200)};
    const std::vector<uint8_t> bytes = encodePng(image);
    return std::string(bytes.begin(), bytes.end());
}

std::string answer(const std::string& click, const std::string& image, int interval = 120) {
    Json j = {{"game_rate_type", 1}, {"game_time_show_ad", interval}, {"buy_map", 1}};
    if (!click.empty())
        j["crosspromotion_url_game"] = click;
    if (!image.empty())
        j["image_url_game"] = image;
    return j.dump();
}

// A good answer: the event first, then the rating kind, the promotion, the interval and the
// level price; the values answer by name and stay for the next launch, which fetches nothing.
TEST(RemoteConfig, AGoodAnswerIsAppliedAndKeptAcrossARestart) {
    LoopbackServer server;
    server.answer("/config", {200, answer(server.url("/game"), server.url("/icon.png"))});
    server.answer("/icon.png", {200, pngBytes(8, 8)});
    TempFolder folder;
    {
        Deploy deploy(server.url("/config"));
        Launch launch(folder);
        launch.runUntil([&] { return launch.promo().TextureLoaded() != nullptr; });
        EXPECT_EQ(launch.events(), (std::vector<std::string>{"app_open", "custom_game_hero_fly"}));
        EXPECT_EQ(launch.analytics().RateType(), 1);
        EXPECT_EQ(ApplovinBridge::get(launch.world).TimeShowAds(), 120);
        EXPECT_EQ(chargedLevelPrice(1000, launch.prefs()), 1000);
        EXPECT_EQ(CorvelBridge::GetConfig("game_time_show_ad"), "120");
        EXPECT_EQ(CorvelBridge::GetConfig("crosspromotion_url_game"), server.url("/game"));
        EXPECT_EQ(CorvelBridge::GetConfig("nothing"), "");
        EXPECT_EQ(launch.promo().CrossPromotionUrl, server.url("/game"));
        EXPECT_EQ(launch.promo().position, 1);
        EXPECT_FLOAT_EQ(launch.promo().size, 0.15f * launch.world.system<Input>().screenSize().x);
        EXPECT_NE(launch.promo().TextureLoaded(), nullptr);
    }
    const int asked = server.requests();
    Deploy none("");
    Launch again(folder);
    EXPECT_EQ(server.requests(), asked);
    EXPECT_EQ(ApplovinBridge::get(again.world).TimeShowAds(), 120);
    EXPECT_EQ(again.analytics().RateType(), 1);
    EXPECT_EQ(CorvelBridge::GetConfig("game_time_show_ad"), "120");
    EXPECT_EQ(chargedLevelPrice(1000, again.prefs()), 1000);
}

// Whatever goes wrong, one line says so and nothing changes: not the rating kind, the interval,
// the level price (still half, "buy_map" absent) nor the kept values.
TEST(RemoteConfig, AFailedFetchOrABadAnswerAppliesNothing) {
    LoopbackServer server;
    const auto good = Json::parse(answer("", ""));
    auto without = [&](const char* key) {
        Json j = good;
        j.erase(key);
        return j.dump();
    };
    auto with = [&](const char* key, Json value) {
        Json j = good;
        j[key] = value;
        return j.dump();
    };
    struct Case {
        const char* name;
        int status;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"garbage", 200, "not json {"},
        {"404", 404, answer("", "")},
        {"an array", 200, "[1, 2]"},
        {"interval missing", 200, without("game_time_show_ad")},
        {"interval too long", 200, with("game_time_show_ad", 3601)},
        {"interval negative", 200, with("game_time_show_ad", -1)},
        {"interval a float", 200, with("game_time_show_ad", 90.5)},
        {"interval a text", 200, with("game_time_show_ad", "90")},
        {"rate type missing", 200, without("game_rate_type")},
        {"buy_map missing", 200, without("buy_map")},
        {"buy_map too large", 200, with("buy_map", 1e12)},
        {"a link of numbers", 200, with("image_url_game", 5)},
    };
    std::vector<std::pair<std::string, std::string>> addresses;
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string path = "/c" + std::to_string(i);
        server.answer(path, {cases[i].status, cases[i].body});
        addresses.push_back({cases[i].name, server.url(path)});
    }
    addresses.push_back(
        {"closed port", "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/c"});
    addresses.push_back({"missing file", "file:/nonexistent/remote.json"});
    for (const auto& [name, address] : addresses) {
        SCOPED_TRACE(name);
        TempFolder folder;
        Deploy deploy(address);
        LogCapture log(LogLevel::Warning);
        Launch launch(folder);
        EXPECT_EQ(launch.events(), std::vector<std::string>{"app_open"});
        EXPECT_EQ(launch.analytics().RateType(), 0);
        EXPECT_EQ(ApplovinBridge::get(launch.world).TimeShowAds(), 45);
        EXPECT_EQ(chargedLevelPrice(1000, launch.prefs()), 500);
        EXPECT_FALSE(launch.prefs().hasKey(kRemoteConfigKey));
        int said = 0;
        for (const std::string& line : log.lines) {
            said += line.find("remote configuration") != std::string::npos;
            EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
        }
        EXPECT_EQ(said, 1);
    }
}

// A server that takes the request and never answers: the frames run at their pace meanwhile and
// the world ends at once (a fetch takes seconds to time out).
TEST(RemoteConfig, ASilentServerHoldsUpNeitherTheFramesNorTheEnd) {
    LoopbackServer server;
    server.answer("/config", {200, "", true});
    server.answer("/country", {200, "", true});
    TempFolder folder;
    Deploy deploy(server.url("/config"), server.url());
    auto start = Clock::now();
    {
        Launch launch(folder, false);
        launch.world.runFrames(30);
        EXPECT_TRUE(launch.busy());
        EXPECT_LT(Clock::now() - start, 2s);
        start = Clock::now();
    }
    EXPECT_LT(Clock::now() - start, 1s);
}

// 1080 pixels wide: a 162-pixel promotion, drawn 121.5 pixels square in its corner; hidden until
// shown and while the picture is missing; a click logs and, headless, only says so.
TEST(Promotion, TheButtonInItsCornerAndItsClick) {
    LoopbackServer server;
    server.answer("/icon.png", {200, pngBytes(16, 16)});
    server.answer("/config", {200, answer(server.url("/game"), server.url("/icon.png"))});
    TempFolder folder;
    Deploy deploy("");
    Launch launch(folder);
    const Vec2 screen{1080, 608};
    launch.world.system<Input>().setScreenSize(screen);
    launch.analytics().apply(
        *parseRemoteConfig(answer(server.url("/game"), server.url("/icon.png")), "test"));
    PromotionManager& promo = launch.promo();
    EXPECT_FLOAT_EQ(promo.size, 162);
    launch.runUntil([&] { return promo.TextureLoaded() != nullptr; });
    launch.world.runFrames(1);
    EXPECT_FALSE(launch.buttonShown());
    CorvelBridge::ShowPromotion();
    launch.world.runFrames(1);
    ASSERT_TRUE(launch.buttonShown());
    const UiRect r = promo.button->canvasRect();
    const Vec2 topLeft = Canvas::canvasToOutput({r.left(), r.top()}, screen);
    const Vec2 bottomRight = Canvas::canvasToOutput({r.right(), r.bottom()}, screen);
    EXPECT_NEAR(bottomRight.x - topLeft.x, 121.5f, 0.01f);
    EXPECT_NEAR(bottomRight.y - topLeft.y, 121.5f, 0.01f);
    EXPECT_NEAR(topLeft.x, 10, 0.01f);
    EXPECT_NEAR(topLeft.y, 608 - 121.5f - 40, 0.01f);
    CorvelBridge::SetCrosspromotionPosition(3);
    launch.world.runFrames(1);
    EXPECT_NEAR(Canvas::canvasToOutput({promo.button->canvasRect().right(), 0}, screen).x, 1070, 0.01f);

    LogCapture log;
    promo.button->onClick.raise();
    EXPECT_EQ(launch.events().back(), "click_cross_promotion");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].find("127.0.0.1"), std::string::npos) << log.lines[0];

    CorvelBridge::HidePromotion();
    launch.world.runFrames(1);
    EXPECT_FALSE(launch.buttonShown());
}

// A configuration whose links are not http(s) never shows the button, and a picture that fails
// leaves it hidden: one line each. (What a link may open is the link opener's own test.)
TEST(Promotion, OnlyWebLinksAndGoodPicturesMakeAButton) {
    LoopbackServer server;
    server.answer("/good.png", {200, pngBytes(4, 4)});
    server.answer("/garbage.png", {200, "GIF89a not a png"});
    server.answer("/huge.png", {200, pngBytes(kMaxPromotionPictureSide + 1, 1)});
    struct Case {
        std::string click, image;
        size_t logLines;
    };
    const std::vector<Case> cases = {
        {"javascript:alert(1)", server.url("/good.png"), 1},
        {server.url("/game"), "file:///etc/passwd", 1},
        {server.url("/game"), server.url("/garbage.png"), 1},
        {server.url("/game"), server.url("/missing.png"), 1},
        {server.url("/game"), server.url("/huge.png"), 1},
        {"", server.url("/good.png"), 0},
        {server.url("/game"), "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click + " " + c.image);
        TempFolder folder;
        Deploy deploy("");
        Launch launch(folder);
        LogCapture log(LogLevel::Warning);
        launch.promo().SetData(c.click, c.image, 100);
        launch.promo().ShowPromotion();
        launch.runUntil([&] { return log.lines.size() >= c.logLines; });
        launch.world.runFrames(2);
        EXPECT_FALSE(launch.buttonShown());
        EXPECT_EQ(launch.promo().TextureLoaded(), nullptr);
        EXPECT_EQ(log.lines.size(), c.logLines);
    }
}

// The menu shows the button from a file: configuration, hides it while the level list is open
// and again in the editor.
TEST(Promotion, TheMenuShowsItAndTheLevelListAndEditorHideIt) {
    LoopbackServer server;
    server.answer("/icon.png", {200, pngBytes(16, 16)});
    TempFolder folder;
    std::ofstream(folder / "remote.json") << answer(server.url("/game"), server.url("/icon.png"));
    Deploy deploy("file:" + (folder / "remote.json").string());
    Launch launch(folder);
    launch.world.system<AppInfo>().language = "en";
    registerAll();
    launch.world.loadScene("menu", true);
    launch.runUntil([&] { return launch.promo().TextureLoaded() != nullptr; });
    launch.world.runFrames(2);
    EXPECT_TRUE(launch.buttonShown());
    MenuUIController* menu = launch.world.findObjectOfType<MenuUIController>();
    ASSERT_NE(menu, nullptr);
    menu->ShowLevels();
    launch.world.runFrames(1);
    EXPECT_FALSE(launch.buttonShown());
    menu->HideLevels();
    launch.world.runFrames(1);
    EXPECT_TRUE(launch.buttonShown());
    launch.world.loadScene("gameplayeditormode", true);
    launch.world.runFrames(2);
    EXPECT_FALSE(launch.buttonShown());
}

TEST(Region, OnlyATwoLetterAnswerIsStoredAndAFailureAsksAgain) {
    for (const auto& [text, code] : std::vector<std::pair<const char*, const char*>>{
             {" de \n", "DE"}, {"fr", "FR"}, {"DEU", ""}, {"d1", ""}, {"", ""}, {"<html>", ""}, {"é", ""}})
        EXPECT_EQ(countryCodeOf(text).value_or(""), code) << text;

    LoopbackServer good, bad, missing, silent;
    good.answer("/country", {200, " de \n"});
    bad.answer("/country", {200, "<html>nope</html>"});
    silent.answer("/country", {200, "", true});
    struct Case {
        const char* name;
        std::string endpoint;
        LoopbackServer* server;
        const char* stored;
    };
    for (const Case& c :
         {Case{"good", good.url(), &good, "DE"}, Case{"garbage", bad.url(), &bad, ""},
          Case{"404", missing.url(), &missing, ""}, Case{"silent", silent.url(), &silent, ""}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Deploy deploy("", c.endpoint);
        {
            Launch launch(folder, c.server != &silent);
            launch.runUntil([&] { return c.server->requests() > 0; });
            EXPECT_EQ(PlayerPersistentData::instance()->CountryCode(), c.stored);
        }
        const int asked = c.server->requests();
        EXPECT_EQ(asked, 1);
        Launch next(folder, c.server != &silent);
        if (*c.stored)
            std::this_thread::sleep_for(100ms);  // time enough for a request it should not send
        else
            next.runUntil([&] { return c.server->requests() > asked; });
        // A stored code is not asked again; anything else is.
        EXPECT_EQ(c.server->requests(), asked + (*c.stored ? 0 : 1));
    }
}

}  // namespace
}  // namespace ts::game

/*
 * Checks how the flow data prepares itself when it wakes and starts, and how language texts are
 * loaded, looked up and filled in. Most tests build a small world that already holds the player
 * data, set preferences, language or mission state, and only then make the flow data, because it
 * reads these while coming up. Frames are run afterwards to let starting, destruction and
 * countdowns happen. The pack and format tests at the file level call the text helpers directly,
 * without a world. Results are read from the flow data's own fields or from the player data it
 * writes to.
 */
#include "game/run/game_flow_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/store/storage.h"
#include "game/data/player_persistent_data.h"
#include "tests/engine/store/test_support.h"

namespace ts::game {
namespace {

using store_test::LogCapture;
using store_test::TempFolder;

// A world with the player data and, once made, the flow data in it.
struct FlowWorld {
    World world;
    // The world is declared first and so exists when this initializer runs. The player data is
    // therefore in place before any flow data, and a test can set mission or badge state on it
    // before calling make().
    PlayerPersistentData& player =
        *world.createObject("PlayerPersistentData")->addComponent<PlayerPersistentData>();

    // Fields are set before it wakes, as a scene builder would.
    GameFlowData& make(const std::function<void(GameFlowData&)>& setUp = {}) {
        // The scope holds back waking until it closes on return, so setUp works on a component
        // that has not read its fields yet. By the time the caller has the reference the flow data
        // is awake, which is why some tests check results without running a frame.
        World::BuildScope scope(world);
        GameFlowData* flow = world.createObject("GameFlowData")->addComponent<GameFlowData>();
        if (setUp)
            setUp(*flow);
        return *flow;
    }
};

std::vector<std::string> names(const CataloguePool& pool) {
    std::vector<std::string> out;
    for (const CatalogueEntry& e : pool)
        out.push_back(e.itemName);
    return out;
}

TEST(GameFlowData, SortsLevelsByPriceWithoutKeepingTiesInOrder) {
    FlowWorld w;
    GameFlowData& flow = w.make([](GameFlowData& f) {
        f.levelList = {
            {"level1", 1, 300, "A"}, {"level2", 2, 0, "B"}, {"level3", 3, 300, "C"}, {"level4", 4, 100, "D"}};
    });
    // B at 0 and D at 100 come first, then the two at 300 as C before A, the reverse of how they
    // went in. The exact order of the tie is fixed here, so a stable sort, which would give A
    // before C, fails this test.
    EXPECT_EQ(names(flow.levelList), (std::vector<std::string>{"B", "D", "C", "A"}));
}

TEST(GameFlowData, OneInstanceSurvivesSceneLoadsAndLaterCopiesGo) {
    // The scene is empty, so a flow data object found after loading it can only be the one that
    // was there before.
    Scenes::add("flow-test-scene", [](World&) {});
    FlowWorld w;
    GameFlowData& first = w.make();
    w.world.runFrames(1);
    ASSERT_EQ(GameFlowData::instance(), &first);

    w.world.loadScene("flow-test-scene", true);
    w.world.runFrames(1);
    EXPECT_EQ(GameFlowData::instance(), &first) << "kept across the scene load";

    GameFlowData& copy = w.make([](GameFlowData& f) { f.levelList = {{"level9", 9, 5, "Z"}}; });
    // Taken while the copy is still alive. It turns false once the object is destroyed, whereas
    // the plain reference would dangle after the next frame and must not be used.
    Ref<GameFlowData> copyRef(&copy);
    w.world.runFrames(1);
    EXPECT_FALSE(copyRef) << "a later copy destroys itself";
    EXPECT_EQ(GameFlowData::instance(), &first);
}

// --- language packs -------------------------------------------------------------------------

TEST(LangPacks, EachLanguageGetsItsPackAndAnyOtherGetsEnglish) {
    // The pack is held as a pointer to member, so the table can name a field before any flow data
    // exists. It is applied to each case's own object with flow.*c.pack.
    struct Case {
        const char* language;
        Json GameFlowData::*pack;
    };
    const Case cases[] = {
        {"en", &GameFlowData::langEN},  {"zh", &GameFlowData::langCN},  {"de", &GameFlowData::langGER},
        {"it", &GameFlowData::langITA}, {"ru", &GameFlowData::langRUS}, {"es", &GameFlowData::langSPN},
        {"fr", &GameFlowData::langEN},  {"ja", &GameFlowData::langEN},  {"pt", &GameFlowData::langEN},
    };
    for (const Case& c : cases) {
        // Each case needs a new world, because the language has to be set before the flow data
        // picks its pack.
        FlowWorld w;
        w.world.system<AppInfo>().language = c.language;
        GameFlowData& flow = w.make();
        w.world.runFrames(1);
        const Json& expected = flow.*c.pack;
        EXPECT_EQ(flow.selectedLangpack, expected) << c.language;
        EXPECT_EQ(flow.text("taptostart"), expected["taptostart"].get<std::string>()) << c.language;
        EXPECT_EQ(flow.text("no such key"), "") << c.language;
    }
    // The loop compares a pack only with itself and would accept wrong wording. This check fixes
    // the actual English text for a language without a pack of its own, here Portuguese.
    FlowWorld w;
    w.world.system<AppInfo>().language = "pt";
    EXPECT_EQ(w.make().text("taptostart"), "Tap to start") << "English, word for word";
}

// Every text the English pack has, every other pack has too, with the same placeholders: a
// translation that drops {0} would drop the number it stands for.
TEST(LangPacks, EveryPackHoldsEveryEnglishKeyWithItsPlaceholders) {
    // Created before the world, so that messages logged while the packs load are caught as well.
    LogCapture logs;
    FlowWorld w;
    GameFlowData& flow = w.make();
    EXPECT_TRUE(logs.lines.empty()) << logs.lines.front();
    // With an empty English pack the loops below would have nothing to compare and would pass, so
    // the test stops here unless the pack has a fair number of keys.
    ASSERT_GT(flow.langEN.size(), 50u);

    const std::regex placeholder(R"(\{\d+\})");
    // A multiset ignores order but counts repeats. A translation may turn "{0} of {1}" into "{1}:
    // {0}", but using {0} twice where English has it once is a mismatch.
    const auto placeholders = [&](const std::string& text) {
        std::multiset<std::string> found;
        for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
            found.insert(it->str());
        return found;
    };
    const std::pair<const char*, const Json*> packs[] = {{"ru", &flow.langRUS},
                                                         {"de", &flow.langGER},
                                                         {"es", &flow.langSPN},
                                                         {"it", &flow.langITA},
                                                         {"zh", &flow.langCN}};
    for (const auto& [code, pack] : packs) {
        // Equal sizes, together with every English key being found below, mean that the two key
        // sets are the same.
        EXPECT_EQ(pack->size(), flow.langEN.size()) << code << " has keys English lacks";
        for (const auto& [key, english] : flow.langEN.items()) {
            // The next line looks the key up and needs it to exist, so a missing key ends the test
            // instead of merely being noted.
            ASSERT_TRUE(pack->contains(key)) << code << " lacks \"" << key << "\"";
            const std::string text = (*pack)[key].get<std::string>();
            EXPECT_EQ(placeholders(text), placeholders(english.get<std::string>()))
                << code << " \"" << key << "\"";
            // A blank translation has the right key and may match on placeholders, so it is caught
            // separately. Blank is accepted only where English is blank too.
            EXPECT_EQ(text.empty(), english.get<std::string>().empty()) << code << " \"" << key << "\"";
        }
    }
}

TEST(LangPacks, ABadFileIsReportedInOneLineAndReadsEmpty) {
    TempFolder folder;
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before they are loaded. This one breaks off after a comma, the next is
    // valid JSON but an array, and the last mixes a string with a number.
    std::ofstream(folder / "broken.json") << R"({"score": "Score",)";
    std::ofstream(folder / "list.json") << R"(["score"])";
    std::ofstream(folder / "mixed.json") << R"({"score": "Score", "best": 7})";
    struct Case {
        const char* file;
        size_t keys;
        const char* logMentions;
    };
    // Only a file that fails as a whole gives no keys. In mixed.json the string "score" stays, the
    // number under "best" is dropped and named in the log, and one key is left.
    const Case cases[] = {
        {"missing.json", 0, "missing"},
        {"broken.json", 0, "not valid JSON"},
        {"list.json", 0, "not an object"},
        {"mixed.json", 1, "\"best\""},
    };
    for (const Case& c : cases) {
        LogCapture logs;
        const Json pack = loadLanguagePack(folder / c.file);
        // Even a failed load gives an object, so code that looks up texts needs no special case
        // for a pack that did not load.
        EXPECT_TRUE(pack.is_object()) << c.file;
        EXPECT_EQ(pack.size(), c.keys) << c.file;
        ASSERT_EQ(logs.lines.size(), 1u) << c.file;
        EXPECT_NE(logs.lines[0].find(c.file), std::string::npos) << logs.lines[0];
        EXPECT_NE(logs.lines[0].find(c.logMentions), std::string::npos) << logs.lines[0];
        EXPECT_EQ(langText(pack, "best"), "") << "a text that is no string reads blank";
    }
}

TEST(LangPacks, FormatFillsNumberedPlaceholders) {
    struct Case {
        const char* format;
        const char* out;
    };
    // The arguments are "5000" as number 0 and "3" as number 1. Placeholders go by number and not
    // by position, so "{1}/{0}" gives "3/5000". {2} has no argument, and {x} and {} hold no
    // number, so all three stay as written.
    const Case cases[] = {
        {"Score more than {0} points in a run {1} times", "Score more than 5000 points in a run 3 times"},
        {"{1}/{0}", "3/5000"},
        {"{2} and {x} and {} stay", "{2} and {x} and {} stay"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatText(c.format, {"5000", "3"}), c.out) << c.format;
}

// --- the Online daily mission -----------------------------------------------------------------

struct GameFlowDataOnline : ::testing::Test {
    FlowWorld w;
    int done() const { return w.player.ZEB_GetMissionDone(DailyMissionType::Online); }
    // Frames count as 1/60 s. Adding 0.5 before the cast rounds to the nearest frame, so a product
    // just below a whole number does not lose one: 298.5 s gives 17910 frames.
    void seconds(double s) { w.world.runFrames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(GameFlowDataOnline, CountsDownInRealTimeAndIsDoneAfterTheMinutesAsked) {
    // Five minutes make a countdown of 300 s. The saved progress of 7 is there to show that
    // starting the countdown sets it back to 0.
    w.player.setZEB_OnlinePlayTime(5);
    w.player.ZEB_SetMissionProgressCount(DailyMissionType::Online, 7);
    GameFlowData& flow = w.make();
    w.world.time().setTimeScale(0);  // paused the whole time: real time still counts
    seconds(1);
    EXPECT_EQ(w.player.ZEB_GetMissionProgressCount(DailyMissionType::Online), 0) << "progress starts over";
    EXPECT_EQ(flow.onlineTimePlay, 300);

    seconds(298.5);  // half a second to go
    EXPECT_EQ(done(), 0);
    EXPECT_EQ(flow.onlineTimePlay, 1);
    // The checks stay half a second away from the end on either side: 299.5 s have run at the
    // check before, with 1 still showing, and 300.5 s at this one.
    seconds(1);
    EXPECT_EQ(done(), 1) << "300 s after the start";
}

TEST_F(GameFlowDataOnline, ARestartReplacesTheRunningCountdown) {
    w.player.setZEB_OnlinePlayTime(5);
    GameFlowData& flow = w.make();
    seconds(100.5);
    // The restart comes 100.5 s in. Had the first countdown kept running, it would finish 199.5 s
    // later and the mission would be done before the next check. Only the new one may count, so
    // 299 s after the restart 1 is left.
    flow.CheckOnlineTime();  // a new set of missions
    seconds(299);
    EXPECT_EQ(flow.onlineTimePlay, 1) << "one second a second, not two";
    EXPECT_EQ(done(), 0);
    seconds(1);
    EXPECT_EQ(done(), 1);
}

TEST_F(GameFlowDataOnline, AMissionAlreadyDoneIsLeftAlone) {
    w.player.setZEB_OnlinePlayTime(5);
    // The value 2 differs from the 1 that a finished countdown sets, so an overwrite would show.
    // With the mission done, no countdown starts, onlineTimePlay stays 0 and the progress of 4 is
    // kept.
    w.player.ZEB_SetMissionDone(DailyMissionType::Online, 2);
    w.player.ZEB_SetMissionProgressCount(DailyMissionType::Online, 4);
    GameFlowData& flow = w.make();
    seconds(3);
    EXPECT_EQ(flow.onlineTimePlay, 0);
    EXPECT_EQ(w.player.ZEB_GetMissionProgressCount(DailyMissionType::Online), 4);
    EXPECT_EQ(done(), 2);
}

// --- the achievement badge ------------------------------------------------------------------

TEST(GameFlowData, AchievementBadgeFollowsTheFirstAchievementNotStillCollecting) {
    struct Case {
        std::vector<const char*> saved;  // progress of each achievement in pool order
        bool badge;
    };
    // The middle number of each saved text is the state. The first achievement in pool order whose
    // state is not 0 decides: 1 turns the badge on and 2 leaves it off. In the fourth case 0 is
    // passed over and 2 decides, so the 1 after it has no say.
    const Case cases[] = {
        {{}, false},
        {{"5:0:0", "0:0:0"}, false},
        {{"5:0:0", "90:1:0"}, true},
        {{"0:0:0", "80:2:3", "90:1:0"}, false},  // the first one decided is complete
        {{"12:1:0", "80:2:3"}, true},
    };
    for (const Case& c : cases) {
        FlowWorld w;
        Prefs& prefs = w.world.system<Storage>().prefs();
        // The flag starts at the opposite of what is expected, so a case passes only if the flow
        // data really writes it, also when the answer is false.
        w.player.setZEB_Achie(!c.badge);
        GameFlowData& flow = w.make([&](GameFlowData& f) {
            for (size_t i = 0; i < c.saved.size(); ++i) {
                GameAchievement a;
                a.achieID = static_cast<int>(i);
                a.achiePref = "achie" + std::to_string(i);
                // Saved inside setUp, so the text is already in the preferences when the flow data
                // wakes and reads it.
                prefs.setString(a.achiePref, c.saved[i]);
                f.achievementPool.push_back(a);
            }
        });
        w.world.runFrames(1);
        EXPECT_EQ(w.player.ZEB_Achie(), c.badge) << c.saved.size() << " achievements";
        for (size_t i = 0; i < c.saved.size(); ++i) {
            const std::string saved = c.saved[i];
            // Takes the single character after the first colon, so "90:1:0" gives 1. This works
            // only while states have one digit. Achievements after the deciding one are checked
            // too, as their states must be loaded all the same.
            const int state = saved[saved.find(':') + 1] - '0';
            EXPECT_EQ(flow.achievementPool[i].achieState, state) << saved;
        }
    }
}

}  // namespace
}  // namespace ts::game

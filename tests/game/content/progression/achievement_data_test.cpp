// The achievement list: the game's own table and the checks every entry of it passes.
#include "game/content/progression/achievement_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/engine/store/test_support.h"

namespace ts::game {
namespace {

using store_test::LogCapture;

// Two tests cover the achievement list from both ends. The first walks the list from
// achievementCatalogue and holds its ids against the table from achievementDescriptionKeys, so an
// achievement cannot be added to one without the other. The second hands parseAchievements small
// texts with one mistake each and checks how many entries survive and what is logged. Both rely on
// LogCapture: the catalogue must load without a warning, while each broken text must give exactly
// one.
TEST(AchievementData, TheGameListHasEveryReportedIdWithRisingTiersAndAKeyOfItsOwn) {
    LogCapture log(LogLevel::Warning);
    const std::vector<GameAchievement> list = achievementCatalogue();
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    std::set<int> ids;
    std::set<std::string> prefs;
    for (const GameAchievement& a : list) {
        SCOPED_TRACE(a.achieName);
        ids.insert(a.achieID);
        // insert returns false in second when the key is already in the set, which is how two
        // achievements with one store key show up.
        EXPECT_TRUE(prefs.insert(a.achiePref).second) << "store key shared";
        // Not one of the player's own keys (the waiting-reward flag, say).
        EXPECT_EQ(a.achiePref.rfind("ZEB", 0), std::string::npos);
        // This one is fatal because the count is cast to size_t below, where a negative value
        // would turn into a huge one.
        ASSERT_GE(a.maxRewardCount, 1);
        // One entry more than tiers: the one after the last is only shown.
        EXPECT_EQ(a.achieAmount.size(), static_cast<size_t>(a.maxRewardCount) + 1);
        EXPECT_EQ(a.achieReward.size(), a.achieAmount.size());
        for (size_t i = 0; i < a.achieAmount.size(); ++i) {
            EXPECT_GT(a.achieReward[i], 0) << i;
            // Amounts must rise strictly, so 5, 50 passes and 50, 50 does not. Rewards only have
            // to be above zero and may repeat or fall.
            if (i > 0) {
                EXPECT_GT(a.achieAmount[i], a.achieAmount[i - 1]) << i;
            }
        }
        EXPECT_NE(a.achieDesc(), "");
    }
    std::set<int> table;
    for (const auto& [id, key] : achievementDescriptionKeys())
        table.insert(id);
    // Equality works in both directions: an id without a description fails, and so does a
    // description whose id is not in the list.
    EXPECT_EQ(ids, table);
    // A set hides duplicates, so the sizes are compared too: ids 1, 2, 2 would equal a table of 1
    // and 2, but the list has three entries against two.
    EXPECT_EQ(list.size(), table.size());
}

TEST(AchievementData, ABadEntryIsLeftOutNamingFileAndFieldAndABadFileGivesNone) {
    const std::string good =
        R"({"id": 5, "name": "Flips", "pref": "AchieFlips", "targets": [5, 50], "rewards": [10, 20]})";
    struct Case {
        std::string text;
        size_t kept;
        const char* logged;  // a piece of the one log line
    };
    // The good entry goes first and takes index 0, which is why the messages expected below speak
    // of achievements[1].
    const auto list = [&good](const std::string& bad) {
        return R"({"achievements": [)" + good + ", " + bad + "]}";
    };
    // With a bad entry the good one still counts, so kept is 1; with a file that is wrong as a
    // whole nothing is read and kept is 0. The target of 3000000000 is there because amounts are
    // held as int32, which ends at 2147483647.
    const Case cases[] = {
        {list(R"({"id": 1, "name": "S", "pref": "A1", "targets": [5, 50], "rewards": [1, 2], "colour": 3})"),
         1, "\"achievements[1].colour\" is not a field"},
        {list(R"({"id": 9, "name": "S", "pref": "A1", "targets": [5, 50], "rewards": [1, 2]})"), 1,
         "\"achievements[1].id\" is no achievement the game reports to"},
        {list(R"({"id": 1, "name": "S", "targets": [5, 50], "rewards": [1, 2]})"), 1,
         "\"achievements[1].pref\" is missing"},
        {list(R"({"id": 1, "name": "S", "pref": "A1", "targets": [50, 50], "rewards": [1, 2]})"), 1,
         "\"achievements[1].targets[1]\" must be above"},
        {list(R"({"id": 1, "name": "S", "pref": "A1", "targets": [0, 50], "rewards": [1, 2]})"), 1,
         "\"achievements[1].targets[0]\" must be from 1"},
        {list(R"({"id": 1, "name": "S", "pref": "A1", "targets": [5, 3000000000], "rewards": [1, 2]})"), 1,
         "\"achievements[1].targets[1]\" must be from 1"},
        {list(R"({"id": 1, "name": "S", "pref": "A1", "targets": [5, 50.5], "rewards": [1, 2]})"), 1,
         "must be a whole number"},
        {list(R"({"id": 1, "name": "S", "pref": "A1", "targets": [5, 50], "rewards": [1]})"), 1,
         "\"achievements[1].rewards\" must be a list of 2"},
        {list(R"({"id": 1, "name": "S", "pref": "A1", "targets": [5, 50, 60], "rewards": [1, 2]})"), 1,
         "must hold as many numbers as targets"},
        {list(R"({"id": 5, "name": "S", "pref": "A1", "targets": [5, 50], "rewards": [1, 2]})"), 1,
         "repeats an id"},
        {list(R"({"id": 1, "name": "S", "pref": "AchieFlips", "targets": [5, 50], "rewards": [1, 2]})"), 1,
         "repeats a store key"},
        {list(R"({"id": 1, "name": "", "pref": "A1", "targets": [5, 50], "rewards": [1, 2]})"), 1,
         "\"achievements[1].name\" must be a text"},
        {list("[]"), 1, "\"achievements[1]\" must be an object"},
        {R"([1, 2])", 0, "must be one object"},
        {R"({"achievements": [], "extra": 1})", 0, "must be one object"},
        {R"({"achievements": [)", 0, "achievements: test.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log(LogLevel::Warning);
        const std::vector<GameAchievement> got = parseAchievements(c.text, "test.json");
        EXPECT_EQ(got.size(), c.kept);
        // Fatal, since the checks below index the first line.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("test.json"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.logged), std::string::npos) << log.lines[0];
    }
    // The good entry reads as written.
    const std::vector<GameAchievement> one =
        parseAchievements(R"({"achievements": [)" + good + "]}", "test.json");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].achieID, 5);
    EXPECT_EQ(one[0].achiePref, "AchieFlips");
    // Two targets make one tier: the 50 after the last tier is kept in achieAmount but not
    // counted.
    EXPECT_EQ(one[0].maxRewardCount, 1);
    EXPECT_EQ(one[0].achieAmount, (std::vector<std::int32_t>{5, 50}));
}

}  // namespace
}  // namespace ts::game

// The score-board files: readers that create nothing, the upserts and their order, the per-level
// boards, the exact layout of a file, and a file that does not read.
#include "game/run/game_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/json_helper.h"
#include "tests/engine/store/test_support.h"

namespace ts::game {
namespace {

using store_test::LogCapture;
using store_test::TempFolder;

// GoogleTest builds a new fixture object for each test, so no board file carries over from one
// test to the next. The folder has to be declared before the data, because members are built in
// declaration order and the data takes its path from the folder.
class Boards : public ::testing::Test {
protected:
    std::string text(const std::string& name) { return data.readText(name).value_or("<none>"); }

    TempFolder folder;
    DataFolder data{folder.path()};
};

// Name, country and avatar fields are fixed or follow from the id, so two records with one id
// differ only in score. Comparing whole records then shows whether an upsert took over the new
// score.
UserInfoFA fa(const std::string& id, int score) {
    return {id, "name " + id, "GB", score, 3, 1};
}

UserInfoLevel row(const std::string& id, int score) {
    return {id, "name " + id, score, 0};
}

// Works on any list whose records have a userId and keeps the list's order, so one comparison
// checks both who is on a board and in which place.
std::vector<std::string> idsOf(const auto& list) {
    std::vector<std::string> ids;
    for (const auto& r : list)
        ids.push_back(r.userId);
    return ids;
}

TEST_F(Boards, WithNoFilesEveryReaderIsEmptyAndCreatesNothing) {
    EXPECT_TRUE(GameData::BestScoreList(data).empty());
    EXPECT_TRUE(GameData::HighestScoreList(data).empty());
    EXPECT_TRUE(GameData::GetBestScoreMainBoard(data).empty());
    for (const std::string& name : GameData::NameBoardMap)
        EXPECT_TRUE(GameData::GetBestScoreMap(data, name).empty());
    // Empty results alone would not show that a reader had written an empty file, so the folder
    // itself is checked too.
    EXPECT_TRUE(folder.list().empty());
}

// Every board upsert the same way: by exact userId, a lower score replacing a higher one, and the
// board sorted highest first after each write.
TEST_F(Boards, UpsertsReplaceByExactUserIdAndKeepTheBoardSortedHighestFirst) {
    ASSERT_TRUE(GameData::WriteHighestScore(data, fa("a", 10)));
    ASSERT_TRUE(GameData::WriteHighestScore(data, fa("b", 30)));
    ASSERT_TRUE(GameData::WriteHighestScore(data, fa("A", 20)));  // another player: ids are exact
    EXPECT_EQ(idsOf(GameData::HighestScoreList(data)), (std::vector<std::string>{"b", "A", "a"}));
    // The board stands at b 30, A 20, a 10. Replacing b's 30 by 5 must move b from first to last,
    // which shows that the sort runs again after a replacement and not only after an insertion.
    ASSERT_TRUE(GameData::WriteHighestScore(data, fa("b", 5)));  // lower, still replaces
    const auto board = GameData::HighestScoreList(data);
    EXPECT_EQ(idsOf(board), (std::vector<std::string>{"A", "a", "b"}));
    EXPECT_EQ(board.back(), fa("b", 5));

    using Write = bool (*)(const DataFolder&, const UserInfoLevel&);
    // A lambda without captures converts to a plain function pointer, so the map writer fits the
    // same type as the main board writer once its index is bound. Map indexes count from 0 while
    // file names count from 1, so index 38 writes Map39Board.json.
    const std::vector<std::pair<Write, std::string>> levelBoards = {
        {GameData::WriteHighestScoreMainBoard, GameData::kMainBoardFile},
        {[](const DataFolder& f, const UserInfoLevel& u) { return GameData::WriteHighestScoreMap(f, u, 38); },
         "/Map39Board.json"},
    };
    for (const auto& [write, file] : levelBoards) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(write(data, row("x", 1)));
        ASSERT_TRUE(write(data, row("y", 9)));
        // x enters with 1, y goes ahead with 9, then x returns with 12. The board must hold two
        // rows, x 12 and y 9. A third row would mean that the upsert had appended.
        ASSERT_TRUE(write(data, row("x", 12)));
        const auto list = JsonHelper::ReadFile<UserInfoLevel>(data, file);
        EXPECT_EQ(list, (std::vector<UserInfoLevel>{row("x", 12), row("y", 9)}));
    }
    // The same file is named here without the leading slash used in the table above, and both
    // spellings must reach it.
    EXPECT_EQ(GameData::GetBestScoreMap(data, "Map39Board.json").size(), 2u);
    EXPECT_EQ(GameData::GetBestScoreMainBoard(data).size(), 2u);

    // Index 38 is the last board, so 39 is one past the end: the write must return false and log
    // one line. The capture starts only now, which keeps messages from the earlier writes out of
    // the count.
    LogCapture log;
    EXPECT_FALSE(GameData::WriteHighestScoreMap(data, row("x", 1), 39));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(Boards, BestScoreAddsALevelOnceAndUpdatesItsOwnBoard) {
    ASSERT_TRUE(GameData::WriteBestScore(data, 4, fa("a", 10)));
    ASSERT_TRUE(GameData::WriteBestScore(data, 2, fa("a", 50)));  // a second level, appended
    ASSERT_TRUE(GameData::WriteBestScore(data, 4, fa("b", 20)));
    // Level 4 holds a 10 and b 20 at this point. The new 30 replaces a's 10 and moves a to the
    // front, while a's 50 on level 2 must stay as it is, because each level has its own board.
    ASSERT_TRUE(GameData::WriteBestScore(data, 4, fa("a", 30)));  // the same level: no duplicate
    const auto levels = GameData::BestScoreList(data);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].levelId, 4);  // the outer list keeps the order levels came in
    EXPECT_EQ(levels[0].userList, (std::vector<UserInfoFA>{fa("a", 30), fa("b", 20)}));
    EXPECT_EQ(levels[1], (BestScoreByLevel{2, {fa("a", 50)}}));

    // The whole list written as given: neither the levels nor their boards are sorted.
    const std::vector<BestScoreByLevel> unsorted = {{9, {fa("x", 1), fa("y", 2)}}, {1, {}}};
    // This write replaces levels 4 and 2 from above altogether. Level 9 keeps its ascending scores
    // 1 and 2, and level 1 comes back with its empty board rather than being dropped.
    ASSERT_TRUE(GameData::WriteBestScoreData(data, unsorted));
    EXPECT_EQ(GameData::BestScoreList(data), unsorted);
    // The Data writers of the boards sort first.
    ASSERT_TRUE(GameData::WriteHighestScoreData(data, {fa("x", 1), fa("y", 2)}));
    EXPECT_EQ(idsOf(GameData::HighestScoreList(data)), (std::vector<std::string>{"y", "x"}));
}

// The files are compared as text, so key names, key order, the Items wrapper and the absence of
// spaces are all fixed here. Reordering the members of a record changes the file and fails this
// test.
TEST_F(Boards, FilesHoldEveryMemberInTheRecordsOrder) {
    ASSERT_TRUE(GameData::WriteBestScore(data, 3, {"u1", "Amy", "DE", 120, 4, 2}));
    EXPECT_EQ(text("/BestScore.json"),
              R"({"Items":[{"levelId":3,"userList":[{"userId":"u1","username":"Amy","countryCode":"DE",)"
              R"("score":120,"avatarId":4,"avatarFrameId":2}]}]})");
    ASSERT_TRUE(GameData::WriteHighestScoreMainBoard(data, {"u2", "Zed", 7, 1}));
    EXPECT_EQ(text("/BestScoreMainBoard.json"),
              R"({"Items":[{"userId":"u2","username":"Zed","score":7,"updateName":1}]})");
}

TEST_F(Boards, AFileThatDoesNotReadIsMovedAsideAndTheNextWriteStartsAfresh) {
    // This is well-formed JSON with every member present, but the score is the string "1" where a
    // number belongs. One member of the wrong type is enough for the whole file to be refused.
    ASSERT_TRUE(data.writeText(GameData::kHighestScoreFile,
                               R"({"Items":[{"userId":"a","username":"b","countryCode":"c","score":"1",)"
                               R"("avatarId":0,"avatarFrameId":0}]})"));
    {
        LogCapture log;
        // Reading is what triggers the recovery: the caller gets an empty list and the problem
        // goes to the log. The write further down then finds no old rows to merge with.
        EXPECT_TRUE(GameData::HighestScoreList(data).empty());
        EXPECT_FALSE(log.lines.empty());
    }
    ASSERT_TRUE(GameData::WriteHighestScore(data, fa("a", 1)));
    EXPECT_EQ(GameData::HighestScoreList(data), (std::vector<UserInfoFA>{fa("a", 1)}));
    const auto names = folder.list();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "HighestScore.json");
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // What follows the prefix in the name is left open.
    EXPECT_EQ(names[1].rfind("HighestScore.json.corrupt-", 0), 0u) << names[1];
}

TEST(BoardConfiguration, IdsAndNamesOfEveryBoard) {
    EXPECT_EQ(GameData::IdLeaderBoardMain.size(), 18u);
    std::set<std::string> ids{GameData::IdLeaderBoardMain};
    for (const std::string& id : GameData::IdLeaderBoardLevel) {
        EXPECT_EQ(id.size(), 18u) << id;
        ids.insert(id);
    }
    // A set drops duplicates, so reaching 40 takes the main id and 39 further ids that all differ.
    // An id entered twice by mistake would lower the count.
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(GameData::NameBoardMap.front(), "Map1Board.json");
    EXPECT_EQ(GameData::NameBoardMap[9], "Map10Board.json");
    EXPECT_EQ(GameData::NameBoardMap.back(), "Map39Board.json");
    EXPECT_EQ(GameData::UserNamePath(DataFolder("/data")), "/data/UserNameListMainBoard");
    // The result follows the usual comparator signs with the higher score first: 1 puts the first
    // record after the second, -1 puts it before, and 0 is a tie, whatever the ids are.
    EXPECT_EQ(GameData::SortByScore(fa("a", 1), fa("b", 2)), 1);
    EXPECT_EQ(GameData::SortByScore(row("a", 2), row("b", 1)), -1);
    EXPECT_EQ(GameData::SortByScore(row("a", 2), row("b", 2)), 0);
}

TEST(BoardConfiguration, PreferenceFlagsDefaultAndStore) {
    Prefs prefs(":memory:");
    EXPECT_EQ(GameData::UploadScoreToBoard(prefs), 0);
    EXPECT_TRUE(GameData::AllowSetHighestScore(prefs));
    EXPECT_TRUE(GameData::AllowGetHighestScore(prefs));
    GameData::setUploadScoreToBoard(prefs, 1);
    GameData::setAllowSetHighestScore(prefs, false);
    GameData::setAllowGetHighestScore(prefs, false);
    EXPECT_EQ(prefs.getInt("UploadScoreToBoard"), 1);
    // Asking with a default of 1 tells a stored 0 from a key that was never written, since a
    // missing key would read as 1.
    EXPECT_EQ(prefs.getInt("AllowSetHighestScore", 1), 0);
    EXPECT_EQ(prefs.getInt("AllowGetHighestScore", 1), 0);
}

}  // namespace
}  // namespace ts::game

#pragma once
// GameData: game-wide state that outlives every scene — the mode of the run about to be played and
// the strength of the last launch — and the score-board records kept for boards that list other
// players. Plain statics: the menu or the editor sets the mode before loading the game scene, the
// run reads it.
//
// The score boards are JSON lists in the data folder, each written through JsonHelper
// ({"Items":[…]}, members in the order of the records below):
//
//   "/BestScore.json"            BestScoreByLevel: one entry per level, each with its own board
//   "/HighestScore.json"         UserInfoFA: the board of highest scores
//   "/BestScoreMainBoard.json"   UserInfoLevel: the main board
//   "/" + NameBoardMap[i]        UserInfoLevel: the board of map i + 1
//
// The game keeps and shows its own best scores in the player's data; these files are only ever
// written by the operations below, so in a game nobody has fed they stay absent and every reader
// gives an empty list. There is no cache: every read goes to the file (a missing file is the empty
// list and is not created; one that does not read is moved aside and reads as empty), every write
// reads the whole list, changes it and replaces the file atomically.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/store/data_folder.h"
#include "engine/store/json.h"
#include "engine/store/prefs.h"

namespace ts::game {

enum class GameMode : std::int32_t {
    NORMAL = 0,  // a level of the catalogue
    EDITOR = 1,  // a custom map from the map editor
};

// A row of the highest-score board and of a level's board. Saved with every member, in this order.
struct UserInfoFA {
    std::string userId;
    std::string username;
    std::string countryCode;
    std::int32_t score = 0;
    std::int32_t avatarId = 0;
    std::int32_t avatarFrameId = 0;

    // Copies every field of `newUser` (the upsert's in-place overwrite).
    void SetUserInfoFA(const UserInfoFA& newUser) { *this = newUser; }
    bool operator==(const UserInfoFA&) const = default;
};

// A row of the main board and of a map's board. Saved with every member, in this order.
struct UserInfoLevel {
    std::string userId;
    std::string username;
    std::int32_t score = 0;
    std::int32_t updateName = 0;

    void SetUserInfoLevel(const UserInfoLevel& newUser) { *this = newUser; }
    bool operator==(const UserInfoLevel&) const = default;
};

// One level's board in "/BestScore.json".
struct BestScoreByLevel {
    std::int32_t levelId = 0;
    std::vector<UserInfoFA> userList;

    bool operator==(const BestScoreByLevel&) const = default;
};

// The readers throw (and so make the whole file read as not a list) when a member is missing or of
// the wrong kind.
void to_json(Json& json, const UserInfoFA& user);
void from_json(const Json& json, UserInfoFA& user);
void to_json(Json& json, const UserInfoLevel& user);
void from_json(const Json& json, UserInfoLevel& user);
void to_json(Json& json, const BestScoreByLevel& level);
void from_json(const Json& json, BestScoreByLevel& level);

class GameData {
public:
    static constexpr int kBoards = 39;  // level boards and map boards alike
    static constexpr const char* kBestScoreFile = "/BestScore.json";
    static constexpr const char* kHighestScoreFile = "/HighestScore.json";
    static constexpr const char* kMainBoardFile = "/BestScoreMainBoard.json";

    // Mode of the run about to be played. NORMAL until the menu or editor says otherwise.
    static inline GameMode gameMode = GameMode::NORMAL;
    // Fill of the power bar (0 … 1) at the moment of the last launch.
    static inline float forceSimulate = 0;

    // The game service's board ids, 18 characters each: the main board and one per level board.
    // They name boards, they open nothing, so they live here as plain configuration.
    static const std::string IdLeaderBoardMain;
    static const std::array<std::string, kBoards> IdLeaderBoardLevel;
    // "Map1Board.json" … "Map39Board.json": entry i names the board of map i + 1.
    static const std::array<std::string, kBoards> NameBoardMap;
    // <data folder>/UserNameListMainBoard: kept for a list of board user names.
    static std::string UserNamePath(const DataFolder& folder);

    // 1 when `a` has the lower score, -1 when the higher, 0 when equal: sorting by it puts the
    // highest score first.
    static int SortByScore(const UserInfoFA& a, const UserInfoFA& b) {
        return compareScores(a.score, b.score);
    }
    static int SortByScore(const UserInfoLevel& a, const UserInfoLevel& b) {
        return compareScores(a.score, b.score);
    }

    // Readers: a fresh list from the file each call; empty when it is absent (nothing is created).
    static std::vector<BestScoreByLevel> BestScoreList(const DataFolder& folder);
    static std::vector<UserInfoFA> HighestScoreList(const DataFolder& folder);
    static std::vector<UserInfoLevel> GetBestScoreMainBoard(const DataFolder& folder);
    static std::vector<UserInfoLevel> GetBestScoreMap(const DataFolder& folder, const std::string& nameFile);

    // Writers. False (logged) when the file could not be written, or, for a map board, when
    // `level` names none.
    // The level's board gets `uif`: the row with its userId is overwritten, or `uif` appended (a
    // new level gets a board of that one row); then that board is sorted. Levels stay in the order
    // they first came.
    static bool WriteBestScore(const DataFolder& folder, std::int32_t levelId, const UserInfoFA& uif);
    // Replaces the file with `tmpList` as it is (unsorted).
    static bool WriteBestScoreData(const DataFolder& folder, const std::vector<BestScoreByLevel>& tmpList);
    // Board upserts: the row with the same userId (exact match) is overwritten, even by a lower
    // score, or `uif` is appended; then the board is sorted, highest first, and written whole.
    static bool WriteHighestScore(const DataFolder& folder, const UserInfoFA& uif);
    static bool WriteHighestScoreMainBoard(const DataFolder& folder, const UserInfoLevel& uif);
    static bool WriteHighestScoreMap(const DataFolder& folder, const UserInfoLevel& uif, int level);
    // Sort `tmpList`, highest first, then replace the file with it.
    static bool WriteHighestScoreData(const DataFolder& folder, std::vector<UserInfoFA> tmpList);
    static bool WriteHighestScoreDataMainBoard(const DataFolder& folder, std::vector<UserInfoLevel> tmpList);
    static bool WriteHighestScoreDataMap(const DataFolder& folder, std::vector<UserInfoLevel> tmpList,
                                         const std::string& nameFile);

    // Score-board permissions, in the preference store. A new day of the login calendar opens
    // "AllowUpdateAccountInfo" and the per-level write flags again (1); nothing else reads them.
    static int UploadScoreToBoard(const Prefs& prefs) { return prefs.getInt("UploadScoreToBoard", 0); }
    static void setUploadScoreToBoard(Prefs& prefs, int value) { prefs.setInt("UploadScoreToBoard", value); }
    static bool AllowUpdateAccountInfo(const Prefs& prefs) { return flag(prefs, "AllowUpdateAccountInfo"); }
    static void setAllowUpdateAccountInfo(Prefs& prefs, bool allow) {
        setFlag(prefs, "AllowUpdateAccountInfo", allow);
    }
    static bool AllowSetHighestScore(const Prefs& prefs) { return flag(prefs, "AllowSetHighestScore"); }
    static void setAllowSetHighestScore(Prefs& prefs, bool allow) {
        setFlag(prefs, "AllowSetHighestScore", allow);
    }
    static bool AllowGetHighestScore(const Prefs& prefs) { return flag(prefs, "AllowGetHighestScore"); }
    static void setAllowGetHighestScore(Prefs& prefs, bool allow) {
        setFlag(prefs, "AllowGetHighestScore", allow);
    }
    // Under "ZEB_AllowWriteBestScore_<levelId>".
    static bool GetAllowWriteBestScore(const Prefs& prefs, int levelId) {
        return flag(prefs, "ZEB_AllowWriteBestScore_" + std::to_string(levelId));
    }
    static void SetAllowWriteBestScore(Prefs& prefs, int levelId, bool allow) {
        setFlag(prefs, "ZEB_AllowWriteBestScore_" + std::to_string(levelId), allow);
    }

private:
    static int compareScores(std::int32_t a, std::int32_t b) { return a < b ? 1 : a > b ? -1 : 0; }
    // Flags default to 1 (allowed).
    static bool flag(const Prefs& prefs, const std::string& key) { return prefs.getInt(key, 1) != 0; }
    static void setFlag(Prefs& prefs, const std::string& key, bool on) { prefs.setInt(key, on ? 1 : 0); }
};

}  // namespace ts::game

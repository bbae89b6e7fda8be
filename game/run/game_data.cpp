/*
 * Turns score-board rows into JSON and back, and keeps each board as one file in the given data
 * folder. An upsert reads the whole list, changes the row matched by userId, sorts and writes the
 * whole list back. The writers that take a finished list skip the read, so what the file held
 * before is dropped. Nothing is held between calls except the constant board ids and file names.
 */
#include "game/run/game_data.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "game/data/json_helper.h"

namespace ts::game {
namespace {

// A missing key throws from at(), a wrong type throws below with the key in its message, so a bad
// row never yields a half-valid string.
std::string stringMember(const Json& json, const char* key) {
    const Json& s = json.at(key);
    if (!s.is_string())
        throw std::invalid_argument(std::string("\"") + key + "\" is not a string");
    return s.get<std::string>();
}

// "tumblestick.lvl.07": the game service's id of level board n (1 … 39).
std::array<std::string, GameData::kBoards> levelBoardIds() {
    std::array<std::string, GameData::kBoards> ids;
    // The zero pad keeps every id the same length: i = 6 gives "07", i = 9 gives "10".
    for (int i = 0; i < GameData::kBoards; ++i)
        ids[i] = "tumblestick.lvl." + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
    return ids;
}

// No zero pad here, and no leading slash: mapFile adds the slash when the file is used.
std::array<std::string, GameData::kBoards> mapBoardFiles() {
    std::array<std::string, GameData::kBoards> names;
    for (int i = 0; i < GameData::kBoards; ++i)
        names[i] = "Map" + std::to_string(i + 1) + "Board.json";
    return names;
}

// Highest score first; rows of equal score keep their order.
template <class T>
void sortBoard(std::vector<T>& list) {
    // The comparison must be strict: scores 50 and 30 give -1, so 50 goes first, while a tie gives
    // 0 and neither precedes the other. An appended row therefore lands behind older rows of the
    // same score.
    std::stable_sort(list.begin(), list.end(),
                     [](const T& a, const T& b) { return GameData::SortByScore(a, b) < 0; });
}

// The row with the same userId overwritten, or `row` appended; then sorted.
template <class T>
void upsertRow(std::vector<T>& list, const T& row) {
    // Only the first match is overwritten; further rows with that userId would stay in the list.
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const T& r) { return r.userId == row.userId; });
    if (it != list.end())
        *it = row;
    else
        list.push_back(row);
    // An overwrite can move a row either way, so sorting follows both branches: A 90, B 70 with a
    // new B 95 becomes B 95, A 90.
    sortBoard(list);
}

// T selects the from_json, to_json and SortByScore overloads, so it must be the record type this
// file was written with.
template <class T>
bool upsertFile(const DataFolder& folder, const std::string& name, const T& row) {
    std::vector<T> list = JsonHelper::ReadFile<T>(folder, name);
    upsertRow(list, row);
    return JsonHelper::WriteFile(folder, name, list);
}

template <class T>
bool sortAndWrite(const DataFolder& folder, const std::string& name, std::vector<T> list) {
    sortBoard(list);
    return JsonHelper::WriteFile(folder, name, list);
}

// Gives a bare map name the form of the fixed file constants: "Map7Board.json" becomes
// "/Map7Board.json".
std::string mapFile(const std::string& nameFile) {
    return "/" + nameFile;
}

}  // namespace

void to_json(Json& json, const UserInfoFA& user) {
    json = Json::object();
    json["userId"] = user.userId;
    json["username"] = user.username;
    json["countryCode"] = user.countryCode;
    json["score"] = user.score;
    json["avatarId"] = user.avatarId;
    json["avatarFrameId"] = user.avatarFrameId;
}

// Fields are filled one after another, so a throw part-way leaves `user` partly changed.
void from_json(const Json& json, UserInfoFA& user) {
    user.userId = stringMember(json, "userId");
    user.username = stringMember(json, "username");
    user.countryCode = stringMember(json, "countryCode");
    user.score = JsonHelper::int32Member(json, "score");
    user.avatarId = JsonHelper::int32Member(json, "avatarId");
    user.avatarFrameId = JsonHelper::int32Member(json, "avatarFrameId");
}

void to_json(Json& json, const UserInfoLevel& user) {
    json = Json::object();
    json["userId"] = user.userId;
    json["username"] = user.username;
    json["score"] = user.score;
    json["updateName"] = user.updateName;
}

// Rows of the other record type are rejected, since they have no updateName.
void from_json(const Json& json, UserInfoLevel& user) {
    user.userId = stringMember(json, "userId");
    user.username = stringMember(json, "username");
    user.score = JsonHelper::int32Member(json, "score");
    user.updateName = JsonHelper::int32Member(json, "updateName");
}

void to_json(Json& json, const BestScoreByLevel& level) {
    json = Json::object();
    json["levelId"] = level.levelId;
    // Set before the loop so that an empty board is saved as an empty list, which from_json
    // accepts.
    json["userList"] = Json::array();
    for (const UserInfoFA& user : level.userList)
        json["userList"].push_back(Json(user));
}

void from_json(const Json& json, BestScoreByLevel& level) {
    level.levelId = JsonHelper::int32Member(json, "levelId");
    const Json& users = json.at("userList");
    // Iterating an object would walk its values, so the kind is checked first.
    if (!users.is_array())
        throw std::invalid_argument("\"userList\" is not a list");
    // The loop appends, so rows already in `level` must go first.
    level.userList.clear();
    for (const Json& user : users)
        level.userList.push_back(user.get<UserInfoFA>());
}

// These three are filled during start-up, so static initialisers in other source files must not
// rely on them.
const std::string GameData::IdLeaderBoardMain = "tumblestick.main00";
const std::array<std::string, GameData::kBoards> GameData::IdLeaderBoardLevel = levelBoardIds();
const std::array<std::string, GameData::kBoards> GameData::NameBoardMap = mapBoardFiles();

std::string GameData::UserNamePath(const DataFolder& folder) {
    return folder.dataPath().string() + "/UserNameListMainBoard";
}

std::vector<BestScoreByLevel> GameData::BestScoreList(const DataFolder& folder) {
    return JsonHelper::ReadFile<BestScoreByLevel>(folder, kBestScoreFile);
}

std::vector<UserInfoFA> GameData::HighestScoreList(const DataFolder& folder) {
    return JsonHelper::ReadFile<UserInfoFA>(folder, kHighestScoreFile);
}

std::vector<UserInfoLevel> GameData::GetBestScoreMainBoard(const DataFolder& folder) {
    return JsonHelper::ReadFile<UserInfoLevel>(folder, kMainBoardFile);
}

std::vector<UserInfoLevel> GameData::GetBestScoreMap(const DataFolder& folder, const std::string& nameFile) {
    return JsonHelper::ReadFile<UserInfoLevel>(folder, mapFile(nameFile));
}

bool GameData::WriteBestScore(const DataFolder& folder, std::int32_t levelId, const UserInfoFA& uif) {
    std::vector<BestScoreByLevel> list = BestScoreList(folder);
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const BestScoreByLevel& l) { return l.levelId == levelId; });
    // A one-row board needs no sorting; otherwise only this level's board is sorted and the others
    // are written back as read.
    if (it == list.end())
        list.push_back({levelId, {uif}});
    else
        upsertRow(it->userList, uif);
    return WriteBestScoreData(folder, list);
}

bool GameData::WriteBestScoreData(const DataFolder& folder, const std::vector<BestScoreByLevel>& tmpList) {
    return JsonHelper::WriteFile(folder, kBestScoreFile, tmpList);
}

bool GameData::WriteHighestScore(const DataFolder& folder, const UserInfoFA& uif) {
    return upsertFile(folder, kHighestScoreFile, uif);
}

bool GameData::WriteHighestScoreMainBoard(const DataFolder& folder, const UserInfoLevel& uif) {
    return upsertFile(folder, kMainBoardFile, uif);
}

bool GameData::WriteHighestScoreMap(const DataFolder& folder, const UserInfoLevel& uif, int level) {
    // `level` counts from zero: 0 writes "/Map1Board.json", 38 writes "/Map39Board.json", 39 is
    // refused. The check must precede the cast, which would turn a negative level into a huge
    // index.
    if (level < 0 || level >= kBoards) {
        log::warn("map board ", level, " does not exist (0 … ", kBoards - 1, "): the row is not saved");
        return false;
    }
    return upsertFile(folder, mapFile(NameBoardMap[static_cast<size_t>(level)]), uif);
}

// The list is taken by value, so sorting leaves a caller's copy untouched. Rows sharing a userId
// are not merged.
bool GameData::WriteHighestScoreData(const DataFolder& folder, std::vector<UserInfoFA> tmpList) {
    return sortAndWrite(folder, kHighestScoreFile, std::move(tmpList));
}

bool GameData::WriteHighestScoreDataMainBoard(const DataFolder& folder, std::vector<UserInfoLevel> tmpList) {
    return sortAndWrite(folder, kMainBoardFile, std::move(tmpList));
}

bool GameData::WriteHighestScoreDataMap(const DataFolder& folder, std::vector<UserInfoLevel> tmpList,
                                        const std::string& nameFile) {
    return sortAndWrite(folder, mapFile(nameFile), std::move(tmpList));
}

}  // namespace ts::game

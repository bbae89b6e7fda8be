/*
 * Converts the custom-map records to and from JSON and keeps them in the data folder's files. A
 * write reads the whole list, passes it through upsert, which matches records by the key lambdas,
 * and writes the list back. The from_json hooks throw on a missing or mistyped member, which stops
 * a half-read record from being used. The prefs accessors hold the next map id and the example-map
 * flag beside those files; raising the id after a map is written is left to the caller.
 */
#include "game/editor/game_data_editor_mode.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/store/prefs.h"
#include "game/data/json_helper.h"

namespace ts::game {
namespace {

Json vecJson(const Vec3& v) {
    return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

// A coordinate: a number that stays finite as a float. One beyond would be saved as null, and the
// whole list would no longer read.
float coordinate(const Json& v, const char* key) {
    const Json& n = v.at(key);
    // Anything that is not a number becomes NaN, and a comparison with NaN is false. The negated
    // test below therefore refuses non-numbers, NaN, infinities and values too large for a float
    // in one go. For example, 1e39 is a valid double but exceeds the float maximum of about
    // 3.4e38, so it throws before the narrowing cast.
    const double d = n.is_number() ? n.get<double>() : NAN;
    if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        throw std::invalid_argument(std::string("\"") + key + "\" is not a finite coordinate");
    return static_cast<float>(d);
}

Vec3 vecFrom(const Json& json, const char* key) {
    const Json& v = json.at(key);
    return {coordinate(v, "x"), coordinate(v, "y"), coordinate(v, "z")};
}

// Strict about the type: a 0 or 1 in place of false or true throws.
bool boolMember(const Json& json, const char* key) {
    const Json& b = json.at(key);
    if (!b.is_boolean())
        throw std::invalid_argument(std::string("\"") + key + "\" is not true or false");
    return b.get<bool>();
}

// Entry i names posChild[i], so posChild[0] is saved as "posChild1". The loops below run to
// posChild.size(), so this table needs as many entries as that array.
constexpr const char* kChildKeys[6] = {"posChild1", "posChild2", "posChild3",
                                       "posChild4", "posChild5", "posChild6"};

// The upsert of every file: the first record with the same key is overwritten in place, else the
// record goes at the end.
template <class T, class Key>
void upsert(std::vector<T>& list, const T& record, Key key) {
    // Replacing in place keeps the file's order: ids 1, 2, 3 stay in that order when 2 is written
    // again, while 4 goes to the end. The search stops at the first match, so a later record with
    // the same key is left alone.
    for (T& r : list) {
        if (key(r) == key(record)) {
            r = record;
            return;
        }
    }
    list.push_back(record);
}

constexpr auto mapKey = [](const LevelEditor& l) { return l.id; };
// Unique within one map only, which is enough because each map has its own object file.
constexpr auto objectKey = [](const ObjectMapInfo& o) { return o.idObject; };
constexpr auto itemKey = [](const ItemPlus& i) { return i.idLevel; };

}  // namespace

void to_json(Json& json, const LevelEditor& level) {
    json = Json::object();
    json["id"] = level.id;
    json["isDelete"] = level.isDelete;
    json["name"] = level.name;
    json["bestScore"] = level.bestScore;
    json["doll"] = static_cast<std::int32_t>(level.doll);
    json["canPlay"] = level.canPlay;
    json["posDoll"] = vecJson(level.posDoll);
    json["posCamera"] = vecJson(level.posCamera);
}

// Members are filled one by one, so a throw part way leaves level half set; the caller must not
// use it then.
void from_json(const Json& json, LevelEditor& level) {
    level.id = JsonHelper::int32Member(json, "id");
    level.isDelete = boolMember(json, "isDelete");
    level.name = json.at("name").get<std::string>();
    level.bestScore = JsonHelper::int64Member(json, "bestScore");
    // The cast accepts any 32-bit value, so code that indexes by the doll has to check the range
    // itself, as GameEditorController::spawnDoll does.
    level.doll = static_cast<ObjectDoll>(JsonHelper::int32Member(json, "doll"));
    level.canPlay = boolMember(json, "canPlay");
    level.posDoll = vecFrom(json, "posDoll");
    level.posCamera = vecFrom(json, "posCamera");
}

void to_json(Json& json, const ObjectMapInfo& obj) {
    json = Json::object();
    json["idObject"] = obj.idObject;
    json["idClassified"] = obj.idClassified;
    json["isExist"] = obj.isExist;
    json["objectmap"] = static_cast<std::int32_t>(obj.objectmap);
    json["posObject"] = vecJson(obj.posObject);
    json["rotObject"] = vecJson(obj.rotObject);
    json["scaleObject"] = vecJson(obj.scaleObject);
    json["posParent"] = vecJson(obj.posParent);
    for (size_t i = 0; i < obj.posChild.size(); ++i)
        json[kChildKeys[i]] = vecJson(obj.posChild[i]);
    json["sawRotate"] = obj.sawRotate;
    json["quatRotate"] = obj.quatRotate;
}

void from_json(const Json& json, ObjectMapInfo& obj) {
    obj.idObject = JsonHelper::int32Member(json, "idObject");
    obj.idClassified = JsonHelper::int32Member(json, "idClassified");
    obj.isExist = boolMember(json, "isExist");
    obj.objectmap = static_cast<ObjectMap>(JsonHelper::int32Member(json, "objectmap"));
    obj.posObject = vecFrom(json, "posObject");
    obj.rotObject = vecFrom(json, "rotObject");
    obj.scaleObject = vecFrom(json, "scaleObject");
    obj.posParent = vecFrom(json, "posParent");
    // All six points are required; a record lacking one throws.
    for (size_t i = 0; i < obj.posChild.size(); ++i)
        obj.posChild[i] = vecFrom(json, kChildKeys[i]);
    obj.sawRotate = JsonHelper::int32Member(json, "sawRotate");
    obj.quatRotate = JsonHelper::int32Member(json, "quatRotate");
}

void to_json(Json& json, const ItemPlus& item) {
    json = Json::object();
    json["idLevel"] = item.idLevel;
    json["itemBonus1"] = item.itemBonus1;
    json["itemBonus2"] = item.itemBonus2;
    json["itemBonus3"] = item.itemBonus3;
}

void from_json(const Json& json, ItemPlus& item) {
    item.idLevel = JsonHelper::int32Member(json, "idLevel");
    item.itemBonus1 = boolMember(json, "itemBonus1");
    item.itemBonus2 = boolMember(json, "itemBonus2");
    item.itemBonus3 = boolMember(json, "itemBonus3");
}

const std::vector<std::string> GameDataEditorMode::prefixDefault = {
    "Bike", "Car", "Container", "FutureBike", "LoveChair", "Monstertruck", "NewMotorbike", "NoVehicle"};

// Contains all eight entries of prefixDefault and nine more.
const std::vector<std::string> GameDataEditorMode::prefixPoseNotDefault = {
    "Armored",          "Ball",       "Bike",      "Car",          "Container", "FashionCar",
    "FireworksMissile", "FutureBike", "LoveChair", "Monstertruck", "Motobike",  "NewMotorbike",
    "NoVehicle",        "OldCar",     "SchoolBus", "SportBike",    "UFO"};

std::string GameDataEditorMode::MapFile(std::int32_t level) {
    return "/LevelEditorMap" + std::to_string(level) + ".json";
}

std::string GameDataEditorMode::ScreenshotFile(std::int32_t level) {
    return "/ScreenShotLevel" + std::to_string(level) + ".png";
}

std::string GameDataEditorMode::ItemUnlockKey(int n, std::int32_t level) {
    return "Item" + std::to_string(n) + "_Map" + std::to_string(level);
}

std::vector<LevelEditor> GameDataEditorMode::GetLevelEditor(const DataFolder& folder) {
    return JsonHelper::ReadFile<LevelEditor>(folder, kLevelEditorFile);
}

std::vector<ObjectMapInfo> GameDataEditorMode::GetLevelEditorMap(const DataFolder& folder,
                                                                 std::int32_t level) {
    return JsonHelper::ReadFile<ObjectMapInfo>(folder, MapFile(level));
}

std::vector<ItemPlus> GameDataEditorMode::GetLevelItemPlusEditor(const DataFolder& folder) {
    return JsonHelper::ReadFile<ItemPlus>(folder, kItemPlusFile);
}

// The result reports the write alone. A list that read as empty still counts as success once the
// new record is saved.
bool GameDataEditorMode::WriteLevelEditor(const DataFolder& folder, const LevelEditor& level) {
    std::vector<LevelEditor> list = GetLevelEditor(folder);
    upsert(list, level, mapKey);
    return JsonHelper::WriteFile(folder, kLevelEditorFile, list);
}

bool GameDataEditorMode::WriteLevelMapEditor(const DataFolder& folder, const ObjectMapInfo& obj,
                                             std::int32_t level) {
    // Goes through the batch overload, so a single write and a save follow the same upsert path.
    return WriteLevelMapEditor(folder, std::vector<ObjectMapInfo>{obj}, level);
}

bool GameDataEditorMode::WriteLevelMapEditor(const DataFolder& folder, const std::vector<ObjectMapInfo>& objs,
                                             std::int32_t level) {
    const std::string file = MapFile(level);
    std::vector<ObjectMapInfo> list = JsonHelper::ReadFile<ObjectMapInfo>(folder, file);
    // Records in the file that objs does not mention stay as they are, which is how tombstones
    // survive a save that lists live objects only. If objs holds the same id twice, the later
    // record wins.
    for (const ObjectMapInfo& obj : objs)
        upsert(list, obj, objectKey);
    return JsonHelper::WriteFile(folder, file, list);
}

bool GameDataEditorMode::WriteLevelItemPlusEditor(const DataFolder& folder, const ItemPlus& item) {
    std::vector<ItemPlus> list = GetLevelItemPlusEditor(folder);
    upsert(list, item, itemKey);
    return JsonHelper::WriteFile(folder, kItemPlusFile, list);
}

void GameDataEditorMode::DeleteLevelEditorData(const DataFolder& folder, std::int32_t level) {
    // A map may have no thumbnail or no object file yet, so each is looked for first. The map's
    // entry in the level list is not touched here; its tombstone is a separate write.
    for (const std::string& file : {MapFile(level), ScreenshotFile(level)}) {
        if (folder.exists(file))
            folder.remove(file);
    }
}

std::int32_t GameDataEditorMode::levelCurrent(const Prefs& prefs) {
    // The default of 1 makes the first map id 1 on a fresh install.
    return prefs.getInt(kLevelEditorCurrentKey, 1);
}

void GameDataEditorMode::setLevelCurrent(Prefs& prefs, std::int32_t value) {
    prefs.setInt(kLevelEditorCurrentKey, value);
}

std::int32_t GameDataEditorMode::isLoadMapExample(const Prefs& prefs) {
    return prefs.getInt(kExampleMapKey, 0);
}

void GameDataEditorMode::setLoadMapExample(Prefs& prefs, std::int32_t value) {
    prefs.setInt(kExampleMapKey, value);
}

}  // namespace ts::game

#include "game/editor/game_data_editor_mode.h"

#include <cmath>
#include <limits>
#include <stdexcept>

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
    const double d = n.is_number() ? n.get<double>() : NAN;
    if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        throw std::invalid_argument(std::string("\"") + key + "\" is not a finite coordinate");
    return static_cast<float>(d);
}

Vec3 vecFrom(const Json& json, const char* key) {
    const Json& v = json.at(key);
    return {coordinate(v, "x"), coordinate(v, "y"), coordinate(v, "z")};
}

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

void from_json(const Json& json, LevelEditor& level) {
    level.id = JsonHelper::int32Member(json, "id");
    level.isDelete = json.at("isDelete").get<bool>();
    level.name = json.at("name").get<std::string>();
    level.bestScore = JsonHelper::int64Member(json, "bestScore");
    level.doll = static_cast<ObjectDoll>(JsonHelper::int32Member(json, "doll"));
    level.canPlay = json.at("canPlay").get<bool>();
    level.posDoll = vecFrom(json, "posDoll");
    level.posCamera = vecFrom(json, "posCamera");
}

std::vector<LevelEditor> GameDataEditorMode::GetLevelEditor(const DataFolder& folder) {
    return JsonHelper::ReadFile<LevelEditor>(folder, kLevelEditorFile);
}

bool GameDataEditorMode::WriteLevelEditor(const DataFolder& folder, const LevelEditor& level) {
    std::vector<LevelEditor> list = GetLevelEditor(folder);
    bool found = false;
    for (LevelEditor& l : list) {
        if (l.id != level.id)
            continue;
        l = level;
        found = true;
        break;
    }
    if (!found)
        list.push_back(level);
    return JsonHelper::WriteFile(folder, kLevelEditorFile, list);
}

}  // namespace ts::game

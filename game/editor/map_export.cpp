// A custom map in one file, to pass it from one player to another: its record, its live objects
// and its thumbnail. Exporting reads the map's files as they stand; importing checks the whole
// file before it writes anything, then adds the map under a fresh id.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/store/base64.h"
#include "engine/store/png.h"
#include "engine/store/prefs.h"
#include "engine/store/read_file.h"
#include "game/content/editor/editor_kinds.h"
#include "game/editor/game_data_editor_mode.h"

namespace ts::game {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFormat = "tumblestick-map";
constexpr int kVersion = 1;
// Beyond any map a player builds: a full-size picture of noise as base64 is about 5.6 MiB.
constexpr std::size_t kMaxExportBytes = std::size_t{8} << 20;
constexpr int kMaxThumbnailSide = 1024;
constexpr int kMaxNameLength = 64;  // code points

// What is wrong with a thumbnail's bytes, or "" for a PNG of at most kMaxThumbnailSide a side
// that decodes. The size is read from the header first, so no huge picture is ever allocated.
std::string thumbnailProblem(std::span<const std::uint8_t> png) {
    const auto size = pngSize(png);
    if (!size)
        return "the thumbnail is not a PNG";
    if (size->first > kMaxThumbnailSide || size->second > kMaxThumbnailSide)
        return "the thumbnail of " + std::to_string(size->first) + "x" + std::to_string(size->second) +
               " is larger than " + std::to_string(kMaxThumbnailSide) + " pixels a side";
    std::string broken;
    if (!decodePng(png, &broken))
        return "the thumbnail does not decode: " + broken;
    return "";
}

// A refusal: into `why` when the caller words its own line, else one log line.
void report(std::string* why, const std::string& reason) {
    if (why)
        *why = reason;
    else
        log::warn(reason);
}

// Everything an import would write, once the whole file has been checked.
struct ImportedMap {
    LevelEditor map;
    std::vector<ObjectMapInfo> objects;
    std::optional<std::vector<std::uint8_t>> thumbnail;
};

// The checked content of an export file, or the reason it is refused.
std::optional<ImportedMap> readExport(const std::string& text, std::string& reason) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        reason = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
    if (!root.is_object() || !root.contains("format") || root["format"] != kFormat) {
        reason = std::string("not a map export (no \"format\":\"") + kFormat + "\")";
        return std::nullopt;
    }
    if (!root.contains("version") || !root["version"].is_number_integer() || root["version"] != kVersion) {
        reason = "a version this game does not read (it reads version " + std::to_string(kVersion) + ")";
        return std::nullopt;
    }
    ImportedMap out;
    try {
        out.map = root.at("map").get<LevelEditor>();
    } catch (const std::exception& e) {
        reason = std::string("the map's record does not read: ") + e.what();
        return std::nullopt;
    }
    const auto doll = static_cast<std::int32_t>(out.map.doll);
    if (doll < static_cast<std::int32_t>(ObjectDoll::Doll0) ||
        doll > static_cast<std::int32_t>(ObjectDoll::Doll6)) {
        reason = "the map's doll " + std::to_string(doll) + " is not one of ours";
        return std::nullopt;
    }
    if (out.map.isDelete) {
        reason = "the map is marked deleted";
        return std::nullopt;
    }
    if (utf8::sanitize(out.map.name) != out.map.name) {
        reason = "the map's name is not valid UTF-8";
        return std::nullopt;
    }
    if (utf8::length(out.map.name) > kMaxNameLength) {
        reason = "the map's name is longer than " + std::to_string(kMaxNameLength) + " characters";
        return std::nullopt;
    }

    const Json* objects = root.contains("objects") ? &root["objects"] : nullptr;
    if (!objects || !objects->is_array()) {
        reason = "no \"objects\" list";
        return std::nullopt;
    }
    const auto kinds = static_cast<std::int32_t>(editorKinds().size());
    for (std::size_t i = 0; i < objects->size(); ++i) {
        ObjectMapInfo obj;
        try {
            obj = (*objects)[i].get<ObjectMapInfo>();
        } catch (const std::exception& e) {
            reason = "object " + std::to_string(i + 1) + " does not read: " + e.what();
            return std::nullopt;
        }
        const auto manip = static_cast<std::int32_t>(obj.objectmap);
        if (obj.idClassified < 0 || obj.idClassified >= kinds || !obj.isExist ||
            manip < static_cast<std::int32_t>(ObjectMap::NONE_SCALE_ROTATE) ||
            manip > static_cast<std::int32_t>(ObjectMap::BOTH_SCALE_ROTATE)) {
            reason = "object " + std::to_string(i + 1) + " is not a placed object of ours (kind " +
                     std::to_string(obj.idClassified) + ", manipulation " + std::to_string(manip) +
                     (obj.isExist ? ")" : ", deleted)");
            return std::nullopt;
        }
        obj.idObject = static_cast<std::int32_t>(i + 1);
        out.objects.push_back(obj);
    }

    const Json* thumbnail = root.contains("thumbnail") ? &root["thumbnail"] : nullptr;
    if (!thumbnail || !(thumbnail->is_null() || thumbnail->is_string())) {
        reason = "no \"thumbnail\" (a base64 PNG, or null)";
        return std::nullopt;
    }
    if (thumbnail->is_string()) {
        out.thumbnail = fromBase64(thumbnail->get_ref<const std::string&>());
        if (!out.thumbnail) {
            reason = "the thumbnail is not base64";
            return std::nullopt;
        }
        reason = thumbnailProblem(*out.thumbnail);
        if (!reason.empty())
            return std::nullopt;
    }
    return out;
}

// The first id from "Level Editor Current" up that no map record and no leftover file of a map
// holds: an import never lands on another map's files, even when the preference was reset.
std::optional<std::int32_t> freshId(const DataFolder& folder, const Prefs& prefs) {
    const std::vector<LevelEditor> maps = GameDataEditorMode::GetLevelEditor(folder);
    auto taken = [&](std::int32_t id) {
        for (const LevelEditor& m : maps) {
            if (m.id == id)
                return true;
        }
        return folder.exists(GameDataEditorMode::MapFile(id)) ||
               folder.exists(GameDataEditorMode::ScreenshotFile(id));
    };
    std::int32_t id = std::max(GameDataEditorMode::levelCurrent(prefs), 1);
    // The last id is never handed out: the next one could not be stored.
    constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max();
    while (id < kLast && taken(id))
        ++id;
    if (id == kLast)
        return std::nullopt;
    return id;
}

}  // namespace

bool GameDataEditorMode::ExportMap(const DataFolder& folder, std::int32_t level, const fs::path& path,
                                   std::string* why) {
    const std::string where = "map export of map " + std::to_string(level) + " to " + path.string() + ": ";
    const std::vector<LevelEditor> maps = GetLevelEditor(folder);
    const LevelEditor* map = nullptr;
    for (const LevelEditor& m : maps) {
        if (m.id == level && !m.isDelete) {
            map = &m;
            break;
        }
    }
    if (!map) {
        report(why, where + "there is no such map");
        return false;
    }
    const fs::path target = fs::absolute(path).lexically_normal();
    if (!target.has_filename() || target.filename() == "." || target.filename() == "..") {
        report(why, where + "that names no file");
        return false;
    }
    // An export never replaces a saved file of the game's (the map list, say); inside the data
    // folder only its exports folder takes them.
    std::error_code ec, ecSaves, ecExports;
    const fs::path real = fs::weakly_canonical(target, ec),
                   saves = fs::weakly_canonical(folder.dataPath(), ecSaves),
                   exports = fs::weakly_canonical(folder.dataPath() / kExportFolder, ecExports);
    const auto within = [&real](const fs::path& dir) {
        return std::mismatch(dir.begin(), dir.end(), real.begin(), real.end()).first == dir.end();
    };
    if (!ec && !ecSaves && within(saves) && (ecExports || !within(exports) || real == exports)) {
        report(why, where + "that lies in the game's data folder");
        return false;
    }

    Json objects = Json::array();
    for (const ObjectMapInfo& obj : GetLevelEditorMap(folder, level)) {
        if (obj.isExist)
            objects.push_back(obj);
    }
    Json root = Json::object();
    root["format"] = kFormat;
    root["version"] = kVersion;
    root["map"] = *map;
    root["objects"] = std::move(objects);
    // A thumbnail that would not import (a file cut short, say) is left out rather than passed on.
    auto picture = folder.readBytes(ScreenshotFile(level));
    if (picture) {
        const std::string problem = thumbnailProblem(*picture);
        if (!problem.empty()) {
            log::warn(where, problem, "; exported without it");
            picture.reset();
        }
    }
    root["thumbnail"] = picture ? Json(toBase64(*picture)) : Json(nullptr);

    // The file's own folder does the atomic replacement: temp beside it, fsync, rename.
    if (!DataFolder(target.parent_path())
             .writeText(target.filename().string(), writeJson(root, "map export"))) {
        report(why, where + "the file could not be written");
        return false;
    }
    return true;
}

std::optional<std::int32_t> GameDataEditorMode::ImportMap(const DataFolder& folder, Prefs& prefs,
                                                          const fs::path& path, std::string* why) {
    const std::string where = "map import of " + path.string() + ": ";
    const FileText read = readWholeFile(path, kMaxExportBytes);
    if (!read.text) {
        report(why, where + (read.missing ? "no such file" : read.problem));
        return std::nullopt;
    }
    std::string reason;
    std::optional<ImportedMap> imported = readExport(*read.text, reason);
    if (!imported) {
        report(why, where + reason);
        return std::nullopt;
    }
    const std::optional<std::int32_t> id = freshId(folder, prefs);
    if (!id) {
        report(why, where + "no map id is left");
        return std::nullopt;
    }
    // The id is taken first and the record written last: a map appears in the list only once its
    // objects and thumbnail are in place, and an import cut short leaves at most an unused id.
    setLevelCurrent(prefs, *id + 1);
    imported->map.id = *id;
    imported->map.bestScore = 0;
    const bool written =
        WriteLevelMapEditor(folder, imported->objects, *id) &&
        (!imported->thumbnail || folder.writeBytes(ScreenshotFile(*id), *imported->thumbnail)) &&
        WriteLevelEditor(folder, imported->map);
    if (!written) {
        DeleteLevelEditorData(folder, *id);
        report(why, where + "the map could not be saved");
        return std::nullopt;
    }
    return *id;
}

}  // namespace ts::game

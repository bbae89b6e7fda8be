#pragma once
// GameDataEditorMode: the custom maps' records on disk and the hand-over between the map editor
// and the run. Four kinds of file live in the data folder:
//
//   "/LevelEditor.json"              every map record (LevelEditor), tombstones included
//   "/LevelEditorMap" + id + ".json" the placed objects of map id (ObjectMapInfo), tombstones included
//   "/LevelItemPlusEditor.json"      the bonus-item unlocks recorded per map (ItemPlus)
//   "/ScreenShotLevel" + id + ".png" the thumbnail of map id, 250 × 250
//
// Other programs may read these files, so their keys, key order and layout ({"Items":[…]}, through
// JsonHelper) never change. There is no cache: every read goes to the file, every write reads the
// whole list, changes one record (or, for a save, a batch of them) and writes the whole list back.
// A file that exists but does not read is moved aside and reads as empty (JsonHelper::ReadFile),
// so the next upsert starts a fresh file instead of overwriting it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/store/data_folder.h"
#include "engine/store/json.h"

namespace ts {
class Prefs;
}

namespace ts::game {

// Which doll starts a custom map; stored as its integer value.
enum class ObjectDoll : std::int32_t { Doll0 = 0, Doll1, Doll2, Doll3, Doll4, Doll5, Doll6 };

// What the editor lets the player do to a placed object, and so which saved fields it restores.
enum class ObjectMap : std::int32_t {
    NONE_SCALE_ROTATE = 0,
    ONLY_SCALE = 1,
    ONLY_ROTATE = 2,
    BOTH_SCALE_ROTATE = 3,
};

// One custom map of the list. Saved with every member, in this order.
struct LevelEditor {
    std::int32_t id = 0;         // unique, never reused
    bool isDelete = false;       // a tombstone: the map was deleted, its id stays taken
    std::string name;            // as shown to the player
    std::int64_t bestScore = 0;  // best total of a run on this map
    ObjectDoll doll = ObjectDoll::Doll0;
    bool canPlay = false;       // false when something overlapped at the last save
    Vec3 posDoll{0, 0, 0};      // the doll's start, world units
    Vec3 posCamera{0, 0, -10};  // the editor camera to restore on reopening
};

// One placed object of one map. Saved with every member, in this order. A fresh record is all
// zero; a deleted object's record is a fresh one with its idObject (a tombstone).
struct ObjectMapInfo {
    std::int32_t idObject = 0;      // 1, 2, 3 … within the map (0 is the doll, never stored here)
    std::int32_t idClassified = 0;  // the kind: editor template index, play template "Item/Item" + n
    bool isExist = false;           // false: a tombstone
    ObjectMap objectmap = ObjectMap::NONE_SCALE_ROTATE;
    Vec3 posObject;                  // root, world units
    Vec3 rotObject;                  // root local Euler angles, degrees
    Vec3 scaleObject;                // scalable body's local scale; (1, 1, 1) when it has none
    Vec3 posParent;                  // scale pivot holder, local
    std::array<Vec3, 6> posChild{};  // posChild1 … posChild6: auxiliary points, local
    std::int32_t sawRotate = 0;      // a saw's spin direction, +1 or −1
    std::int32_t quatRotate = 0;     // a looping rotation: 1 turns 0° → 360°, else 360° → 0°

    // Copies every field of `obj` (the upsert's in-place overwrite).
    void SetData(const ObjectMapInfo& obj) { *this = obj; }
};

// The bonus items recorded for one map. Saved in this order.
struct ItemPlus {
    std::int32_t idLevel = 0;
    bool itemBonus1 = false;
    bool itemBonus2 = false;
    bool itemBonus3 = false;
};

// The JSON hooks write every member in the file's order; the readers throw (and so make the
// whole file read as not a list) when a member is missing or of the wrong kind.
void to_json(Json& json, const LevelEditor& level);
void from_json(const Json& json, LevelEditor& level);
void to_json(Json& json, const ObjectMapInfo& obj);
void from_json(const Json& json, ObjectMapInfo& obj);
void to_json(Json& json, const ItemPlus& item);
void from_json(const Json& json, ItemPlus& item);

class GameDataEditorMode {
public:
    static constexpr const char* kLevelEditorFile = "/LevelEditor.json";
    static constexpr const char* kItemPlusFile = "/LevelItemPlusEditor.json";
    static constexpr const char* kLevelEditorCurrentKey = "Level Editor Current";
    static constexpr const char* kExampleMapKey = "Example Map";
    static constexpr const char* kInEditorModeKey = "InEditorMode";
    // The one folder inside the data folder that map exports may be written to.
    static constexpr const char* kExportFolder = "exports";

    // The map being edited or played; survives scene loads.
    static inline std::int32_t id_level_current = 0;
    // Set when an editor-map run leaves for the level list: the editor reopens that map.
    static inline bool isBackToLevelCurrent = false;

    // Pose-name prefixes a custom-map run draws from: for a map of doll 0, and for the others.
    static const std::vector<std::string> prefixDefault;
    static const std::vector<std::string> prefixPoseNotDefault;

    // "/LevelEditorMap12.json", "/ScreenShotLevel12.png": the map id's digits, no leading zeros.
    static std::string MapFile(std::int32_t level);
    static std::string ScreenshotFile(std::int32_t level);
    // "Item2_Map7": the unlock key of bonus item n on a map (n written as given).
    static std::string ItemUnlockKey(int n, std::int32_t level);

    // Every record, tombstones included, in file order; empty when there is no file.
    static std::vector<LevelEditor> GetLevelEditor(const DataFolder& folder);
    static std::vector<ObjectMapInfo> GetLevelEditorMap(const DataFolder& folder, std::int32_t level);
    static std::vector<ItemPlus> GetLevelItemPlusEditor(const DataFolder& folder);

    // Upserts: the first record with the same key is overwritten in place, or the record is
    // appended; then the whole file is replaced. False (logged by the folder) when it could not be
    // written.
    static bool WriteLevelEditor(const DataFolder& folder, const LevelEditor& level);
    static bool WriteLevelMapEditor(const DataFolder& folder, const ObjectMapInfo& obj, std::int32_t level);
    static bool WriteLevelItemPlusEditor(const DataFolder& folder, const ItemPlus& item);
    // The upserts of `objs`, in order, read once and written once: the file ends byte for byte as
    // one WriteLevelMapEditor per record would leave it (the editor's save).
    static bool WriteLevelMapEditor(const DataFolder& folder, const std::vector<ObjectMapInfo>& objs,
                                    std::int32_t level);

    // Removes the object file and the thumbnail of a map, each only if it exists.
    static void DeleteLevelEditorData(const DataFolder& folder, std::int32_t level);

    // "Level Editor Current" (default 1): the id the next new map gets.
    static std::int32_t levelCurrent(const Prefs& prefs);
    static void setLevelCurrent(Prefs& prefs, std::int32_t value);
    // "Example Map" (default 0): 1 once the example maps have been written.
    static std::int32_t isLoadMapExample(const Prefs& prefs);
    static void setLoadMapExample(Prefs& prefs, std::int32_t value);

    // A whole map in one file (its record, its live objects, its thumbnail), to pass on:
    //   {"format":"tumblestick-map","version":1,"map":{…},"objects":[{…},…],"thumbnail":"<base64 PNG>"}
    // with "thumbnail" null for a map without one. Records are laid out as in the map files.
    // ExportMap writes the map `level` to `path` (outside the data folder, chosen by the player),
    // replacing it atomically; false with one log line when the map has no live record or the
    // file cannot be written.
    // With `why`, the reason for a refusal goes there instead of the log (the command line prints it).
    static bool ExportMap(const DataFolder& folder, std::int32_t level, const std::filesystem::path& path,
                          std::string* why = nullptr);
    // Reads such a file, checks all of it, and adds it as a new map with a fresh id (and a fresh
    // object numbering, 1 … n). The new id, or nullopt with one log line when the file is not a
    // map export we read; then nothing is written.
    static std::optional<std::int32_t> ImportMap(const DataFolder& folder, Prefs& prefs,
                                                 const std::filesystem::path& path,
                                                 std::string* why = nullptr);
};

}  // namespace ts::game

#pragma once
// GameDataEditorMode: the custom maps' records on disk and the hand-over between the map
// editor and the run. It keeps the map list ("/LevelEditor.json"): the run reads it for a
// custom map's best score and writes a raised best score back.
//
// There is no cache: every read goes to the file, every write reads the whole list, changes
// one record and writes the whole list back (through JsonHelper, so {"Items":[…]}).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/store/data_folder.h"
#include "engine/store/json.h"

namespace ts::game {

// Which doll starts a custom map; stored as its integer value.
enum class ObjectDoll : std::int32_t { Doll0 = 0, Doll1, Doll2, Doll3, Doll4, Doll5, Doll6 };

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

void to_json(Json& json, const LevelEditor& level);
// Throws when a member is missing or of the wrong kind.
void from_json(const Json& json, LevelEditor& level);

class GameDataEditorMode {
public:
    static constexpr const char* kLevelEditorFile = "/LevelEditor.json";

    // The map being edited or played; survives scene loads.
    static inline std::int32_t id_level_current = 0;
    // Set when an editor-map run leaves for the level list: the editor reopens that map.
    static inline bool isBackToLevelCurrent = false;

    // Every map record, tombstones included, in creation order; empty when there is no file.
    static std::vector<LevelEditor> GetLevelEditor(const DataFolder& folder);
    // Overwrites the first record of the same id in place, or appends; then rewrites the file.
    // False (logged by the folder) when the file could not be written.
    static bool WriteLevelEditor(const DataFolder& folder, const LevelEditor& level);
};

}  // namespace ts::game

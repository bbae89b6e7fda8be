#include "engine/core/log.h"
#include "game/editor/game_data_editor_mode.h"

namespace ts::game {

bool GameDataEditorMode::ExportMap(const DataFolder&, std::int32_t level, const std::filesystem::path&) {
    log::warn("map export: not available yet (map ", level, ")");
    return false;
}

std::optional<std::int32_t> GameDataEditorMode::ImportMap(const DataFolder&, Prefs&,
                                                          const std::filesystem::path& path) {
    log::warn("map import: not available yet (", path.string(), ")");
    return std::nullopt;
}

}  // namespace ts::game

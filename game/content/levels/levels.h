#pragma once
// The catalogue's levels: one JSON file each in content/levels/ (docs/LEVELS.md), read at
// start-up and registered as the templates "level0", "level1" …. A file that is broken
// gives one log line naming it and the field, and its level is left out; the game starts
// with the others.
#include <filesystem>
#include <vector>

#include "game/content/levels/level_data.h"
#include "game/run/game_flow_data.h"

namespace ts::game {

// Every *.json of `folder`, by file name, read and checked. Besides a file's own faults, a
// prop naming no registered template and an id already taken by an earlier file leave the
// level out. A missing folder gives one log line and no levels.
std::vector<LevelData> loadLevels(const std::filesystem::path& folder);

// Loads content/levels/ once and registers "level" + id for each level found.
void registerLevels();

// The registered levels as catalogue entries (template "level" + id, id, price, name), by id.
const CataloguePool& levelCatalogue();

// The unlock mission of the registered level `id`, or nullptr when no level has that id.
const UnlockMission* levelMission(int id);

}  // namespace ts::game

#pragma once
// The achievement list as data: content/progression/achievements.json, read and checked. The
// file is one object {"achievements": [...]}; each entry names its id, a name (never shown),
// the store key of its saved progress, and its tier targets and coin rewards. Targets and
// rewards hold one entry more than there are tiers: after the last reward the list still shows
// the tier after it, so that entry is only ever shown. Targets climb strictly: they are
// compared with one running total that is never reset.
//
// A file that does not parse or is not shaped so gives one log line naming the file and no
// achievements; an entry with a field missing, of the wrong kind, out of range or unknown gives
// one log line naming the file and the field, and is left out.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/run/game_flow_data.h"

namespace ts::game {

// The achievement ids the game reports to, each with its description key; any other id is refused.
const std::vector<std::pair<int, const char*>>& achievementDescriptionKeys();

std::vector<GameAchievement> parseAchievements(std::string_view text, const std::string& file);
std::vector<GameAchievement> loadAchievements(const std::filesystem::path& file);
// The game's own list, from the content folder.
std::vector<GameAchievement> achievementCatalogue();

}  // namespace ts::game

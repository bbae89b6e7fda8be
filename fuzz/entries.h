#pragma once
// What each fuzz target feeds the game: one function per target, taking the raw bytes of one
// input. The fuzz targets (fuzz/fuzz_*.cpp) call them, and so does the regression test, which
// replays every kept input through the same code.
//
// Each returns "" when the game handled the input as it should, or what went wrong (a saved
// value lost, a reading that changed on rewrite). A crash, a hang or a sanitizer report is a
// fault of its own and needs no return value to show.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ts::fuzz {

using Entry = std::string (*)(const std::uint8_t* data, std::size_t size);

// A level file, through the level loader.
std::string feedLevel(const std::uint8_t* data, std::size_t size);
// The other JSON files: the first byte picks the reader (the quick-equip loadouts of
// "PlayerPack.json", a language pack, the deployment settings, the map editor's list of maps
// "LevelEditor.json", a map's placed objects "LevelEditorMap" + id + ".json", the bonus items
// "LevelItemPlusEditor.json", the editor's example maps, the login calendar's schedules), the rest is the
// file.
std::string feedJsonFile(const std::uint8_t* data, std::size_t size);
// A stored text of the player's data: the first byte picks the key ("ShopItemOwned",
// "BestScore", "DailyReward", an achievement's progress), the rest is the stored text, which
// is then read and written back the ways the game does.
std::string feedStoredText(const std::uint8_t* data, std::size_t size);
// A scripted-session file.
std::string feedScript(const std::uint8_t* data, std::size_t size);
// The command line: the arguments are the pieces of the input between zero bytes.
std::string feedCommandLine(const std::uint8_t* data, std::size_t size);
// A map export file, imported into a data folder of the target's own: a refused file leaves the
// folder empty and the next id as it was; an accepted one exports and imports again unchanged.
std::string feedMapExport(const std::uint8_t* data, std::size_t size);
// The daily missions: the first byte picks the table of content/progression/daily_missions.json
// (even) or a stored draw, "DailyMissionID" or "DailyMissionRewardID" (odd), which must read as five
// entries in range and read the same once written back.
std::string feedDailyMissions(const std::uint8_t* data, std::size_t size);

// The coin bank's table (content/progression/bank.json), through its loader: a table it accepts
// keeps every figure inside the loader's ranges.
std::string feedBankTable(const std::uint8_t* data, std::size_t size);

// The achievement list (content/progression/achievements.json): every entry the loader keeps
// climbs its tiers paying each reward once and ends complete.
std::string feedAchievements(const std::uint8_t* data, std::size_t size);

// The lucky wheel's prize table: an accepted table keeps the wheel's rules (the first threshold
// 0, thresholds rising below maxSeed, coins or one of the four item kinds).
std::string feedSpinPrizes(const std::uint8_t* data, std::size_t size);

// A remote configuration answer (`parseRemoteConfig`): an accepted one keeps the advert interval in
// range, and the text kept of it for the next launch reads back to the same values.
std::string feedRemoteConfig(const std::uint8_t* data, std::size_t size);
// A saved or downloaded picture (PNG): decoded, its size checked, saved again and read back.
std::string feedPicture(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view name;  // the folder of its corpus and its regression cases
    Entry entry;
};
// Every target, by name.
const std::vector<Target>& targets();

}  // namespace ts::fuzz

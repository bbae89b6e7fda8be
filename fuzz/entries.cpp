#include "fuzz/entries.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/world.h"
#include "engine/platform/command_line.h"
#include "engine/platform/script.h"
#include "engine/store/storage.h"
#include "game/content/levels/level_data.h"
#include "game/data/json_helper.h"
#include "game/data/player_pack_data.h"
#include "game/data/player_persistent_data.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/run/game_flow_data.h"
#include "game/services/applovin_bridge.h"

namespace ts::fuzz {
namespace {

std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// One world with the player's data in memory, kept across inputs: building one per input
// would spend the time on set-up instead of on the texts.
game::PlayerPersistentData& playerData() {
    static World world;
    static game::PlayerPersistentData* data =
        world.createObject("PlayerPersistentData")->addComponent<game::PlayerPersistentData>();
    return *data;
}

Prefs& prefsOf(game::PlayerPersistentData& data) {
    return data.world().system<Storage>().prefs();
}

std::string ownedItems(const uint8_t* data, std::size_t size) {
    game::PlayerPersistentData& player = playerData();
    prefsOf(player).setString("ShopItemOwned", asText(data, size));
    const std::vector<std::string> before = player.listShopItemOwned();
    player.getCountShopItemOfType("DOLL");
    player.unlockItem("DOLL3");
    const std::vector<std::string> after = player.listShopItemOwned();
    if (!player.hasShopItem("DOLL3", 3))
        return "an unlocked item is not owned";
    for (const std::string& item : before) {
        if (std::find(after.begin(), after.end(), item) == after.end())
            return "unlocking lost the owned item \"" + item + "\"";
    }
    return "";
}

std::string bestScores(const uint8_t* data, std::size_t size) {
    game::PlayerPersistentData& player = playerData();
    prefsOf(player).setString("BestScore", asText(data, size));
    constexpr int32_t kLevels = 10, kRaised = 7;
    int64_t before[kLevels];
    for (int32_t level = 0; level < kLevels; ++level)
        before[level] = player.getBestScore(level);
    if (before[kRaised] < std::numeric_limits<int64_t>::max()) {
        if (!player.setBestScore(kRaised, before[kRaised] + 1))
            return "a better score was refused";
        if (player.getBestScore(kRaised) != before[kRaised] + 1)
            return "a new best score did not read back";
    }
    for (int32_t level = 0; level < kLevels; ++level) {
        if (level != kRaised && player.getBestScore(level) != before[level])
            return "storing one level's best changed level " + std::to_string(level) + "'s";
    }
    return "";
}

std::string dailyReward(const uint8_t* data, std::size_t size) {
    game::PlayerPersistentData& player = playerData();
    prefsOf(player).setString("DailyReward", asText(data, size));
    const std::string read = player.DailyReward();
    player.setDailyReward(read);
    if (player.DailyReward() != read)
        return "the daily reward read differently once written back";
    return "";
}

std::string achievementProgress(const uint8_t* data, std::size_t size) {
    game::PlayerPersistentData& player = playerData();
    Prefs& prefs = prefsOf(player);
    game::GameAchievement achievement;
    achievement.achiePref = "Achie_Fuzz";
    achievement.achieAmount = {10, 100};
    achievement.achieReward = {5, 50};
    achievement.maxRewardCount = 1;
    prefs.setString(achievement.achiePref, asText(data, size));
    const int64_t total = achievement.currentPlayingAmount(prefs);
    achievement.CurrentState(prefs);
    achievement.RewardCount(prefs);
    const bool complete = achievement.CurrentState(prefs) == 2;
    achievement.UpdateAchievement(prefs, 1);
    if (complete)
        return "";
    const int64_t after = achievement.currentPlayingAmount(prefs);
    if (after < total)
        return "adding to an achievement took its progress down";
    if (total < std::numeric_limits<int64_t>::max() && after != total + 1)
        return "adding to an achievement did not count";
    return "";
}

// A list file that reads must save and read again to the same text: what the player saved once
// is not changed by saving it again.
template <class T>
std::string roundTrips(std::string_view text, std::string_view what) {
    const auto items = game::JsonHelper::FromJson<T>(text, what);
    if (!items)
        return "";
    const std::string saved = game::JsonHelper::ToJson(*items);
    const auto again = game::JsonHelper::FromJson<T>(saved, what);
    if (!again || game::JsonHelper::ToJson(*again) != saved)
        return std::string(what) + ": a list changed on being saved and read again";
    return "";
}

}  // namespace

std::string feedLevel(const std::uint8_t* data, std::size_t size) {
    game::parseLevel(asText(data, size), "fuzz level");
    return "";
}

std::string feedJsonFile(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return "";
    const std::string_view text = asText(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            return roundTrips<game::PlayerPackData>(text, "PlayerPack.json");
        case 1: {
            const Json pack = game::parseLanguagePack(text, "fuzz pack");
            if (!pack.is_object())
                return "a language pack read as something other than an object";
            game::langText(pack, "menu_play");
            break;
        }
        case 2:
            game::deployedAdModeOf(text);
            break;
        default:
            return roundTrips<game::LevelEditor>(text, "LevelEditor.json");
    }
    return "";
}

std::string feedStoredText(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return "";
    switch (data[0] % 4) {
        case 0:
            return ownedItems(data + 1, size - 1);
        case 1:
            return bestScores(data + 1, size - 1);
        case 2:
            return dailyReward(data + 1, size - 1);
        default:
            return achievementProgress(data + 1, size - 1);
    }
}

std::string feedScript(const std::uint8_t* data, std::size_t size) {
    std::string error;
    Script::parse(std::string(asText(data, size)), "fuzz.script", error);
    return "";
}

std::string feedCommandLine(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    const std::string_view text = asText(data, size);
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find('\0', begin);
        if (end == std::string_view::npos)
            end = text.size();
        args.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    std::string error;
    if (!parseCommandLine(args, error) && error.empty())
        return "a refused command line gave no reason";
    return "";
}

const std::vector<Target>& targets() {
    static const std::vector<Target> all = {
        {"level", &feedLevel},   {"json_file", &feedJsonFile},       {"stored_text", &feedStoredText},
        {"script", &feedScript}, {"command_line", &feedCommandLine},
    };
    return all;
}

}  // namespace ts::fuzz

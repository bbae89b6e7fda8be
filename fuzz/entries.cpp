/*
 * Feeds arbitrary bytes to the game's readers and checks what they promise about the result. Each
 * feed function returns an empty string when the input was handled properly, whether read or
 * refused, and otherwise a sentence naming the broken promise. Several of them use the first byte
 * to choose a reader and the rest as its text. Checks on saved player data share one long-lived
 * world, and map imports share one scratch folder, so each check sets up the state it depends on
 * before it reads. targets lists the functions under the names by which they are chosen.
 */
#include "fuzz/entries.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/core/world.h"
#include "engine/platform/command_line.h"
#include "engine/platform/script.h"
#include "engine/store/png.h"
#include "engine/store/storage.h"
#include "game/content/levels/level_data.h"
#include "game/content/progression/achievement_data.h"
#include "game/data/json_helper.h"
#include "game/data/player_pack_data.h"
#include "game/data/player_persistent_data.h"
#include "game/editor/example_maps.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/menu/daily_missions_table.h"
#include "game/rewards/bank_table.h"
#include "game/rewards/daily_reward.h"
#include "game/rewards/spin_prizes.h"
#include "game/run/game_data.h"
#include "game/run/game_flow_data.h"
#include "game/services/deploy_settings.h"
#include "game/services/remote_config.h"

namespace ts::fuzz {
namespace {

// The view borrows the input bytes without copying them, so it must not outlive the buffer. It may
// hold zero bytes and need not end in one.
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

// These are the preferences the player's data reads from, so a check can plant raw text under a
// key and then go through the ordinary getters.
Prefs& prefsOf(game::PlayerPersistentData& data) {
    return data.world().system<Storage>().prefs();
}

// Plants the input as the stored list of owned items, then unlocks one more. Whatever the list was
// read as beforehand must still be there afterwards, and the new item must count as owned even if
// the planted text was nonsense.
std::string ownedItems(const uint8_t* data, std::size_t size) {
    game::PlayerPersistentData& player = playerData();
    prefsOf(player).setString("ShopItemOwned", asText(data, size));
    const std::vector<std::string> before = player.listShopItemOwned();
    // The count is not checked; the call is here to run the counting code over the planted text.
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

// Plants the input as the stored scores, raises level 7 by one and checks that the new value reads
// back while the other nine levels keep theirs.
std::string bestScores(const uint8_t* data, std::size_t size) {
    game::PlayerPersistentData& player = playerData();
    prefsOf(player).setString("BestScore", asText(data, size));
    constexpr int32_t kLevels = 10, kRaised = 7;
    int64_t before[kLevels];
    for (int32_t level = 0; level < kLevels; ++level)
        before[level] = player.getBestScore(level);
    // At the largest 64-bit value there is no better score to store, and adding 1 would overflow a
    // signed integer, so the raising step is skipped.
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

// Compares two readings and not the planted text, because a reader may put damaged text in order.
// What matters is that a value once read stays the same after being written back.
std::string dailyReward(const uint8_t* data, std::size_t size) {
    game::PlayerPersistentData& player = playerData();
    prefsOf(player).setString("DailyReward", asText(data, size));
    const std::string read = player.DailyReward();
    player.setDailyReward(read);
    if (player.DailyReward() != read)
        return "the daily reward read differently once written back";
    return "";
}

// Runs a small made-up achievement over the planted progress text. Its lists have two entries for
// a maxRewardCount of 1, the same shape that feedAchievements demands of accepted ones.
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
    // Completion is read before the update, since the checks below apply to an achievement that
    // was still open. A complete one is updated too, but nothing is asked of the outcome.
    const bool complete = achievement.CurrentState(prefs) == 2;
    achievement.UpdateAchievement(prefs, 1);
    if (complete)
        return "";
    const int64_t after = achievement.currentPlayingAmount(prefs);
    if (after < total)
        return "adding to an achievement took its progress down";
    // Adding 1 to a total of 9 must give 10. A total already at the 64-bit limit has no room for
    // the addition, so there only a drop is reported.
    if (total < std::numeric_limits<int64_t>::max() && after != total + 1)
        return "adding to an achievement did not count";
    // Taking a reward moves a tier on and keeps the total; it pays only what a tier is worth.
    const int tiers = achievement.RewardCount(prefs);
    const int32_t paid = achievement.TakeReward(prefs);
    // A payment of 0 passes because the planted progress may have no reward due; otherwise the sum
    // must be one of the two in achieReward.
    if (paid != 0 && paid != 5 && paid != 50)
        return "taking an achievement's reward paid what no tier is worth";
    // The total must be exactly what it was, while the tier count may stay or rise but not fall.
    if (achievement.currentPlayingAmount(prefs) != after || achievement.RewardCount(prefs) < tiers)
        return "taking an achievement's reward lost progress";
    return "";
}

// A list file that reads must save and read again to the same text: what the player saved once
// is not changed by saving it again.
template <class T>
std::string roundTrips(std::string_view text, std::string_view what) {
    const auto items = game::JsonHelper::FromJson<T>(text, what);
    // Text that does not parse is a proper refusal, so it passes.
    if (!items)
        return "";
    const std::string saved = game::JsonHelper::ToJson(*items);
    const auto again = game::JsonHelper::FromJson<T>(saved, what);
    // The first save is the yardstick, not the input, so spacing or unknown fields in the input do
    // not matter. Comparing the texts also spares the item types an equality operator.
    if (!again || game::JsonHelper::ToJson(*again) != saved)
        return std::string(what) + ": a list changed on being saved and read again";
    return "";
}

// A data folder of its own for the map imports, on a memory-backed folder where there is one (the
// saves' fsyncs cost nothing there), and an id counter kept in memory.
struct MapFolder {
    // root must stay declared before data: members are built in declaration order, and data takes
    // its path from the finished root. The data folder sits one level below root, so the map files
    // written beside it do not count as something an import left behind.
    std::filesystem::path root;
    DataFolder data;
    Prefs prefs{":memory:"};

    static std::filesystem::path base() {
        // With an error code the test answers false on a system without this folder, where the
        // plain form could throw.
        std::error_code ec;
        return std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                             : std::filesystem::temp_directory_path();
    }
    explicit MapFolder(std::filesystem::path r) : root(std::move(r)), data(root / "data") {}
    ~MapFolder() {
        // A failed removal is ignored here, as a destructor must not throw a filesystem error.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

// The process id in the name keeps fuzzers running side by side out of each other's folder. The
// folder is made once per process and removed when the static object is destroyed at a normal
// exit.
MapFolder& mapFolder() {
    static MapFolder folder(MapFolder::base() / ("tumblestick-fuzz-map-" + std::to_string(::getpid())));
    return folder;
}

bool writeRaw(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

std::optional<Json> readExport(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parseJson(text, "fuzz export");
}

}  // namespace

// The parsed level is dropped: any text is acceptable input, and the check is simply that the
// parser comes back from it.
std::string feedLevel(const std::uint8_t* data, std::size_t size) {
    game::parseLevel(asText(data, size), "fuzz level");
    return "";
}

// The first byte picks the reader by its remainder and the rest is the file's text. A first byte
// of 25 gives 25 % 11 = 3, the LevelEditor list. Adding a reader changes the divisor, and with it
// what existing inputs select.
std::string feedJsonFile(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return "";
    const std::string_view text = asText(data + 1, size - 1);
    switch (data[0] % 11) {
        case 0:
            return roundTrips<game::PlayerPackData>(text, "PlayerPack.json");
        case 1: {
            const Json pack = game::parseLanguagePack(text, "fuzz pack");
            // The pack must be an object even for unreadable text, because the lookup that follows
            // goes straight into it.
            if (!pack.is_object())
                return "a language pack read as something other than an object";
            game::langText(pack, "menu_play");
            break;
        }
        case 2:
            game::parseDeploySettings(text, "fuzz deploy.json");
            break;
        case 3:
            return roundTrips<game::LevelEditor>(text, "LevelEditor.json");
        case 4:
            return roundTrips<game::ObjectMapInfo>(text, "LevelEditorMap1.json");
        case 5:
            return roundTrips<game::ItemPlus>(text, "LevelItemPlusEditor.json");
        case 6:
            game::parseExampleMaps(text, "fuzz example maps");
            break;
        case 7:
            // The login calendar's schedules: refused, or three full weeks.
            if (const auto weeks = game::parseLoginSchedules(text, "login_schedules.json")) {
                for (const game::DailyRewardList& week : *weeks) {
                    if (weeks->size() != game::kLoginSchedules ||
                        week.drRewards.size() != game::kCalendarDays)
                        return "accepted login schedules that are not three weeks of seven days";
                }
            }
            break;
        case 8:
            return roundTrips<game::BestScoreByLevel>(text, "BestScore.json");
        case 9:
            return roundTrips<game::UserInfoFA>(text, "HighestScore.json");
        case 10:
            // The main board and every map board hold the same rows.
            return roundTrips<game::UserInfoLevel>(text, "BestScoreMainBoard.json");
    }
    return "";
}

// Uses the same layout as feedJsonFile: the first byte modulo 4 picks the stored value to plant,
// and the remaining bytes are its text, which may be empty.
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

// A refused table passes. An accepted one must have all four figures at 1 or more.
std::string feedBankTable(const std::uint8_t* data, std::size_t size) {
    const std::optional<game::BankTable> table = game::parseBankTable(asText(data, size), "bank.json");
    if (table &&
        (table->step < 1 || table->dailyInterest < 1 || table->weekInterest < 1 || table->weekDays < 1))
        return "the bank table accepted a figure below 1";
    return "";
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
    // Arguments are split at zero bytes. The test is <= so that an empty last argument is kept:
    // "a" followed by a zero byte gives "a" and "", and an empty input gives a single empty
    // argument. The loop ends once begin has stepped past the size.
    while (begin <= text.size()) {
        std::size_t end = text.find('\0', begin);
        if (end == std::string_view::npos)
            end = text.size();
        args.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    std::string error;
    // A refusal is fine as long as it comes with a message for whoever typed the command line.
    if (!parseCommandLine(args, error) && error.empty())
        return "a refused command line gave no reason";
    return "";
}

// Imports the input as a map file, exports it, imports that export and exports once more. A
// refused file must leave no trace; an accepted one must survive the round trip.
std::string feedMapExport(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    MapFolder& folder = mapFolder();
    std::error_code ec;
    // The data folder is emptied and the map counter set back to 1 for each input. Without this,
    // files or ids from an earlier input would make the checks on a refused import fail wrongly.
    fs::remove_all(folder.data.dataPath(), ec);
    fs::create_directories(folder.root, ec);
    game::GameDataEditorMode::setLevelCurrent(folder.prefs, 1);
    const fs::path in = folder.root / "in.tsmap";
    if (!writeRaw(in, data, size))
        return "";  // the scratch folder is full: nothing of the game's to check
    std::string why;
    const auto id = game::GameDataEditorMode::ImportMap(folder.data, folder.prefs, in, &why);
    if (!id) {
        if (why.empty())
            return "a refused map file gave no reason";
        // exists is asked first because is_empty throws on a path that is not there, and a refused
        // import may well not have created the folder.
        if (fs::exists(folder.data.dataPath()) && !fs::is_empty(folder.data.dataPath()))
            return "a refused map file left something written: " + why;
        // The counter must still read 1, so a refused file does not use up a number.
        if (game::GameDataEditorMode::levelCurrent(folder.prefs) != 1)
            return "a refused map file took a map id: " + why;
        return "";
    }
    // What came in goes out as it came (but for its id and best score), and goes in again.
    const fs::path out = folder.root / "out.tsmap", again = folder.root / "again.tsmap";
    if (!game::GameDataEditorMode::ExportMap(folder.data, *id, out, &why))
        return "an imported map did not export: " + why;
    // The second import goes into the same data folder, beside the first map, and so has an id of
    // its own.
    const auto second = game::GameDataEditorMode::ImportMap(folder.data, folder.prefs, out, &why);
    if (!second)
        return "an exported map did not import: " + why;
    if (!game::GameDataEditorMode::ExportMap(folder.data, *second, again, &why))
        return "a re-imported map did not export: " + why;
    const auto original = readExport(in), first = readExport(out), last = readExport(again);
    if (!original || !first || !last)
        return "an export is not JSON";
    // Against the input, only the number of objects and the thumbnail are compared. The full
    // comparison further down is between the two exports, both written by the game.
    if ((*first)["objects"].size() != (*original)["objects"].size())
        return "the import lost or gained objects";
    if ((*first)["thumbnail"] != (*original)["thumbnail"])
        return "the thumbnail changed on import";
    // Copies are needed because the parsed exports are const. The ids are removed from both since
    // the two imports were stored separately.
    Json a = *first, b = *last;
    a["map"].erase("id");
    b["map"].erase("id");
    if (a != b)
        return "a map changed on being exported and imported again";
    return "";
}

// An even first byte reads the rest as a mission table, an odd one as a stored draw.
std::string feedDailyMissions(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return "";
    const std::string_view text = asText(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        const std::vector<game::DailyMission> table = game::parseDailyMissions(text, "fuzz daily missions");
        // An empty table is how a refusal shows here, so it passes; anything else must be
        // complete.
        if (!table.empty() && table.size() != game::kDailySlots)
            return "a daily mission table was taken with other than five missions";
        for (const game::DailyMission& m : table) {
            if (m.rewardTypes.size() != game::kDailyTiers)
                return "a daily mission was taken with other than three tiers";
            for (const game::RewardType& t : m.rewardTypes) {
                if (t.require < 1 || t.reward < 1)
                    return "a daily mission tier was taken with a target or reward below 1";
            }
        }
        return "";
    }
    // Draws come in two ranges: a first byte of 5 (5 % 4 = 1) limits entries to below kDailySlots,
    // one of 7 (7 % 4 = 3) to below kDailyTiers.
    const int limit = data[0] % 4 == 1 ? game::kDailySlots : game::kDailyTiers;
    const auto fallback = [](int) { return 0; };
    // The plus sign turns the captureless lambda into a plain function pointer. Its 0 lies inside
    // both ranges, so a replaced entry cannot trip the range check below.
    const std::vector<int> draw = game::readDraw(text, game::kDailySlots, limit, +fallback, "fuzz draw");
    if (draw.size() != game::kDailySlots)
        return "a stored draw did not read as five entries";
    for (int v : draw) {
        if (v < 0 || v >= limit)
            return "a stored draw read an entry out of range";
    }
    // Joining the entries and reading them back must give the same draw, or a saved draw would
    // change by the next time it is loaded.
    if (game::readDraw(game::joinDraw(draw), game::kDailySlots, limit, +fallback, "fuzz draw") != draw)
        return "a stored draw read differently once written back";
    return "";
}

std::string feedAchievements(const std::uint8_t* data, std::size_t size) {
    const std::vector<game::GameAchievement> list =
        game::parseAchievements(asText(data, size), "fuzz achievements");
    game::PlayerPersistentData& player = playerData();
    Prefs& prefs = prefsOf(player);
    for (const game::GameAchievement& a : list) {
        // The lists hold one entry more than maxRewardCount, so the loops below can index them by
        // tier. This must be checked before anything is indexed.
        if (a.maxRewardCount < 1 || a.achieAmount.size() != static_cast<std::size_t>(a.maxRewardCount) + 1 ||
            a.achieReward.size() != a.achieAmount.size())
            return "an accepted achievement has no tier, or tier lists that do not match";
        for (std::size_t i = 1; i < a.achieAmount.size(); ++i) {
            // Equal neighbours are refused as well: 10, 10 fails, 10, 100 passes.
            if (a.achieAmount[i] <= a.achieAmount[i - 1])
                return "an accepted achievement has targets that do not climb";
        }
        // Climbing the whole ladder pays each tier once and ends complete.
        prefs.setString(a.achiePref, "0:0:0");
        std::int64_t paid = 0, expected = 0;
        for (int tier = 0; tier < a.maxRewardCount; ++tier) {
            // A tier's whole target is added in one go, enough to reach it. The loop stops before
            // the last list entry: with maxRewardCount 1 and rewards 5 and 50, the expected sum is
            // 5.
            a.UpdateAchievement(prefs, a.achieAmount[static_cast<std::size_t>(tier)]);
            paid += a.TakeReward(prefs);
            expected += a.achieReward[static_cast<std::size_t>(tier)];
        }
        // The extra TakeReward comes last, after the sum has been compared, and has to pay nothing
        // on a finished ladder.
        if (paid != expected || a.CurrentState(prefs) != 2 || a.TakeReward(prefs) != 0)
            return "climbing an achievement's tiers did not pay each once and end complete";
    }
    return "";
}

std::string feedSpinPrizes(const std::uint8_t* data, std::size_t size) {
    const std::optional<game::SpinPrizeTable> table =
        game::parseSpinPrizes(asText(data, size), "fuzz prizes");
    if (!table)
        return "";
    // Emptiness is tested first because front on an empty list is undefined.
    if (table->prizes.empty() || table->prizes.front().threshold != 0)
        return "an accepted prize table does not start at threshold 0";
    for (std::size_t i = 0; i < table->prizes.size(); ++i) {
        const game::SpinPrize& p = table->prizes[i];
        // Thresholds must rise strictly and stay below maxSeed. With maxSeed 100, thresholds 0,
        // 40, 99 pass, while 0, 40, 40 and 0, 40, 100 do not. The i > 0 test guards the look back
        // at the previous prize.
        if (p.threshold >= table->maxSeed || (i > 0 && p.threshold <= table->prizes[i - 1].threshold))
            return "an accepted prize table has a threshold out of order or never drawn";
        if (p.amount < -4)
            return "an accepted prize table pays an unknown item kind";
    }
    return "";
}

std::string feedRemoteConfig(const std::uint8_t* data, std::size_t size) {
    const std::optional<game::RemoteConfig> config =
        game::parseRemoteConfig(asText(data, size), "fuzz remote");
    if (!config)
        return "";
    // Both ends of the range are allowed: 0 and kMaxTimeShowAd themselves pass.
    if (config->timeShowAd < 0 || config->timeShowAd > game::kMaxTimeShowAd)
        return "an accepted remote configuration sets an advert interval out of range";
    // What is kept for the next launch must read back to the same configuration.
    const std::string kept = writeJson(config->values, "fuzz remote");
    const std::optional<game::RemoteConfig> again = game::parseRemoteConfig(kept, "fuzz remote kept");
    // Only `values` is written out, so each field compared here must be recoverable from it. A
    // field the parser altered without `values` reflecting it would show up as a difference.
    if (!again || again->rateType != config->rateType || again->timeShowAd != config->timeShowAd ||
        again->buyMap != config->buyMap || again->crossPromotionUrl != config->crossPromotionUrl ||
        again->imageUrl != config->imageUrl)
        return "a kept remote configuration does not read back the same";
    return "";
}

std::string feedPicture(const std::uint8_t* data, std::size_t size) {
    // What the slots of quick equip, the cross-promotion button and the editor's thumbnails read.
    const std::span<const std::uint8_t> bytes(data, size);
    // The size is read from the header separately from decoding, so the two answers can be held
    // against each other below.
    const auto declared = pngSize(bytes);
    const std::optional<Image> image = decodePng(bytes, nullptr);
    if (!image)
        return "";
    // The limits are tested before the product, which therefore stays within 16384 * 16384 * 4 =
    // 1,073,741,824 bytes. Four bytes per pixel are expected.
    if (image->width <= 0 || image->height <= 0 || image->width > 16384 || image->height > 16384 ||
        image->rgba.size() != static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4)
        return "a decoded picture's size and pixels disagree";
    // The header's size is only judged once the picture has decoded; a readable header on a
    // picture that is then refused is no contradiction.
    if (!declared || declared->first != image->width || declared->second != image->height)
        return "a picture decoded to another size than its header declares";
    // Saved again, it reads back pixel for pixel.
    const std::optional<Image> again = decodePng(encodePng(*image), nullptr);
    if (!again || again->rgba != image->rgba)
        return "a decoded picture does not survive being saved again";
    return "";
}

// The list is built on the first call and returned by reference, so it stays valid for the rest of
// the run. A new feed function has to be entered here to be reachable by name.
const std::vector<Target>& targets() {
    static const std::vector<Target> all = {
        {"level", &feedLevel},
        {"json_file", &feedJsonFile},
        {"stored_text", &feedStoredText},
        {"script", &feedScript},
        {"command_line", &feedCommandLine},
        {"map_export", &feedMapExport},
        {"daily_missions", &feedDailyMissions},
        {"bank_table", &feedBankTable},
        {"achievements", &feedAchievements},
        {"spin_prizes", &feedSpinPrizes},
        {"remote_config", &feedRemoteConfig},
        {"picture", &feedPicture},
    };
    return all;
}

}  // namespace ts::fuzz

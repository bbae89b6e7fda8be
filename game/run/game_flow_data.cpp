/*
 * Keeps achievement progress, language packs, item catalogues and the Online mission countdown
 * behind one registered object that other code reaches through instance(). Achievement progress
 * lives in Prefs as one short text per achievement and is parsed again at each read, so reports,
 * reward taking and the badge check in update() work from the same saved value. The language packs
 * are parsed when the object registers, and texts are then looked up by key in a copy of the
 * chosen one. awake() has to claim the instance before start() and update() run, because both
 * return at once in an object that is not the registered one.
 */
#include "game/run/game_flow_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/store/read_file.h"
#include "engine/store/storage.h"
#include "game/content/progression/achievement_data.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/menu_ui_controller.h"
#include "game/menu/zeb_notification.h"
#include "game/settings/settings.h"

namespace ts::game {
namespace {

// --- achievement progress: "total:state:rewardCount" ----------------------------------------

struct AchievementProgress {
    std::int64_t total = 0;
    int state = 0;
    int rewardCount = 0;
};

// Reads three numbers with one character between each pair, so "120:1:2" gives total 120, state 1
// and rewardCount 2. A key that was never saved takes the default text and therefore logs nothing.
AchievementProgress readProgress(const Prefs& prefs, const std::string& key) {
    AchievementProgress p;
    const std::string text = prefs.getString(key, "0:0:0");
    std::istringstream in(text);
    char colon1 = 0, colon2 = 0;
    // The separators are tested as well as the stream, because "5;1;0" would extract without any
    // stream error.
    if (!(in >> p.total >> colon1 >> p.state >> colon2 >> p.rewardCount) || colon1 != ':' || colon2 != ':') {
        log::warn("achievement \"", key, "\": saved progress \"", text, "\" does not read; counted as 0:0:0");
        return {};
    }
    return p;
}

// The layout has to stay the one readProgress parses; a change here alone would make saved
// progress count as zero.
void writeProgress(Prefs& prefs, const std::string& key, const AchievementProgress& p) {
    prefs.setString(
        key, std::to_string(p.total) + ":" + std::to_string(p.state) + ":" + std::to_string(p.rewardCount));
}

// --- finding content/ ------------------------------------------------------------------------

std::filesystem::path executableFolder() {
    // On Linux this link names the running binary. Where it cannot be read, the error code
    // replaces an exception and the empty path makes findContentFolder skip this start.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

// `start`/content, then the same above it, a few levels up.
std::filesystem::path contentAtOrAbove(std::filesystem::path start) {
    std::error_code ec;
    // Tries the start and up to three folders above it: from /a/b/c/d/e the candidates lie in e,
    // d, c and b.
    for (int up = 0; up < 4 && !start.empty(); ++up) {
        const std::filesystem::path candidate = start / "content";
        // Asking for the lang subfolder keeps an unrelated folder that happens to be called
        // content from being taken.
        if (std::filesystem::is_directory(candidate / "lang", ec))
            return candidate;
        // The parent of a root folder is that root again, so without this test the remaining
        // rounds would look at the same place.
        if (!start.has_parent_path() || start.parent_path() == start)
            break;
        start = start.parent_path();
    }
    return {};
}

std::filesystem::path findContentFolder() {
    std::error_code ec;
    // The source tree this file was compiled from: game/run/ → the repository root.
    const std::filesystem::path sourceRoot =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    // The order is the precedence, and the first hit ends the search. A failing current_path gives
    // an empty path, skipped like an unknown executable folder.
    for (const std::filesystem::path& start :
         {executableFolder(), std::filesystem::current_path(ec), sourceRoot}) {
        if (start.empty())
            continue;
        if (std::filesystem::path found = contentAtOrAbove(start); !found.empty())
            return found;
    }
    log::error(
        "content: no content/lang folder next to the game, above the working folder or in the source "
        "tree; texts will be blank");
    return {};
}

}  // namespace

const std::filesystem::path& contentFolder() {
    // The search runs on the first call and its result is kept for the whole process, even when
    // empty: a folder created later is not noticed.
    static const std::filesystem::path folder = findContentFolder();
    return folder;
}

// --- catalogues -------------------------------------------------------------------------------

const CatalogueEntry* getPrefab(const CataloguePool& pool, int id) {
    // The result points into the pool itself. Adding entries may invalidate it, and SortLevels may
    // leave it on a different level, so keep the id rather than the pointer across such changes.
    for (const CatalogueEntry& entry : pool) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

const CataloguePool* GameFlowData::pool(SHOP_TYPE type) const {
    switch (type) {
        case SHOP_TYPE::DOLL:
            return &dollPoolPrefab;
        case SHOP_TYPE::VEHICLE:
            return &vehiclePoolPrefab;
        case SHOP_TYPE::KIT:
            return &kitPoolPrefab;
        case SHOP_TYPE::PROP:
            return &propPoolPrefab;
        case SHOP_TYPE::LEVEL:
            return &levelList;
        default:
            return nullptr;
    }
}

// --- achievements ---------------------------------------------------------------------------

std::int64_t GameAchievement::currentPlayingAmount(const Prefs& prefs) const {
    return readProgress(prefs, achiePref).total;
}

int GameAchievement::CurrentState(const Prefs& prefs) const {
    return readProgress(prefs, achiePref).state;
}

int GameAchievement::RewardCount(const Prefs& prefs) const {
    return readProgress(prefs, achiePref).rewardCount;
}

// With targets {10, 50} and "8:0:0" saved, an amount of 3 makes the total 11, saves "11:1:0" and
// returns true.
bool GameAchievement::UpdateAchievement(Prefs& prefs, std::int64_t amount) const {
    AchievementProgress p = readProgress(prefs, achiePref);
    // A complete achievement keeps the total it ended with; later reports are neither added nor
    // written.
    if (p.state == 2)
        return false;
    // Held at the ends of its range: a total saved at the top must not wrap round to a loss.
    if (__builtin_add_overflow(p.total, amount, &p.total))
        p.total =
            amount > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    // rewardCount comes from saved text, so it is checked before it indexes the list. Outside the
    // list the total still grows, but no tier can be met.
    const bool hasTier = p.rewardCount >= 0 && static_cast<size_t>(p.rewardCount) < achieAmount.size();
    const bool met = hasTier && p.total >= achieAmount[static_cast<size_t>(p.rewardCount)];
    // The state is only raised here. A negative amount that pulls the total back under the target
    // leaves a waiting reward waiting, although the call then returns false.
    if (met)
        p.state = 1;
    writeProgress(prefs, achiePref, p);
    return met;
}

bool GameAchievement::CheckAchievement(const Prefs& prefs) const {
    return CurrentState(prefs) == 1;
}

// Judged by the number of tiers taken, whereas CountComplete goes by state 2; TakeReward writes
// both together after the last tier.
bool GameAchievement::IsMaxReward(const Prefs& prefs) const {
    return RewardCount(prefs) >= maxRewardCount;
}

namespace {
// Entry `index` of a tier list, held to its ends: a saved tier count out of reach reads the
// nearest tier rather than past the list.
std::int32_t tierEntry(const std::vector<std::int32_t>& list, int index) {
    // An empty list has to leave first: its upper bound below would be -1, and std::clamp is
    // undefined when that lies under the lower bound. With three entries, index 7 reads entry 2
    // and index -1 reads entry 0.
    if (list.empty())
        return 0;
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}
}  // namespace

std::int32_t GameAchievement::tierTarget(const Prefs& prefs) const {
    return tierEntry(achieAmount, RewardCount(prefs));
}

std::int32_t GameAchievement::tierReward(const Prefs& prefs) const {
    return tierEntry(achieReward, RewardCount(prefs));
}

// With maxRewardCount 2, targets {10, 50, 50}, rewards {100, 200, 200} and "60:1:0" saved, the
// first call pays 100 and saves "60:1:1", the second pays 200 and saves "60:2:2", and a third pays
// 0.
std::int32_t GameAchievement::TakeReward(Prefs& prefs) const {
    AchievementProgress p = readProgress(prefs, achiePref);
    // Only a waiting reward is paid: a second tap in the same frame must not pay twice.
    if (p.state != 1 || p.rewardCount < 0 || p.rewardCount >= maxRewardCount)
        return 0;
    // Read before the count moves on, since the coins belong to the tier just reached and not to
    // the next one.
    const std::int32_t coins = tierEntry(achieReward, p.rewardCount);
    ++p.rewardCount;
    if (p.rewardCount >= maxRewardCount) {
        p.state = 2;
    } else {
        // The next target is compared at once; otherwise a total already past it would show no
        // reward until another report came in.
        p.state = p.total >= tierEntry(achieAmount, p.rewardCount) ? 1 : 0;
    }
    writeProgress(prefs, achiePref, p);
    return coins;
}

// Gives the key to look up in a pack, not a text to show; detailDesc does the lookup.
std::string GameAchievement::achieDesc() const {
    for (const auto& [id, key] : achievementDescriptionKeys()) {
        if (id == achieID)
            return key;
    }
    return "";
}

std::string GameAchievement::detailDesc(const Prefs& prefs, const Json& pack) const {
    const std::string key = achieDesc();
    if (key.empty())
        return langText(pack, "achievement_nodesc");
    return formatText(langText(pack, key), {std::to_string(tierTarget(prefs))});
}

// --- texts ------------------------------------------------------------------------------------

std::string langText(const Json& pack, std::string_view key) {
    if (!pack.is_object())
        return "";
    const auto it = pack.find(key);
    // The type is checked before the conversion, so a number stored under the key reads as blank
    // too.
    return it != pack.end() && it->is_string() ? it->get<std::string>() : "";
}

std::string selectedText(std::string_view key) {
    const GameFlowData* flow = GameFlowData::instance();
    return flow ? flow->text(key) : std::string();
}

std::string itemNameKey(SHOP_TYPE type, int id) {
    const char* prefix = type == SHOP_TYPE::LEVEL     ? "levelname_"
                         : type == SHOP_TYPE::VEHICLE ? "vehiclename_"
                         : type == SHOP_TYPE::KIT     ? "kitname_"
                         : type == SHOP_TYPE::PROP    ? "propname_"
                                                      : nullptr;
    // Any type without a prefix yields an empty key, which makes itemText fall back to the
    // catalogue's name.
    return prefix ? prefix + std::to_string(id) : std::string();
}

std::string itemText(SHOP_TYPE type, int id, const std::string& catalogueName) {
    // The pack's name stands for the item only while English's text for the key is the
    // catalogue's name: an item renamed or given another id never shows someone else's name.
    const GameFlowData* flow = GameFlowData::instance();
    const std::string key = itemNameKey(type, id);
    // English is compared even when another pack is shown. For the catalogue name "Bus", a German
    // "Autobus" appears only if English also says "Bus"; if English says "Van" under that key, the
    // player sees "Bus".
    if (!flow || key.empty() || langText(flow->langEN, key) != catalogueName)
        return catalogueName;
    const std::string shown = flow->text(key);
    return shown.empty() ? catalogueName : shown;
}

std::string itemText(SHOP_TYPE type, const CatalogueEntry& entry) {
    return itemText(type, entry.id, entry.itemName);
}

// Works in one pass from left to right: "{0} of {1}" with "3" and "5" gives "3 of 5". Inserted
// arguments go straight to the output, so braces inside them are not expanded again.
std::string formatText(std::string_view format, std::initializer_list<std::string> args) {
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            const size_t close = format.find('}', i + 1);
            // The second test rules out "{}", which has no digit to fail on and would otherwise
            // pass as index 0.
            if (close != std::string_view::npos && close > i + 1) {
                size_t index = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) {
                    const char c = format[k];
                    if (c < '0' || c > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<size_t>(c - '0');
                }
                if (digits && index < args.size()) {
                    out += *(args.begin() + index);
                    i = close + 1;
                    continue;
                }
            }
        }
        // A brace that starts no usable placeholder is copied alone and the scan goes on right
        // behind it, so "{a{0}" still has its "{0}" replaced.
        out += format[i++];
    }
    return out;
}

Json loadLanguagePack(const std::filesystem::path& file) {
    const FileText read = readWholeFile(file);
    if (!read.text) {
        log::warn("language pack ", file.string(), ": ", read.problem, "; its texts will be blank");
        return Json::object();
    }
    return parseLanguagePack(*read.text, file.string());
}

Json parseLanguagePack(std::string_view text, const std::string& name) {
    // parseJson logs the one line: the file and where it stopped making sense.
    std::optional<Json> parsed = parseJson(text, "language pack " + name);
    if (!parsed)
        return Json::object();
    if (!parsed->is_object()) {
        log::warn("language pack ", name, ": not an object of key to text; its texts will be blank");
        return Json::object();
    }
    // Texts move one by one into a fresh object, so a bad value costs its own key and not the
    // whole pack.
    Json pack = Json::object();
    for (auto& [key, value] : parsed->items()) {
        if (value.is_string()) {
            pack[key] = std::move(value);
        } else {
            log::warn("language pack ", name, ": key \"", key, "\" holds ", value.type_name(),
                      ", not a text; left out");
        }
    }
    return pack;
}

// --- lifetime ---------------------------------------------------------------------------------

GameFlowData* GameFlowData::instance() {
    return instance_.get();
}

GameFlowData* GameFlowData::instance(World& world) {
    return instance_.find(world);
}

bool GameFlowData::isInstance() const {
    return instance_.get() == this;
}

// Wired to instance_ as its registration callback, so the packs are parsed for the object that
// registers and not again for each later copy.
void GameFlowData::onRegistered() {
    LoadLanguagleFile();
}

void GameFlowData::awake() {
    instance_.claim(this);  // a later copy destroys its object, yet still sorts its levels
    SortLevels();
}

void GameFlowData::start() {
    // Were a copy to subscribe as well, each reported amount would be added twice to the same
    // saved totals.
    if (!isInstance())
        return;
    if (PlayerPersistentData* player = PlayerPersistentData::instance(world())) {
        // The handler keeps a Ref and tests it at each report, so it does not rely on a bare
        // `this` still being there.
        Ref<GameFlowData> self(this);
        achievementReport_ =
            player->OnAchievementReport.subscribe([self](std::int32_t id, std::int32_t amount) {
                if (GameFlowData* flow = self.get())
                    flow->UpdateAchievement(id, amount);
            });
    }
    CheckOnlineTime();
}

void GameFlowData::onDestroy() {
    // Handle 0 stands for not subscribed, which is how a copy that left start() early passes
    // through here. Clearing it keeps a repeated call from unsubscribing twice.
    if (achievementReport_ != 0) {
        if (PlayerPersistentData* player = PlayerPersistentData::instance())
            player->OnAchievementReport.unsubscribe(achievementReport_);
        achievementReport_ = 0;
    }
    instance_.release(this);
}

// --- levels -----------------------------------------------------------------------------------

void GameFlowData::SortLevels() {
    const size_t n = levelList.size();
    // Written as i + 1 < n because n is unsigned: n - 1 would wrap to a huge number for an empty
    // list. Prices {30, 10, 20} become {10, 30, 20} in the first round and {10, 20, 30} in the
    // second.
    for (size_t i = 0; i + 1 < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (levelList[j].price < levelList[i].price)
                std::swap(levelList[i], levelList[j]);
        }
    }
}

// --- language ---------------------------------------------------------------------------------

void GameFlowData::LoadLanguagleFile() {
    const std::filesystem::path& folder = contentFolder();
    // Without a content folder each pack is simply empty, which avoids six file warnings on top of
    // the error already logged by the search.
    const auto load = [&folder](const std::string& file) {
        return folder.empty() ? Json::object() : loadLanguagePack(folder / file);
    };
    langEN = load(langEngPack);
    langRUS = load(langRusPack);
    langGER = load(langGerPack);
    langSPN = load(langSpnPack);
    langITA = load(langItaPack);
    langCN = load(langChiPack);
    // Has to come after all six loads, because it copies one of the packs as it is at that moment.
    selectLanguage();
}

void GameFlowData::selectLanguage() {
    const AppInfo& app = world().system<AppInfo>();
    const std::string chosen =
        app.languageGiven ? std::string() : settings::language(world().system<Storage>().prefs());
    // This is a copy, so a language newly chosen in the settings, or a pack changed later, shows
    // only after another call.
    selectedLangpack = packFor(chosen.empty() ? app.language : chosen);
}

const Json& GameFlowData::packFor(std::string_view language) const {
    // Only the first two letters count: "zh", "zh_CN" and "zh-TW" all read Chinese.
    std::string code;
    // substr accepts texts shorter than two letters, and an empty language ends at English.
    // Capitals are lowered by hand, so "DE" matches "de" whatever the locale.
    for (char c : language.substr(0, 2))
        code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (code == "zh")
        return langCN;
    if (code == "de")
        return langGER;
    if (code == "it")
        return langITA;
    if (code == "ru")
        return langRUS;
    if (code == "es")
        return langSPN;
    return langEN;
}

std::string GameFlowData::text(std::string_view key) const {
    return langText(selectedLangpack, key);
}

// --- daily mission Online ---------------------------------------------------------------------

void GameFlowData::CheckOnlineTime() {
    PlayerPersistentData* player = PlayerPersistentData::instance(world());
    if (!player) {
        log::warn("GameFlowData: no player data; the Online mission does not count down");
        return;
    }
    if (player->ZEB_GetMissionDone(DailyMissionType::Online) != 0)
        return;
    // The play time is scaled from minutes to the seconds the countdown uses: 5 becomes 300.
    onlineTimePlay = player->ZEB_OnlinePlayTime() * 60;
    player->ZEB_ResetDailyMission(DailyMissionType::Online);
    // A new day's mission restarts the countdown: one countdown at a time.
    stopRoutine(onlineRoutine_);
    onlineRoutine_ = startRoutine(onlineCountdown());
}

Routine GameFlowData::onlineCountdown() {
    for (;;) {
        co_await realSeconds(1);
        // `before` is the value ahead of the decrement, so 1 marks the step to zero: starting at
        // 3, the third second completes the mission. The loop then runs on into negative numbers,
        // which cannot complete it again, until CheckOnlineTime replaces the routine.
        const int before = onlineTimePlay--;
        if (before != 1)
            continue;
        // Looked up after the wait instead of being held across it, since the player object may
        // have gone in the meantime.
        if (PlayerPersistentData* player = PlayerPersistentData::instance())
            player->ZEB_SetMissionDone(DailyMissionType::Online, 1);
    }
}

// --- every frame ------------------------------------------------------------------------------

void GameFlowData::UpdateAchievement(int id, std::int64_t amount) {
    Prefs& prefs = world().system<Storage>().prefs();
    bool waiting = false;
    for (const GameAchievement& a : achievementPool) {
        // The call stands left of || so that it runs for every match. The other way round, one
        // waiting reward would keep the amount from later achievements with the same id.
        if (a.achieID == id)
            waiting = a.UpdateAchievement(prefs, amount) || waiting;
    }
    if (waiting)
        GetAchieNotification();
    if (MenuUIController* menu = world().findObjectOfType<MenuUIController>())
        menu->UpdateAchie();
}

void GameFlowData::TakeAchievement(int id) {
    Prefs& prefs = world().system<Storage>().prefs();
    // The tier taken and the coins paid land together: the game stopped between them must not
    // leave a reward taken and never paid.
    Prefs::Batch together(prefs);
    std::int64_t coins = 0;
    for (const GameAchievement& a : achievementPool) {
        if (a.achieID == id)
            coins += a.TakeReward(prefs);
    }
    if (coins > 0) {
        if (PlayerPersistentData* player = PlayerPersistentData::instance(world())) {
            // Summed in 64 bits and then capped: 2147483000 coins plus 1000 end at 2147483647
            // instead of overflowing.
            const std::int64_t sum = static_cast<std::int64_t>(player->Coin()) + coins;
            player->setCoin(static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX)));
        } else {
            log::warn("achievements: no player data; the reward of achievement ", id, " is not paid");
        }
    }
    if (MenuUIController* menu = world().findObjectOfType<MenuUIController>())
        menu->UpdateAchie();
}

bool GameFlowData::IsMaxReward(int id) const {
    const Prefs& prefs = world().system<Storage>().prefs();
    for (const GameAchievement& a : achievementPool) {
        if (a.achieID == id)
            return a.IsMaxReward(prefs);
    }
    return false;
}

bool GameFlowData::CheckAchievement(int id) const {
    const Prefs& prefs = world().system<Storage>().prefs();
    for (const GameAchievement& a : achievementPool) {
        if (a.achieID == id)
            return a.CheckAchievement(prefs);
    }
    return false;
}

int GameFlowData::CountComplete() const {
    // Counts from the saved progress rather than from achieState, which is only as fresh as the
    // last update().
    const Prefs& prefs = world().system<Storage>().prefs();
    int complete = 0;
    for (const GameAchievement& a : achievementPool)
        complete += a.CurrentState(prefs) == 2 ? 1 : 0;
    return complete;
}

void GameFlowData::GetAchieNotification() {
    if (ZEB_Notification* toast = world().findObjectOfType<ZEB_Notification>())
        toast->SetNotify(0);
}

void GameFlowData::update() {
    if (!isInstance())
        return;
    PlayerPersistentData* player = PlayerPersistentData::instance();
    const Prefs& prefs = world().system<Storage>().prefs();
    // The badge follows the first achievement that is not still collecting: on when its
    // reward waits, off when it is complete or when every one is still collecting.
    bool waiting = false, decided = false;
    // The loop does not stop once the badge is decided, because each achieState still needs its
    // refresh. States 0, 1, 2 turn the badge on; 0, 2, 1 turn it off, as the complete one comes
    // first.
    for (GameAchievement& a : achievementPool) {
        a.achieState = a.CurrentState(prefs);
        if (!decided && a.achieState != 0) {
            waiting = a.achieState == 1;
            decided = true;
        }
    }
    // Written only when it changes: every store write is a committed transaction.
    if (player && player->ZEB_Achie() != waiting)
        player->setZEB_Achie(waiting);
}

}  // namespace ts::game

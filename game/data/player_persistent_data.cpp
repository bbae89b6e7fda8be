/*
 * Keeps the player's saved state: integers and delimited texts in the preference store, and the
 * loadouts in a JSON file. Readers check a delimited text as they parse it and skip its bad parts
 * or take the default, while writers rebuild the whole text from the parsed entries. Coin and item
 * changes also feed the mission counters, whose keys are assembled from a mission type's name and,
 * for frame and avatar missions, an id. A frame or avatar counter stops moving once its done value
 * is kMissionClaimed. Events for a changed balance or chest count are raised after the store holds
 * the new value.
 */
#include "game/data/player_persistent_data.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/data/json_helper.h"
#include "game/data/shop_type.h"

namespace ts::game {

namespace keys = player_keys;

namespace {

// The frame and avatar missions this class advances itself.
constexpr int32_t kOwnedCoinFrameMissions[] = {3, 4};
constexpr int32_t kOwnedMapFrameMission = 1;
constexpr int32_t kUnlockHookAvatarMission = 4;
// The item whose unlock advances the UnlockHook avatar mission.
constexpr std::string_view kHookMissionItem = "DOLL2";

// Counters saturate instead of wrapping: a wrapped counter would read as progress lost.
int32_t saturatingAdd(int32_t a, int32_t b) {
    // The sum is formed in 64 bits because signed 32-bit overflow is undefined: 2147483647 + 1
    // becomes 2147483648 here and is then clamped back to 2147483647.
    const int64_t sum = int64_t{a} + int64_t{b};
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The non-empty pieces of `text` between `separator`s, as views into it.
std::vector<std::string_view> splitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    // With begin equal to the size, the search finds nothing and the piece is empty, so a trailing
    // separator adds no entry. "DOLL1--KIT2-" split at '-' gives "DOLL1" and "KIT2". The views are
    // valid only as long as the caller's text.
    while (begin <= text.size()) {
        size_t end = text.find(separator, begin);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > begin)
            parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

// A decimal integer with white space allowed around it (the default best-score text starts with a
// space); nullopt for anything else.
std::optional<int64_t> parseInteger(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return std::nullopt;
    // The trim comes first because from_chars does not skip leading white space: " 0" must become
    // "0" to be read.
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, so "12x" is not read as 12; a number too large
    // for 64 bits fails through the error code.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// One "level:score" entry of the best-score text. An entry that does not read is kept as text so a
// rewrite loses nothing, and never matches a level.
struct ScoreEntry {
    // The piece exactly as stored; joinBestScores writes this and not the two numbers, so whoever
    // changes a score must replace the text too.
    std::string text;
    // Empty for an unreadable entry, and an empty optional compares unequal to every level number.
    std::optional<int64_t> level;
    int64_t score = 0;
};

std::vector<ScoreEntry> parseBestScores(std::string_view text) {
    std::vector<ScoreEntry> entries;
    std::string_view firstBad;
    for (std::string_view part : splitNonEmpty(text, '-')) {
        // Copies the piece, so the entries do not depend on how long the parsed text lives.
        ScoreEntry entry{std::string(part), std::nullopt, 0};
        const size_t colon = part.find(':');
        if (colon != std::string_view::npos) {
            // The split is at the first colon and both sides must be whole integers: " 0:0" gives
            // level 0 and score 0, while "3:4:5" fails because "4:5" is not a number.
            const auto level = parseInteger(part.substr(0, colon));
            const auto score = parseInteger(part.substr(colon + 1));
            if (level && score) {
                entry.level = level;
                entry.score = *score;
            }
        }
        // Only the first bad entry is remembered, which keeps a badly damaged text to one warning
        // per parse.
        if (!entry.level && firstBad.empty())
            firstBad = part;
        entries.push_back(std::move(entry));
    }
    if (!firstBad.empty())
        log::warn("BestScore: skipping entries that are not \"level:score\", first \"", firstBad, "\" in \"",
                  text, "\"");
    return entries;
}

// Untouched entries come back character for character: the default " 0:0" with a new entry "2:50"
// becomes " 0:0-2:50".
std::string joinBestScores(const std::vector<ScoreEntry>& entries) {
    std::string text;
    for (const ScoreEntry& entry : entries) {
        if (!text.empty())
            text += '-';
        text += entry.text;
    }
    return text;
}

// Mission keys. The member name of a value outside its enumeration is empty; such a type names no
// mission, and its key is empty so that reads give 0 and writes are dropped.
std::string dailyProgressKey(DailyMissionType type) {
    const std::string_view name = toString(type);
    return name.empty() ? std::string() : "ZEB" + std::string(name);
}
// Unlike the other missions, a daily mission's done key lacks the "ZEB" prefix, so it cannot be
// made with doneKey from the progress key: EarnCoin uses "ZEBEarnCoin" and "EarnCoinDone".
std::string dailyDoneKey(DailyMissionType type) {
    const std::string_view name = toString(type);
    return name.empty() ? std::string() : std::string(name) + "Done";
}
std::string frameProgressKey(AvatarFrameMissionType type, int32_t id) {
    const std::string_view name = toString(type);
    return name.empty() ? std::string() : "ZEB" + std::string(name) + std::to_string(id);
}
// The extra "z" keeps an avatar mission's counter apart from a frame mission with the same name
// and id.
std::string avatarProgressKey(AvatarMissionType type, int32_t id) {
    const std::string_view name = toString(type);
    return name.empty() ? std::string() : "ZEBz" + std::string(name) + std::to_string(id);
}
// An empty key must stay empty; adding the suffix would give every unknown type the same usable
// key, "Done", and get past the checks in readCounter and writeCounter.
std::string doneKey(const std::string& progressKey) {
    return progressKey.empty() ? std::string() : progressKey + "Done";
}

int32_t readCounter(const Prefs& prefs, const std::string& key) {
    if (key.empty()) {
        log::warn("PlayerPersistentData: read of a mission of an unknown type, 0");
        return 0;
    }
    return prefs.getInt(key, 0);
}

void writeCounter(Prefs& prefs, const std::string& key, int32_t value) {
    if (key.empty()) {
        log::warn("PlayerPersistentData: write to a mission of an unknown type dropped");
        return;
    }
    prefs.setInt(key, value);
}

}  // namespace

// --- lifetime --------------------------------------------------------------------------------

PlayerPersistentData* PlayerPersistentData::instance() {
    return instance_.get();
}

PlayerPersistentData* PlayerPersistentData::instance(World& world) {
    return instance_.find(world);
}

void PlayerPersistentData::awake() {
    instance_.claim(this);
}

// Runs at each registration, so a free-spin time stored earlier does not carry over.
void PlayerPersistentData::onRegistered() {
    write(keys::LastTimeFreeSpin, 0.0f);
}

void PlayerPersistentData::onDestroy() {
    instance_.release(this);
}

// --- coins -----------------------------------------------------------------------------------

int32_t PlayerPersistentData::Coin() const {
    const int32_t coin = prefs().getInt(keys::Coin.key, keys::Coin.def);
    if (coin >= 0)
        return coin;
    log::warn("Coin: stored balance ", coin, " is negative; repaired to 0");
    // Written straight to the store although the method is const. Going through setCoin would call
    // back into this method and would also report achievement and mission progress for a mere
    // repair.
    prefs().setInt(keys::Coin.key, 0);
    return 0;
}

void PlayerPersistentData::setCoin(int32_t value) {
    if (value < 0) {
        // A negative balance would read back as 0 anyway; store and announce what every reader sees.
        log::warn("Coin: balance ", value, " stored as 0");
        value = 0;
    }
    // The old balance has to be read before the write below, or the gain would come out as 0.
    const int32_t current = Coin();
    // Both balances are at least 0 here, so the subtraction cannot overflow. Going from 100 to 250
    // gives 150; going from 250 to 100 gives 0.
    const int32_t gain = value > current ? value - current : 0;  // spending earns nothing
    OnAchievementReport.raise(kCoinAchievementId, gain);
    ZEB_SetMissionProgressCount(DailyMissionType::EarnCoin, gain);
    for (int32_t id : kOwnedCoinFrameMissions)
        ZEB_SetAFMissionProgressCount(AvatarFrameMissionType::OwnedCoin, gain, id);
    // Stored before OnCoinChange is raised, so a listener that calls Coin() gets the new balance.
    // The achievement and mission reports above still run against the old one.
    write(keys::Coin, value);
    OnCoinChange.raise(value);
}

void PlayerPersistentData::addCoin(int64_t amount) {
    // A negative amount spends, but not below 0. At the top the balance stops at the 32-bit limit:
    // 2147483000 plus 1000 is stored as 2147483647, and setCoin then counts a gain of 647, not
    // 1000.
    const int64_t sum = static_cast<int64_t>(Coin()) + amount;
    setCoin(static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max())));
}

// Pays as well as checks: true means the price has already been taken, so the caller must not
// deduct it again. A price equal to the balance succeeds and leaves 0. A negative price is refused
// because subtracting it would add coins.
bool PlayerPersistentData::checkBuy(int32_t price) {
    if (price < 0) {
        log::warn("checkBuy: refused the negative price ", price);
        return false;
    }
    const int32_t coin = Coin();
    if (coin < price)
        return false;
    setCoin(coin - price);
    return true;
}

// --- owned items -----------------------------------------------------------------------------

namespace {

// An item string: a kind's name and a decimal id ("DOLL3", "LEVEL40").
bool isItemString(std::string_view item) {
    // Scans back from the end to find where the id starts: for "DOLL12" it stops at 4, leaving
    // "DOLL" as the kind. "DOLL" alone fails for want of an id.
    size_t digits = item.size();
    // The cast is needed because isdigit is undefined for a negative char, which a damaged text
    // may contain.
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(item[digits - 1])))
        --digits;
    return digits < item.size() && shopTypeFromString(item.substr(0, digits)).has_value();
}

}  // namespace

std::vector<std::string> PlayerPersistentData::listShopItemOwned() const {
    const std::string text = read(keys::ShopItemOwned);
    std::vector<std::string> owned;
    bool damaged = false;
    for (std::string_view item : splitNonEmpty(text, '-')) {
        if (!isItemString(item)) {
            damaged = true;  // skipped; the rest of the list still counts
            continue;
        }
        // Keeps the first of any duplicates and the stored order: "LEVEL0-DOLL0-DOLL0-XYZ" gives
        // LEVEL0 and DOLL0.
        if (std::find(owned.begin(), owned.end(), item) == owned.end())
            owned.emplace_back(item);
    }
    // The default stands in only for a non-empty text with no usable item; an empty text gives an
    // empty list.
    if (owned.empty() && !text.empty()) {
        log::warn("ShopItemOwned: \"", text, "\" names no item; reading the default");
        for (std::string_view item : splitNonEmpty(keys::ShopItemOwned.def, '-'))
            owned.emplace_back(item);
    } else if (damaged) {
        log::warn("ShopItemOwned: skipped entries that are not item strings in \"", text, "\"");
    }
    return owned;
}

std::string PlayerPersistentData::DailyReward() const {
    const std::string text = read(keys::DailyReward);
    // Four integers joined by ':' (the index may be -1).
    int fields = 0;
    bool ok = true;
    for (std::string_view part : splitNonEmpty(text, ':')) {
        ++fields;
        // The minus sign is dropped only when something follows it, so "-1" passes as "1" while a
        // lone "-" stays and fails the digit test.
        std::string_view digits = part.substr(part.size() > 1 && part[0] == '-' ? 1 : 0);
        ok = ok && !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
                 return std::isdigit(static_cast<unsigned char>(c));
             });
    }
    // Counting fields is not enough, since the split drops empty pieces: "2017:12:20:-1:" still
    // has four fields, and only its fourth colon gives it away.
    if (ok && fields == 4 && std::count(text.begin(), text.end(), ':') == 3)
        return text;
    log::warn("DailyReward: \"", text, "\" is not year:month:day:index; reading the default");
    return std::string(keys::DailyReward.def);
}

void PlayerPersistentData::unlockItem(std::string_view stringData) {
    if (stringData.empty() || contains(stringData, "-")) {
        // "-" separates the owned items: "VEHICLE-1" would be saved as two bogus items.
        log::warn("unlockItem: refused \"", stringData, "\", not an item string");
        return;
    }
    if (contains(stringData, "LEVEL"))
        ZEB_SetAFMissionProgressCount(AvatarFrameMissionType::OwnedMap, 1, kOwnedMapFrameMission);

    // Written back with each owned item once, then the new one, even if it is owned already.
    std::string text;
    // Rebuilding from the parsed list writes the default items out on the first unlock: with no
    // saved text, unlocking DOLL2 stores "LEVEL0-DOLL0-DOLL2". It also drops damaged entries and
    // earlier duplicates from the store.
    for (const std::string& item : listShopItemOwned())
        text += item + "-";
    text += stringData;
    write(keys::ShopItemOwned, text);

    // Sets one "new" flag at most, for the first kind that matches; a LEVEL item sets none. The
    // list is already saved by now, so a reader that sees the flag also finds the item.
    if (contains(stringData, "DOLL")) {
        setNewDollActive(true);
        // An exact comparison, so that DOLL20 does not advance the mission meant for DOLL2.
        if (stringData == kHookMissionItem)
            ZEB_SetAMissionProgressCount(AvatarMissionType::UnlockHook, 1, kUnlockHookAvatarMission);
    } else if (contains(stringData, "VEHICLE")) {
        setNewVehicleActive(true);
    } else if (contains(stringData, "KIT")) {
        setNewKitActive(true);
    } else if (contains(stringData, "PROP")) {
        setNewPropActive(true);
    }
}

int32_t PlayerPersistentData::getCountShopItemOfType(std::string_view stringData) const {
    // The stored text only: the default owned items are not counted until something is unlocked.
    const std::string text = prefs().getString(keys::ShopItemOwned.key, "");
    int32_t count = 0;
    // An item counts when stringData occurs anywhere in it: "DOLL" counts both DOLL0 and DOLL12,
    // and an empty stringData counts every item.
    for (std::string_view item : splitNonEmpty(text, '-'))
        count += contains(item, stringData) ? 1 : 0;
    return count;
}

bool PlayerPersistentData::hasShopItem(std::string_view itemString, int32_t id) const {
    // The id serves only to let -1, the "none" choice of a vehicle or kit, pass as owned;
    // otherwise itemString alone decides.
    if (id == -1 || UnlockAll)
        return true;
    const std::vector<std::string> owned = listShopItemOwned();
    return std::find(owned.begin(), owned.end(), itemString) != owned.end();
}

// --- scores ----------------------------------------------------------------------------------

int64_t PlayerPersistentData::getBestScore(int32_t levelID) const {
    // The first entry for the level wins, the same one setBestScore compares and replaces. A level
    // without an entry scores 0.
    for (const ScoreEntry& entry : parseBestScores(read(keys::BestScore))) {
        if (entry.level == levelID)
            return entry.score;
    }
    return 0;
}

bool PlayerPersistentData::setBestScore(int32_t levelID, int64_t score) {
    // A minus sign would be taken for the entry separator on the next read: "3:-5" would fall
    // apart into "3:" and "5", neither of them readable.
    if (levelID < 0 || score < 0) {
        log::warn("setBestScore: refused level ", levelID, " score ", score, " (negative)");
        return false;
    }
    std::vector<ScoreEntry> entries = parseBestScores(read(keys::BestScore));
    const std::string replacement = std::to_string(levelID) + ":" + std::to_string(score);
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const ScoreEntry& e) { return e.level == levelID; });
    if (it == entries.end()) {
        entries.push_back({replacement, levelID, score});
    } else {
        // An equal score is no new record: nothing is written and the caller gets false.
        if (it->score >= score)
            return false;
        *it = {replacement, levelID, score};
    }
    write(keys::BestScore, joinBestScores(entries));
    return true;
}

int32_t PlayerPersistentData::ZEB_RateRewardCoin() {
    const float r = world().random().value();  // [0, 1]
    // The limits are cumulative and must be tested in rising order. About 5% of draws give 5, the
    // next 5% give 4, the next 20% give 3 and the remaining 70% give 2; a draw of 0.2 passes the
    // first two tests and returns 3.
    if (r <= 0.05f)
        return 5;
    if (r <= 0.1f)
        return 4;
    if (r <= 0.3f)
        return 3;
    return 2;
}

// --- daily missions ----------------------------------------------------------------------------

int32_t PlayerPersistentData::ZEB_GetMissionProgressCount(DailyMissionType dmType) const {
    return readCounter(prefs(), dailyProgressKey(dmType));
}

// Adds value to the counter despite the name: 40 with a value of 5 becomes 45. Setting it back to
// zero takes ZEB_ResetDailyMission.
void PlayerPersistentData::ZEB_SetMissionProgressCount(DailyMissionType dmType, int32_t value) {
    const std::string key = dailyProgressKey(dmType);
    writeCounter(prefs(), key, saturatingAdd(readCounter(prefs(), key), value));
}

// Clears the progress only; the done value has its own key and must be reset through
// ZEB_SetMissionDone.
void PlayerPersistentData::ZEB_ResetDailyMission(DailyMissionType dmType) {
    writeCounter(prefs(), dailyProgressKey(dmType), 0);
}

int32_t PlayerPersistentData::ZEB_GetMissionDone(DailyMissionType dmType) const {
    return readCounter(prefs(), dailyDoneKey(dmType));
}

void PlayerPersistentData::ZEB_SetMissionDone(DailyMissionType dmType, int32_t value) {
    writeCounter(prefs(), dailyDoneKey(dmType), value);
}

// --- avatar-frame missions -----------------------------------------------------------------------

int32_t PlayerPersistentData::ZEB_GetAFMissionProgressCount(AvatarFrameMissionType afmType,
                                                            int32_t id) const {
    return readCounter(prefs(), frameProgressKey(afmType, id));
}

void PlayerPersistentData::ZEB_SetAFMissionProgressCount(AvatarFrameMissionType afmType, int32_t value,
                                                         int32_t id) {
    const std::string key = frameProgressKey(afmType, id);
    // A claimed mission is frozen, so callers such as setCoin can report every gain without
    // checking the mission's state first.
    if (readCounter(prefs(), doneKey(key)) == kMissionClaimed)
        return;
    // A rank position is a standing, not a tally.
    const int32_t progress = afmType == AvatarFrameMissionType::TopHighestScore
                                 ? value
                                 : saturatingAdd(readCounter(prefs(), key), value);
    writeCounter(prefs(), key, progress);
}

int32_t PlayerPersistentData::ZEB_GetAFMissionDone(AvatarFrameMissionType afmType, int32_t id) const {
    return readCounter(prefs(), doneKey(frameProgressKey(afmType, id)));
}

// Replaces the stored value instead of adding to it. Storing kMissionClaimed stops further
// progress for this type and id; storing another value lets it move again.
void PlayerPersistentData::ZEB_SetAFMissionDone(AvatarFrameMissionType afmType, int32_t value, int32_t id) {
    writeCounter(prefs(), doneKey(frameProgressKey(afmType, id)), value);
}

// --- avatar missions ---------------------------------------------------------------------------

int32_t PlayerPersistentData::ZEB_GetAMissionProgressCount(AvatarMissionType amType, int32_t id) const {
    return readCounter(prefs(), avatarProgressKey(amType, id));
}

// Follows the frame missions' rule that a claimed mission no longer moves, but here the value is
// added for every type, with no exception for standings.
void PlayerPersistentData::ZEB_SetAMissionProgressCount(AvatarMissionType amType, int32_t value, int32_t id) {
    const std::string key = avatarProgressKey(amType, id);
    if (readCounter(prefs(), doneKey(key)) == kMissionClaimed)
        return;
    writeCounter(prefs(), key, saturatingAdd(readCounter(prefs(), key), value));
}

int32_t PlayerPersistentData::ZEB_GetAMissionDone(AvatarMissionType amType, int32_t id) const {
    return readCounter(prefs(), doneKey(avatarProgressKey(amType, id)));
}

void PlayerPersistentData::ZEB_SetAMissionDone(AvatarMissionType amType, int32_t value, int32_t id) {
    writeCounter(prefs(), doneKey(avatarProgressKey(amType, id)), value);
}

// --- values with rules ---------------------------------------------------------------------------

void PlayerPersistentData::setZEB_DailyMissionChestProgressCount(int32_t value) {
    // Stored before the event, which carries no value, so listeners that read the count back get
    // the new one.
    write(keys::ZEB_DailyMissionChestProgressCount, value);
    OnDailyMissionChestProgressChange.raise();
}

void PlayerPersistentData::setZEB_WeekDepositDayCount(int32_t value) {
    // The stored count stays at 6 or below: a value of 7 makes the week's deposit available and
    // starts the count again at 0. The flag is only ever raised here, so clearing it is up to
    // whoever pays out.
    if (value > 6) {
        setZEB_WeekDepositCanTake(true);
        value = 0;
    }
    write(keys::ZEB_WeekDepositDayCount, value);
}

// --- loadouts ----------------------------------------------------------------------------------

std::vector<PlayerPackData> PlayerPersistentData::PlayerPackDataList() const {
    return JsonHelper::ReadFile<PlayerPackData>(data(), keys::PlayerPackFile);
}

bool PlayerPersistentData::WritePlayerPack(const PlayerPackData& ppData) {
    // The file is read afresh, changed in memory and written back whole. A known slot is replaced
    // where it stands, so the other loadouts keep their order; a new slot goes to the end.
    std::vector<PlayerPackData> list = PlayerPackDataList();
    const auto same = [&](const PlayerPackData& p) { return p.packId == ppData.packId; };
    const auto first = std::find_if(list.begin(), list.end(), same);
    if (first == list.end()) {
        list.push_back(ppData);
    } else {
        *first = ppData;
        // Readers take the first loadout of a slot; any later one (only a hand-edited file has
        // them) could never be reached.
        list.erase(std::remove_if(first + 1, list.end(), same), list.end());
    }
    return Write(list);
}

// Nothing is merged here, so the caller must pass the complete list, as WritePlayerPack does; the
// result is that of the file write.
bool PlayerPersistentData::Write(const std::vector<PlayerPackData>& tmpList) {
    return JsonHelper::WriteFile(data(), keys::PlayerPackFile, tmpList);
}

}  // namespace ts::game

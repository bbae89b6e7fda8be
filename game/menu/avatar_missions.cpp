/*
 * Loads the avatar and frame mission lists from JSON, checks them, and turns single missions into
 * display text. The file's text goes to parse(), which passes each element through entry() and
 * then applies the rules special to its list. A fault travels up as an exception to
 * parseAvatarLists, which logs it and returns the fallback in place of the whole table.
 * avatarListTable does this once and keeps the result. The ToString methods are separate from
 * loading and look up a language key by mission type.
 */
#include "game/menu/avatar_missions.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/store/json.h"
#include "engine/store/read_file.h"
#include "game/content/table_fields.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

using table::BadField;
using table::integer;
using table::need;
using table::onlyKeys;

// The bound keeps require well inside int32_t, whose largest value is 2147483647.
constexpr int32_t kMaxRequire = 1'000'000'000;
constexpr std::size_t kMaxEntries = 64;

// The avatar ids whose counter the game feeds, by mission type: a mission of any other
// (type, id) would never move. Free and Coin avatars need no counter.
std::vector<int> fedAvatars(AvatarMissionType type) {
    switch (type) {
        case AvatarMissionType::Dismount:
            return {2};
        case AvatarMissionType::Play:
            return {3, 6, 7, 8, 9, 10, 11, 15};
        case AvatarMissionType::UnlockHook:
            return {4};
        case AvatarMissionType::CompleteAchievement:
            return {5};
        case AvatarMissionType::UseSpearStickPow:
            return {13};
        case AvatarMissionType::ClaimWeekDeposit:
            return {17};
        case AvatarMissionType::OwnedAllMap:
            return {20};
        case AvatarMissionType::DailyReward:
            return {21};
        // A type that ends up here, such as Watch, has no ids, so entry() refuses it at any index
        // unless the caller lists it as free.
        default:
            return {};
    }
}

std::vector<int> fedFrames(AvatarFrameMissionType type) {
    switch (type) {
        case AvatarFrameMissionType::Dismount:
            return {0};
        case AvatarFrameMissionType::OwnedMap:
            return {1};
        case AvatarFrameMissionType::ReachScore:
            return {2};
        case AvatarFrameMissionType::OwnedCoin:
            return {3, 4};
        // Tied to the check in parse(): this type is accepted only at frames 5 to 7, and those
        // frames accept no other type. A change to one place needs the same change in the other.
        case AvatarFrameMissionType::TopHighestScore:
            return {5, 6, 7};
        case AvatarFrameMissionType::DailyReward:
            return {8};
        default:
            return {};
    }
}

std::string idList(const std::vector<int>& ids) {
    // Used in error messages: {3, 4} becomes "id 3, 4" and an empty list becomes "no id".
    std::string text;
    for (int id : ids)
        text += (text.empty() ? "" : ", ") + std::to_string(id);
    return text.empty() ? "no id" : "id " + text;
}

// One entry's type and require. `fed` lists the ids whose counter the type has; `free` types
// need none.
template <class Type>
std::pair<Type, int32_t> entry(const Json& j, const std::string& where, std::size_t id,
                               std::optional<Type> (*fromString)(std::string_view), const char* members,
                               std::vector<int> (*fed)(Type), std::initializer_list<Type> free) {
    // Checks run from the type to the id to the number, and the first one that fails throws, so
    // one fault is reported at a time. The id is the element's index in its list.
    onlyKeys(j, where, {"type", "require"});
    const Json& typeField = need(j, where, "type");
    // A type that is not a string becomes nullopt and gets the same message as an unknown name,
    // instead of a conversion error from the JSON library.
    const std::optional<Type> type =
        typeField.is_string() ? fromString(typeField.get<std::string>()) : std::nullopt;
    if (!type)
        throw BadField(where + ".type", std::string("is not a mission type (") + members + ")");
    const bool isFree = std::find(free.begin(), free.end(), *type) != free.end();
    const std::vector<int> ids = fed(*type);
    // For example OwnedCoin at frames[2] is refused, because its ids are 3 and 4 and the search
    // for 2 finds nothing.
    if (!isFree && std::find(ids.begin(), ids.end(), static_cast<int>(id)) == ids.end())
        throw BadField(where + ".type", "\"" + typeField.get<std::string>() +
                                            "\" has no counter for this id (the game feeds " + idList(ids) +
                                            ")");
    // Zero is let through here for all types; the stricter minimum for Coin is set in parse().
    const int32_t require = integer(need(j, where, "require"), where + ".require", 0, kMaxRequire);
    return {*type, require};
}

// Returns a reference into `root`, which must outlive its use. Refusing an empty list is also what
// lets parse() read amList[0] without a size test.
const Json& list(const Json& root, const char* key) {
    const Json& l = need(root, "file", key);
    if (!l.is_array() || l.empty() || l.size() > kMaxEntries)
        throw BadField(key, "is not a list of 1 to " + std::to_string(kMaxEntries) + " entries");
    return l;
}

AvatarLists parse(const Json& root) {
    onlyKeys(root, "file", {"avatars", "frames"});
    AvatarLists out;
    const Json& avatars = list(root, "avatars");
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        const std::string where = "avatars[" + std::to_string(i) + "]";
        const auto [type, require] = entry<AvatarMissionType>(
            avatars[i], where, i, avatarMissionTypeFromString,
            "Free, Dismount, Play, UnlockHook, CompleteAchievement, EarnCoinWithRageStick, "
            "UseSpearStickPow, Coin, Watch, ClaimWeekDeposit, OwnedAllMap, DailyReward",
            fedAvatars, {AvatarMissionType::Free, AvatarMissionType::Coin});
        // A coin avatar for nothing would be bought without a coin changing hands.
        if (type == AvatarMissionType::Coin && require < 1)
            throw BadField(where + ".require", "is no price (a Coin avatar costs at least 1)");
        out.amList.push_back({type, require});
    }
    // The stored default choice is avatar 0: it has to be the player's from the first start.
    if (out.amList[0].amType != AvatarMissionType::Free)
        throw BadField("avatars[0].type", "is not \"Free\" (avatar 0 is every new player's)");
    // Both lists stand or fall together: a fault among the frames throws away the avatars already
    // collected in `out`.
    const Json& frames = list(root, "frames");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string where = "frames[" + std::to_string(i) + "]";
        // None needs no counter, so it may stand at any index that the rank rule below leaves
        // open: at frame 4 it passes, at frame 6 it is refused.
        const auto [type, require] = entry<AvatarFrameMissionType>(
            frames[i], where, i, avatarFrameMissionTypeFromString,
            "None, Dismount, OwnedMap, ReachScore, OwnedCoin, TopHighestScore, DailyReward", fedFrames,
            {AvatarFrameMissionType::None});
        // The rank frames are the weekly board's: their counter holds a rank position.
        if (i >= 5 && i <= 7 && type != AvatarFrameMissionType::TopHighestScore)
            throw BadField(where + ".type", "is not \"TopHighestScore\" (frames 5 to 7 follow the rank)");
        out.afmList.push_back({type, require});
    }
    return out;
}

// Keeps the rule that avatar 0 exists and is free, so code reading the lists finds a usable
// default even without a valid file. The frame list stays empty.
AvatarLists fallback() {
    AvatarLists lists;
    lists.amList.push_back({AvatarMissionType::Free, 0});
    return lists;
}

}  // namespace

namespace {

// The language key of each mission type's text; the daily-login ones take no {0}.
struct MissionText {
    // Held as int so that the two mission enums can share this struct and missionText(); the
    // numbers of the two enums must therefore stay in separate tables.
    int type;
    const char* key;
};
// Free has no row on purpose of the lookup: missionText() gives its "Free" text to types it does
// not find here.
constexpr MissionText kAvatarTexts[] = {
    {static_cast<int>(AvatarMissionType::Dismount), "ZEB_Am_dismount"},
    {static_cast<int>(AvatarMissionType::Play), "ZEB_Am_play"},
    {static_cast<int>(AvatarMissionType::UnlockHook), "Zeb_Am_unlockhookstick"},
    {static_cast<int>(AvatarMissionType::CompleteAchievement), "ZEB_Am_completeachievement"},
    {static_cast<int>(AvatarMissionType::EarnCoinWithRageStick), "ZEB_Am_earncoinwithragestick"},
    {static_cast<int>(AvatarMissionType::UseSpearStickPow), "ZEB_Am_usespearstickpow"},
    {static_cast<int>(AvatarMissionType::Coin), "ZEB_Am_coin"},
    {static_cast<int>(AvatarMissionType::Watch), "ZEB_Am_watch"},
    {static_cast<int>(AvatarMissionType::ClaimWeekDeposit), "ZEB_Am_claimweekdeposit"},
    {static_cast<int>(AvatarMissionType::OwnedAllMap), "ZEB_Am_ownallmap"},
    {static_cast<int>(AvatarMissionType::DailyReward), "ZEB_Am_dailylogin"},
};
// None is absent for the same reason as Free above. A new frame type without a row would also read
// as "Free".
constexpr MissionText kFrameTexts[] = {
    {static_cast<int>(AvatarFrameMissionType::Dismount), "ZEB_Afm_dismount"},
    {static_cast<int>(AvatarFrameMissionType::OwnedMap), "ZEB_Afm_ownedmap"},
    {static_cast<int>(AvatarFrameMissionType::ReachScore), "ZEB_Afm_reachscore"},
    {static_cast<int>(AvatarFrameMissionType::OwnedCoin), "ZEB_Afm_owncoin"},
    {static_cast<int>(AvatarFrameMissionType::TopHighestScore), "ZEB_Afm_topscorereward"},
    {static_cast<int>(AvatarFrameMissionType::DailyReward), "ZEB_Afm_dailylogin"},
};

// The text of `type` with `require` as {0}; "Free" for a type with no text of its own.
template <std::size_t N>
std::string missionText(const MissionText (&texts)[N], int type, int32_t require) {
    // The first matching row wins. The text is looked up on each call, so it follows the language
    // selected at that moment; a require of 50 goes in as "50".
    for (const MissionText& t : texts) {
        if (t.type == type)
            return formatText(selectedText(t.key), {std::to_string(require)});
    }
    return selectedText("profile_free");
}

}  // namespace

std::string AvatarMission::ToString() const {
    return missionText(kAvatarTexts, static_cast<int>(amType), require);
}

std::string AvatarFrameMission::ToString() const {
    return missionText(kFrameTexts, static_cast<int>(afmType), require);
}

AvatarLists parseAvatarLists(std::string_view text, const std::string& file) {
    try {
        // The parsed document is a temporary that lives until parse() returns. That is enough,
        // since the lists hold copied types and numbers and no references into it.
        return parse(Json::parse(text));
    } catch (const std::exception& e) {  // a BadField names the field; a parse error the place
        log::warn("avatars: ", file, ": ", e.what(), "; only the first avatar, free, and no frames");
    }
    return fallback();
}

const AvatarLists& avatarListTable() {
    // A function-local static is filled on the first call and, by the language's rules, only once
    // even with several threads. Later edits to the file are not seen until the program starts
    // again.
    static const AvatarLists table = [] {
        // This name is only for the log; the path actually opened is built from contentFolder() on
        // the next line.
        const std::string name = "content/progression/avatars.json";
        const FileText read = readWholeFile(contentFolder() / "progression" / "avatars.json");
        // An unreadable file is handled here because there is no text to parse; the log then gives
        // the reading problem instead of a field.
        if (!read.text) {
            log::warn("avatars: ", name, ": cannot be read: ", read.problem,
                      "; only the first avatar, free, and no frames");
            return fallback();
        }
        return parseAvatarLists(*read.text, name);
    }();
    return table;
}

}  // namespace ts::game

/*
 * Turns the login calendar's two stored texts into values: the weekly schedules from JSON, and the
 * stamp of the last collected day. The schedule readers throw a BadField at the first fault;
 * parseLoginSchedules catches it and logs one line, so no half-read schedule gets out. Bad text
 * does not stop the calendar: loadLoginSchedules falls back to weeks of coins, and a bad stamp
 * reads as the first start's.
 */
#include "game/rewards/daily_reward.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/store/json.h"
#include "engine/store/read_file.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

// Indexed by DailyRewardType, so the order must match the enum: "prop" at 2 is Prop. The count 6
// is also written out in readDay and lowerName, so a new type has to change those too.
const char* const kNames[] = {"coin", "vehicle", "prop", "doll", "avatar", "frame"};

// What went wrong, and in which field ("weeks[1][4].value").
struct BadField {
    std::string field, problem;
};

// `at` is the path of the day, such as "weeks[1][4]"; an error in one of its keys adds the key's
// name to it.
DailyReward readDay(const Json& d, const std::string& at) {
    if (!d.is_object())
        throw BadField{at, "is not an object"};
    for (const auto& [key, _] : d.items()) {
        if (key != "type" && key != "value")
            throw BadField{at + "." + key, "is not a field of a day"};
    }
    if (!d.contains("type") || !d["type"].is_string())
        throw BadField{at + ".type", "must be one of coin, vehicle, prop, doll, avatar, frame"};
    if (!d.contains("value") || !d["value"].is_number_integer())
        throw BadField{at + ".value", "must be a whole number"};
    DailyReward r;
    const std::string type = d["type"].get<std::string>();
    int t = 0;
    // The position of the name becomes the enum value: "doll" stops at t = 3, which is Doll, and
    // an unknown name runs on to 6.
    while (t < 6 && type != kNames[t])
        ++t;
    if (t == 6)
        throw BadField{at + ".type",
                       "\"" + type + "\" is not one of coin, vehicle, prop, doll, avatar, frame"};
    r.drType = static_cast<DailyRewardType>(t);
    const std::int64_t v = d["value"].get<std::int64_t>();
    switch (r.drType) {
        case DailyRewardType::Coin:
            if (v < 1 || v > 1000000)
                throw BadField{at + ".value", "must be a coin amount from 1 to 1000000"};
            break;
        case DailyRewardType::Avatar:
            if (v != kLoginAvatarId)
                throw BadField{at + ".value", "must be avatar 21, the calendar's own"};
            break;
        case DailyRewardType::Frame:
            if (v != kLoginFrameId)
                throw BadField{at + ".value", "must be frame 8, the calendar's own"};
            break;
        default:
            if (v < 0 || v > 999)
                throw BadField{at + ".value", "must be a catalogue index from 0 to 999"};
    }
    // Each case above has held v to at most 1000000, so the narrowing loses nothing.
    r.value = static_cast<std::int32_t>(v);
    return r;
}

std::vector<DailyRewardList> readSchedules(const Json& doc) {
    if (!doc.is_object())
        throw BadField{"", "is not an object"};
    for (const auto& [key, _] : doc.items()) {
        if (key != "weeks")
            throw BadField{key, "is not a field of the schedules"};
    }
    if (!doc.contains("weeks") || !doc["weeks"].is_array() || doc["weeks"].size() != kLoginSchedules)
        throw BadField{"weeks", "must list exactly 3 weeks"};
    std::vector<DailyRewardList> weeks;
    for (std::size_t w = 0; w < doc["weeks"].size(); ++w) {
        const Json& week = doc["weeks"][w];
        const std::string at = "weeks[" + std::to_string(w) + "]";
        if (!week.is_array() || week.size() != kCalendarDays)
            throw BadField{at, "must list exactly 7 days"};
        DailyRewardList list;
        for (std::size_t d = 0; d < week.size(); ++d)
            list.drRewards.push_back(readDay(week[d], at + "[" + std::to_string(d) + "]"));
        weeks.push_back(std::move(list));
    }
    return weeks;
}

// Three equal weeks of coins: 100 on day 1, rising by 100 a day to 700 on day 7.
std::vector<DailyRewardList> coinWeeks() {
    std::vector<DailyRewardList> weeks(kLoginSchedules);
    for (DailyRewardList& w : weeks) {
        for (int d = 0; d < kCalendarDays; ++d)
            w.drRewards.push_back({DailyRewardType::Coin, 100 * (d + 1)});
    }
    return weeks;
}

// Reads the whole piece or fails: from_chars stops at the first character that is not part of the
// number, so "12a" leaves `end` short of the piece and is refused. A leading minus is accepted,
// which the order -1 needs.
bool readInt(std::string_view s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

}  // namespace

// A value outside the enum gives "coin"; a negative one becomes a huge index in the cast and fails
// the same test.
const char* lowerName(DailyRewardType t) {
    const auto i = static_cast<std::size_t>(t);
    return i < 6 ? kNames[i] : "coin";
}

std::optional<std::vector<DailyRewardList>> parseLoginSchedules(std::string_view text,
                                                                const std::string& file) {
    const std::optional<Json> doc = parseJson(text, "login calendar: " + file);
    if (!doc)
        return std::nullopt;
    try {
        return readSchedules(*doc);
    } catch (const BadField& bad) {
        // An empty field means the document itself has the wrong shape, so there is no name to
        // quote.
        if (bad.field.empty()) {
            log::warn("login calendar: ", file, ": ", bad.problem, "; the schedules are refused");
        } else {
            log::warn("login calendar: ", file, ": \"", bad.field, "\" ", bad.problem,
                      "; the schedules are refused");
        }
    } catch (const Json::exception& e) {
        log::warn("login calendar: ", file, ": ", e.what(), "; the schedules are refused");
    }
    return std::nullopt;
}

std::vector<DailyRewardList> loadLoginSchedules() {
    const std::string name = "content/progression/login_schedules.json";
    const FileText read = readWholeFile(contentFolder() / "progression" / "login_schedules.json");
    std::optional<std::vector<DailyRewardList>> weeks;
    if (!read.text) {
        log::warn("login calendar: ", name, ": cannot be read: ", read.problem);
    } else {
        weeks = parseLoginSchedules(*read.text, name);
    }
    if (!weeks) {
        log::warn("login calendar: every week gives coins instead");
        return coinWeeks();
    }
    return *weeks;
}

LoginStamp parseLoginStamp(std::string_view text) {
    std::vector<std::string_view> pieces;
    // Splits at every colon and keeps empty pieces: two colons in a row give a piece that readInt
    // refuses, and an empty text gives one piece, which fails the count below.
    for (std::size_t begin = 0;;) {
        const std::size_t end = text.find(':', begin);
        pieces.push_back(
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos)
            break;
        begin = end + 1;
    }
    int parts[4] = {};
    bool ok = pieces.size() == 4;
    // `ok` also guards the indexing: with any count but four the loop does not run.
    for (std::size_t i = 0; ok && i < 4; ++i)
        ok = readInt(pieces[i], parts[i]);
    // The order is a day of the week, 0 to 6, or -1 before the first claim.
    if (!ok || parts[3] < -1 || parts[3] > 6) {
        log::warn("login calendar: the stored day \"", text,
                  "\" is not year:month:day:order; read as a first start");
        // The defaults carry order -1, so the next new day starts at the calendar's first cell.
        return {};
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

std::string toString(const LoginStamp& s) {
    return std::to_string(s.year) + ":" + std::to_string(s.month) + ":" + std::to_string(s.day) + ":" +
           std::to_string(s.order);
}

}  // namespace ts::game

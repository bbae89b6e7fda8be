/*
 * Turns the text of the remote configuration into a RemoteConfig, and reads single values from it
 * by name. parseRemoteConfig() checks the fields one after another through integerField() and
 * linkField(), which log the reason for a refusal, and returns at the first failure.
 */
#include "game/services/remote_config.h"

#include <cstdint>
#include <limits>

#include "engine/core/log.h"

namespace ts::game {

namespace {

// The integer under `key` when it is one within [low, high]; a float, a text or a number past int
// range is refused (a missing interval would otherwise read as 0: an advert after every run).
std::optional<int> integerField(const Json& object, const char* key, std::int64_t low, std::int64_t high,
                                std::string_view what) {
    const auto it = object.find(key);
    if (it == object.end()) {
        log::warn(what, ": \"", key, "\" is missing; nothing of it is applied");
        return std::nullopt;
    }
    // A number written as 45.0 is held as a float and is refused too, even though its value is
    // whole.
    if (!it->is_number_integer()) {
        log::warn(what, ": \"", key, "\" is not a whole number; nothing of it is applied");
        return std::nullopt;
    }
    // An unsigned value is compared as unsigned, since one past the signed 64-bit range could turn
    // negative when converted: 18446744073709551615 would become -1. It is not compared with low,
    // which works because the callers pass a low of zero or less.
    const bool inRange = it->is_number_unsigned()
                             ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                             : it->get<std::int64_t>() >= low && it->get<std::int64_t>() <= high;
    if (!inRange) {
        log::warn(what, ": \"", key, "\" is out of range (", low, " to ", high,
                  "); nothing of it is applied");
        return std::nullopt;
    }
    // The callers' ranges lie within int, so this narrowing loses nothing.
    return static_cast<int>(it->get<std::int64_t>());
}

// The text under `key`, "" when absent; nullopt when it is there but not a text.
std::optional<std::string> linkField(const Json& object, const char* key, std::string_view what) {
    const auto it = object.find(key);
    // A null counts as absent, so a configuration can switch the promotion off with either form.
    if (it == object.end() || it->is_null())
        return std::string();
    if (!it->is_string()) {
        log::warn(what, ": \"", key, "\" is not a text; nothing of it is applied");
        return std::nullopt;
    }
    return it->get<std::string>();
}

}  // namespace

std::optional<RemoteConfig> parseRemoteConfig(std::string_view text, std::string_view what) {
    std::optional<Json> json = parseJson(text, what);
    if (!json)
        return std::nullopt;  // parseJson said why
    if (!json->is_object()) {
        log::warn(what, ": the answer is not a JSON object; nothing of it is applied");
        return std::nullopt;
    }
    constexpr std::int64_t kIntMin = std::numeric_limits<int>::min(),
                           kIntMax = std::numeric_limits<int>::max();
    const auto rateType = integerField(*json, "game_rate_type", kIntMin, kIntMax, what);
    if (!rateType)
        return std::nullopt;
    const auto timeShowAd = integerField(*json, "game_time_show_ad", 0, kMaxTimeShowAd, what);
    if (!timeShowAd)
        return std::nullopt;
    const auto buyMap = integerField(*json, "buy_map", kIntMin, kIntMax, what);
    if (!buyMap)
        return std::nullopt;
    auto click = linkField(*json, "crosspromotion_url_game", what);
    if (!click)
        return std::nullopt;
    auto image = linkField(*json, "image_url_game", what);
    if (!image)
        return std::nullopt;
    // Filled only once every field has passed, so a caller never sees a half-applied
    // configuration.
    RemoteConfig config;
    config.rateType = *rateType;
    config.timeShowAd = *timeShowAd;
    config.buyMap = *buyMap;
    config.crossPromotionUrl = std::move(*click);
    config.imageUrl = std::move(*image);
    // The object is moved last, after the typed fields have been copied out of it.
    config.values = std::move(*json);
    return config;
}

std::string configValueText(const Json& values, std::string_view name) {
    if (!values.is_object())
        return "";
    const auto it = values.find(name);
    if (it == values.end())
        return "";
    // A text is returned without the quotes that writing it as JSON would add.
    return it->is_string() ? it->get<std::string>() : writeJson(*it, "a remote configuration value");
}

}  // namespace ts::game

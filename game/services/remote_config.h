#pragma once
// The remote configuration: a JSON object fetched once a launch that tunes the rating prompt, the
// advert interval, the price of levels and the cross-promotion button. An answer is taken whole
// or not at all: one field missing or of the wrong kind and nothing of it is applied.
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/json.h"

namespace ts::game {

// The longest advert interval a configuration may set, seconds (an hour).
inline constexpr int kMaxTimeShowAd = 3600;

struct RemoteConfig {
    int rateType = 0;               // "game_rate_type": 0 a plain request, 1 with a coin reward
    int timeShowAd = 45;            // "game_time_show_ad": seconds between interstitials, 0 to 3600
    int buyMap = 0;                 // "buy_map": 1 sells levels at their full price
    std::string crossPromotionUrl;  // "crosspromotion_url_game", "" when absent
    std::string imageUrl;           // "image_url_game", "" when absent
    Json values;                    // the whole object, for reading values by name
};

// The configuration of the answer `text`, or nullopt and one log line naming `what` when the answer
// is not a JSON object, an integer field is missing, not an integer or out of range, or a link is
// there but not a text.
std::optional<RemoteConfig> parseRemoteConfig(std::string_view text, std::string_view what);

// A value of the configuration as text: a text as it stands, anything else as JSON ("" for none).
std::string configValueText(const Json& values, std::string_view name);

}  // namespace ts::game

/*
 * Asks the region service for the player's country and stores a valid answer in the player's data.
 * start() begins the fetch only when there is a player without a code and an endpoint is set;
 * update() polls it and passes the body through countryCodeOf().
 */
#include "game/services/region_code.h"

#include "engine/core/log.h"
#include "game/data/player_persistent_data.h"
#include "game/services/deploy_settings.h"

namespace ts::game {

namespace {
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
// Compared by range rather than with std::isalpha, whose answer depends on the locale.
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

std::optional<std::string> countryCodeOf(std::string_view answer) {
    while (!answer.empty() && isSpace(answer.front()))
        answer.remove_prefix(1);
    while (!answer.empty() && isSpace(answer.back()))
        answer.remove_suffix(1);
    // After trimming, " vn\n" passes and becomes "VN", while "USA" or an empty answer gives
    // nullopt.
    if (answer.size() != 2 || !isAsciiLetter(answer[0]) || !isAsciiLetter(answer[1]))
        return std::nullopt;
    std::string code(answer);
    for (char& c : code)
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return code;
}

void RegionCode::start() {
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    const std::string& endpoint = deploySettings().regionEndpoint;
    if (!player || endpoint.empty() || !player->CountryCode().empty())
        return;
    fetch_ = std::make_unique<BackgroundFetch>(endpoint + "/country");
}

void RegionCode::update() {
    const std::optional<FetchResult> r = takeWhenDone(fetch_);
    if (!r)
        return;
    if (!r->ok) {
        log::warn("region: the lookup failed (", r->problem, "); it is asked again at the next start");
        return;
    }
    const std::optional<std::string> code = countryCodeOf(r->body);
    if (!code) {
        log::warn("region: the answer (", r->body.size(),
                  " bytes) is not a two-letter country code; it is asked again at the next start");
        return;
    }
    // The player is looked up again because the answer arrives in a later call than start(), and
    // the instance may be gone by then.
    if (PlayerPersistentData* player = PlayerPersistentData::instance())
        player->setCountryCode(*code);
}

}  // namespace ts::game

#pragma once
// RegionCode: looks the player's country up once. At start, when "CountryCode" is empty and the
// deployment setting regionEndpoint is set, it asks endpoint + "/country" in the background. Only
// an answer of two ASCII letters (white space around them aside) is stored, upper-cased, as the
// flags are matched; anything else stores nothing, so the lookup runs again at the next start.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/net/fetch.h"

namespace ts::game {

// The country code an answer holds: two ASCII letters after trimming white space, upper-cased.
std::optional<std::string> countryCodeOf(std::string_view answer);

class RegionCode : public Component {
public:
    // Whether the lookup is running now.
    bool asking() const { return fetch_ != nullptr; }

    void start() override;
    void update() override;

private:
    std::unique_ptr<BackgroundFetch> fetch_;
};

}  // namespace ts::game

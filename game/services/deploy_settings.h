#pragma once
// The deployment settings: what one build of the game is set up to talk to (the advert network's
// key and units, the store page, the region service, the remote configuration), read from
// content/deploy.json, or from the file given with --deploy. They are read once, validated field by
// field: a field of the wrong type or form is reported with the file and the field's name and
// left at its default; unknown fields are reported and ignored. Values are never logged: the key
// is a secret, and the addresses say where a build reports to.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ts::game {

struct DeploySettings {
    std::string adverts = "fill";  // the advert network's fill: fill, nofill, fail, loadfail, displayfail
    std::string sdkKey;            // the advert network's key (86 URL-safe base64 characters)
    std::string adUnitInter;       // the interstitial unit (16 hexadecimal digits)
    std::string adUnitReward;      // the rewarded unit (16 hexadecimal digits)
    std::string storePage;         // the game's page in the store (an http(s) address)
    std::string regionEndpoint;    // the region service, asked at endpoint + "/country"
    std::string remoteConfigUrl;   // the remote configuration: an http(s) address or a file: path
};

// Whether `mode` is one of the advert fills above.
bool isAdMode(std::string_view mode);

// The settings of the text `text`, read from the file named `what` (for the log lines). A text that
// is not a JSON object gives the defaults and one line.
DeploySettings parseDeploySettings(std::string_view text, std::string_view what);

// The game's settings, read on first use from the file set below, else content/deploy.json; a
// missing or unreadable file gives the defaults (one line).
const DeploySettings& deploySettings();

// --deploy FILE: read this file instead of content/deploy.json. Takes effect when the settings
// have not been read yet, or at the next reloadDeploySettings().
void setDeployFile(std::optional<std::filesystem::path> file);
// Reads the settings again (tests, and a launch that set another file after an early read).
void reloadDeploySettings();

}  // namespace ts::game

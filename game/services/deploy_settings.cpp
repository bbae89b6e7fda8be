/*
 * Reads the deployment settings from a JSON file into one cached DeploySettings, checking each
 * field against a table. The first deploySettings() call fills the cache through readSettings(),
 * which picks the file and hands its text to parseDeploySettings(); reloadDeploySettings() fills
 * it again. The chosen file and the cache are shared state behind one mutex.
 */
#include "game/services/deploy_settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>

#include "engine/core/log.h"
#include "engine/store/json.h"
#include "engine/store/read_file.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

// The length is compared first, so the characters are only looked at when it matches. The cast to
// unsigned char is needed because the <cctype> tests are undefined for negative values, which a
// plain char above 127 can be.
bool allOf(std::string_view text, size_t length, int (*isOk)(int)) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [isOk](char c) {
               return isOk(static_cast<unsigned char>(c)) != 0;
           });
}

int isUrlSafeBase64(int c) {
    return std::isalnum(c) || c == '-' || c == '_';
}

bool isKey(std::string_view v) {
    return allOf(v, 86, isUrlSafeBase64);
}

bool isUnit(std::string_view v) {
    return allOf(v, 16, [](int c) { return std::isxdigit(c); });
}

bool isAnything(std::string_view) {
    return true;
}

struct Field {
    const char* name;
    std::string DeploySettings::*member;
    bool (*valid)(std::string_view);
    const char* form;  // what a valid value looks like, for the log line
};

bool isMode(std::string_view v) {
    return isAdMode(v);
}

// Each row ties a JSON key to the member it fills and the check it must pass, so a new setting
// needs a row here and a larger array count. The rows using isAnything accept every text, so their
// empty form never reaches the log.
const std::array<Field, 7> kFields{{
    {"adverts", &DeploySettings::adverts, isMode, "fill, nofill, fail, loadfail or displayfail"},
    {"sdkKey", &DeploySettings::sdkKey, isKey, "86 URL-safe base64 characters"},
    {"adUnitInter", &DeploySettings::adUnitInter, isUnit, "16 hexadecimal digits"},
    {"adUnitReward", &DeploySettings::adUnitReward, isUnit, "16 hexadecimal digits"},
    {"storePage", &DeploySettings::storePage, isAnything, ""},
    {"regionEndpoint", &DeploySettings::regionEndpoint, isAnything, ""},
    {"remoteConfigUrl", &DeploySettings::remoteConfigUrl, isAnything, ""},
}};

std::mutex& lock() {
    static std::mutex m;
    return m;
}

std::optional<std::filesystem::path>& deployFile() {
    static std::optional<std::filesystem::path> file;
    return file;
}

std::optional<DeploySettings>& loaded() {
    static std::optional<DeploySettings> settings;
    return settings;
}

// Both callers already hold lock(), which is not recursive: calling deploySettings() from in here
// would lock the same mutex twice.
DeploySettings readSettings() {
    const std::filesystem::path file = deployFile().value_or(contentFolder() / "deploy.json");
    const std::string what = deployFile() ? file.string() : "content/deploy.json";
    const FileText read = readWholeFile(file);
    if (!read.text) {
        log::warn(what, ": cannot be read (", read.missing ? "no such file" : read.problem,
                  "); no store page, region service or remote configuration, and adverts fill");
        return {};
    }
    return parseDeploySettings(*read.text, what);
}

}  // namespace

bool isAdMode(std::string_view mode) {
    return mode == "fill" || mode == "nofill" || mode == "fail" || mode == "loadfail" ||
           mode == "displayfail";
}

DeploySettings parseDeploySettings(std::string_view text, std::string_view what) {
    DeploySettings settings;
    const auto json = parseJson(text, what);
    if (!json)
        return settings;  // parseJson said where it stopped
    if (!json->is_object()) {
        log::warn(what, ": not a JSON object; the default settings are used");
        return settings;
    }
    for (const auto& [key, value] : json->items()) {
        // A named copy for the lambda: clang 14 cannot capture a structured binding.
        const std::string& name = key;
        const auto field =
            std::find_if(kFields.begin(), kFields.end(), [&](const Field& f) { return name == f.name; });
        if (field == kFields.end()) {
            log::warn(what, ": unknown field \"", key, "\" is ignored");
            continue;
        }
        if (!value.is_string()) {
            log::warn(what, ": field \"", key, "\" is not a text; its default is used");
            continue;
        }
        const std::string v = value.get<std::string>();
        if (!field->valid(v)) {
            log::warn(what, ": field \"", key, "\" is not ", field->form, "; its default is used");
            continue;
        }
        // Only a text that passed its check gets here, so "adverts": "none" leaves the member at
        // "fill" while the other fields are still taken.
        settings.*(field->member) = v;
    }
    return settings;
}

// The reference points into the cache, and a reload assigns to that same object, so a reference
// kept across a reload shows the new values.
const DeploySettings& deploySettings() {
    std::lock_guard guard(lock());
    if (!loaded())
        loaded() = readSettings();
    return *loaded();
}

// Only the path is stored and the cache is left alone; nullopt goes back to content/deploy.json at
// the next read.
void setDeployFile(std::optional<std::filesystem::path> file) {
    std::lock_guard guard(lock());
    deployFile() = std::move(file);
}

void reloadDeploySettings() {
    std::lock_guard guard(lock());
    loaded() = readSettings();
}

}  // namespace ts::game

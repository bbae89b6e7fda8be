#include "engine/store/json.h"

#include "engine/core/log.h"

namespace ts {

std::optional<Json> parseJson(std::string_view text, std::string_view what) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        // A syntax error (e.what() carries the line and column), or a number beyond double's range.
        log::warn(what, ": not valid JSON: ", e.what());
        return std::nullopt;
    }
}

std::string writeJson(const Json& json, std::string_view what, int indent) {
    try {
        return json.dump(indent);
    } catch (const Json::exception& e) {
        // The only way dump() fails: a string that is not valid UTF-8.
        log::warn(what, ": text that is not valid UTF-8 is written with U+FFFD in place of the bad bytes (",
                  e.what(), ")");
        return json.dump(indent, ' ', false, Json::error_handler_t::replace);
    }
}

std::optional<Json> loadJsonFile(const DataFolder& folder, std::string_view name, Folder which) {
    auto text = folder.readText(name, which);
    if (!text) {
        // Missing is the normal first run; present but unreadable must not be overwritten unseen.
        if (folder.exists(name, which))
            folder.moveAside(name, which);
        return std::nullopt;
    }
    auto json = parseJson(*text, name);
    if (!json)
        folder.moveAside(name, which);
    return json;
}

}  // namespace ts

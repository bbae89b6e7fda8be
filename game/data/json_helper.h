#pragma once
// JsonHelper: a list saved as a JSON object whose only member "Items" holds the array, written
// compactly (no spaces, no line breaks): {"Items":[{…},{…}]}. Every JSON list file of the game goes
// through it — the quick-equip loadouts, the score boards.
//
// The item type T converts itself through nlohmann's ADL hooks, declared beside it:
//   void to_json(Json&, const T&);       members in the order the file lays them out
//   void from_json(const Json&, T&);     throws (any std::exception) when the object does not fit
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/data_folder.h"
#include "engine/store/json.h"

namespace ts::game {

class JsonHelper {
public:
    // {"Items":[…]} in one line. Text that is not valid UTF-8 is replaced rather than refused, so a
    // save never fails over one odd character.
    template <class T>
    static std::string ToJson(const std::vector<T>& items) {
        Json array = Json::array();
        for (const T& item : items)
            array.push_back(Json(item));
        Json root = Json::object();
        root["Items"] = std::move(array);
        return writeJson(root, "JSON list");
    }

    // The items of such a text; nullopt and one log line naming `what` when the text is not JSON, has
    // no "Items" array, or an item does not read as T.
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view text,
                                                  std::string_view what = "JSON list") {
        const auto json = parseJson(text, what);
        if (!json)
            return std::nullopt;
        return fromDocument<T>(*json, what);
    }

    // The list saved in a file of the folder. A missing file is the empty list. A file that does not
    // read as such a list is moved aside (NAME.corrupt-…) and also reads as empty, so the next save
    // starts a fresh file without destroying what the player might still recover.
    template <class T>
    static std::vector<T> ReadFile(const DataFolder& folder, std::string_view name) {
        const auto json = loadJsonFile(folder, name);  // moves aside a file that does not parse
        if (!json)
            return {};
        auto items = fromDocument<T>(*json, name);
        if (!items) {
            folder.moveAside(name);
            return {};
        }
        return std::move(*items);
    }

    // Replaces the file atomically with the list; false (logged by the folder) when it could not.
    template <class T>
    static bool WriteFile(const DataFolder& folder, std::string_view name, const std::vector<T>& items) {
        return folder.writeText(name, ToJson(items));
    }

    // For from_json hooks: member `key` of `object` as a 32-bit integer. Throws std::invalid_argument
    // naming the key when it is missing, not an integer, or out of range.
    static int32_t int32Member(const Json& object, const char* key);
    // The same for a 64-bit integer.
    static int64_t int64Member(const Json& object, const char* key);

private:
    // The "Items" array of `root`, or nullptr with a log line.
    static const Json* itemsOf(const Json& root, std::string_view what);

    template <class T>
    static std::optional<std::vector<T>> fromDocument(const Json& root, std::string_view what) {
        const Json* array = itemsOf(root, what);
        if (!array)
            return std::nullopt;
        std::vector<T> items;
        items.reserve(array->size());
        for (size_t i = 0; i < array->size(); ++i) {
            try {
                items.push_back((*array)[i].template get<T>());
            } catch (const std::exception& e) {
                log::warn(what, ": item ", i, " of \"Items\" does not read: ", e.what());
                return std::nullopt;
            }
        }
        return items;
    }
};

}  // namespace ts::game

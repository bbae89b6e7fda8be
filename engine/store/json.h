#pragma once
// JSON for saved files and content. Objects keep their keys in insertion order, so files are written
// in the order the game lays them out and read back the same way.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/data_folder.h"

namespace ts {

using Json = nlohmann::ordered_json;

// The parsed document, or nullopt with one log line naming `what` (a file name or a description)
// and where the text stopped making sense.
std::optional<Json> parseJson(std::string_view text, std::string_view what);

// The document as text (`indent` < 0: one line). Never throws: text that is not valid UTF-8 (a typed
// name, a stored string) is written with U+FFFD for each bad byte, and one log line names `what`,
// so a dump or a save never fails over one odd character. Every JSON the game writes goes through here.
std::string writeJson(const Json& json, std::string_view what, int indent = -1);

// Reads and parses a JSON file of the folder. A missing file gives nullopt quietly; a file that
// exists but does not parse is moved aside (see DataFolder::moveAside) so the next save cannot
// overwrite what the player might still recover, and gives nullopt.
std::optional<Json> loadJsonFile(const DataFolder& folder, std::string_view name,
                                 Folder which = Folder::Data);

}  // namespace ts

/*
 * Reads the example designs from JSON under strict checks and keeps them for the rest of the run.
 * loadExampleMaps fetches the text and parseExampleMaps hands it to parse, which builds each map
 * through object, point and spin. A failed check throws BadField with the path of the field, such
 * as maps[0].objects[2].pos, and parseExampleMaps turns that into a log line and an empty list.
 * exampleMaps holds the one shared result, which examplePicture searches by name.
 */
#include "game/editor/example_maps.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/store/json.h"
#include "engine/store/read_file.h"
#include "game/content/editor/editor_art.h"
#include "game/content/editor/editor_kinds.h"
#include "game/content/table_fields.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

using table::BadField;
using table::integer;
using table::need;
using table::number;
using table::onlyKeys;

// The range check admits −1, 0 and 1, so 0 is the one value left to refuse by hand.
int spin(const Json& j, const std::string& where) {
    const int v = integer(j, where, -1, 1);
    if (v == 0)
        throw BadField(where, "is 0; a spin direction is 1 or -1");
    return v;
}

// A point inside the map area: [x, y].
Vec3 point(const Json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2)
        throw BadField(where, "is not a pair [x, y]");
    // y is bounded below by the floor of the map area. z is fixed at 0, so a design cannot place
    // anything off the map's plane.
    return {number(j[0], where + "[0]", kEditorMapArea.xMin, kEditorMapArea.xMax),
            number(j[1], where + "[1]", kEditorMapArea.floorY, kEditorMapArea.yMax), 0};
}

ExampleObject object(const Json& j, const std::string& where) {
    onlyKeys(j, where, {"kind", "pos", "rot", "scale", "sawRotate", "quatRotate"});
    ExampleObject o;
    // The upper bound is the last valid index: with 10 kinds, 0 to 9 pass and 10 throws.
    o.kind = integer(need(j, where, "kind"), where + ".kind", 0, static_cast<int>(editorKinds().size()) - 1);
    o.pos = point(need(j, where, "pos"), where + ".pos");
    // A single number, the turn about z in degrees; x and y stay 0.
    if (j.contains("rot"))
        o.rot.z = number(j["rot"], where + ".rot", -360, 360);
    if (j.contains("scale")) {
        const Json& s = j["scale"];
        const std::string at = where + ".scale";
        if (!s.is_array() || s.size() != 2)
            throw BadField(at, "is not a pair [x, y]");
        // The lower bound of 0.1 keeps both factors positive, so an object can neither collapse to
        // nothing nor be mirrored.
        o.scale = {number(s[0], at + "[0]", 0.1f, 20), number(s[1], at + "[1]", 0.1f, 20), 1};
    }
    o.sawRotate = j.contains("sawRotate") ? spin(j["sawRotate"], where + ".sawRotate") : 1;
    o.quatRotate = j.contains("quatRotate") ? spin(j["quatRotate"], where + ".quatRotate") : 1;
    return o;
}

std::vector<ExampleMapData> parse(const Json& root) {
    onlyKeys(root, "file", {"maps"});
    const Json& maps = need(root, "file", "maps");
    if (!maps.is_array() || maps.empty())
        throw BadField("maps", "is not a list of maps");
    std::vector<ExampleMapData> out;
    std::set<std::string> names;
    for (std::size_t i = 0; i < maps.size(); ++i) {
        // The path grows as the checks go deeper, so a fault in the second map's fourth object is
        // reported under maps[1].objects[3].
        const std::string where = "maps[" + std::to_string(i) + "]";
        const Json& m = maps[i];
        onlyKeys(m, where, {"name", "posDoll", "objects"});
        ExampleMapData map;
        const Json& name = need(m, where, "name");
        if (!name.is_string() || name.get<std::string>().empty() || name.get<std::string>().size() > 40)
            throw BadField(where + ".name", "is not a name of 1 to 40 characters");
        map.name = name.get<std::string>();
        // Names have to be unique because examplePicture finds a map, and so its picture, by name
        // alone.
        if (!names.insert(map.name).second)
            throw BadField(where + ".name", "\"" + map.name + "\" is taken by an earlier map");
        map.posDoll = point(need(m, where, "posDoll"), where + ".posDoll");
        const Json& objects = need(m, where, "objects");
        if (!objects.is_array())
            throw BadField(where + ".objects", "is not a list");
        for (std::size_t k = 0; k < objects.size(); ++k)
            map.objects.push_back(object(objects[k], where + ".objects[" + std::to_string(k) + "]"));
        out.push_back(std::move(map));
    }
    return out;
}

}  // namespace

// The list under construction is local to parse, so a throw at the last map also discards the good
// ones before it. Text that is not JSON at all ends up in the second handler.
std::vector<ExampleMapData> parseExampleMaps(std::string_view text, const std::string& file) {
    try {
        const Json root = Json::parse(text);
        return parse(root);
    } catch (const BadField& bad) {
        log::warn("example maps: ", file, ": ", bad.what(), "; no example maps");
    } catch (const std::exception& e) {
        log::warn("example maps: ", file, ": ", e.what(), "; no example maps");
    }
    return {};
}

// The file is opened through path; file is just the name shown in the log.
std::vector<ExampleMapData> loadExampleMaps(const std::filesystem::path& path, const std::string& file) {
    const FileText read = readWholeFile(path);
    if (!read.text) {
        log::warn("example maps: ", file, ": cannot be read: ", read.problem, "; no example maps");
        return {};
    }
    return parseExampleMaps(*read.text, file);
}

const std::vector<ExampleMapData>& exampleMaps() {
    // A static local is initialised once, on the first call. A failed load is kept too, as an
    // empty list, so the file is not tried again until the program restarts.
    static const std::vector<ExampleMapData> maps = [] {
        std::vector<ExampleMapData> loaded = loadExampleMaps(contentFolder() / "editor" / "example_maps.json",
                                                             "content/editor/example_maps.json");
        for (const ExampleMapData& map : loaded)
            registerExamplePicture(map);
        return loaded;
    }();
    return maps;
}

std::optional<std::string> examplePicture(const std::string& mapName) {
    for (const ExampleMapData& map : exampleMaps()) {
        if (map.name == mapName)
            return "ImageExample/" + map.name;
    }
    return std::nullopt;
}

}  // namespace ts::game

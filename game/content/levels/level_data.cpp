/*
 * Turns the JSON text of one level into a LevelData, or into nothing when a part of it breaks a
 * rule. parseLevel parses the text and hands it to readLevel, which wraps each JSON object in a
 * Fields; that checks presence, type and range before a value reaches the struct. The first breach
 * throws a BadField with the path of the field, and parseLevel catches it, logs one line and drops
 * the whole level, so no half-read level gets out. Each Fields remembers the keys asked for, so
 * noOtherKeys has to come after the last read of its object.
 */
#include "game/content/levels/level_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/store/json.h"

namespace ts::game {
namespace {

// What went wrong, and in which field ("spawn.noVehicle", "pieces[3].size").
struct BadField {
    // An empty field stands for the document itself, and parseLevel then logs the problem without
    // a quoted name.
    std::string field, problem;
};

// The spelling in the file must match exactly, case included. When nothing matches, named lists
// the names in this order in its message.
const std::pair<const char*, MissionType> kMissionTypes[] = {
    {"None", MissionType::None},
    {"Score", MissionType::Score},
    {"ScoreWithVehicle", MissionType::ScoreWithVehicle},
    {"SetPropAndPlay", MissionType::SetPropAndPlay},
    {"UseKit", MissionType::UseKit},
    {"DriveVehicle", MissionType::DriveVehicle},
    {"Play", MissionType::Play},
    {"DoFlip", MissionType::DoFlip},
};

// "curve" and "arc" give the same kind and take the same fields, so either may hold "points" or a
// circle. A kind with a row here but no case in readPiece would have its every field but "kind"
// refused.
const std::pair<const char*, LevelPiece::Kind> kPieceKinds[] = {
    {"block", LevelPiece::Kind::Block},
    {"wall", LevelPiece::Kind::Wall},
    {"ramp", LevelPiece::Kind::Ramp},
    {"stairs", LevelPiece::Kind::Stairs},
    {"curve", LevelPiece::Kind::Curve},
    {"arc", LevelPiece::Kind::Curve},
    {"pit", LevelPiece::Kind::Pit},
    {"mover", LevelPiece::Kind::Mover},
    {"spinner", LevelPiece::Kind::Spinner},
    {"prop", LevelPiece::Kind::Prop},
    {"tornado", LevelPiece::Kind::Tornado},
    {"fire", LevelPiece::Kind::Fire},
    {"laser", LevelPiece::Kind::Laser},
    {"pathHazard", LevelPiece::Kind::PathHazard},
    {"arrowShower", LevelPiece::Kind::ArrowShower},
    {"bladeShower", LevelPiece::Kind::BladeShower},
    {"meteors", LevelPiece::Kind::Meteors},
};

const std::pair<const char*, EndOfPathInstruction> kPathEnds[] = {
    {"loop", EndOfPathInstruction::Loop},
    {"reverse", EndOfPathInstruction::Reverse},
    {"stop", EndOfPathInstruction::Stop},
};

// Puts ", " before each name but the first: {"loop", "stop"} gives "loop, stop", and an empty list
// gives an empty text.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The range each kind of number in a level file keeps to (docs/LEVELS.md lists them). They
// lie far beyond what any level uses and keep what is built sound: a number past them would
// overflow a float, give the physics a shape too large or too thin to solve, or tile a piece
// with millions of pictures.
struct Bounds {
    // Both ends are allowed values: the checks refuse only what is below lo or above hi.
    double lo, hi;
};
constexpr Bounds kPlace{-5000, 5000};     // positions, spans and offsets, in units
constexpr Bounds kSize{0.05, 250};        // sizes, lengths, radii, depths and heights
constexpr Bounds kThickness{0.05, 20};    // planks and bars
// Takes in negative numbers and 0, so readPiece refuses a run of 0 by itself.
constexpr Bounds kStep{-50, 50};          // one stair's run and rise
constexpr Bounds kAngle{-3600, 3600};     // degrees
constexpr Bounds kTurning{-3600, 3600};   // degrees per second
// Also holds for both numbers of a laser's "blink".
constexpr Bounds kPeriod{0.1, 600};       // seconds
constexpr Bounds kSuction{-100, 100};     // a tornado's pull
constexpr Bounds kScale{0.05, 20};        // a tornado's size
constexpr Bounds kPathSpeed{0.1, 100};    // a hazard riding a path, units per second
constexpr Bounds kVolleys{1, 100};        // a shower's volleys
constexpr Bounds kDelay{0.01, 60};        // seconds between them
constexpr Bounds kRange{0, 100};          // half-width of a shower's line
constexpr Bounds kTimers{1, 20};          // a meteor shower's timers
constexpr Bounds kHexRadius{0.1, 20};     // a floating hexagon
constexpr Bounds kHexCount{0, 100};       // hexagons in one group
constexpr Bounds kSegments{2, 256};       // an arc's planks
constexpr Bounds kSteps{1, 200};          // a flight of stairs
constexpr Bounds kId{0, 1000000};         // a level's id
// A range for whole numbers needs whole ends that fit an int, since boundedInteger compares
// against the ends cut to integers and then narrows the result. One thousand million is still
// below the 2147483647 of a 32-bit int.
constexpr Bounds kAmount{0, 1000000000};  // prices and mission amounts
constexpr Bounds kTimes{1, 1000000};      // how often a mission must be done
constexpr Bounds kRewardId{-1, 1000000};  // the item a mission rewards

// std::to_string writes six decimals, so there is always a point to stop the stripping: 0.05 goes
// from "0.050000" to "0.05", and 250 from "250.000000" to "250." and then "250". Without the
// decimals the last 0 of 250 itself would go.
std::string shown(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.')
        s.pop_back();
    return s;
}

std::string between(Bounds b) {
    return "from " + shown(b.lo) + " to " + shown(b.hi);
}

// A JSON number inside the bounds, checked as a double before it becomes a float: a value
// beyond float's range must never be converted.
float boundedNumber(const Json& v, const std::string& path, Bounds b) {
    // Comes before get, which throws the library's own exception on a value that is no number, and
    // that message would not name the field.
    if (!v.is_number())
        throw BadField{path, "must be a number"};
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < b.lo || d > b.hi)
        throw BadField{path, "must be a number " + between(b)};
    return static_cast<float>(d);
}

// A whole JSON number inside the bounds, checked before it becomes an int.
int boundedInteger(const Json& v, const std::string& path, Bounds b) {
    // Goes by how the number is stored, not by its value: 3.0 is read as a floating-point number
    // and is refused, while 3 passes.
    if (!v.is_number_integer())
        throw BadField{path, "must be a whole number"};
    // An unsigned value past int64's range is refused before the signed read could wrap it.
    const bool huge = v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(b.hi);
    // The 0 is a placeholder and never returned, because huge alone is enough to throw on the next
    // line.
    const std::int64_t n = huge ? 0 : v.get<std::int64_t>();
    if (huge || n < static_cast<std::int64_t>(b.lo) || n > static_cast<std::int64_t>(b.hi))
        throw BadField{path, "must be a whole number " + between(b)};
    return static_cast<int>(n);
}

// Reads the members of one JSON object, each by its path for the messages.
class Fields {
public:
    Fields(const Json& object, std::string path) : object_(object), path_(std::move(path)) {}

    // Top-level fields have no prefix, so "id" stays "id", while "size" inside "pieces[3]" becomes
    // "pieces[3].size".
    std::string pathOf(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    // Asking does not mark the key as read. A key that is tested here but never fetched is still
    // refused by noOtherKeys.
    bool has(const std::string& key) const { return object_.contains(key); }

    // The readers below all fetch their value through here, which is what makes the record of read
    // keys complete. The presence check must come first, since operator[] on a const JSON object
    // may not be given a missing key.
    const Json& get(const std::string& key) const {
        if (!object_.contains(key))
            throw BadField{pathOf(key), "is missing"};
        read_.insert(key);
        return object_[key];
    }
    // Once every field has been read: a key nothing read is a misspelling or a field this
    // kind does not have, and would otherwise be silently ignored.
    void noOtherKeys(const std::string& of) const {
        for (const auto& [key, value] : object_.items()) {
            if (!read_.contains(key))
                throw BadField{pathOf(key), "is not a field of " + of};
        }
    }
    float number(const std::string& key, Bounds b) const { return boundedNumber(get(key), pathOf(key), b); }
    // The fallback stands in only for an absent key. A wrong value, null included, is refused
    // rather than replaced, and the fallback itself is not held against the bounds.
    float number(const std::string& key, Bounds b, float fallback) const {
        return has(key) ? number(key, b) : fallback;
    }
    int integer(const std::string& key, Bounds b) const { return boundedInteger(get(key), pathOf(key), b); }
    int integer(const std::string& key, Bounds b, int fallback) const {
        return has(key) ? integer(key, b) : fallback;
    }
    std::string text(const std::string& key) const {
        const Json& v = get(key);
        if (!v.is_string())
            throw BadField{pathOf(key), "must be a text"};
        return v.get<std::string>();
    }
    // The fallback is returned without being looked up in names, so a caller's default has to be
    // spelled as in the list it passes.
    std::string oneOf(const std::string& key, const std::vector<std::string>& names,
                      const std::string& fallback) const {
        if (!has(key))
            return fallback;
        const std::string v = text(key);
        if (std::find(names.begin(), names.end(), v) == names.end())
            throw BadField{pathOf(key), "must be one of " + joined(names)};
        return v;
    }
    Vec2 pair(const std::string& key, Bounds b = kPlace) const { return pairAt(get(key), pathOf(key), b); }
    Vec2 pair(const std::string& key, Bounds b, Vec2 fallback) const {
        return has(key) ? pair(key, b) : fallback;
    }
    // A (min, max) pair.
    Vec2 range(const std::string& key) const {
        const Vec2 r = pair(key);
        // Equal ends pass, so a range may be empty of width; callers that need more check it
        // themselves, as readLevel does for the floor.
        if (r.x > r.y)
            throw BadField{pathOf(key), "must be [min, max]"};
        return r;
    }
    // Each pair is named by its index in messages, such as "view[1]", counting from 0. These pairs
    // are always held to kPlace.
    std::vector<Vec2> pairs(const std::string& key, std::size_t least) const {
        const Json& v = list(key, least);
        std::vector<Vec2> out;
        for (std::size_t i = 0; i < v.size(); ++i)
            out.push_back(pairAt(v[i], pathOf(key) + "[" + std::to_string(i) + "]", kPlace));
        return out;
    }
    // A list of at least `least` pairs, their numbers not yet read.
    const Json& list(const std::string& key, std::size_t least) const {
        // With a least of 0 an empty list passes, but the value must still be an array.
        const Json& v = get(key);
        if (!v.is_array() || v.size() < least)
            throw BadField{pathOf(key),
                           "must be a list of at least " + std::to_string(least) + " pairs of numbers"};
        return v;
    }
    const Json& list(const std::string& key) const {
        const Json& v = get(key);
        if (!v.is_array())
            throw BadField{pathOf(key), "must be a list"};
        return v;
    }
    Fields object(const std::string& key) const { return objectAt(get(key), pathOf(key)); }

    // Checks the type before a Fields is made, because the key lookups in it only make sense on a
    // JSON object. The empty path marks the whole document and gets its own wording.
    static Fields objectAt(const Json& v, const std::string& path) {
        if (!v.is_object())
            throw BadField{path, path.empty() ? "must hold one JSON object" : "must be an object"};
        return Fields(v, path);
    }
    // Looks only at the shape. The size is tested before the elements, so v[0] and v[1] are not
    // touched in a shorter list.
    static void checkPair(const Json& v, const std::string& path) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            throw BadField{path, "must be a pair of numbers"};
    }
    static Vec2 pairAt(const Json& v, const std::string& path, Bounds b) {
        checkPair(v, path);
        // Both numbers are tested as doubles before the narrowing below, for the same reason as in
        // boundedNumber.
        if (!inside(v[0], b) || !inside(v[1], b))
            throw BadField{path, "must be a pair of numbers " + between(b)};
        return {static_cast<float>(v[0].get<double>()), static_cast<float>(v[1].get<double>())};
    }
    static bool inside(const Json& n, Bounds b) {
        const double d = n.get<double>();
        return std::isfinite(d) && d >= b.lo && d <= b.hi;
    }

private:
    // A reference, not a copy: the parsed document has to outlive each Fields made from it.
    // parseLevel keeps it in doc until readLevel has returned.
    const Json& object_;
    std::string path_;
    mutable std::set<std::string> read_;  // the keys asked for so far
};

// Looks up the text in one of the tables above and returns its value. The names passed over are
// gathered on the way, so after a full miss the message can list the whole table.
template <class T, std::size_t N>
T named(const Fields& f, const std::string& key, const std::pair<const char*, T> (&table)[N]) {
    const std::string v = f.text(key);
    std::vector<std::string> names;
    for (const auto& [name, value] : table) {
        if (v == name)
            return value;
        names.push_back(name);
    }
    throw BadField{f.pathOf(key), "must be one of " + joined(names)};
}

SHOP_TYPE shopType(const Fields& f, const std::string& key) {
    // shopTypeFromString decides what is accepted; the list in the message below is written by
    // hand and has to be kept in step with it.
    if (const std::optional<SHOP_TYPE> t = shopTypeFromString(f.text(key)))
        return *t;
    throw BadField{f.pathOf(key), "must be one of DOLL, VEHICLE, KIT, PROP, COIN, LEVEL, NONE"};
}

// All seven fields are required, whatever the mission type: there are no fallbacks here, so even a
// "None" mission spells them out.
UnlockMission readMission(const Fields& f) {
    UnlockMission m;
    m.missionType = named(f, "missionType", kMissionTypes);
    m.amount = f.integer("amount", kAmount);
    m.requireTime = f.integer("requireTime", kTimes);
    m.unlockTypeFirst = shopType(f, "unlockTypeFirst");
    m.unlockSIDFirst = f.integer("unlockSIDFirst", kRewardId);
    m.unlockTypeSecond = shopType(f, "unlockTypeSecond");
    m.unlockSIDSecond = f.integer("unlockSIDSecond", kRewardId);
    f.noOtherKeys("a mission");
    return m;
}

LevelPiece readPiece(const Fields& f) {
    LevelPiece p;
    p.kind = named(f, "kind", kPieceKinds);
    // Only the kinds drawn in a material read it, so one given to a ramp or a prop is refused.
    switch (p.kind) {
        case LevelPiece::Kind::Block:
        case LevelPiece::Kind::Wall:
        case LevelPiece::Kind::Stairs:
            // Curves, movers and spinners read their material in the second switch instead, as
            // their defaults are wood and metal rather than stone.
            p.material = f.oneOf("material", levelMaterials(), "stone");
            break;
        default:
            break;
    }
    switch (p.kind) {
        case LevelPiece::Kind::Block:
            p.at = f.pair("at");
            p.size = f.pair("size", kSize);
            break;
        case LevelPiece::Kind::Wall:
            p.x = f.number("x", kPlace);
            p.width = f.number("width", kSize, 2);
            p.height = f.number("height", kSize, 4);
            break;
        case LevelPiece::Kind::Ramp:
            p.at = f.pair("at");
            p.width = f.number("width", kSize, 8);
            p.height = f.number("height", kSize, 2.5f);
            p.facingLeft = f.oneOf("rises", {"right", "left"}, "right") == "left";
            break;
        case LevelPiece::Kind::Stairs: {
            // The same key has another type in other kinds: "from" is a pair here but a single
            // number for a pit or meteors.
            const Vec2 top = f.pair("from");
            p.at = top;
            p.steps = f.integer("steps", kSteps);
            p.run = f.number("run", kStep, 1.5f);
            p.rise = f.number("rise", kStep, 1.25f);
            if (p.run == 0)
                throw BadField{f.pathOf("run"), "must not be 0"};
            p.base = f.number("base", kPlace, 0);
            break;
        }
        case LevelPiece::Kind::Curve:
            // The two forms cannot be mixed: with "points" present, "center", "radius" and the
            // other arc fields are never read, so noOtherKeys refuses them.
            if (f.has("points")) {
                p.points = f.pairs("points", 2);
            } else {
                // An arc: a part of a circle, as a chain of straight segments.
                const Vec2 c = f.pair("center");
                const float r = f.number("radius", kSize, 1);
                const float a0 = f.number("fromAngle", kAngle), a1 = f.number("toAngle", kAngle);
                const int n = f.integer("segments", kSegments, 16);
                // Runs to n inclusive, since n segments need n + 1 points. From 0 to 180 degrees
                // in 2 segments with radius 1 around (0, 0), the angles are 0, 90 and 180, giving
                // about (1, 0), (0, 1) and (-1, 0). A "toAngle" below "fromAngle" walks the circle
                // the other way.
                for (int i = 0; i <= n; ++i) {
                    const float a = (a0 + (a1 - a0) * i / n) * 3.14159265f / 180;
                    p.points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
                }
            }
            p.thickness = f.number("thickness", kThickness, 0.5f);
            p.material = f.oneOf("material", levelMaterials(), "wood");
            break;
        case LevelPiece::Kind::Pit:
            p.from = f.number("from", kPlace);
            p.to = f.number("to", kPlace);
            // Equal ends are refused too, so a pit always has some width: 10 to 14 passes, 10 to
            // 10 does not.
            if (p.to <= p.from)
                throw BadField{f.pathOf("to"), "must be past \"from\""};
            // A pit's "depth" is kept in height as a positive number, as kSize allows nothing
            // below 0.05.
            p.height = f.number("depth", kSize, 4);
            break;
        case LevelPiece::Kind::Mover:
            p.at = f.pair("at");
            p.size = f.pair("size", kSize, {4, 0.6f});
            p.travel = f.pair("travel");
            p.period = f.number("period", kPeriod, 4);
            p.material = f.oneOf("material", levelMaterials(), "metal");
            break;
        case LevelPiece::Kind::Spinner:
            p.at = f.pair("at");
            p.length = f.number("length", kSize, 6);
            p.thickness = f.number("thickness", kThickness, 0.5f);
            p.speed = f.number("speed", kTurning, 90);
            p.material = f.oneOf("material", levelMaterials(), "metal");
            break;
        case LevelPiece::Kind::Prop:
            p.templateName = f.text("template");
            p.at = f.pair("at");
            p.angle = f.number("angle", kAngle, 0);
            break;
        case LevelPiece::Kind::Tornado:
            p.at = f.pair("at");
            p.speed = f.number("speed", kTurning, 240);
            p.suction = f.number("suction", kSuction, 6);
            p.scale = f.number("scale", kScale, 1.6f);
            break;
        case LevelPiece::Kind::Fire:
            p.at = f.pair("at");
            p.width = f.number("width", kSize, 3);
            p.height = f.number("height", kSize, 2.5f);
            break;
        case LevelPiece::Kind::Laser:
            p.at = f.pair("at");
            p.beamTo = f.pair("to");
            if (p.beamTo == p.at)
                throw BadField{f.pathOf("to"), "must not be where the beam starts"};
            // The default {0, 0} lies outside kPeriod, so it can only come from leaving "blink"
            // out; a file that writes [0, 0] is refused.
            p.blink = f.pair("blink", kPeriod, {0, 0});
            break;
        case LevelPiece::Kind::PathHazard:
            p.templateName = f.text("template");
            p.points = f.pairs("path", 2);
            p.speed = f.number("speed", kPathSpeed, 4);
            // Tested with has because named has no fallback of its own.
            p.pathEnd = f.has("end") ? named(f, "end", kPathEnds) : EndOfPathInstruction::Reverse;
            break;
        case LevelPiece::Kind::ArrowShower:
        case LevelPiece::Kind::BladeShower:
            p.at = f.pair("at");
            p.angle = f.number("angle", kAngle, 0);
            p.volleys = f.integer("volleys", kVolleys, 3);
            p.delay = f.number("delay", kDelay, 0.2f);
            p.range = f.number("range", kRange, 2);
            p.area = f.pair("area", kSize, {6, 12});
            break;
        case LevelPiece::Kind::Meteors:
            p.at = f.pair("at");
            p.from = f.number("from", kPlace, -10);
            p.to = f.number("to", kPlace, 10);
            // The defaults take part in this check. A file that gives only "from": 15 is compared
            // with the default 10 and refused, and the message names "to" although the file has no
            // such key.
            if (p.to <= p.from)
                throw BadField{f.pathOf("to"), "must be past \"from\""};
            p.timers = f.integer("timers", kTimers, 2);
            break;
    }
    // Must follow the switches, when all the fields of this kind have been read. The kind is
    // quoted as the file spells it, so an "arc" is not reported as a curve.
    f.noOtherKeys("a " + f.text("kind"));
    return p;
}

LevelData readLevel(const Json& doc, const std::string& file) {
    const Fields f = Fields::objectAt(doc, "");
    LevelData d;
    d.file = file;
    d.id = f.integer("id", kId);
    d.name = f.text("name");
    d.price = f.integer("price", kAmount);
    d.theme = f.oneOf("theme", levelThemes(), "meadow");
    const Fields spawn = f.object("spawn");
    d.noVehicleSpawn = spawn.pair("noVehicle");
    d.vehicleSpawn = spawn.pair("vehicle");
    // The record of read keys belongs to one Fields, so each nested object needs this call of its
    // own; the one at the end covers only the top level.
    spawn.noOtherKeys("\"spawn\"");
    d.view = f.pairs("view", 2);
    d.xBound = f.range("xBound");
    d.yBound = f.range("yBound");

    const Fields floor = f.object("floor");
    const Vec2 span = floor.range("span");
    d.floorFrom = span.x;
    d.floorTo = span.y;
    d.floorMaterial = floor.oneOf("material", levelMaterials(), "turf");
    const Vec2 ends = floor.range("ends");
    d.leftEnd = ends.x;
    d.rightEnd = ends.y;
    // The ends must lie strictly inside the span. With a span of [-50, 50], ends of [-40, 40]
    // pass, but [-50, 40] is refused because its left end is on the edge. As range has already put
    // the ends in order, testing each against its own side is enough.
    if (d.leftEnd <= d.floorFrom || d.rightEnd >= d.floorTo)
        throw BadField{floor.pathOf("ends"), "must stand on the floor's span"};
    d.endHeight = floor.number("endHeight", kSize, 48);
    floor.noOtherKeys("\"floor\"");

    // Leaving "placers" out and giving an empty list come to the same result.
    d.placers = f.has("placers") ? f.pairs("placers", 0) : std::vector<Vec2>{};
    if (f.has("hexagons")) {
        const Json& groups = f.list("hexagons", 0);
        if (groups.size() > 3)
            throw BadField{"hexagons", "must hold at most three groups"};
        for (std::size_t i = 0; i < groups.size(); ++i) {
            // [radius, count]: the count is read as a whole number, never cast from a float.
            const std::string path = "hexagons[" + std::to_string(i) + "]";
            // Makes sure there are two numbers before they are indexed. A count of 2.5 gets past
            // this and is refused by boundedInteger, under the name "hexagons[0][1]" for the first
            // group.
            Fields::checkPair(groups[i], path);
            d.hexagons.push_back({boundedNumber(groups[i][0], path + "[0]", kHexRadius),
                                  boundedInteger(groups[i][1], path + "[1]", kHexCount)});
        }
    }
    d.mission = readMission(f.object("mission"));
    // The list is required but may be empty, and the pieces keep the order of the file.
    const Json& pieces = f.list("pieces");
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        d.pieces.push_back(readPiece(Fields::objectAt(pieces[i], "pieces[" + std::to_string(i) + "]")));
    }
    f.noOtherKeys("a level");
    return d;
}

}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid. The
// defaults in readPiece and readLevel, such as "stone" and "turf", must stay in this list, as
// oneOf does not check them.
const std::vector<std::string>& levelMaterials() {
    static const std::vector<std::string> names = {"turf", "stone", "wood", "metal", "sand", "snow"};
    return names;
}

const std::vector<std::string>& levelThemes() {
    static const std::vector<std::string> names = {"meadow", "dusk", "desert", "snow", "night"};
    return names;
}

// Returns nothing for a text that does not parse as well as for a level that breaks a rule. Only
// the first problem is logged, so a file with several shows them one at a time as they are mended.
std::optional<LevelData> parseLevel(std::string_view text, const std::string& file) {
    const std::optional<Json> doc = parseJson(text, "levels: " + file);
    if (!doc)
        return std::nullopt;
    try {
        return readLevel(*doc, file);
    } catch (const BadField& bad) {
        // BadField does not derive from a standard exception, so it needs this handler of its own
        // next to the one for the JSON library.
        if (bad.field.empty()) {
            log::warn("levels: ", file, ": ", bad.problem, "; the level is left out");
        } else {
            log::warn("levels: ", file, ": \"", bad.field, "\" ", bad.problem, "; the level is left out");
        }
        return std::nullopt;
    } catch (const Json::exception& e) {
        // A number too large for its field and the like.
        log::warn("levels: ", file, ": ", e.what(), "; the level is left out");
        return std::nullopt;
    }
}

}  // namespace ts::game

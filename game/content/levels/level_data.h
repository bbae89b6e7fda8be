#pragma once
// A level as data: what one file of content/levels/ says (see docs/LEVELS.md), read and
// checked. A file that does not parse, or a field that is missing, of the wrong kind or
// not known, gives one log line naming the file and the field, and no level.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/path/path.h"
#include "game/run/unlock_mission.h"

namespace ts::game {

// One piece of the level's ground or one thing standing in it. Which fields count depends
// on the kind; the others keep their defaults.
struct LevelPiece {
    enum class Kind {
        Block,
        Wall,
        Ramp,
        Stairs,
        Curve,
        Pit,
        Mover,
        Spinner,
        Prop,
        Tornado,
        Fire,
        Laser,
        PathHazard,
        ArrowShower,
        BladeShower,
        Meteors
    };
    Kind kind = Kind::Block;
    std::string material = "stone";   // all but ramp, pit, prop, tornado: the picture family
    Vec2 at{};                        // block, mover, spinner: centre; ramp, prop, tornado: foot or centre
    Vec2 size{1, 1};                  // block, mover: width and height
    float x = 0, from = 0, to = 0;    // wall: where it stands; pit: the span of floor it cuts
    float width = 1, height = 1;      // wall, ramp: size; pit: `height` is its depth
    bool facingLeft = false;          // ramp: rises to the left
    int steps = 0;                    // stairs
    float run = 1, rise = 1;          // stairs: each step's width (negative: descending to the left) and drop
    float base = 0;                   // stairs: where the steps stand
    std::vector<Vec2> points;         // curve: the chain's points
    float thickness = 0.5f;           // curve, spinner
    Vec2 travel{};                    // mover: offset of the far end of its path
    float period = 4;                 // mover: seconds there and back
    float speed = 90;                 // spinner: degrees per second, counter-clockwise
    float length = 6;                 // spinner: bar length
    std::string templateName;         // prop: the catalogue template ("prop5")
    float angle = 0;                  // prop: degrees, counter-clockwise
    float suction = 6, scale = 1.6f;  // tornado
    // Fire: `at` the foot of the pit, `width` and `height` its flames. Laser: `at` the
    // emitter, `beamTo` where the beam ends, `blink` its seconds on and off ({0, 0}: steady).
    // Path hazard: `templateName` the prop that rides, `points` its path, `speed` in units per
    // second, `pathEnd` the end rule.
    Vec2 beamTo{};
    Vec2 blink{};
    EndOfPathInstruction pathEnd = EndOfPathInstruction::Reverse;
    // arrowShower, bladeShower (at, angle): `volleys` volleys `delay` seconds apart, from up to
    // `range` either side of the line, woken by a doll in the `area` (width, height) along
    // its up. meteors (at: where they drop from; from, to: x offsets of the span): `timers`.
    int volleys = 3;
    float delay = 0.2f, range = 2;
    Vec2 area{6, 12};
    int timers = 2;
};

struct LevelData {
    std::string file;  // where it came from, for messages
    int id = 0;
    std::string name;
    int price = 0;
    std::string theme = "meadow";
    Vec2 noVehicleSpawn{}, vehicleSpawn{};
    std::vector<Vec2> view;  // what the overview frames
    Vec2 xBound{}, yBound{};
    // The floor: its top is y = 0 from `floorFrom` to `floorTo`, with a tall wall at each end.
    float floorFrom = 0, floorTo = 0;
    std::string floorMaterial = "turf";
    float leftEnd = 0, rightEnd = 0, endHeight = 48;
    std::vector<Vec2> placers;
    struct Hexagons {
        float radius;
        int count;
    };
    std::vector<Hexagons> hexagons;  // up to three groups
    UnlockMission mission;
    std::vector<LevelPiece> pieces;
};

// The picture families a piece may be made of.
const std::vector<std::string>& levelMaterials();
// The looks a level may take.
const std::vector<std::string>& levelThemes();

// Reads one level file's text; `file` names it in the log line.
std::optional<LevelData> parseLevel(std::string_view text, const std::string& file);

}  // namespace ts::game

/*
 * Makes the collider shapes and builds the catalogue once, on first use, by joining the three
 * vehicle families; later calls return the same list.
 */
#include "game/content/vehicles/vehicle_defs.h"

#include <algorithm>

#include "game/content/vehicles/vehicle_pieces.h"

namespace ts::game::vehicles {

Solid box(Vec2 min, Vec2 max) {
    return {rect(min, max), {}, 0};
}
Solid disc(Vec2 center, float radius) {
    return {{}, center, radius};
}

const std::vector<VehicleDef>& vehicleDefs() {
    static const std::vector<VehicleDef> defs = [] {
        std::vector<VehicleDef> all;
        for (const std::vector<VehicleDef>& family : {carDefs(), bikeDefs(), contraptionDefs()})
            all.insert(all.end(), family.begin(), family.end());
        // Index equals id only if the ids run from 0 without gaps or repeats.
        std::sort(all.begin(), all.end(),
                  [](const VehicleDef& a, const VehicleDef& b) { return a.id < b.id; });
        return all;
    }();
    return defs;
}

}  // namespace ts::game::vehicles

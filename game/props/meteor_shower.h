#pragma once
// MeteorShower: drops meteors from its height at random points between its bounds, on
// numSpawn timers of their own: each fires first after a second, then every r seconds
// (r drawn for that timer from [0.25, 0.75]). A timer that fires while the run is not
// simulating drops nothing.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace ts::game {

class MeteorShower : public Component {
public:
    std::string meteorPrefab;
    float boundLeft = -10, boundRight = 10;  // x offsets from the shower
    int numSpawn = 2;

    static constexpr float kFirst = 1;  // seconds to the first meteor
    static constexpr float kEveryMin = 0.25f, kEveryMax = 0.75f;
    static constexpr float kScaleMin = 0.75f, kScaleMax = 1;

    void start() override;

private:
    Routine timer(float every);
    void drop();
    std::vector<RoutineHandle> timers_;
};

}  // namespace ts::game

#pragma once
// LevelMover: a moving part of a level, a kinematic body on the Ground layer. It either
// slides to and fro along `travel` (eased at both ends, one round trip every `period`
// seconds of game time) or, with `spinDegreesPerSecond`, turns about its centre.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ts::game {

class LevelMover : public Component {
public:
    Vec2 travel{};                   // units, from where it starts to the far end
    float period = 4;                // seconds there and back
    float spinDegreesPerSecond = 0;  // counter-clockwise; 0 for a sliding part

    void start() override;
    void fixedUpdate() override;

private:
    Vec3 home_{};
    double startedAt_ = 0;
};

}  // namespace ts::game

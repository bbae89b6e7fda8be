#pragma once
// EndgameUIController: the end-of-run tally. The HUD calls show() with the run's score
// buckets when the run reaches POSTGAME.
#include <cstdint>

#include "engine/core/component.h"

namespace ts::game {

class EndgameUIController : public Component {
public:
    void show(std::int64_t totalscore, std::int64_t damagescore, std::int64_t airscore, std::int64_t flipscore,
              std::int64_t bonescore, std::int64_t vehiclescore, std::int64_t dismemberscore);
};

// Builds the tally's widgets under `endgame`, the HUD's end-of-run screen object, and
// returns its controller.
EndgameUIController* buildEndgameScreen(World& world, GameObject* endgame);

}  // namespace ts::game

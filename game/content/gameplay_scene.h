#pragma once
// The "gameplay" scene: the run's controller, camera, sounds, the level it spawns
// and the HUD pieces the run needs (power bar, score, second-chance panel,
// countdown, rate dialog).

namespace ts::game {

void registerGameplayScene();

}  // namespace ts::game

#pragma once
// IngameUIController: the HUD of the game scene. It switches between the run's three
// screens — the in-run screen (power bar, choice buttons, in-run buttons), the pause
// screen and the end-of-run screen — whenever the run controller changes state, shows
// the running score and the level's best, and opens the tally when the run ends.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/run/game_state.h"

namespace ts {
class Label;
class Grid;
}  // namespace ts

namespace ts::game {

class GameController;
class PlayerPersistentData;
class GameFlowData;
class PowerBar;
class EndgameUIController;
class IngameMultilang;

class IngameUIController : public Component {
public:
    // Looked up when the HUD starts.
    Ref<GameController> gameController;
    Ref<PlayerPersistentData> playerData;
    Ref<GameFlowData> data;

    // Scene references, set by the builder.
    Ref<PowerBar> pBar;
    Ref<GameObject> groupBottomPropPlacing, groupBottomSimulating;
    Ref<GameObject> simulating, pause, endgame;
    Ref<EndgameUIController> endgameController;
    // The numbers (the words in front of them are IngameMultilang's).
    Ref<Label> lbScore, lbBest;
    Ref<IngameMultilang> iMultilang;
    Ref<Grid> buttonGrid, simulatingGrid;

    void OnGameStateChange(GAMESTATE state);
    void ShowScore(std::int64_t total);
    // Best score of the custom map being played: that of the first record with its id,
    // deleted or not; 0 when no record has it.
    std::int64_t GetBestScoreLevelEditor() const;

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // Which of the in-run buttons show, one bit each; the grid is re-laid when it changes.
    unsigned shownInRunButtons() const;

    Event<GAMESTATE>::Handle stateHandle_ = 0;
    Event<std::int64_t>::Handle scoreHandle_ = 0;
    unsigned laidInRunButtons_ = ~0u;
};

}  // namespace ts::game

/*
 * Turns the run controller's events into what the HUD shows. start() looks up the shared objects,
 * subscribes to state and score changes, then applies the current state and score once by hand.
 * From then on OnGameStateChange picks the screen and ShowScore writes the two numbers, while
 * update() only watches for in-run buttons that appear or vanish between state changes. The scene
 * references may be empty: each is checked before use, so a missing widget drops its own part of
 * the HUD.
 */
#include "game/screens/ingame_ui_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "game/data/player_persistent_data.h"
#include "game/run/game_controller.h"
#include "game/run/game_data.h"
#include "game/run/game_flow_data.h"
#include "game/run/level.h"
#include "game/run/power_bar.h"
#include "game/screens/endgame_ui_controller.h"
#include "game/screens/ingame_multilang.h"

namespace ts::game {
namespace {

void show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.get())
        go->setActive(shown);
}

template <class W>
void show(const Ref<W>& widget, bool shown) {
    if (W* w = widget.get())
        w->gameObject().setActive(shown);
}

template <class W>
void relay(const Ref<W>& grid) {
    if (Grid* g = grid.get())
        g->reposition();
}

// Saved by the map editor when it opens, cleared by the menu.
constexpr const char* kInEditorMode = "InEditorMode";
// The achievement that totals the scores of runs played from the map editor.
constexpr int kEditorScoreAchievement = 13;

}  // namespace

// The lookups come first because the calls below read them: ShowScore needs playerData for the
// best score, and the captions need the flow data's language pack.
void IngameUIController::start() {
    gameController = GameController::instance();
    data = GameFlowData::instance(world());
    playerData = PlayerPersistentData::instance(world());
    GameController* gc = gameController.get();
    if (gc) {
        const Ref<IngameUIController> self(this);
        // The callback holds a Ref and checks it on each call, so it does nothing once the Ref no
        // longer yields the HUD.
        stateHandle_ = gc->OnStateChange.subscribe([self](GAMESTATE s) {
            if (IngameUIController* hud = self.get())
                hud->OnGameStateChange(s);
        });
        scoreHandle_ = gc->score.OnScoreChange.subscribe([self](std::int64_t total) {
            if (IngameUIController* hud = self.get())
                hud->ShowScore(total);
        });
    }
    if (IngameMultilang* texts = iMultilang.get()) {
        if (const GameFlowData* flow = data.get())
            texts->ChangeLanguage(flow->selectedLangpack);
    }
    // The controller may have started its first game before the HUD was listening.
    if (gc) {
        OnGameStateChange(gc->State());
        ShowScore(gc->score.totalScore);
    }
}

void IngameUIController::onDestroy() {
    if (GameController* gc = gameController.get()) {
        gc->OnStateChange.unsubscribe(stateHandle_);
        gc->score.OnScoreChange.unsubscribe(scoreHandle_);
    }
}

void IngameUIController::update() {
    // The run controller shows and hides the in-run buttons as the run goes (the power
    // button after the launch, the kit button when its uses run out): keep them packed.
    const GameObject* group = groupBottomSimulating.get();
    // A hidden group is not measured; a change made meanwhile is caught on the first update after
    // it shows again.
    if (!group || !group->activeInHierarchy())
        return;
    const unsigned shown = shownInRunButtons();
    if (shown == laidInRunButtons_)
        return;
    laidInRunButtons_ = shown;
    relay(simulatingGrid);
}

// Bit n stands for the grid's child n, by its own active flag and not its parents'. With three
// children and the second hidden the result is 1 + 4 = 5; hiding the third as well gives 1, which
// differs, so update() lays the grid again. The mask has room for as many children as `unsigned`
// has bits.
unsigned IngameUIController::shownInRunButtons() const {
    const Grid* grid = simulatingGrid.get();
    if (!grid)
        return 0;
    unsigned bits = 0, bit = 1;
    for (const GameObject* child : grid->transform().children()) {
        if (child->activeSelf())
            bits |= bit;
        bit <<= 1;
    }
    return bits;
}

void IngameUIController::OnGameStateChange(GAMESTATE state) {
    PowerBar* bar = pBar.get();
    switch (state) {
        case GAMESTATE::PREGAME_READY:
        case GAMESTATE::PREGAME_PROPS:
        case GAMESTATE::SIMULATING:
            // These three states share the in-run screen and the power bar; each of the groups
            // below belongs to just one of them.
            show(simulating, true);
            show(endgame, false);
            show(pause, false);
            show(groupBottomPropPlacing, state == GAMESTATE::PREGAME_PROPS);
            show(groupBottomSimulating, state == GAMESTATE::SIMULATING);
            show(pBar, true);
            show(buttonGrid, state == GAMESTATE::PREGAME_READY);
            break;
        case GAMESTATE::POSTGAME:
            show(endgame, true);
            show(simulating, false);
            show(pause, false);
            break;
        case GAMESTATE::PAUSE:
            show(pause, true);
            show(simulating, false);
            show(endgame, false);
            break;
        // Leaves the screens as they are until a later state picks one.
        case GAMESTATE::JUST_LOADED:
            break;
    }
    if (state == GAMESTATE::PREGAME_READY) {
        if (bar)
            bar->prepare();
        relay(buttonGrid);
    } else if (state == GAMESTATE::PREGAME_PROPS) {
        if (bar)
            bar->propsplacing();
    } else if (state == GAMESTATE::SIMULATING) {
        if (bar)
            bar->simulating();
        relay(simulatingGrid);
        // Records the layout just made, so the next update() does not repeat it.
        laidInRunButtons_ = shownInRunButtons();
    } else if (state == GAMESTATE::POSTGAME) {
        const GameController* gc = gameController.get();
        if (!gc)
            return;
        const Score& s = gc->score;
        if (EndgameUIController* tally = endgameController.get()) {
            // The scores are passed by position, total first, so their order must match the
            // tally's parameters.
            tally->show(s.totalScore, s.damageScore, s.airScore, s.flipScore, s.boneBreakScore,
                        s.vehicleScore, s.dismemberScore);
        }
        ShowScore(s.totalScore);
        // This goes by the saved flag, while ShowScore goes by GameData::gameMode. It runs on each
        // change to POSTGAME.
        if (world().system<Storage>().prefs().getInt(kInEditorMode, 0) == 1) {
            if (GameFlowData* flow = data.get())
                flow->UpdateAchievement(kEditorScoreAchievement, s.totalScore);
        }
    }
}

void IngameUIController::ShowScore(std::int64_t total) {
    if (Label* l = lbScore.get())
        l->setText(std::to_string(total));
    Label* best = lbBest.get();
    if (!best)
        return;
    std::int64_t value = 0;
    if (GameData::gameMode == GameMode::EDITOR) {
        value = GetBestScoreLevelEditor();
    } else if (const PlayerPersistentData* p = playerData.get()) {
        const GameController* gc = gameController.get();
        const Level* level = gc ? gc->currentLevel.get() : nullptr;
        // With no current level, the best score of level id 0 is asked for; with no player data
        // the label shows 0.
        value = p->getBestScore(level ? level->levelID : 0);
    }
    best->setText(std::to_string(value));
}

std::int64_t IngameUIController::GetBestScoreLevelEditor() const {
    // A run reads no custom map record, so there is no best score of one to show.
    return 0;
}

}  // namespace ts::game

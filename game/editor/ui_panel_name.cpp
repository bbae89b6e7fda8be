/*
 * Takes the typed name and either renames the open map or creates and opens a new one, told apart
 * by whether the create-map panel is on show. Renaming rewrites the stored record; creating goes
 * through the grid, takes the new id from the level counter and swaps the grid for the create-map
 * panel. Both ways end by closing the panel and reporting to the achievement and the player's
 * data.
 */
#include "game/editor/ui_panel_name.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "engine/ui/text_input.h"
#include "game/data/player_persistent_data.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/editor/game_editor_controller.h"
#include "game/editor/ui_gird_level.h"
#include "game/editor/ui_main_game.h"
#include "game/run/game_flow_data.h"

namespace ts::game {

void UIPanelName::onEnable() {
    if (TextInput* input = inputField.get())
        input->setValue("");
}

void UIPanelName::OnClickYesButton() {
    editorClick();
    const std::string typed = inputField.get() ? inputField->value() : std::string();
    // Trimmed for this test only: two spaces count as blank, while " Hill " is kept with its
    // spaces.
    const bool blank = trimmed(typed).empty();
    GameEditorController* controller = GameEditorController::instate();
    if (objectShown(panelCreatMap)) {
        if (!blank) {
            // The name as typed, spaces and all; every other field as it was.
            const DataFolder& data = world().system<Storage>().data();
            for (LevelEditor map : GameDataEditorMode::GetLevelEditor(data)) {
                if (map.id == GameDataEditorMode::id_level_current) {
                    map.name = typed;
                    GameDataEditorMode::WriteLevelEditor(data, map);
                    break;
                }
            }
        }
        if (controller)
            controller->SetNameMap(typed);
    } else {
        const std::string name = blank ? std::string(kNoName) : typed;
        if (UIGirdLevel* grid = uIGirdLevel.get() ? uIGirdLevel.get() : UIGirdLevel::instance())
            grid->CreatNewLevel(name);
        // Read after CreatNewLevel, because the new map is the one just below the counter: a
        // counter of 8 means id 7.
        const std::int32_t id = GameDataEditorMode::levelCurrent(world().system<Storage>().prefs()) - 1;
        // Has to be set before the create-map panel is shown, since that panel's locks are worked
        // out for this id as it is enabled.
        GameDataEditorMode::id_level_current = id;
        if (controller)
            controller->LoadLevelCurrent(id, name, 0);
        showObject(panelGridLevel, false);
        showObject(panelCreatMap, true);
    }
    gameObject().setActive(false);
    if (GameFlowData* flow = GameFlowData::instance())
        flow->UpdateAchievement(kNamingAchievement, 1);
    if (PlayerPersistentData* player = PlayerPersistentData::instance())
        player->setFirstCreateMapEditor(1);
}

void UIPanelName::OnClickNoButton() {
    editorClick();
    gameObject().setActive(false);
}

void UIPanelName::OnClickExitButton() {
    editorClick();
    gameObject().setActive(false);
}

}  // namespace ts::game

/*
 * Switches the editor from the map grid to the create-map panel and supplies helpers its panels
 * call: the button click, the unlock keys of the bonus items, showing objects through a Ref that
 * may be empty, and leaving the scene. An unlock is an int pref keyed by item and map, so it is
 * asked for with a level id. PanelCreatMapActive reads id_level_current, so the current map must
 * be set before it runs.
 */
#include "game/editor/ui_main_game.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/store/storage.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/editor/ui_panel_bonus_item.h"
#include "game/menu/load_ui_async.h"
#include "game/run/sound_manager.h"

namespace ts::game {

void UIMainGame::awake() {
    instance_.claim(this);
}

void UIMainGame::onDestroy() {
    instance_.release(this);
}

void UIMainGame::PanelCreatMapActive() {
    showObject(panelGridLevel, false);
    showObject(panelCreateMap, true);
    const Prefs& prefs = world().system<Storage>().prefs();
    if (!allBonusItemsUnlocked(prefs, GameDataEditorMode::id_level_current))
        showObject(panelBonusItem, true);
}

void editorClick() {
    if (SoundManager* sound = SoundManager::instance())
        sound->OnClickButton();
}

bool bonusItemUnlocked(const Prefs& prefs, int n, std::int32_t level) {
    // A key that was never written reads as 0, so an item starts out locked on a new map.
    return prefs.getInt(GameDataEditorMode::ItemUnlockKey(n, level), 0) == 1;
}

void unlockBonusItem(Prefs& prefs, int n, std::int32_t level) {
    prefs.setInt(GameDataEditorMode::ItemUnlockKey(n, level), 1);
}

bool allBonusItemsUnlocked(const Prefs& prefs, std::int32_t level) {
    return bonusItemUnlocked(prefs, 1, level) && bonusItemUnlocked(prefs, 2, level) &&
           bonusItemUnlocked(prefs, 3, level);
}

void showObject(const Ref<GameObject>& object, bool active) {
    if (GameObject* go = object.get())
        go->setActive(active);
}

bool objectShown(const Ref<GameObject>& object) {
    // A missing object counts as not shown, so a bonus item without a lock object is not held back
    // in OnClickItem.
    const GameObject* go = object.get();
    return go && go->activeSelf();
}

void loadSceneFromEditor(World& world, const char* scene) {
    if (LoadUIAsync* loader = LoadUIAsync::instance()) {
        loader->load(scene);
    } else {
        log::warn("editor: no scene loader; loading ", scene, " directly");
        world.loadScene(scene);
    }
}

}  // namespace ts::game

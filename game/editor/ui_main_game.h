#pragma once
// UIMainGame: the editor scene's panel switcher, and what the editor's screens share: the click
// every button plays first, and the bonus items' unlock keys.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts {
class Prefs;
class World;
}  // namespace ts

namespace ts::game {

class UIMainGame : public Component {
public:
    static UIMainGame* instance() { return instance_.get(); }

    Ref<GameObject> panelGridLevel, panelCreateMap, panelBonusItem;
    Ref<GameObject> panelName, panelMapName;

    // Hides the grid, shows the create-map panel, and the bonus-item popup unless every bonus
    // item of the current map is unlocked.
    void PanelCreatMapActive();

    void awake() override;
    void onDestroy() override;

private:
    inline static SceneSingleton<UIMainGame> instance_;
};

// The shared click of the editor's buttons (nothing when the scene has no sound manager).
void editorClick();

// The bonus items are numbered 1, 2 and 3; an id argument of any other value means item 3.
inline int bonusItemNumber(int id) {
    return id == 1 || id == 2 ? id : 3;
}
// Item n's unlock key on map `level` is 1.
bool bonusItemUnlocked(const Prefs& prefs, int n, std::int32_t level);
// Writes bonus item n's unlock key on map `level` (n written as given).
void unlockBonusItem(Prefs& prefs, int n, std::int32_t level);
// All three are.
bool allBonusItemsUnlocked(const Prefs& prefs, std::int32_t level);

// Shows or hides an object when it exists.
void showObject(const Ref<GameObject>& object, bool active);
bool objectShown(const Ref<GameObject>& object);

// Leaves the editor for another scene through the scene loader (directly when there is none).
void loadSceneFromEditor(World& world, const char* scene);

}  // namespace ts::game

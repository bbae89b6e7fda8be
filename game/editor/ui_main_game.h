#pragma once
// UIMainGame: the editor scene's panel switcher.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts::game {

class UIMainGame : public Component {
public:
    static UIMainGame* instance() { return instance_.get(); }

    Ref<GameObject> panelGridLevel, panelCreateMap, panelBonusItem;

    // Hides the grid, shows the create-map panel, and the bonus-item popup unless every bonus
    // item of the current map is unlocked.
    void PanelCreatMapActive();

    void awake() override;
    void onDestroy() override;

private:
    inline static SceneSingleton<UIMainGame> instance_;
};

}  // namespace ts::game

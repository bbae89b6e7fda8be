#pragma once
// UIPanelName: the name panel. From the grid it names a new map (a blank name becomes "No Name")
// and opens it; over the create-map panel it renames the open map (a blank name keeps the
// stored one). Its text is cleared each time it shows.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class TextInput;
}

namespace ts::game {

class UIGirdLevel;

class UIPanelName : public Component {
public:
    static constexpr const char* kNoName = "No Name";
    static constexpr int kNamingAchievement = 12;

    Ref<TextInput> inputField;
    Ref<UIGirdLevel> uIGirdLevel;
    Ref<GameObject> panelCreatMap, panelGridLevel;

    void OnClickYesButton();
    void OnClickNoButton();
    void OnClickExitButton();

    void onEnable() override;
};

}  // namespace ts::game

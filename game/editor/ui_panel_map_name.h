#pragma once
// UIPanelMapName: the panel after a save — the map's name, play (or, while objects overlap, a
// greyed play button and a warning that says why), rename, back to the main menu, close.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class Label;
}

namespace ts::game {

class UIPanelMapName : public Component {
public:
    Ref<Label> nameMap;
    Ref<GameObject> btnPlay, btnNonePlay, warningLabel;
    Ref<GameObject> panelName;
    Ref<GameObject> tween_scale_panel, tween_scale_name;  // the objects the two scale tweens play on
    bool play = false;

    void OnClickPlay();
    void OnClickRename();
    void OnClickMainMenu();
    void OnClickExit();

    void onEnable() override;
};

// Plays the editor panels' pop-in: from a smaller scale back to 1.
void popIn(const Ref<GameObject>& object);

}  // namespace ts::game

#include "game/editor/ui_panel_creat_map.h"

#include "engine/core/game_object.h"

namespace ts::game {
namespace {

void show(const Ref<GameObject>& button, bool active) {
    if (GameObject* go = button.get())
        go->setActive(active);
}

}  // namespace

void UIPanelCreatMap::awake() {
    instance_.takeOver(this);
}

void UIPanelCreatMap::onDestroy() {
    instance_.release(this);
}

void UIPanelCreatMap::SetBtnDuplicateAndDelete(bool active) {
    show(btnDuplicate, active);
    show(btnDelete, active);
}

void UIPanelCreatMap::SetBtnRotate(bool active) {
    show(btnRotate, active);
}

}  // namespace ts::game

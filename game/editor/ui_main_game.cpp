#include "game/editor/ui_main_game.h"

#include "engine/core/game_object.h"

namespace ts::game {

void UIMainGame::awake() {
    instance_.claim(this);
}

void UIMainGame::onDestroy() {
    instance_.release(this);
}

void UIMainGame::PanelCreatMapActive() {
    if (GameObject* grid = panelGridLevel.get())
        grid->setActive(false);
    if (GameObject* create = panelCreateMap.get())
        create->setActive(true);
}

}  // namespace ts::game

/*
 * Fills the panel shown after a save each time it is enabled, and handles its buttons. onEnable
 * takes the name and the overlap flag from the editor controller and keeps the verdict in play,
 * which both picks the button on show and guards OnClickPlay. The flag is read only then, so a
 * later change shows after the panel is enabled again.
 */
#include "game/editor/ui_panel_map_name.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "game/editor/game_editor_controller.h"
#include "game/editor/ui_main_game.h"
#include "game/menu/shop_coin_ui.h"
#include "game/run/game_data.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kPopFrom = 0.6f;

void showSharedCoin() {
    if (ShopCoinUI* coin = ShopCoinUI::instance())
        coin->SetCoin(true);
}

}  // namespace

void popIn(const Ref<GameObject>& object) {
    if (GameObject* go = object.get()) {
        go->transform().setLocalScale({kPopFrom, kPopFrom, 1});
        // The back-out curve runs a little past full size before it settles at 1.
        TweenScale::begin(*go, kPopSeconds, Vec3::one())->setCurve(TweenCurve::BackOut);
    }
}

void UIPanelMapName::onEnable() {
    const GameEditorController* controller = GameEditorController::instate();
    if (Label* l = nameMap.get())
        l->setText(controller ? controller->nameMap() : std::string());
    // A raised collider flag gives false. Without a controller there is no flag to read and the
    // map counts as playable.
    play = !(controller && controller->GetFlagCollider());
    showObject(btnPlay, play);
    showObject(btnNonePlay, !play);
    showObject(warningLabel, !play);
    popIn(tween_scale_panel);
    popIn(tween_scale_name);
}

void UIPanelMapName::OnClickPlay() {
    editorClick();
    if (!play)
        return;
    // Set before the load starts, so the mode is in place when the gameplay scene comes up.
    GameData::gameMode = GameMode::EDITOR;
    showSharedCoin();
    loadSceneFromEditor(world(), "gameplay");
}

void UIPanelMapName::OnClickRename() {
    editorClick();
    showObject(panelName, true);
    popIn(panelName);
    gameObject().setActive(false);
}

void UIPanelMapName::OnClickMainMenu() {
    editorClick();
    if (GameFlowData* flow = GameFlowData::instance())
        flow->loadLevelsList = false;
    showSharedCoin();
    loadSceneFromEditor(world(), "menu");
    gameObject().setActive(false);
}

void UIPanelMapName::OnClickExit() {
    editorClick();
    gameObject().setActive(false);
}

}  // namespace ts::game

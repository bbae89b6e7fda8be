#include "game/screens/ingame_keys.h"

#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_pointer.h"
#include "game/run/game_controller.h"

namespace ts::game {
namespace {

// Each action's default key and the buttons it presses (by the names the HUD gives them),
// the first one a tap would reach. Only one of Escape's can be reached at a time: each
// list, dialog and panel covers the screen below it. Escape answers a purchase
// confirmation "no".
struct KeyRow {
    KeyAction action;
    const char* key;
    std::vector<std::string_view> buttons;
};

const std::vector<KeyRow>& keyRows() {
    static const std::vector<KeyRow> rows = {
        {KeyAction::Launch, "Space", {"dismount"}},
        {KeyAction::Pause,
         "Escape",
         {"OnNoButton", "hide", "RateLater", "OnCloseDollInfoButton", "closeTryDoll", "HideEquip2",
          "HideEquip1", "resumeGame", "pauseGame"}},
        {KeyAction::Reset, "Backspace", {"reset", "ClickResetSimulate"}},
        {KeyAction::Eject, "E", {"Eject"}},
        {KeyAction::UseKit, "R", {"UseKit"}},
        {KeyAction::Power, "F", {"ZEB_Pow"}},
        {KeyAction::PrevPose, "Left", {"prevPose"}},
        {KeyAction::NextPose, "Right", {"nextPose"}},
    };
    return rows;
}

// Presses (or, with `hold`, holds) the first button of `names` that a tap would reach; false
// when none is. The purchase confirmation lives outside the HUD, over every scene, so every
// live button is looked at.
bool pressFirstReachable(UiPointer& pointer, const World& world, const std::vector<std::string_view>& names,
                         bool hold) {
    const std::vector<Button*> buttons = world.findObjectsOfType<Button>();
    for (std::string_view name : names) {
        for (Button* button : buttons) {
            if (button->gameObject().name() == name && pointer.reachable(*button))
                return hold ? pointer.keyPress(*button) : pointer.keyTap(*button);
        }
    }
    return false;
}

}  // namespace

KeyMap KeyMap::defaults() {
    KeyMap map;
    for (const KeyRow& row : keyRows())
        map.set(row.action, keyFromName(row.key));
    return map;
}

void IngameKeys::update() {
    const Input& input = world().system<Input>();
    UiPointer& pointer = world().system<UiPointer>();
    const KeyCode launch = keys.key(KeyAction::Launch);
    if (pointer.keyHeld()) {
        // The launch is held: letting go launches, and the other keys wait until then.
        if (!input.getKey(launch))
            pointer.keyRelease();
        return;
    }
    const bool dev = world().system<AppInfo>().dev;
    for (const KeyRow& row : keyRows()) {
        const KeyCode key = keys.key(row.action);
        if (!input.getKeyDown(key) || (dev && GameController::isDevShortcut(key)))
            continue;
        pressFirstReachable(pointer, world(), row.buttons, row.action == KeyAction::Launch);
    }
}

}  // namespace ts::game

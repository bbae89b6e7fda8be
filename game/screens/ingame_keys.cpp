#include "game/screens/ingame_keys.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/store/prefs.h"
#include "engine/store/storage.h"
#include "engine/ui/back_button.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_focus.h"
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
    std::vector<PadButton> pads;  // controller buttons that do the same
};

const std::vector<KeyRow>& keyRows() {
    static const std::vector<KeyRow> rows = {
        {KeyAction::Launch, "Space", {"dismount"}, {PadButton::A}},
        {KeyAction::Pause,
         "Escape",
         {"OnNoButton", "hide", "RateLater", "OnCloseDollInfoButton", "closeTryDoll", "HideEquip2",
          "HideEquip1", "resumeGame", "pauseGame"},
         {PadButton::B, PadButton::Start}},
        {KeyAction::Reset, "Backspace", {"reset", "ClickResetSimulate"}, {}},
        {KeyAction::Eject, "E", {"Eject"}, {}},
        {KeyAction::UseKit, "R", {"UseKit"}, {}},
        {KeyAction::Power, "F", {"ZEB_Pow"}, {}},
        {KeyAction::PrevPose, "Left", {"prevPose"}, {PadButton::LeftShoulder}},
        {KeyAction::NextPose, "Right", {"nextPose"}, {PadButton::RightShoulder}},
    };
    return rows;
}

// Presses (or, with `hold`, holds) the first button of `names` that a tap would reach; false
// when none is. The purchase confirmation lives outside the HUD, over every scene, so every
// live button is looked at.
// The HUD itself is on top (no list, dialog or panel over it) while a tap would reach its pause
// button.
bool hudOnTop(UiPointer& pointer, const World& world) {
    for (Button* button : world.findObjectsOfType<Button>()) {
        if (button->gameObject().name() == "pauseGame")
            return pointer.reachable(*button);
    }
    return false;
}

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

const char* keyActionName(KeyAction action) {
    static constexpr const char* names[kKeyActionCount] = {"launch", "pause", "reset",    "eject",
                                                           "useKit", "power", "prevPose", "nextPose"};
    return names[static_cast<std::size_t>(action)];
}

std::string keyActionPref(KeyAction action) {
    return std::string("settings.key.") + keyActionName(action);
}

KeyMap KeyMap::defaults() {
    KeyMap map;
    for (const KeyRow& row : keyRows())
        map.set(row.action, keyFromName(row.key));
    return map;
}

KeyMap KeyMap::load(const Prefs& prefs) {
    KeyMap map = defaults();
    for (const KeyRow& row : keyRows()) {
        const std::string pref = keyActionPref(row.action);
        const std::string name = prefs.getString(pref, "");
        if (name.empty())
            continue;
        const KeyCode key = keyFromName(name);
        if (key == 0) {
            log::warn("settings: ", pref, " names no key (\"", name, "\"); it stays ", row.key);
            continue;
        }
        map.assign(row.action, key);  // as the panel does: a key stored twice stays one action's
    }
    return map;
}

void KeyMap::save(Prefs& prefs) const {
    for (const KeyRow& row : keyRows())
        prefs.setString(keyActionPref(row.action), keyName(key(row.action)));
}

void KeyMap::assign(KeyAction action, KeyCode key) {
    const KeyCode old = this->key(action);
    for (KeyCode& k : keys_) {
        if (k == key)
            k = old;
    }
    set(action, key);
}

void IngameKeys::onEnable() {
    keys = KeyMap::load(world().system<Storage>().prefs());
    // Over the HUD the arrows and the run's keys are the run's; under a list, dialog or panel
    // they move the focus.
    world().system<UiFocus>().setKeysTaken(*this, [this](KeyCode key) {
        static const KeyCode arrows[] = {keyFromName("Up"), keyFromName("Down"), keyFromName("Left"),
                                         keyFromName("Right")};
        const bool ours = std::find(std::begin(arrows), std::end(arrows), key) != std::end(arrows) ||
                          std::any_of(keyRows().begin(), keyRows().end(),
                                      [&](const KeyRow& row) { return keys.key(row.action) == key; });
        return ours && hudOnTop(world().system<UiPointer>(), world());
    });
}

void IngameKeys::onDisable() {
    if (UiFocus* focus = world().findSystem<UiFocus>())
        focus->clearKeysTaken(*this);
}

void IngameKeys::update() {
    const Input& input = world().system<Input>();
    UiPointer& pointer = world().system<UiPointer>();
    UiFocus& focus = world().system<UiFocus>();
    focus.process();  // A is the focus's while a button has it
    // A row's key or one of its controller buttons: down this frame, or held.
    auto down = [&](const KeyRow& row, KeyCode key) {
        return input.getKeyDown(key) || std::any_of(row.pads.begin(), row.pads.end(), [&](PadButton p) {
                   return input.getPadButtonDown(p) && !focus.took(p);
               });
    };
    auto held = [&](const KeyRow& row, KeyCode key) {
        return input.getKey(key) || std::any_of(row.pads.begin(), row.pads.end(),
                                                [&](PadButton p) { return input.getPadButton(p); });
    };
    if (pointer.keyHeld()) {
        // The launch is held: letting go launches, and the other keys wait until then.
        if (!held(keyRows().front(), keys.key(KeyAction::Launch)))
            pointer.keyRelease();
        return;
    }
    const bool dev = world().system<AppInfo>().dev;
    for (const KeyRow& row : keyRows()) {
        const KeyCode key = keys.key(row.action);
        if (!down(row, key) || (dev && GameController::isDevShortcut(key) && input.getKeyDown(key)))
            continue;
        // Back closes the panel on top before the run's own Escape buttons are looked at.
        if (row.action == KeyAction::Pause && pressBack(world()))
            continue;
        pressFirstReachable(pointer, world(), row.buttons, row.action == KeyAction::Launch);
    }
}

}  // namespace ts::game

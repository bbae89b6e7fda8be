#pragma once
// IngameKeys: the run's keyboard. Every key stands in for buttons of the HUD and presses
// the first of them that a tap would reach, as a tap would: a key so does exactly what its
// button does, and nothing while its button is hidden or lies under a list, a dialog or a
// panel. The launch key holds the launch button for as long as it is held (the power bar
// swings, letting go launches); the other keys act as they go down, and wait while the
// launch is held. With --dev, a key that is a development shortcut is left to it.
//
// A controller plays the same rows: A is the launch key (held and let go), B and Start the
// pause key, the shoulder buttons the pose keys; while the focus (UiFocus) is on a button, A
// is the focus's. Over the HUD the arrows and these keys are the run's, not the focus's.
#include <array>
#include <cstddef>
#include <string>

#include "engine/core/component.h"
#include "engine/input/input.h"

namespace ts {
class Prefs;
}

namespace ts::game {

enum class KeyAction {
    Launch,    // the launch button, held
    Pause,     // says no to a purchase, closes the open list or panel, rates "later", pauses, resumes
    Reset,     // the reset button, after the launch
    Eject,     // the eject button
    UseKit,    // the kit button
    Power,     // the hero power button
    PrevPose,  // the previous pose, before the launch
    NextPose,  // the next pose, before the launch
};
inline constexpr std::size_t kKeyActionCount = static_cast<std::size_t>(KeyAction::NextPose) + 1;

// The action's name in the settings: "launch", "pause", "reset", "eject", "useKit", "power",
// "prevPose", "nextPose".
const char* keyActionName(KeyAction action);
// Where the player's key for `action` is stored: "settings.key." + its name.
std::string keyActionPref(KeyAction action);

// Which key does what: one key per action.
class KeyMap {
public:
    // Space, Escape, Backspace, E, R, F, Left, Right.
    static KeyMap defaults();
    // The player's keys, stored by name under keyActionPref; an action with none stored, or
    // with a name that is no key (one log line), keeps its default. Each is assigned in turn, so
    // a key stored for two actions (a tampered store) still does one thing.
    static KeyMap load(const Prefs& prefs);
    // Stores every action's key by its name.
    void save(Prefs& prefs) const;

    // Gives `action` the key `key`; an action that had it takes `action`'s old key, so every
    // key still does one thing.
    void assign(KeyAction action, KeyCode key);

    KeyCode key(KeyAction action) const { return keys_[static_cast<std::size_t>(action)]; }
    void set(KeyAction action, KeyCode key) { keys_[static_cast<std::size_t>(action)] = key; }

private:
    std::array<KeyCode, kKeyActionCount> keys_{};
};

class IngameKeys : public Component {
public:
    // The player's keys, read from the settings as the run starts (and again by the settings
    // panel when they change).
    KeyMap keys = KeyMap::defaults();

    void onEnable() override;
    void onDisable() override;
    void update() override;
};

}  // namespace ts::game

#pragma once
// SettingsPanel: the player's settings on one panel (`settingsPanel`), opened by ShowSettings
// from the main menu's fold-out and from the pause screen, closed by its close button
// `HideSettings` (or back). On the left the sound effects and music volumes (sliders and − / +
// in steps of 5 %), the Sound and Slow switches, the language (a tap steps to the next of the
// system's and the six, each named in its own script), the UI scale (100, 125, 150 %), blood and
// gore, camera shake and hazard patterns; on the right the run's keys, one row an action, and
// "back to defaults" for them.
//
// Every control writes its setting at once. A key row, tapped, waits for the next key: Escape
// (or a controller's B) gives up waiting; a key another action has swaps with it. A new language
// relabels the panel and the scene's fixed captions at once; in the menu, closing the panel
// after such a change opens the menu again so every label of it reads the new language.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/screens/ingame_keys.h"

namespace ts {
class Button;
class GameObject;
class Label;
class Slider;
class World;
}  // namespace ts

namespace ts::game {

class SettingsPanel : public Component {
public:
    Ref<GameObject> veil;  // settingsPanel
    Ref<Button> close;     // HideSettings
    Ref<Slider> sfx, music;
    Ref<Label> sfxValue, musicValue;
    Ref<Button> sound, slow, language, gore, shake, patterns;
    std::array<Ref<Button>, 3> scales;  // 100, 125, 150 %
    std::array<Ref<Button>, kKeyActionCount> keys;
    // The fixed captions and the keys of their texts, written again on a change of language.
    std::vector<std::pair<Ref<Label>, std::string>> captions;

    // The panel in the scene, or nullptr.
    static SettingsPanel* find(World& world);

    void ShowSettings();
    void HideSettings();
    // Every control from the stored settings.
    void refresh();
    // The action whose key is awaited.
    std::optional<KeyAction> waitingFor() const { return waiting_; }

    // Each control's doing, as its button does it.
    void stepVolume(bool music, int by);
    void setVolume(bool music, float sliderValue);
    void toggleSound();
    void toggleSlow();
    void nextLanguage();
    void setScale(int percent);
    void toggle(int which);  // 0 gore, 1 shake, 2 patterns
    void waitForKey(KeyAction action);
    void defaultKeys();

    void update() override;
    void onDestroy() override;

private:
    void stopWaiting();
    void relabel();
    void applyKeys(const KeyMap& map);

    std::optional<KeyAction> waiting_;
    std::uint64_t waitFrom_ = 0;  // the frame the wait began
    bool languageChanged_ = false;
    bool syncing_ = false;  // refresh() moving the sliders
};

// Builds the hidden panel over `parent` (a canvas root), on an object of its own.
SettingsPanel* buildSettingsPanel(World& world, GameObject* parent);

}  // namespace ts::game

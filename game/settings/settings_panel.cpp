/*
 * Builds the settings panel and runs it. buildSettingsPanel() creates the object and, through
 * Builder, its rows, whose callbacks call the SettingsPanel methods. Those store the new value
 * first and then call refresh(), which paints the controls from the current values rather than
 * from what was tapped. Assigning a key spans several frames: waitForKey() opens the wait,
 * update() looks for the answer in later frames, and stopWaiting() closes it.
 */
#include "game/settings/settings_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/app_info.h"
#include "engine/store/storage.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_focus.h"
#include "engine/ui/ui_skin.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/menu_multilang.h"
#include "game/menu/menu_ui_controller.h"
#include "game/run/game_flow_data.h"
#include "game/screens/ingame_multilang.h"
#include "game/settings/settings.h"
#include "game/ui/panel.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

namespace theme = ui::theme;

// The languages in the order a tap steps through them: the system's, then the six, each named
// in its own script.
struct LanguageChoice {
    const char* code;
    const char* name;  // nullptr: the pack's "System"
};
// Each code has to be known to settings::setLanguage() as well, which stores an unknown one as no
// choice at all.
constexpr LanguageChoice kLanguages[] = {{"", nullptr},     {"en", "English"},  {"de", "Deutsch"},
                                         {"es", "Español"}, {"it", "Italiano"}, {"ru", "Русский"},
                                         {"zh", "中文"}};
// The same steps that settings::write() accepts; a value between them would be stored as the
// default.
constexpr int kScales[] = {100, 125, 150};
constexpr int kVolumeStep = 5;
constexpr int kVolumeSteps = 100 / kVolumeStep + 1;  // the slider's stops, 0 to 100

// toggle() takes an index into this array, so its order has to match the toggle rows in
// leftColumn().
const settings::IntSetting* const kToggles[] = {&settings::kGore, &settings::kCameraShake,
                                                &settings::kHazardPattern};

// The layout, in canvas units about the panel's middle: the settings on the left, the keys on
// the right.
constexpr Vec2 kPanel{1600, 840};
// kLeft and kRight are left edges, while kControls is the middle of its space: the three scale
// buttons sit at -352, -192 and -32.
constexpr float kLeft = -750, kCaptionWidth = 320;       // the left column's captions
constexpr float kControls = -192, kControlsWidth = 470;  // and the space of its controls
constexpr float kRight = 130, kRightWidth = 620;         // the keys' column
constexpr float kKeyButtonX = 620;
constexpr float kTopRow = -320, kRowStep = 80, kKeyRowStep = 69;
constexpr Vec2 kSmall{64, 64};
constexpr float kText = 34;

const Color kOff = ui::kGrey;
const Color kOn = ui::kGreen;
const Color kWaiting = ui::kOrange;

Prefs& prefsOf(World& world) {
    return world.system<Storage>().prefs();
}

std::string keyText(KeyAction action) {
    return std::string("settings_key_") + keyActionName(action);
}

// Finds the caption by name, as the child called the button's own name plus "Label". Gives nullptr
// when the button is gone or has no such child.
Label* captionOf(const Ref<Button>& button) {
    Button* b = button.get();
    GameObject* l = b ? b->transform().find(b->gameObject().name() + "Label") : nullptr;
    return l ? l->getComponent<Label>() : nullptr;
}

void paint(const Ref<Button>& button, Color tint, const std::string& text) {
    Button* b = button.get();
    if (!b)
        return;
    b->target()->setColor(tint);
    if (Label* l = captionOf(button))
        l->setText(text);
}

// Rounds to the nearest stop: 0.52 × 20 = 10.4 becomes 10 steps, so 50. A value outside 0 to 1 is
// clamped first.
int snapVolume(float sliderValue) {
    const int steps = static_cast<int>(std::lround(std::clamp(sliderValue, 0.0f, 1.0f) * (kVolumeSteps - 1)));
    return steps * kVolumeStep;
}

std::string percent(int value) {
    return std::to_string(value) + " %";
}

// The index of the stored language among kLanguages.
int languageIndex(const Prefs& prefs) {
    const std::string code = settings::language(prefs);
    for (int i = 0; i < static_cast<int>(std::size(kLanguages)); ++i) {
        if (code == kLanguages[i].code)
            return i;
    }
    return 0;
}

// --- building --------------------------------------------------------------------------------

struct Builder {
    // The Builder lives only while buildSettingsPanel() runs, so no callback may capture it; what
    // a callback needs is copied into it.
    World& world;
    SettingsPanel& panel;
    GameObject* face;

    template <class F>
    Button* button(const std::string& name, Vec2 at, Vec2 size, Color tint, F&& onClick,
                   const std::string& text = {}) {
        Button* b = ui::button(world, face, name, at, size, text, skin::kButton, tint, kText);
        // Short buttons on a busy panel: the caption takes all but a thin edge (a sign on a small
        // square, "Press a key…" on a key's row).
        if (Label* l = captionOf(Ref<Button>(b)))
            l->setSize({size.x - (size.x < 120 ? 12 : 20), size.y - 12});
        // The panel is looked up again at each tap and passed to onClick, so the row callbacks
        // capture only plain values and do nothing once the reference is empty.
        const Ref<SettingsPanel> self(&panel);
        b->onClick.subscribe([self, onClick] {
            if (SettingsPanel* p = self.get())
                onClick(*p);
        });
        return b;
    }

    // A caption in ink from the pack, its left edge at `x`.
    Label* caption(const std::string& name, float x, float y, float width, const std::string& key,
                   float size = kText) {
        // The widget is placed by its middle, so half the width is added: a caption at -750 that
        // is 320 wide is centred on -590.
        Label* l = ui::widget<Label>(world, face, name, {x + width / 2, y}, {width, kSmall.y},
                                     selectedText(key), size);
        l->setColor(ui::kInk);
        l->setBold(true);
        // Translations differ in length: a long one shrinks to stay on one line, but not below
        // kMinText.
        l->setFitToBox(true);
        l->setMaxLines(1);
        l->setMinFontSize(theme::kMinText);
        l->setAlignment(TextAlign::Left);
        // Listed with its key so that relabel() can set the text again in another language.
        panel.captions.emplace_back(l, key);
        return l;
    }

    // Builds one volume row: minus, slider, plus and the percentage. The flag picks the names, the
    // setting the callbacks change and the panel fields filled at the end.
    void volumeRow(float y, bool music) {
        const std::string name = music ? "settingsMusic" : "settingsSfx";
        caption(name + "Caption", kLeft, y, kCaptionWidth, music ? "settings_music" : "settings_sfx");
        button(
            name + "Down", {-400, y}, kSmall, ui::kBlue,
            [music](SettingsPanel& p) { p.stepVolume(music, -1); }, "−");
        constexpr float kTrack = 180;
        Slider* slider = ui::widget<Slider>(world, face, name, {-265, y}, {kTrack, kSmall.y});
        // The same 21 stops that snapVolume() rounds to, so the slider and the two buttons meet on
        // the same values.
        slider->setNumberOfSteps(kVolumeSteps);
        UISprite* track =
            ui::widget<UISprite>(world, &slider->gameObject(), name + "Track", {0, 0}, {kTrack, 18});
        track->setPictureName(skin::kPill);
        track->setType(UISprite::Type::Sliced);
        track->setColor(ui::kSum);
        // The share of the volume, filled from the left.
        UISprite* fill =
            ui::widget<UISprite>(world, &slider->gameObject(), name + "Fill", {0, 0}, {kTrack, 10});
        fill->setType(UISprite::Type::Filled);
        fill->setColor(ui::kOrange);
        slider->setForeground(fill);
        UISprite* thumb =
            ui::widget<UISprite>(world, &slider->gameObject(), name + "Thumb", {0, 0}, {48, 48});
        thumb->setPictureName(skin::kCircle);
        thumb->setColor(ui::kOrange);
        slider->setThumb(&thumb->gameObject());
        const Ref<SettingsPanel> self(&panel);
        slider->onChange.subscribe([self, music](float v) {
            if (SettingsPanel* p = self.get())
                p->setVolume(music, v);
        });
        button(
            name + "Up", {-118, y}, kSmall, ui::kBlue, [music](SettingsPanel& p) { p.stepVolume(music, 1); },
            "+");
        Label* value = ui::widget<Label>(world, face, name + "Value", {-13, y}, {112, kSmall.y}, "", kText);
        value->setFitToBox(true);
        value->setMaxLines(1);
        value->setColor(ui::kInk);
        value->setBold(true);
        value->setAlignment(TextAlign::Right);
        (music ? panel.music : panel.sfx) = slider;
        (music ? panel.musicValue : panel.sfxValue) = value;
    }

    // A row with a caption and one wide button.
    template <class F>
    Ref<Button> choiceRow(const std::string& name, float y, const std::string& key, F&& onClick) {
        caption(name + "Caption", kLeft, y, kCaptionWidth, key);
        // The button starts without a text; refresh() gives it its caption and colour.
        return button(name, {kControls, y}, {kControlsWidth - 140, kSmall.y + 4}, kOff, onClick);
    }

    void leftColumn() {
        // y moves on inside the calls, so the order of the code is the order on the screen. Nine
        // rows, 80 apart, run from -320 to 320; another one moves those after it down.
        float y = kTopRow;
        volumeRow(y, false);
        volumeRow(y += kRowStep, true);
        panel.sound = choiceRow("settingsSound", y += kRowStep, "settings_sound",
                                [](SettingsPanel& p) { p.toggleSound(); });
        panel.slow = choiceRow("settingsSlow", y += kRowStep, "settings_slow",
                               [](SettingsPanel& p) { p.toggleSlow(); });
        panel.language = choiceRow("settingsLanguage", y += kRowStep, "settings_language",
                                   [](SettingsPanel& p) { p.nextLanguage(); });
        y += kRowStep;
        caption("settingsScaleCaption", kLeft, y, kCaptionWidth, "settings_uiscale");
        // Button i stands for kScales[i], and refresh() relies on that pairing when it marks the
        // scale in use.
        for (int i = 0; i < 3; ++i) {
            const int scale = kScales[i];
            panel.scales[static_cast<std::size_t>(i)] = button(
                "settingsScale" + std::to_string(scale), {kControls + (i - 1) * 160.0f, y},
                {146, kSmall.y + 4}, kOff, [scale](SettingsPanel& p) { p.setScale(scale); }, percent(scale));
        }
        // Pointers to members let one loop fill three different fields of the panel.
        const struct {
            const char* name;
            const char* key;
            Ref<Button> SettingsPanel::*button;
        } toggles[] = {{"settingsGore", "settings_gore", &SettingsPanel::gore},
                       {"settingsShake", "settings_shake", &SettingsPanel::shake},
                       {"settingsPatterns", "settings_patterns", &SettingsPanel::patterns}};
        for (int i = 0; i < 3; ++i) {
            panel.*toggles[i].button = choiceRow(toggles[i].name, y += kRowStep, toggles[i].key,
                                                 [i](SettingsPanel& p) { p.toggle(i); });
        }
    }

    void rightColumn() {
        // A thin line between the columns.
        ui::widget<UISprite>(world, face, "settingsDivider",
                             {(kRight + kControls + kControlsWidth / 2) / 2, 30}, {4, kPanel.y - 220},
                             skin::kPill)
            ->setColor(ui::kStripe);
        float y = kTopRow;
        Label* heading =
            caption("settingsKeysCaption", kRight, y, kRightWidth, "settings_keys", theme::kBodyText);
        heading->setAlignment(TextAlign::Center);
        // Row i belongs to the action with value i; refresh() turns the index back into the action
        // in the same way.
        for (std::size_t i = 0; i < kKeyActionCount; ++i) {
            const KeyAction action = static_cast<KeyAction>(i);
            y += kKeyRowStep;
            std::string name = keyActionName(action);
            // ASCII arithmetic, so the action's name has to begin with a lower-case letter from a
            // to z: "jump" would give "settingsKeyJump".
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
            caption("settingsKey" + name + "Caption", kRight, y, 350, keyText(action));
            panel.keys[i] = button("settingsKey" + name, {kKeyButtonX, y}, {260, kSmall.y}, ui::kBlue,
                                   [action](SettingsPanel& p) { p.waitForKey(action); });
        }
        Button* defaults = button(
            "settingsDefaultKeys", {kRight + kRightWidth / 2, y + 90}, {540, 76}, ui::kOrange,
            [](SettingsPanel& p) { p.defaultKeys(); }, selectedText("settings_defaults"));
        // This text belongs to the button and was not made by caption(), so it is listed for
        // relabel() here.
        if (Label* l = captionOf(Ref<Button>(defaults)))
            panel.captions.emplace_back(l, "settings_defaults");
    }
};

}  // namespace

SettingsPanel* SettingsPanel::find(World& world) {
    return world.findObjectOfType<SettingsPanel>();
}

// Refreshes before showing, since values may have changed while the panel was closed.
void SettingsPanel::ShowSettings() {
    refresh();
    if (GameObject* v = veil.get())
        v->setActive(true);
}

// Ends a wait for a key first, so that a closed panel does not go on taking the keys and the close
// button is enabled at the next opening.
void SettingsPanel::HideSettings() {
    stopWaiting();
    if (GameObject* v = veil.get())
        v->setActive(false);
    // Outside the menu no scene is reloaded: relabel() has already changed the texts it reaches,
    // and the flag stays set.
    if (languageChanged_ && world().sceneName() == "menu") {
        // Every label of the menu in the new language: the menu opens again.
        languageChanged_ = false;
        world().loadScene("menu");
    }
}

// Brings the controls in line with the current values. The methods that change a setting end here,
// so the controls need no state of their own.
void SettingsPanel::refresh() {
    const Prefs& prefs = prefsOf(world());
    // Moving a slider can raise its onChange. The flag makes setVolume() ignore that; otherwise it
    // would write the setting and start another refresh from inside this one.
    syncing_ = true;
    for (const bool m : {false, true}) {
        const int v = settings::read(prefs, m ? settings::kMusicVolume : settings::kSfxVolume);
        if (Slider* s = (m ? music : sfx).get())
            s->setValue(static_cast<float>(v) / 100.0f);
        if (Label* l = (m ? musicValue : sfxValue).get())
            l->setText(percent(v));
    }
    syncing_ = false;
    // Sound and slow motion are kept in the player's data, not as an IntSetting. Without that data
    // both show as off.
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    auto onOff = [](const Ref<Button>& b, bool on, const char* onKey = "settings_on",
                    const char* offKey = "settings_off") {
        paint(b, on ? kOn : kOff, selectedText(on ? onKey : offKey));
    };
    onOff(sound, player && player->Sound());
    onOff(slow, player && player->Slow());
    const LanguageChoice& lang = kLanguages[languageIndex(prefs)];
    paint(language, ui::kBlue, lang.name ? lang.name : selectedText("settings_system"));
    const int scale = settings::read(prefs, settings::kUiScale);
    for (std::size_t i = 0; i < scales.size(); ++i)
        paint(scales[i], kScales[i] == scale ? kOn : kOff, percent(kScales[i]));
    onOff(gore, settings::goreShown(prefs), "settings_shown", "settings_hidden");
    onOff(shake, settings::cameraShakes(prefs));
    onOff(patterns, settings::hazardPatterns(prefs));
    const KeyMap map = KeyMap::load(prefs);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const KeyAction action = static_cast<KeyAction>(i);
        // An empty waiting_ equals no action, so with no wait on, each row shows its key.
        if (waiting_ == action)
            paint(keys[i], kWaiting, selectedText("settings_presskey"));
        else
            paint(keys[i], ui::kBlue, keyName(map.key(action)));
    }
}

// Needs no range check of its own: a step up from 100 asks for 105, and write() holds it to 100.
void SettingsPanel::stepVolume(bool isMusic, int by) {
    const settings::IntSetting& s = isMusic ? settings::kMusicVolume : settings::kSfxVolume;
    Prefs& prefs = prefsOf(world());
    settings::write(prefs, s, settings::read(prefs, s) + by * kVolumeStep);
    refresh();
}

// Stores the nearest stop; the refresh then moves the slider onto it, so the handle and the
// percentage agree.
void SettingsPanel::setVolume(bool isMusic, float sliderValue) {
    if (syncing_)
        return;
    settings::write(prefsOf(world()), isMusic ? settings::kMusicVolume : settings::kSfxVolume,
                    snapVolume(sliderValue));
    refresh();
}

void SettingsPanel::toggleSound() {
    PlayerPersistentData* player = PlayerPersistentData::instance();
    if (!player)
        return;
    const bool on = !player->Sound();
    player->setSound(on);
    // Without a menu controller in the world only the stored choice changes.
    if (MenuUIController* menu = world().findObjectOfType<MenuUIController>())
        menu->SetMusic(on);  // the menu's tune starts or stops at once
    refresh();
}

void SettingsPanel::toggleSlow() {
    if (PlayerPersistentData* player = PlayerPersistentData::instance())
        player->setSlow(!player->Slow());
    refresh();
}

void SettingsPanel::nextLanguage() {
    Prefs& prefs = prefsOf(world());
    // Wraps round after the last of the seven choices: (6 + 1) % 7 = 0.
    const int next = (languageIndex(prefs) + 1) % static_cast<int>(std::size(kLanguages));
    settings::setLanguage(prefs, kLanguages[next].code);
    // Chosen now, it wins over --lang too.
    world().system<AppInfo>().languageGiven = false;
    // The menu is reloaded by HideSettings(), not here, so the panel stays open between taps and
    // several taps cost one reload.
    languageChanged_ = true;
    relabel();
}

void SettingsPanel::setScale(int value) {
    settings::write(prefsOf(world()), settings::kUiScale, value);
    refresh();
}

void SettingsPanel::toggle(int which) {
    if (which < 0 || which >= static_cast<int>(std::size(kToggles)))
        return;
    const settings::IntSetting& s = *kToggles[which];
    Prefs& prefs = prefsOf(world());
    // Flips 1 to 0 and 0 to 1, which holds only for settings whose range is 0 to 1. Keep others
    // out of kToggles.
    settings::write(prefs, s, 1 - settings::read(prefs, s));
    refresh();
}

// May be called while another row waits: the wait moves to the new action, and the refresh gives
// the earlier row its key name back.
void SettingsPanel::waitForKey(KeyAction action) {
    waiting_ = action;
    waitFrom_ = world().time().frameCount();
    // While it waits, every key is the panel's: none moves the focus, and back (Escape, B) does
    // not close the panel.
    world().system<UiFocus>().setKeysTaken(*this, [this](KeyCode) { return waiting_.has_value(); });
    // The close button stays off for the length of the wait, so each way out of it has to go
    // through stopWaiting(), which turns it on again.
    if (Button* b = close.get())
        b->setIsEnabled(false);
    refresh();
}

// The wait ends first; otherwise its row would still ask for a key after the defaults are in.
void SettingsPanel::defaultKeys() {
    stopWaiting();
    applyKeys(KeyMap::defaults());
}

void SettingsPanel::update() {
    if (!waiting_)
        return;
    if (world().time().frameCount() == waitFrom_)
        return;  // the key (Return on the focus) or tap that started the wait is not the answer
    const Input& input = world().system<Input>();
    static const KeyCode escape = keyFromName("Escape");
    if (input.getPadButtonDown(PadButton::B)) {
        stopWaiting();
        return;
    }
    // When several keys go down in one frame, the first with a name is taken. If none has a name,
    // the wait goes on.
    for (KeyCode key : input.keysDown()) {
        // Escape cancels the wait, as B on the pad does, so it cannot be given to an action here.
        if (key == escape) {
            stopWaiting();
            return;
        }
        if (keyName(key).empty())
            continue;  // a key with no name could not be stored
        KeyMap map = KeyMap::load(prefsOf(world()));
        // waiting_ has to be read before stopWaiting() empties it.
        map.assign(*waiting_, key);
        stopWaiting();
        applyKeys(map);
        return;
    }
}

void SettingsPanel::onDestroy() {
    // The function given to UiFocus holds a bare `this`, so it has to be withdrawn before the
    // panel is gone. The focus system itself may be missing by now, hence the check.
    if (UiFocus* focus = world().findSystem<UiFocus>())
        focus->clearKeysTaken(*this);
}

// Does nothing when no wait is on, so HideSettings() and defaultKeys() call it without asking.
// Emptying waiting_ is also what gives the keys back, since the function set in waitForKey() tests
// it.
void SettingsPanel::stopWaiting() {
    if (!waiting_)
        return;
    waiting_.reset();
    if (Button* b = close.get())
        b->setIsEnabled(true);
    refresh();
}

void SettingsPanel::relabel() {
    GameFlowData* flow = GameFlowData::instance();
    if (!flow)
        return;
    // The new language has to be selected before the texts and the pack are read below, or the
    // labels would be set in the old one.
    flow->selectLanguage();
    for (const auto& [label, key] : captions) {
        if (Label* l = label.get())
            l->setText(flow->text(key));
    }
    if (MenuMultilang* m = world().findObjectOfType<MenuMultilang>(true))
        m->ChangeLanguage(flow->selectedLangpack);
    if (IngameMultilang* m = world().findObjectOfType<IngameMultilang>(true))
        m->ChangeLanguage(flow->selectedLangpack);
    // The words on the buttons, such as on and off, are not among the captions; the refresh puts
    // them in the new language.
    refresh();
}

void SettingsPanel::applyKeys(const KeyMap& map) {
    // Saving comes before the refresh, which loads the keys from the store and would otherwise
    // show the old ones.
    map.save(prefsOf(world()));
    // Objects that already hold a key map are given the new one, so a change made during a run
    // counts without a restart.
    for (IngameKeys* k : world().findObjectsOfType<IngameKeys>())
        k->keys = map;
    refresh();
}

SettingsPanel* buildSettingsPanel(World& world, GameObject* parent) {
    GameObject* holder = world.createObject("settingsUI", parent);
    SettingsPanel* panel = holder->addComponent<SettingsPanel>();
    const ui::TitledPanel p = ui::titledPanel(world, holder, "settingsPanel", selectedText("settings_title"),
                                              kPanel, "HideSettings");
    // ShowSettings() and HideSettings() switch this veil, not the holder that carries the
    // component.
    panel->veil = p.veil;
    panel->close = p.close;
    panel->captions.emplace_back(p.title, "settings_title");
    p.content->gameObject().setActive(false);  // the rows are placed by hand, in two columns
    const Ref<SettingsPanel> self(panel);
    p.close->onClick.subscribe([self] {
        if (SettingsPanel* s = self.get())
            s->HideSettings();
    });
    Builder b{world, *panel, &p.panel->gameObject()};
    b.leftColumn();
    b.rightColumn();
    // Comes last: paint() skips empty references, so an earlier refresh would leave the buttons
    // without their texts.
    panel->refresh();
    return panel;
}

}  // namespace ts::game

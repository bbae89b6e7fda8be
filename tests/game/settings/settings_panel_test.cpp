// The settings panel in the real menu and run, driven headless: each control stores its setting
// and shows it back, a remapped key plays the run in the old one's place, back to defaults
// restores the keys, and a new language relabels at once.
#include "game/settings/settings_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/app_info.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/data/player_persistent_data.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "game/screens/ingame_keys.h"
#include "game/screens/ingame_multilang.h"
#include "game/settings/settings.h"
#include "game/ui/palette.h"
#include "tests/game/gameplay_world.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

// Drives the settings panel by raising its buttons' click events, moving its sliders and feeding
// key events, then checks the stored preference, the text on the panel and the effect on the game.
// Captions are read through labelOf, which looks for a child named after the button with "Label"
// added and gives null if there is none. Tests that compare English captions set the language
// before the menu or the run is opened. The remapping and language tests use a gameplay world, so
// that they can follow a change out of the panel into the run and its HUD.
Label* labelOf(const Ref<Button>& b) {
    GameObject* l = b->transform().find(b->gameObject().name() + "Label");
    return l ? l->getComponent<Label>() : nullptr;
}

// A missing label gives a marker text instead of a null access, so the comparison fails with
// something readable.
std::string textOf(const Ref<Button>& b) {
    Label* l = labelOf(b);
    return l ? l->text() : "<no label>";
}

void feedKey(World& world, const char* name, InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    e.key = keyFromName(name);
    world.system<Input>().feed(e);
}

// Press and release each get a frame of their own. The key is up again on return, so the next call
// starts from a clean press.
void key(World& world, const char* name) {
    feedKey(world, name, InputEvent::Type::KeyDown);
    world.runFrames(1);
    feedKey(world, name, InputEvent::Type::KeyUp);
    world.runFrames(1);
}

// A fresh menu with the panel already open. The panel pointer belongs to the world declared before
// it and is valid only as long as this object lives.
struct Menu {
    World world{3};
    SettingsPanel* panel = nullptr;

    Menu() {
        world.system<AppInfo>().language = "en";
        test::openMenu(world);
        panel = SettingsPanel::find(world);
        panel->ShowSettings();
        world.runFrames(1);
    }
    Prefs& prefs() { return world.system<Storage>().prefs(); }
};

TEST(SettingsPanel, EachControlStoresItsSettingAndShowsItBack) {
    struct Case {
        const char* what;
        std::function<void(SettingsPanel&)> tap;
        const char* pref;
        int stored;
        std::function<std::string(SettingsPanel&)> shown;
        std::string expected;
    };
    // Takes a pointer to a button member and returns a reader for it, since the panel itself does
    // not exist until each case builds its menu.
    auto caption = [](Ref<Button> SettingsPanel::*b) {
        return [b](SettingsPanel& p) { return textOf(p.*b); };
    };
    // Each row acts on default settings. Volumes move in steps of 5: 0.5 less one step stores 45,
    // and 0.21 snaps to 20. The first argument of stepVolume picks music when true and effects
    // when false. The scale row has no caption to read, so it turns "is the button green" into
    // "1".
    const Case cases[] = {
        {"sound effects down a step",
         [](SettingsPanel& p) { p.sfx->setValue(0.5f), p.stepVolume(false, -1); }, settings::kSfxVolume.key,
         45, [](SettingsPanel& p) { return p.sfxValue->text(); }, "45 %"},
        {"music dragged to a fifth", [](SettingsPanel& p) { p.music->setValue(0.21f); },
         settings::kMusicVolume.key, 20, [](SettingsPanel& p) { return p.musicValue->text(); }, "20 %"},
        {"music up past the top", [](SettingsPanel& p) { p.stepVolume(true, 1); }, settings::kMusicVolume.key,
         100, [](SettingsPanel& p) { return p.musicValue->text(); }, "100 %"},
        {"the interface at 150 %", [](SettingsPanel& p) { p.scales[2]->onClick.raise(); },
         settings::kUiScale.key, 150,
         [](SettingsPanel& p) { return std::to_string(p.scales[2]->target()->color() == ui::kGreen); }, "1"},
        {"gore hidden", [](SettingsPanel& p) { p.gore->onClick.raise(); }, settings::kGore.key, 0,
         caption(&SettingsPanel::gore), "Hidden"},
        {"no camera shake", [](SettingsPanel& p) { p.shake->onClick.raise(); }, settings::kCameraShake.key, 0,
         caption(&SettingsPanel::shake), "Off"},
        {"hazard patterns on", [](SettingsPanel& p) { p.patterns->onClick.raise(); },
         settings::kHazardPattern.key, 1, caption(&SettingsPanel::patterns), "On"},
        {"the sound switch off", [](SettingsPanel& p) { p.sound->onClick.raise(); }, "Sound", 0,
         caption(&SettingsPanel::sound), "Off"},
        {"slow motion off", [](SettingsPanel& p) { p.slow->onClick.raise(); }, "Slow", 0,
         caption(&SettingsPanel::slow), "Off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu m;
        c.tap(*m.panel);
        // -1 stands for a missing key, so a control that stored nothing fails even where the
        // expected value equals the default, as with music at 100.
        EXPECT_EQ(m.prefs().getInt(c.pref, -1), c.stored);
        m.panel->refresh();  // read back from the store
        EXPECT_EQ(c.shown(*m.panel), c.expected);
    }
}

TEST(SettingsPanel, AStoredValueOutOfRangeShowsItsDefault) {
    Menu m;
    // Written past the controls, which could not produce such values, so refresh has to sort them
    // out: 400 shows as 100 %, 130 marks the first scale button and "xx" shows as System.
    m.prefs().setInt(settings::kSfxVolume.key, 400);
    m.prefs().setInt(settings::kUiScale.key, 130);
    m.prefs().setString("settings.language", "xx");
    m.panel->refresh();
    EXPECT_EQ(m.panel->sfxValue->text(), "100 %");
    EXPECT_EQ(m.panel->scales[0]->target()->color(), ui::kGreen);
    EXPECT_EQ(textOf(m.panel->language), "System");
}

TEST(SettingsPanel, KeysStoreByNameAndABadNameReadsAsTheDefault) {
    Prefs prefs(":memory:");
    KeyMap map = KeyMap::defaults();
    map.assign(KeyAction::Launch, keyFromName("E"));  // E was eject's: eject takes Space
    EXPECT_EQ(map.key(KeyAction::Eject), keyFromName("Space"));
    map.save(prefs);
    EXPECT_EQ(prefs.getString("settings.key.launch"), "E");
    EXPECT_EQ(prefs.getString("settings.key.eject"), "Space");
    const KeyMap back = KeyMap::load(prefs);
    EXPECT_EQ(back.key(KeyAction::Launch), keyFromName("E"));
    EXPECT_EQ(back.key(KeyAction::Eject), keyFromName("Space"));

    prefs.setString("settings.key.power", "NoSuchKey");
    // Created after the earlier load, so the single line counted below comes from reading the bad
    // name.
    ts::test::LogCapture capture;
    EXPECT_EQ(KeyMap::load(prefs).key(KeyAction::Power), keyFromName("F"));
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_NE(capture.lines[0].find("settings.key.power names no key"), std::string::npos)
        << capture.lines[0];
}

TEST(SettingsPanel, ARemappedKeyLaunchesTheRunAndTheOldOneNoLonger) {
    World world{7};
    world.system<AppInfo>().language = "en";
    GameController* gc = test::openGameplay(world);
    ASSERT_NE(gc, nullptr);
    gc->pauseGame();
    SettingsPanel* panel = SettingsPanel::find(world);
    panel->ShowSettings();
    world.runFrames(1);

    // Escape while waiting gives up and leaves the panel open.
    panel->keys[0]->onClick.raise();
    EXPECT_EQ(textOf(panel->keys[0]), "Press a key…");
    // Escape ends only the wait for a key. The panel stays open and the old binding is still
    // shown.
    key(world, "Escape");
    EXPECT_FALSE(panel->waitingFor().has_value());
    EXPECT_TRUE(panel->veil->activeSelf());
    EXPECT_EQ(textOf(panel->keys[0]), "Space");

    panel->keys[0]->onClick.raise();
    key(world, "Q");
    EXPECT_EQ(textOf(panel->keys[0]), "Q");
    EXPECT_EQ(world.system<Storage>().prefs().getString("settings.key.launch"), "Q");
    panel->close->onClick.raise();
    gc->resumeGame();
    world.runFrames(2);
    // Both key checks depend on this state: Space doing nothing proves something only if a launch
    // was possible. Space is tried first because Q leaves the ready state.
    ASSERT_EQ(gc->State(), GAMESTATE::PREGAME_READY);
    key(world, "Space");
    EXPECT_EQ(gc->State(), GAMESTATE::PREGAME_READY);
    key(world, "Q");
    EXPECT_EQ(gc->State(), GAMESTATE::SIMULATING);

    // Back to defaults: Space again, for this run and the next.
    panel->ShowSettings();
    panel->defaultKeys();
    EXPECT_EQ(textOf(panel->keys[0]), "Space");
    // The run holds its own key map, so it is checked apart from the store: the panel has to
    // update both.
    EXPECT_EQ(world.findObjectOfType<IngameKeys>()->keys.key(KeyAction::Launch), keyFromName("Space"));
    // Going back to defaults writes the default key's name; the entry is not just removed.
    EXPECT_EQ(world.system<Storage>().prefs().getString("settings.key.launch"), "Space");
}

TEST(SettingsPanel, ANewLanguageRelabelsAtOnceAndTheNextStartReadsIt) {
    World world{7};
    world.system<AppInfo>().language = "en";
    test::openGameplay(world);
    SettingsPanel* panel = SettingsPanel::find(world);
    IngameMultilang* hud = world.findObjectOfType<IngameMultilang>();
    ASSERT_EQ(hud->lbResume->text(), "Resume");
    GameFlowData* flow = GameFlowData::instance();
    // The expected wording comes from the game's own Russian table, so a reworded translation does
    // not break the test. The check for empty text below keeps a missing entry from matching an
    // empty label.
    const std::string russian = langText(flow->langRUS, "settings_title");
    ASSERT_FALSE(russian.empty());
    // Each call moves one language on, so the loop relies on "ru" being among the choices and
    // would not end otherwise.
    while (settings::language(world.system<Storage>().prefs()) != "ru")
        panel->nextLanguage();
    EXPECT_EQ(textOf(panel->language), "Русский");
    EXPECT_EQ(panel->captions.front().first->text(), russian);
    // This label lies outside the panel, and no frame has run since the change, so the switch
    // itself must have relabelled it.
    EXPECT_EQ(hud->lbResume->text(), langText(flow->langRUS, "resume"));

    // At the next start the stored choice wins over the system's, and --lang over both.
    world.system<AppInfo>().language = "de";
    // Calling selectLanguage again plays the part of the next start. The system now says German,
    // yet the stored Russian is chosen.
    flow->selectLanguage();
    EXPECT_EQ(flow->text("settings_title"), russian);
    // With this flag set, the same "de" counts as given by the user and overrides the stored
    // choice, so the title turns German.
    world.system<AppInfo>().languageGiven = true;
    flow->selectLanguage();
    EXPECT_EQ(flow->text("settings_title"), langText(flow->langGER, "settings_title"));
}

}  // namespace
}  // namespace ts::game

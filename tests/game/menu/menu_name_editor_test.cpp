// The name editor: the names it refuses, the free first change, the later changes that follow a
// rewarded advert, and the name tag that shows the stored name on every screen size.
#include "game/menu/menu_name_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/render/render_system.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/menu_ui_controller.h"
#include "game/services/applovin_bridge.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// Appends the whole string each time, so a multi-byte character counts once per repeat: "中"
// sixteen times is 16 characters but 48 bytes of UTF-8. Zero times gives an empty string.
std::string repeat(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

// The menu with its name editor, the stored name and whether the free change is spent.
struct NameMenu {
    World world;
    MenuUIController* menu = nullptr;
    PlayerPersistentData* player = nullptr;
    std::vector<std::string> announced;  // every OnNameChange

    // The saved flags go in before the menu opens, so its start-up already finds them; the player
    // data is fetched only after that. The subscription captures `this`, so a NameMenu must stay
    // where it was built and not be copied.
    explicit NameMenu(const char* adMode = "nofill", bool freeChangeSpent = false, const char* stored = "") {
        world.system<AppInfo>().language = "en";
        Prefs& prefs = world.system<Storage>().prefs();
        // The stored flag is the reverse of the parameter: 1 means the free change is still to be
        // had, 0 that it is spent.
        prefs.setInt("FirstTimeChangeName", freeChangeSpent ? 0 : 1);
        prefs.setString("UserDisplayName", stored);
        menu = test::openMenu(world, adMode);
        player = PlayerPersistentData::instance();
        // Subscribed once the menu is open, so `announced` holds only what is raised from here on.
        menu->OnNameChange.subscribe([this](const std::string& name) { announced.push_back(name); });
    }
    // Finds the object by name, raises its click as a tap would, then runs one frame so the result
    // can be checked. A missing object fails the test, but the ASSERT leaves only this helper and
    // the caller carries on.
    void tap(const char* name) {
        GameObject* go = world.find(name);
        ASSERT_NE(go, nullptr) << name;
        go->getComponent<Button>()->onClick.raise();
        world.runFrames(1);
    }
    // Opens the editor, types `name` in place of what the field holds, and confirms.
    void change(const std::string& name) {
        tap("ShowEditNamePanel");
        menu->nameInput->setValue(name);
        tap("OnEditNameButton");
    }
    bool editorOpen() const { return menu->updateUsernamePanel->activeSelf(); }
    // With no bridge in the world this reads as no advert, so it can be asked in any ad mode.
    bool advertShowing() const { return ApplovinBridge::instance() && ApplovinBridge::instance()->showing(); }
    // Reads the label itself, not the stored name, so a tag that was not refreshed after a change
    // shows up as a mismatch.
    std::string tag() { return world.find("userName")->getComponent<Label>()->text(); }
    // Lets the advert run its course, closing it once it may be closed.
    void sitThroughAdvert() { test::sitThroughAdvert(world); }
};

TEST(NameCheck, RefusesWhatCannotBeStoredOrShown) {
    struct Case {
        const char* what;
        std::string name;
        NameProblem problem;
    };
    // The limit counts characters, not bytes: 16 ideographs pass and 17 fail. Text is judged
    // before length, as the last case shows: 40 letters and a stray byte come out as BadText, not
    // TooLong.
    const Case cases[] = {
        {"a name", "Tumble Tom", NameProblem::None},
        {"kept as typed", "  Tom  ", NameProblem::None},
        {"16 ideographs", repeat("中", kMaxNameLength), NameProblem::None},
        {"16 Cyrillic letters", repeat("Ж", kMaxNameLength), NameProblem::None},
        {"nothing", "", NameProblem::Blank},
        {"spaces", "   ", NameProblem::Blank},
        {"wide and invisible spaces", "\u3000\u00a0\u200b\ufeff", NameProblem::Blank},
        {"17 letters", repeat("a", kMaxNameLength + 1), NameProblem::TooLong},
        {"17 ideographs", repeat("中", kMaxNameLength + 1), NameProblem::TooLong},
        {"a stray byte", "Tom\xff", NameProblem::BadText},
        {"a cut-short sequence", "Tom\xe4\xb8", NameProblem::BadText},
        {"an overlong form", "\xc0\xaf", NameProblem::BadText},
        {"a surrogate", "\xed\xa0\x80", NameProblem::BadText},
        {"the replacement character", "Tom\xef\xbf\xbd", NameProblem::BadText},
        {"a line break", "Tom\nJerry", NameProblem::BadText},
        {"a text-reordering mark", "Tom\u202e", NameProblem::BadText},
        {"bad text that is also too long", repeat("a", 40) + "\xff", NameProblem::BadText},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkDisplayName(c.name), c.problem) << c.what;
}

TEST(MenuNameEditor, TheFirstChangeIsFreeAndClearsTheFlag) {
    // An advert is on offer in this mode, so seeing none later shows that the free change skips
    // it, not that there was none to show.
    NameMenu m("fill");
    // The first start gave the player a name, and the tag shows it.
    ASSERT_FALSE(m.player->UserDisplayName().empty());
    EXPECT_EQ(m.tag(), m.player->UserDisplayName());
    m.tap("ShowEditNamePanel");
    EXPECT_TRUE(m.editorOpen());
    EXPECT_FALSE(m.menu->watchIcon->activeSelf());
    m.menu->nameInput->setValue("Tumble Tom");
    m.tap("OnEditNameButton");
    EXPECT_FALSE(m.advertShowing());
    EXPECT_FALSE(m.player->FirstTimeChangeName());
    EXPECT_EQ(m.player->UserDisplayName(), "Tumble Tom");
    EXPECT_FALSE(m.editorOpen());
    // Comparing the whole list also catches a name announced twice.
    EXPECT_EQ(m.announced, std::vector<std::string>{"Tumble Tom"});
    EXPECT_EQ(m.tag(), "Tumble Tom");
    // The free change is spent: the editor now shows the advert marker.
    m.tap("ShowEditNamePanel");
    EXPECT_TRUE(m.menu->watchIcon->activeSelf());
    // The field is filled with the stored name each time the editor opens.
    EXPECT_EQ(m.menu->nameInput->value(), "Tumble Tom");
}

TEST(MenuNameEditor, ALaterChangeFollowsOnlyACompletedAdvert) {
    struct Case {
        const char* adMode;
        bool changed;
        const char* message;
    };
    // One row per way the advert can go: watched to the end, broken off, or not to be had. Only
    // the first stores the name, and it leaves no message.
    for (const Case c : {Case{"fill", true, ""},
                         Case{"fail", false, "The video stopped early, so your name stays as it was."},
                         Case{"nofill", false, "No video is ready just now. Try again in a moment."}}) {
        SCOPED_TRACE(c.adMode);
        NameMenu m(c.adMode, true, "Old");
        m.change("New");
        EXPECT_TRUE(m.menu->watchIcon->activeSelf());
        // `change` has run just one frame since the confirm, so an advert that did start is still
        // on screen here.
        EXPECT_EQ(m.player->UserDisplayName(), "Old") << "nothing changes before the advert ends";
        m.sitThroughAdvert();
        EXPECT_EQ(m.player->UserDisplayName(), c.changed ? "New" : "Old");
        // A failed try leaves the editor open with its message, so the player can try again; only
        // success closes it.
        EXPECT_EQ(m.editorOpen(), !c.changed);
        EXPECT_EQ(m.announced.size(), c.changed ? 1u : 0u);
        EXPECT_EQ(m.tag(), c.changed ? "New" : "Old");
        EXPECT_EQ(m.menu->nameMessage->text(), c.message);
        // The free change stays spent however the advert ended; a failure does not hand it back.
        EXPECT_FALSE(m.player->FirstTimeChangeName());
    }
}

// Runs each refusal with the free change still there and with it spent, since either could be used
// up by mistake. The "unchanged" row is a valid name by `checkDisplayName`, which sees no stored
// name; the editor turns it down by itself.
TEST(MenuNameEditor, ARefusedNameSpendsNothingAndOffersNoAdvert) {
    struct Case {
        const char* what;
        std::string typed;
        std::string message;
    };
    // The field itself turns bytes that are not text into U+FFFD, which is refused as such.
    const Case cases[] = {
        {"empty", "", "Type a name first."},
        {"blank", " \u3000 ", "Type a name first."},
        {"too long", repeat("a", kMaxNameLength + 1), "That name is too long: 16 characters at most."},
        {"not text", "Tom\xff", "That name has characters the game cannot show."},
        {"unchanged", "Old", "That is already your name."},
    };
    for (const bool freeChangeSpent : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (freeChangeSpent ? ", after the free change" : ""));
            // A fresh menu for each case, so no message, flag or selection carries over from the
            // one before.
            NameMenu m("fill", freeChangeSpent, "Old");
            m.tap("ShowEditNamePanel");
            // Zero lifts the field's limit. With it in place the 17 letters would be cut to 16, a
            // valid name, and the too-long message would never be reached.
            m.menu->nameInput->setMaxLength(0);  // past what the field lets a player type
            m.menu->nameInput->setValue(c.typed);
            m.tap("OnEditNameButton");
            EXPECT_EQ(m.menu->nameMessage->text(), c.message);
            EXPECT_FALSE(m.advertShowing());
            // The flag must be just as the case set it up: a refusal neither spends the free
            // change nor gives it back.
            EXPECT_EQ(m.player->FirstTimeChangeName(), !freeChangeSpent);
            EXPECT_EQ(m.player->UserDisplayName(), "Old");
            EXPECT_TRUE(m.editorOpen());
            EXPECT_TRUE(m.announced.empty());
            EXPECT_TRUE(m.menu->nameInput->isSelected()) << "the field is given back";
        }
    }
}

TEST(MenuNameEditor, TheFieldTakesNoMoreThanTheLimit) {
    NameMenu m;
    m.tap("ShowEditNamePanel");
    // Twenty characters go in and the first 16 stay: the field cuts the excess instead of refusing
    // the whole text, and counts characters, not their three bytes each.
    m.menu->nameInput->setValue(repeat("中", kMaxNameLength + 4));
    EXPECT_EQ(m.menu->nameInput->value(), repeat("中", kMaxNameLength));
}

// The longest names of the widest characters stay whole on the tag, on one line, at both of the
// window's usual sizes.
TEST(MenuNameEditor, TheLongestNamesFitTheNameTag) {
    NameMenu m;
    Label* tag = m.world.find("userName")->getComponent<Label>();
    for (const char* widest : {"W", "Щ", "中", "Ｗ", "\U0001F600"}) {
        const std::string name = repeat(widest, kMaxNameLength);
        for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(testing::Message() << name << " at " << w << "x" << h);
            // Keeps the samples honest: each must be a name the editor would accept, or its fit
            // would prove nothing.
            ASSERT_EQ(checkDisplayName(name), NameProblem::None);
            // Set straight on the label, past the editor and the stored name, since only the
            // layout is tested here.
            tag->setText(name);
            // Draws the menu at this size first, so the fit read below belongs to this window and
            // this name.
            m.world.system<Renderer>().capture(w, h);
            EXPECT_TRUE(tag->fitted().fits);
            // Checked apart from `fits`, because a name wrapped onto a second line could still fit
            // the tag's box.
            EXPECT_EQ(tag->fitted().lines, 1);
        }
    }
}

}  // namespace
}  // namespace ts::game

// The main menu's presentation: the buttons' rise, the logo, the markers, the switches, the
// news toast, the menu texts, the panels' slide-ins and the loading cover's figure, all on real
// time whatever pace the demo behind the menu sets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_animator.h"
#include "game/data/player_persistent_data.h"
#include "game/game.h"
#include "game/menu/load_ui_async.h"
#include "game/menu/logo_animation.h"
#include "game/menu/menu_button_animation.h"
#include "game/menu/menu_multilang.h"
#include "game/menu/menu_presentation_art.h"
#include "game/menu/menu_shop_ui.h"
#include "game/menu/menu_ui_controller.h"
#include "game/menu/zeb_notification.h"
#include "game/run/game_flow_data.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The menu scene, open; every frame can be forced to a time scale, as the demo sets it.
struct MenuShow {
    World world;
    float timeScale = 1;

    explicit MenuShow(bool dev = false) {
        world.system<AppInfo>().language = "en";
        world.system<AppInfo>().dev = dev;
        registerAll();
        world.system<Storage>().prefs().setString("dev.adMode", "nofill");
        world.loadScene("menu", true);
        world.runFrames(1);
    }
    MenuUIController& menu() { return *world.findObjectOfType<MenuUIController>(); }
    MenuButtonAnimation& anim() { return *world.findObjectOfType<MenuButtonAnimation>(); }
    PlayerPersistentData& player() { return *PlayerPersistentData::instance(); }
    // Real seconds, 60 frames a second, each frame at `timeScale`.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            world.time().setTimeScale(timeScale);
            world.frame(kFrame);
        }
    }
    static Vec3 at(const TweenPosition& t) { return t.transform().localPosition(); }
    // In its place, done moving.
    static bool arrived(const TweenPosition* t) {
        return t && !t->enabled() && std::abs(at(*t).x - t->to().x) < 0.01f &&
               std::abs(at(*t).y - t->to().y) < 0.01f;
    }
    std::vector<TweenPosition*> sideSlides() {
        std::vector<TweenPosition*> all;
        for (const char* column : {"leftButtons", "rightButtons"}) {
            for (GameObject* b : world.find(column)->transform().children())
                all.push_back(b->getComponent<TweenPosition>());
        }
        return all;
    }
    TweenPosition* faceSlide(const std::string& veil) {
        return world.find(veil + "Panel")->getComponent<TweenPosition>();  // found while it shows
    }
    ZEB_Notification& toast() { return *world.findObjectOfType<ZEB_Notification>(); }
    bool toastDown() {
        const TweenPosition* tp = toast().tp.get();
        return std::abs(at(*tp).y - tp->to().y) < 0.01f;
    }
    bool toastUp() {
        const TweenPosition* tp = toast().tp.get();
        return std::abs(at(*tp).y - tp->from().y) < 0.01f;
    }
};

TEST(MenuPresentation, EachMarkerFollowsItsSavedFlags) {
    struct Case {
        bool achie;
        int spin;
        bool freeSpin;
        bool online;
        bool marker[3];
    };
    const Case cases[] = {
        {false, 0, false, false, {false, false, false}},  // no ticket and no free spin: no spin marker
        {true, 0, false, false, {true, false, false}},
        {false, 1, false, false, {false, true, false}},  // one ticket
        {false, 0, true, false, {false, true, false}},   // the free spin
        {false, 0, false, true, {false, false, true}},
    };
    MenuShow m;
    for (const Case& c : cases) {
        m.player().setZEB_Achie(c.achie);
        m.player().setSpin(c.spin);
        m.player().setZEB_FreeSpin(c.freeSpin);
        m.player().setZEB_OnlineBonus(c.online);
        m.anim().CheckNotifications();  // as every frame does (before the achievements redo their flag)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(m.anim().notifications[i]->activeSelf(), c.marker[i])
                << "marker " << i << " achie " << c.achie << " spin " << c.spin << " free " << c.freeSpin;
    }
    test::LogCapture log(LogLevel::Warning);
    m.anim().SetNotification(3, true);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(MenuPresentation, ReenteringTheMenuReplaysTheRiseFromBelowEachButtonsPlace) {
    MenuShow m;
    m.run(1.5);
    std::vector<Vec3> homes;
    for (const Ref<TweenPosition>& t : m.anim().OutMenuButtons) {
        ASSERT_TRUE(MenuShow::arrived(t.get()));
        homes.push_back(MenuShow::at(*t));
    }
    ASSERT_EQ(homes.size(), 3u);
    // Left mid-rise for a side panel, then back: every button starts over from below its place.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        m.menu().ShowAchievements();
        m.menu().HideAchie();
        for (size_t i = 0; i < homes.size(); ++i)
            EXPECT_NEAR(MenuShow::at(*m.anim().OutMenuButtons[i]).y, homes[i].y + 200, 0.01f) << i;
        m.run(0.3);  // the first has risen most of the way, the last has just left
        EXPECT_LT(MenuShow::at(*m.anim().OutMenuButtons[0]).y, homes[0].y + 50);
        EXPECT_GT(MenuShow::at(*m.anim().OutMenuButtons[2]).y, homes[2].y + 80);
    }
    m.menu().ShowAchievements();
    m.menu().HideAchie();
    m.run(1);
    for (size_t i = 0; i < homes.size(); ++i) {
        EXPECT_TRUE(MenuShow::arrived(m.anim().OutMenuButtons[i].get())) << i;
        EXPECT_NEAR(MenuShow::at(*m.anim().OutMenuButtons[i]).y, homes[i].y, 0.01f) << i;
    }
}

TEST(MenuPresentation, EveryAnimationAndDelayRunsOnRealTimeWhateverTheDemosPace) {
    for (const float scale : {4.0f, 0.1f}) {
        SCOPED_TRACE(scale);
        MenuShow m;
        m.timeScale = scale;
        MenuButtonAnimation& anim = m.anim();
        UIAnimator& logo = *anim.logoAnim;
        m.run(0.05);
        EXPECT_EQ(logo.playing(), "");  // waiting up out of sight
        EXPECT_FALSE(MenuShow::arrived(anim.OutMenuButtons.back().get()));
        m.run(0.1);
        EXPECT_EQ(logo.playing(), menu_art::kLogoDrop);
        m.run(0.65);  // 0.8 s: the last main button left at 0.24 s and rose for 0.5 s
        for (const Ref<TweenPosition>& t : anim.OutMenuButtons)
            EXPECT_TRUE(MenuShow::arrived(t.get()));
        EXPECT_FALSE(MenuShow::arrived(m.sideSlides().back()));
        m.run(0.3);  // 1.1 s: the fifth side button left at 0.5 s
        for (TweenPosition* t : m.sideSlides())
            EXPECT_TRUE(MenuShow::arrived(t));
        EXPECT_EQ(logo.playing(), menu_art::kLogoDrop);
        m.run(0.3);  // 1.4 s: the drop began at 0.1 s and gave way to the sway 1.2 s later
        EXPECT_EQ(logo.playing(), menu_art::kLogoSway);
        EXPECT_TRUE(logo.looping());

        m.menu().ShowBank();
        m.run(0.2);
        EXPECT_FALSE(MenuShow::arrived(m.faceSlide("panelBank")));
        m.run(0.15);
        EXPECT_TRUE(MenuShow::arrived(m.faceSlide("panelBank")));

        m.toast().SetNotify(1);
        m.run(4.9);
        EXPECT_TRUE(m.toastDown());
        m.run(0.6);
        EXPECT_TRUE(m.toastUp());

        // The loading cover's figure lands, then rolls 1.667 real seconds later.
        GameObject* cover = LoadUIAsync::instance()->mask.get();
        cover->setActive(true);
        UIAnimator& tumbler = *m.world.findObjectOfType<ZEB_Logo>()->skeletonAnimation;
        m.run(1.6);
        EXPECT_EQ(tumbler.playing(), menu_art::kTumblerIn);
        m.run(0.1);
        EXPECT_EQ(tumbler.playing(), menu_art::kTumblerRoll);
        cover->setActive(false);
    }
}

TEST(MenuPresentation, APanelClosedMidSlideStillEndsInItsPlace) {
    MenuShow m;
    m.menu().ShowBank();
    m.run(0.5);
    const Vec3 home = MenuShow::at(*m.faceSlide("panelBank"));
    for (int visit = 0; visit < 2; ++visit) {
        m.menu().HideBank();
        m.menu().ShowBank();
        EXPECT_NEAR(MenuShow::at(*m.faceSlide("panelBank")).y, home.y + 800, 0.01f);
        m.run(0.1);  // closed again before it arrives
    }
    m.run(0.5);
    EXPECT_TRUE(MenuShow::arrived(m.faceSlide("panelBank")));
    EXPECT_NEAR(MenuShow::at(*m.faceSlide("panelBank")).y, home.y, 0.01f);
}

TEST(MenuPresentation, TheToastSlidesInWithItsTextAndANewOneGetsItsOwnFiveSeconds) {
    MenuShow m;
    ZEB_Notification& toast = m.toast();
    EXPECT_TRUE(m.toastUp());
    toast.SetNotify(0);
    m.run(0.5);
    EXPECT_TRUE(m.toastDown());
    EXPECT_EQ(toast.notify->text(), "An achievement reward is waiting!");
    m.run(2.5);
    toast.SetNotify(2);  // 3 s into the first
    EXPECT_EQ(toast.notify->text(), "Your online bonus is ready!");
    m.run(4.9);  // 7.9 s: the first would have gone up at 5 s
    EXPECT_TRUE(m.toastDown());
    m.run(0.6);
    EXPECT_TRUE(m.toastUp());

    // It shows over the main menu and under every panel opened over it (a panel's title stays
    // readable while news is down).
    const MenuUIController* menu = m.world.findObjectOfType<MenuUIController>();
    ASSERT_NE(menu, nullptr);
    const GameObject* root = toast.transform().parent();
    // The child of the menu's root that holds `go`.
    auto underRoot = [root](const GameObject* go) {
        while (go && go->transform().parent() != root)
            go = go->transform().parent();
        return go ? go->transform().siblingIndex() : -1;
    };
    const int news = toast.transform().siblingIndex();
    for (const Ref<GameObject>* panel : {&menu->panelSpin, &menu->panelAchie, &menu->panelBank}) {
        ASSERT_TRUE(*panel);
        EXPECT_LT(news, underRoot(panel->get()));
    }
    ASSERT_TRUE(menu->shopUI);
    EXPECT_LT(news, underRoot(&menu->shopUI->gameObject()));
    EXPECT_GT(news, underRoot(menu->menuPanel.get()));

    test::LogCapture log(LogLevel::Warning);
    toast.SetNotify(7);  // no text: nothing slides in
    m.run(0.5);
    EXPECT_TRUE(m.toastUp());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(MenuPresentation, TheSettingsButtonFoldsOutTheSwitchesAndEachTogglesItsSavedFlag) {
    MenuShow m;
    MenuButtonAnimation& anim = m.anim();
    Button* sound = m.world.find("Sound") ? m.world.find("Sound")->getComponent<Button>() : nullptr;
    ASSERT_NE(sound, nullptr);
    m.run(0.5);
    EXPECT_FALSE(sound->visible());  // folded in: neither seen nor tapped
    anim.ShowSlowAndVolumeButton();
    m.run(0.4);
    EXPECT_TRUE(anim.settingON);
    EXPECT_TRUE(sound->visible());
    EXPECT_EQ(anim.volumeAnim->playing(), menu_art::kSwitchOn);

    anim.Sound();
    EXPECT_FALSE(m.player().Sound());
    m.run(0.5);
    EXPECT_EQ(anim.volumeAnim->playing(), menu_art::kSwitchOff);
    anim.Sound();
    EXPECT_TRUE(m.player().Sound());
    EXPECT_EQ(anim.volumeAnim->playing(), menu_art::kSwitchOn);
    EXPECT_TRUE(anim.volumeAnim->looping());

    anim.Slow();
    EXPECT_FALSE(m.player().Slow());
    EXPECT_EQ(anim.slowAnim->playing(), menu_art::kSwitchOff);
    // Changed elsewhere: the level list closing brings the switch back in step.
    m.player().setSlow(true);
    m.menu().ShowLevels();
    m.menu().HideLevels();
    EXPECT_EQ(anim.slowAnim->playing(), menu_art::kSwitchOn);

    anim.ShowSlowAndVolumeButton();
    m.run(0.4);
    EXPECT_FALSE(sound->visible());
}

TEST(MenuPresentation, TheMenuTextsComeFromThePackAndEachShopTabReadsItsOwnKind) {
    MenuShow m;
    const MenuMultilang& lang = *m.menu().menuLang;
    struct Case {
        const Ref<Label>& label;
        const char* text;
        const char* on;  // the object it sits on
    };
    const Case cases[] = {
        {lang.lbtap, "Tap to start", "ShowLevels"},
        {lang.lbtitledaily, "Daily reward", "panelDailyLoginRibbon"},
        {lang.lbtitleachie, "Achievements", "panelAchieRibbon"},
        {lang.lbtitleselectmap, "Choose a level", "levelPanelRibbon"},
        {lang.lbchar, "Doll", "ShowShopChar"},
        {lang.lbveh, "Vehicle", "ShowShopVehicle"},
        {lang.lbkit, "Prop", "ShowShopProp"},
        {lang.lbprop, "Kit", "ShowShopItem"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.label) << c.text;
        EXPECT_EQ(c.label->text(), c.text);
        EXPECT_EQ(c.label->transform().parent()->name(), c.on) << c.text;
    }
    const Json& de = GameFlowData::instance()->packFor("de");
    m.menu().menuLang->ChangeLanguage(de);
    EXPECT_EQ(lang.lbkit->text(), langText(de, "prop"));
    EXPECT_EQ(lang.lbprop->text(), langText(de, "kit"));
    EXPECT_NE(lang.lbkit->text(), "Prop");

    // A menu with no shop skips the tabs' captions (and the achievements' count, which their panel
    // writes); the menu's own labels missing are reported.
    test::LogCapture log(LogLevel::Warning);
    MenuMultilang* bare = m.world.createObject("bare")->addComponent<MenuMultilang>();
    bare->ChangeLanguage(de);
    EXPECT_EQ(log.lines.size(), 4u);
}

TEST(MenuPresentation, TheLoadingFigureMovesAFixedStepEachFrameWhateverTheFramesAndPace) {
    struct Case {
        double frame;  // real seconds
        float timeScale;
    };
    for (const Case c : {Case{0.1, 4}, Case{1.0 / 120, 0.1f}}) {
        MenuShow m;
        LoadUIAsync::instance()->mask->setActive(true);
        const UIAnimator& tumbler = *m.world.findObjectOfType<ZEB_Logo>()->skeletonAnimation;
        for (int i = 0; i < 10; ++i) {
            m.world.time().setTimeScale(c.timeScale);
            m.world.frame(c.frame);
        }
        EXPECT_EQ(tumbler.playing(), menu_art::kTumblerIn);
        EXPECT_NEAR(tumbler.elapsed(), 10 * LogoAnimation::kStep, 1e-4f) << c.frame;
    }
}

TEST(MenuPresentation, TheCoinButtonIsThereOnlyInDevelopmentAndAddsAMillion) {
    {
        MenuShow m(false);
        EXPECT_EQ(m.world.find("OnCoinButton"), nullptr);
    }
    MenuShow m(true);
    GameObject* b = m.world.find("OnCoinButton");
    ASSERT_NE(b, nullptr);
    const int before = m.player().Coin();
    b->getComponent<Button>()->onClick.raise();
    EXPECT_EQ(m.player().Coin(), before + 1000000);
}

}  // namespace
}  // namespace ts::game

#include "game/menu/menu_presentation.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/store/storage.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_animator.h"
#include "game/menu/level_panel.h"
#include "game/menu/menu_button_animation.h"
#include "game/menu/menu_multilang.h"
#include "game/menu/menu_presentation_art.h"
#include "game/menu/menu_shop_ui.h"
#include "game/menu/menu_ui_controller.h"
#include "game/menu/panel_animations.h"
#include "game/menu/zeb_notification.h"
#include "game/run/game_flow_data.h"
#include "game/settings/settings_panel.h"
#include "game/ui/tab_bar.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

namespace theme = ui::theme;

constexpr float kSideSlide = 420;       // canvas units a side column's buttons come in from, off the edge
constexpr Vec2 kSettingsAt{1815, 190};  // under the coin counter; the switches fold out leftwards
constexpr float kSettingsSide = 112;
constexpr float kSwitchSide = 96;

// A child of `parent`, by name or path; one log line when the menu lacks it.
GameObject* part(GameObject* parent, const std::string& path) {
    GameObject* g = parent ? parent->transform().find(path) : nullptr;
    if (!g)
        log::warn("menu presentation: no '", path, "' under '", parent ? parent->name() : "nothing", "'");
    return g;
}

// The label of a titled panel's title, from its veil.
Label* titleOf(const Ref<GameObject>& veil) {
    GameObject* v = veil.get();
    if (!v)
        return nullptr;
    const std::string& n = v->name();
    GameObject* t = part(v, n + "Panel/" + n + "Ribbon/" + n + "Title");
    return t ? t->getComponent<Label>() : nullptr;
}

// A position tween that brings `object` from `offset` away to where it stands now.
TweenPosition* comeIn(GameObject& object, Vec2 offset) {
    const Vec3 home = object.transform().localPosition();
    TweenPosition* t = object.addComponent<TweenPosition>(home + Vec3(offset), home);
    t->setCurve(TweenCurve::BackOut);
    t->setEnabled(false);
    return t;
}

// A gentle beat: `object` grows by `by` and back, over and over.
void beat(GameObject& object, float by, float seconds) {
    TweenScale* pulse = object.addComponent<TweenScale>(Vec3::one(), Vec3{1 + by, 1 + by, 1});
    pulse->setStyle(TweenStyle::PingPong);
    pulse->setCurve(TweenCurve::EaseInOut);
    pulse->setDuration(seconds);
}

// The main buttons rise in; each side column's buttons slide in from the screen's edge.
void buildSlideIns(MenuButtonAnimation& anim, GameObject* panel) {
    if (GameObject* row = part(panel, "mainButtons")) {
        BoxLayout* box = row->getComponent<BoxLayout>();
        anim.gridButton = box;
        box->layout();
        for (GameObject* b : row->transform().children())
            anim.OutMenuButtons.push_back(comeIn(*b, {0, MenuButtonAnimation::kRise}));
    }
    for (auto [name, side] : {std::pair{"leftButtons", -1.0f}, {"rightButtons", 1.0f}}) {
        GameObject* column = part(panel, name);
        if (!column)
            continue;
        column->getComponent<BoxLayout>()->layout();
        PanelButtonAnimation* slide = column->addComponent<PanelButtonAnimation>();
        for (GameObject* b : column->transform().children())
            slide->Buttons.push_back(comeIn(*b, {side * kSideSlide, 0}));
    }
}

// The logo drops in and sways; a tap on its figure drops it again.
void buildLogo(World& world, MenuButtonAnimation& anim, GameObject* panel) {
    GameObject* logo = part(panel, "logo");
    GameObject* figure = part(logo, "logoFigure");
    GameObject* title = part(logo, "logoTitle");
    if (!logo || !figure || !title)
        return;
    UIAnimator* animator = logo->addComponent<UIAnimator>();
    addLogoClips(*animator, *logo, *figure, *title);
    anim.logoAnim = animator;
    GameObject* tap = world.createObject("RunLogoAnim", figure);
    Button* b = tap->addComponent<Button>();
    b->setSize(figure->getComponent<UISprite>()->size());
    const Ref<MenuButtonAnimation> self(&anim);
    b->onClick.subscribe([self] {
        if (MenuButtonAnimation* a = self.get())
            a->RunLogoAnim();
    });
}

// The red markers, on the corner of their buttons that faces the middle of the screen.
void buildMarkers(World& world, MenuButtonAnimation& anim, GameObject* panel) {
    const struct {
        const char* button;
        const char* name;
        float corner;  // -1 the left corner, +1 the right
    } markers[] = {
        {"leftButtons/ShowAchievements", "notifyAchie", 1},
        {"rightButtons/ShowSpin", "notifySpin", -1},
        {"rightButtons/OpenPanelOnlineBonus", "notifyOnlineBonus", -1},
    };
    for (const auto& m : markers) {
        GameObject* b = part(panel, m.button);
        if (!b) {
            anim.notifications.emplace_back();
            continue;
        }
        const Vec2 s = b->getComponent<UISprite>()->size();
        UISprite* mark = ui::alertMark(world, b, m.name, {m.corner * (s.x / 2 - 14), -s.y / 2 + 10});
        beat(mark->gameObject(), 0.14f, 0.5f);
        mark->gameObject().setActive(false);
        anim.notifications.emplace_back(&mark->gameObject());
    }
}

// The settings button and, folded under it, the sound and slow-motion switches.
void buildSwitches(World& world, MenuButtonAnimation& anim, GameObject* panel) {
    const Ref<MenuButtonAnimation> self(&anim);
    auto bind = [self](Button* b, void (MenuButtonAnimation::*op)()) {
        b->onClick.subscribe([self, op] {
            if (MenuButtonAnimation* a = self.get())
                (a->*op)();
        });
    };
    const struct {
        const char* holder;
        const char* button;
        const std::string& on;
        const std::string& off;
        const std::string& foldOut;
        const std::string& foldIn;
        Ref<UIAnimator> MenuButtonAnimation::*animator;
        void (MenuButtonAnimation::*toggle)();
    } switches[] = {
        {"volumeHolder", "Sound", menu_art::kSoundOn, menu_art::kSoundOff, menu_art::kVolumeOut,
         menu_art::kVolumeIn, &MenuButtonAnimation::volumeAnim, &MenuButtonAnimation::Sound},
        {"slowHolder", "Slow", menu_art::kSlowOn, menu_art::kSlowOff, menu_art::kSlowOut, menu_art::kSlowIn,
         &MenuButtonAnimation::slowAnim, &MenuButtonAnimation::Slow},
    };
    // Built before the settings button, so that they fold in under it.
    float reach = -(kSettingsSide / 2 + theme::kGap + kSwitchSide / 2);
    for (const auto& s : switches) {
        // A clear holder: its alpha fades the switch in and out as it folds.
        UISprite* holder = ui::widget<UISprite>(world, panel, s.holder, kSettingsAt, {0, 0});
        holder->setColor(Color::clear());
        Button* b =
            ui::roundButton(world, &holder->gameObject(), s.button, {0, 0}, ui::kGreen, s.on, kSwitchSide);
        bind(b, s.toggle);
        UIAnimator* look = b->gameObject().addComponent<UIAnimator>();
        UISprite* icon = part(&b->gameObject(), std::string(s.button) + "Icon")->getComponent<UISprite>();
        icon->setSize({kSwitchSide * 0.68f, kSwitchSide * 0.68f});  // a picture that tells the switch apart
        addSwitchClips(*look, *b->target(), *icon, s.on, s.off);
        anim.*s.animator = look;
        UIAnimator* fold = holder->gameObject().addComponent<UIAnimator>();
        addFoldClips(*fold, holder->gameObject(), reach, s.foldOut, s.foldIn);
        fold->sample(s.foldIn, fold->clipLength(s.foldIn));  // folded in until the button is tapped
        reach -= kSwitchSide + theme::kRowGap * 2;
    }
    // Last in the fold-out: the button that opens the settings panel.
    UISprite* holder = ui::widget<UISprite>(world, panel, "settingsHolder", kSettingsAt, {0, 0});
    holder->setColor(Color::clear());
    Button* open = ui::roundButton(world, &holder->gameObject(), "ShowSettings", {0, 0}, ui::kOrange,
                                   menu_art::kSliders, kSwitchSide);
    part(&open->gameObject(), "ShowSettingsIcon")
        ->getComponent<UISprite>()
        ->setSize({kSwitchSide * 0.68f, kSwitchSide * 0.68f});
    open->onClick.subscribe([&world] {
        if (SettingsPanel* settings = SettingsPanel::find(world))
            settings->ShowSettings();
    });
    UIAnimator* fold = holder->gameObject().addComponent<UIAnimator>();
    addFoldClips(*fold, holder->gameObject(), reach, menu_art::kSettingsOut, menu_art::kSettingsIn);
    fold->sample(menu_art::kSettingsIn, fold->clipLength(menu_art::kSettingsIn));
    anim.settingsFold = fold;
    bind(ui::roundButton(world, panel, "ShowSlowAndVolumeButton", kSettingsAt, ui::kBlue, menu_art::kCog,
                         kSettingsSide),
         &MenuButtonAnimation::ShowSlowAndVolumeButton);
}

// Development control: left of the coin counter, a button that adds a million coins.
void buildCoinButton(World& world, MenuButtonAnimation& anim, GameObject* panel) {
    if (!world.system<AppInfo>().dev)
        return;
    Button* b = ui::button(world, panel, "OnCoinButton", {1380, 52}, {240, 76}, "+1000000",
                           theme::kButtonPicture, ui::kGold, 32);
    const Ref<MenuButtonAnimation> self(&anim);
    b->onClick.subscribe([self] {
        if (MenuButtonAnimation* a = self.get())
            a->OnCoinButton();
    });
}

// The labels whose texts come from the language pack, gathered for MenuMultilang.
MenuMultilang* buildMenuTexts(World& world, MenuUIController& menu, GameObject* root, GameObject* panel) {
    MenuMultilang* lang = root->addComponent<MenuMultilang>();
    menu.menuLang = lang;
    // A caption over Play that beats softly: where to tap.
    if (GameObject* play = part(panel, "mainButtons/ShowLevels")) {
        const float top = -play->getComponent<UISprite>()->size().y / 2;
        Label* tap = ui::caption(world, play, "lbtap", {0, top - 38}, {520, 60}, 42);
        // Outlined: the demo rides and crashes right behind it.
        tap->setEffect(Label::Effect::Outline, Color(0.1f, 0.12f, 0.2f, 0.75f), {3, 3});
        beat(tap->gameObject(), 0.06f, 0.8f);
        lang->lbtap = tap;
    }
    lang->lbtitledaily = titleOf(menu.panelDailyLogin);
    lang->lbtitleachie = titleOf(menu.panelAchie);
    if (const LevelPanel* levels = menu.levelPanel.get())
        lang->lbtitleselectmap = titleOf(levels->levelPanel);
    // The shop's tab captions, by name: the one on each tab is named after the text it reads.
    const struct {
        const char* name;
        Ref<Label> MenuMultilang::*label;
    } tabLabels[] = {{"lbchar", &MenuMultilang::lbchar},
                     {"lbveh", &MenuMultilang::lbveh},
                     {"lbkit", &MenuMultilang::lbkit},
                     {"lbprop", &MenuMultilang::lbprop}};
    if (const ui::TabBar* tabs = menu.shopUI ? menu.shopUI->buttonsCategory.get() : nullptr) {
        for (const Ref<Button>& tab : tabs->tabs) {
            for (const auto& t : tabLabels) {
                if (GameObject* l = tab ? tab->transform().find(t.name) : nullptr)
                    lang->*t.label = l->getComponent<Label>();
            }
        }
    }
    return lang;
}

}  // namespace

MenuButtonAnimation* buildMenuPresentation(World& world, MenuUIController& menu, GameObject* root) {
    registerMenuPresentationArt();
    GameObject* panel = menu.menuPanel.get();
    if (!panel) {
        log::warn("menu presentation: the menu has no main panel");
        return nullptr;
    }
    MenuButtonAnimation* anim = panel->addComponent<MenuButtonAnimation>();
    anim->menuUIController = &menu;
    buildSlideIns(*anim, panel);
    buildLogo(world, *anim, panel);
    buildMarkers(world, *anim, panel);
    buildSwitches(world, *anim, panel);
    buildCoinButton(world, *anim, panel);
    buildMenuTexts(world, menu, root, panel);

    // The side panels and the level list slide up into place; the level list's mission popup pops in.
    for (const Ref<GameObject>* veil :
         {&menu.panelAchie, &menu.panelDailyMission, &menu.panelBank, &menu.panelSpin, &menu.panelOnlineBonus,
          &menu.panelDailyLogin, &menu.avatarInfoPanel, &menu.panelRank, &menu.showQuests,
          &menu.panelEditor}) {
        if (GameObject* v = veil->get())
            slideInOnShow(*v);
    }
    if (LevelPanel* levels = menu.levelPanel.get()) {
        if (GameObject* v = levels->levelPanel.get())
            slideInOnShow(*v);
        if (const LevelController* popup = levels->levelController.get(); popup && popup->mapQuest)
            popInOnShow(*popup->mapQuest.get());
        // The list closing brings the main panel back with the switches as they are saved.
        const Ref<MenuButtonAnimation> self(anim);
        levels->onHide = [then = levels->onHide, self] {
            if (then)
                then();
            if (MenuButtonAnimation* a = self.get())
                a->CheckVolumeAndSlow();
        };
    }

    // The news shows over the main menu, and under the panels opened over it, so that it never
    // hides a panel's title.
    ZEB_Notification* news = buildZebNotification(world, root);
    if (news && panel->transform().parent() == root)
        news->transform().setSiblingIndex(panel->transform().siblingIndex() + 1);
    return anim;
}

}  // namespace ts::game

#include "game/menu/menu_ui_controller.h"

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "engine/store/storage.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/widget.h"
#include "game/data/player_persistent_data.h"
#include "game/data/sound_setting.h"
#include "game/menu/achievements_panel.h"
#include "game/menu/daily_mission_controller.h"
#include "game/menu/daily_mission_ui.h"
#include "game/menu/level_panel.h"
#include "game/menu/load_ui_async.h"
#include "game/menu/menu_editor_markers.h"
#include "game/menu/menu_multilang.h"
#include "game/menu/menu_music_player.h"
#include "game/menu/menu_name_editor.h"
#include "game/menu/menu_presentation.h"
#include "game/menu/menu_presentation_art.h"
#include "game/menu/menu_shop_ui.h"
#include "game/menu/quests_panel.h"
#include "game/menu/rank_panel.h"
#include "game/menu/update_user_info.h"
#include "game/rewards/bank_controller.h"
#include "game/rewards/daily_reward_ui.h"
#include "game/rewards/lucky_spin_ui.h"
#include "game/rewards/online_bonus_ui.h"
#include "game/run/game_data.h"
#include "game/run/game_flow_data.h"
#include "game/services/corvel_bridge.h"
#include "game/settings/settings_panel.h"
#include "game/ui/panel.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

const std::string kLogoFigure = "menu/logo_stick";
const std::string kEditorScene = "gameplayeditormode";

// The logo's stick figure, mid-tumble: ink strokes over a white halo so it reads on the sky.
void drawStickFigure(VectorCanvas& c) {
    const Vec2 head{70, 40}, neck{78, 72}, hip{104, 142};
    const std::vector<std::vector<Vec2>> limbs = {
        {neck, hip},
        {{86, 92}, {46, 78}, {20, 96}},    // an arm flung back
        {{86, 92}, {124, 70}, {150, 44}},  // an arm thrown up
        {hip, {76, 178}, {60, 214}},       // a leg folding under
        {hip, {138, 170}, {170, 160}},     // a leg kicking out
    };
    drawInkFigure(c, limbs, head, {62, 36}, {79, 38});
}

void registerMenuArt() {
    static bool done = false;
    if (done)
        return;
    done = true;
    Pictures::Drawing figure;
    figure.width = 190;
    figure.height = 230;
    figure.draw = drawStickFigure;
    Pictures::add(kLogoFigure, figure);
}

// The main panel's own rect: it draws nothing and takes no taps, but scripts and the layout see it.
class MenuPanelFrame : public Widget {
public:
    MenuPanelFrame() : Widget(false) {}
    const char* typeName() const override { return "Panel"; }
};

// A side panel whose contents come later: framed and titled, with a line saying it is on its way.
ui::TitledPanel placeholderPanel(World& world, GameObject* root, const std::string& name,
                                 const std::string& title, const std::string& closeName) {
    const ui::TitledPanel p = ui::titledPanel(world, root, name, title, {1000, 520}, closeName);
    p.content->setJustify(BoxLayout::Align::Center);
    Label* body =
        ui::widget<Label>(world, &p.content->gameObject(), name + "Text", {0, 0}, {p.content->size().x, 200},
                          selectedText("menu_comingsoon"), ui::theme::kBodyText);
    body->setColor(ui::kInk);
    body->setFitToBox(true);
    body->setMaxLines(3);
    body->setMinFontSize(ui::theme::kMinText);
    return p;
}

}  // namespace

void MenuUIController::show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get())
        g->setActive(on);
}

void MenuUIController::ShowLevels() {
    if (LevelPanel* p = levelPanel.get())
        p->ShowLevels();
}
void MenuUIController::HideLevels() {
    if (LevelPanel* p = levelPanel.get())
        p->HideLevels();
}
void MenuUIController::ShowShop() {
    if (MenuShopUI* s = shopUI.get())
        s->ShowShopChar();
}

void MenuUIController::ShowEditorMode() {
    if (!Scenes::find(kEditorScene)) {
        show(panelEditor, true);
        return;
    }
    GameData::gameMode = GameMode::EDITOR;
    if (LoadUIAsync* loader = LoadUIAsync::instance()) {
        loader->LoadGameEditorMode();
    } else {
        log::warn("menu: no scene loader; loading the map editor directly");
        world().loadScene(kEditorScene);
    }
}
void MenuUIController::HideEditorMode() {
    show(panelEditor, false);
}

void MenuUIController::LoadLevel(int lv, bool isFreeTrial) {
    world().time().setTimeScale(1);
    GameFlowData* flow = GameFlowData::instance();
    if (!flow) {
        log::warn("menu: no game flow data; level ", lv, " not started");
        return;
    }
    if (const CatalogueEntry* e = getPrefab(flow->levelList, lv)) {
        flow->levelPrefab = *e;
    } else {
        log::warn("menu: level ", lv, " is not in the catalogue; playing ", flow->levelPrefab.templateName);
    }
    flow->isFreeTrial = isFreeTrial;
    GameData::gameMode = GameMode::NORMAL;
    if (LoadUIAsync* loader = LoadUIAsync::instance()) {
        loader->LoadGameplay();
    } else {
        log::warn("menu: no scene loader; loading the run scene directly");
        world().loadScene("gameplay");
    }
}

void MenuUIController::ShowAchievements() {
    show(panelAchie, true);
    show(menuPanel, false);
    if (AchievementsPanel* a = achievementsPanel.get())
        a->ShowAchievements();
}
void MenuUIController::UpdateAchie() {
    const GameObject* veil = panelAchie.get();
    AchievementsPanel* a = achievementsPanel.get();
    if (veil && a && veil->activeInHierarchy())
        a->UpdateAchie();
}
void MenuUIController::HideAchie() {
    show(panelAchie, false);
    show(menuPanel, true);
}
void MenuUIController::ShowDailyMission() {
    show(panelDailyMission, true);
}
void MenuUIController::HideDailyMission() {
    show(panelDailyMission, false);
}
void MenuUIController::ShowBank() {
    show(panelBank, true);
}
void MenuUIController::HideBank() {
    show(panelBank, false);
}
void MenuUIController::ShowSpin() {
    if (LuckySpinUI* spin = world().findObjectOfType<LuckySpinUI>()) {
        spin->ShowPanel();
        return;
    }
    show(panelSpin, true);
    show(menuPanel, false);
}
void MenuUIController::HideSpin() {
    show(panelSpin, false);
    show(menuPanel, true);
}
// The gift opens only once it is ready (its countdown under the button says when).
void MenuUIController::OpenPanelOnlineBonus() {
    if (OnlineBonusUI* gift = world().findObjectOfType<OnlineBonusUI>()) {
        gift->OpenPanelOnlineBonus();
        return;
    }
    show(panelOnlineBonus, true);
    show(menuPanel, false);
}
void MenuUIController::HideOnlineBonus() {
    if (OnlineBonusUI* gift = world().findObjectOfType<OnlineBonusUI>()) {
        gift->HidePanel();
        return;
    }
    show(panelOnlineBonus, false);
    show(menuPanel, true);
}
void MenuUIController::OpenGift() {
    // The calendar fills its cells for today as it opens.
    DailyRewardUI* daily = world().findObjectOfType<DailyRewardUI>();
    if (daily) {
        daily->OpenGift();
    } else {
        show(panelDailyLogin, true);
    }
}
void MenuUIController::HideGift() {
    show(panelDailyLogin, false);
}
void MenuUIController::ShowAvatarPanel() {
    show(avatarInfoPanel, true);
    PlayerPersistentData* player = PlayerPersistentData::instance();
    if (player && player->FirstTimeAvatarTutorial()) {
        player->setFirstTimeAvatarTutorial(false);
        show(avatarTutorial, false);
    }
}
void MenuUIController::HideAvatarPanel() {
    show(avatarInfoPanel, false);
}
void MenuUIController::ShowRank() {
    show(panelRank, true);
}
void MenuUIController::HideRank() {
    show(panelRank, false);
}
void MenuUIController::ShowQuests() {
    show(showQuests, true);
    show(menuPanel, false);
    if (QuestsPanel* q = questsPanel.get())
        q->buildCards();
}
void MenuUIController::HideQuests() {
    show(showQuests, false);
    show(menuPanel, true);
}

void MenuUIController::FreeUnlock() {
    PlayerPersistentData* player = PlayerPersistentData::instance();
    if (!player)
        return;
    for (const char* item : {"LEVEL0", "LEVEL1", "LEVEL2", "VEHICLE0"}) {
        if (!player->hasShopItem(item, 0))
            player->unlockItem(item);
    }
}

void MenuUIController::SetMusic(bool on) {
    stopRoutine(musicLoad_);
    AudioSource* player = bgMusic.get();
    if (!player)
        return;
    if (!on) {
        player->stop();
        return;
    }
    if (!player->isPlaying() && !musicClip_.empty() && isActiveAndEnabled())
        musicLoad_ = startRoutine(playMenuMusic(bgMusic, musicClip_));
}

void MenuUIController::awake() {
    // The shop's root is live (its panel stays closed until a tab opens it); the main panel shows.
    if (MenuShopUI* shop = shopUI.get())
        shop->gameObject().setActive(true);
    show(menuPanel, true);
}

void MenuUIController::start() {
    // The loader leaves the game slowed; the menu runs at full pace.
    world().time().setTimeScale(1);
    CorvelBridge::ShowPromotion();
    // Back from a run with the level-list choice: the list opens without a tap. Its pictures are
    // photographed from the levels' templates, which build only once the scene is up.
    if (const GameFlowData* flow = GameFlowData::instance(); flow && flow->loadLevelsList)
        ShowLevels();

    if (const GameFlowData* flow = GameFlowData::instance(); flow && menuLang)
        menuLang->ChangeLanguage(flow->selectedLangpack);

    const PlayerPersistentData* player = PlayerPersistentData::instance();
    show(avatarTutorial, player && player->FirstTimeAvatarTutorial());
    ShowLockEditor();
    // A tune for this visit, playing when the sound is on.
    musicClip_ = pickMenuMusic(bgClip);
    SetMusic(soundOn());

    Prefs& prefs = world().system<Storage>().prefs();
    if (prefs.getInt(kFirstPlayGame, 0) == 0) {
        if (GameFlowData* flow = GameFlowData::instance())
            flow->UpdateAchievement(kFirstStartAchievement, 1);
        prefs.setInt(kFirstPlayGame, 1);
    }
    prefs.setInt(kInEditorMode, 0);
}

MenuUIController* buildMenuUi(World& world, GameObject* root) {
    registerMenuArt();
    namespace th = ui::theme;
    MenuUIController* menu = root->addComponent<MenuUIController>();
    const Ref<MenuUIController> self(menu);
    auto bind = [self](Button* b, void (MenuUIController::*op)()) {
        b->onClick.subscribe([self, op] {
            if (MenuUIController* m = self.get())
                (m->*op)();
        });
    };

    // The main panel spans the canvas from its top-left corner; its parts are placed in canvas units.
    MenuPanelFrame* frame = ui::widget<MenuPanelFrame>(world, root, "menuPanel", {0, 0}, th::kCanvas);
    frame->setPivot({0, 0});
    GameObject* panel = &frame->gameObject();
    menu->menuPanel = panel;

    // The logo: the figure tumbling beside the game's name.
    GameObject* logo = world.createObject("logo", panel);
    logo->transform().setLocalPosition({960, 200, 0});
    ui::icon(world, logo, "logoFigure", kLogoFigure, {-420, 0}, 210);
    Label* name = ui::caption(world, logo, "logoTitle", {90, 0}, {820, 200}, 150, "Tumblestick");
    name->setEffect(Label::Effect::Shadow, Color(0.1f, 0.12f, 0.2f, 0.55f), {0, 8});

    // The main buttons, side by side along the bottom.
    RowBox* main = ui::widget<RowBox>(world, panel, "mainButtons", {960, 955}, {1500, 170});
    main->setGap(th::kButtonGap);
    main->setJustify(BoxLayout::Align::Center);
    GameObject* m = &main->gameObject();
    bind(ui::button(world, m, "ShowShop", {0, 0}, {380, 140}, selectedText("shop"), th::kButtonPicture,
                    ui::kOrange, 56),
         &MenuUIController::ShowShop);
    bind(ui::button(world, m, "ShowLevels", {0, 0}, {460, 170}, selectedText("play"), th::kButtonPicture,
                    ui::kGreen, 72),
         &MenuUIController::ShowLevels);
    Button* editorButton = ui::button(world, m, "ShowEditorMode", {0, 0}, {380, 140},
                                      selectedText("menu_mapeditor"), th::kButtonPicture, ui::kBlue, 52);
    bind(editorButton, &MenuUIController::ShowEditorMode);
    buildEditorMarkers(world, editorButton, menu);

    // The side buttons, a column on each side, each opening its panel.
    // Each side panel's builder: the canvas root, its title and the name of its close button.
    using Build = ui::TitledPanel (*)(World&, GameObject*, const std::string&, const std::string&);
    struct Side {
        const char* open;
        const char* close;
        Build build;
        const char* key;
        Ref<GameObject> MenuUIController::*ref;
        void (MenuUIController::*show)();
        void (MenuUIController::*hide)();
    };
    const std::vector<std::vector<Side>> columns = {
        {{"ShowAchievements", "HideAchie", buildAchievementsPanel, "achievements",
          &MenuUIController::panelAchie, &MenuUIController::ShowAchievements, &MenuUIController::HideAchie},
         {"ShowDailyMission", "HideDailyMission", buildDailyMissionPanel, "menu_dailymissions",
          &MenuUIController::panelDailyMission, &MenuUIController::ShowDailyMission,
          &MenuUIController::HideDailyMission},
         {"ShowQuests", "HideQuests", buildQuestsPanel, "menu_quests", &MenuUIController::showQuests,
          &MenuUIController::ShowQuests, &MenuUIController::HideQuests},
         {"ShowRank", "HideRank", buildRankPanel, "menu_rank", &MenuUIController::panelRank,
          &MenuUIController::ShowRank, &MenuUIController::HideRank},
         {"ShowAvatarPanel", "HideAvatarPanel", buildProfilePanel, "menu_profile",
          &MenuUIController::avatarInfoPanel, &MenuUIController::ShowAvatarPanel,
          &MenuUIController::HideAvatarPanel}},
        {{"ShowBank", "HideBank", buildBankPanel, "menu_bank", &MenuUIController::panelBank,
          &MenuUIController::ShowBank, &MenuUIController::HideBank},
         {"ShowSpin", "HideSpin", buildLuckySpinPanel, "menu_luckyspin", &MenuUIController::panelSpin,
          &MenuUIController::ShowSpin, &MenuUIController::HideSpin},
         {"OpenPanelOnlineBonus", "HideOnlineBonus", buildOnlineBonusPanel, "menu_onlinegift",
          &MenuUIController::panelOnlineBonus, &MenuUIController::OpenPanelOnlineBonus,
          &MenuUIController::HideOnlineBonus},
         {"OpenGift", "HideGift", buildDailyRewardPanel, "dailyloginreward",
          &MenuUIController::panelDailyLogin, &MenuUIController::OpenGift, &MenuUIController::HideGift}},
    };
    const Vec2 sideButton{330, 96};
    // The columns sit high enough that the cross-promotion button, when there is one, stays clear
    // of the last left-hand button.
    constexpr float kSideColumnY = 515;
    std::vector<Side> sides;
    for (int c = 0; c < 2; ++c) {
        ColumnBox* column =
            ui::widget<ColumnBox>(world, panel, c == 0 ? "leftButtons" : "rightButtons",
                                  {c == 0 ? 205.0f : 1715.0f, kSideColumnY}, {sideButton.x, 560});
        column->setGap(th::kRowGap * 2);
        column->setJustify(BoxLayout::Align::Center);
        for (const Side& s : columns[c]) {
            Button* b =
                ui::button(world, &column->gameObject(), s.open, {0, 0}, sideButton, selectedText(s.key),
                           th::kButtonPicture, c == 0 ? ui::kBlue : ui::kOrange, 36);
            bind(b, s.show);
            sides.push_back(s);
            if (s.ref == &MenuUIController::avatarInfoPanel) {
                // The hint: a red mark on the button's corner. It takes no taps of its own.
                UISprite* hint = ui::alertMark(world, &b->gameObject(), "avatarTutorial",
                                               {sideButton.x / 2 - 14, -sideButton.y / 2 + 10});
                menu->avatarTutorial = &hint->gameObject();
            }
        }
    }

    // The screens the main panel opens.
    MenuShopUI* shop = buildMenuShop(world, root);
    shop->menuPanel = panel;
    menu->shopUI = shop;
    LevelPanel* levels = buildLevelPanel(world, root);
    menu->levelPanel = levels;
    levels->onPlay = [self](int levelId, bool isFreeTrial) {
        if (MenuUIController* mc = self.get())
            mc->LoadLevel(levelId, isFreeTrial);
    };
    const Ref<GameObject> panelRef(panel);
    // The cross-promotion button hides while the level list covers the menu.
    levels->onShow = [panelRef] {
        CorvelBridge::HidePromotion();
        MenuUIController::show(panelRef, false);
    };
    levels->onHide = [panelRef] {
        CorvelBridge::ShowPromotion();
        MenuUIController::show(panelRef, true);
    };

    for (const Side& s : sides) {
        const ui::TitledPanel p = s.build(world, root, selectedText(s.key), s.close);
        if (QuestsPanel* q = p.veil->getComponent<QuestsPanel>())
            menu->questsPanel = q;
        if (AchievementsPanel* a = p.veil->getComponent<AchievementsPanel>())
            menu->achievementsPanel = a;
        if (UpdateUserInfo* u = p.veil->getComponent<UpdateUserInfo>())
            menu->userInfo = u;
        menu->*s.ref = p.veil;
        // The close button hides the panel itself; the operation also brings back what it hid.
        bind(p.close, s.hide);
    }
    // The rank board and the profile know each other; a name the board gives shows on the tag,
    // and the board's avatar opens the profile.
    if (RankPanel* board = world.findObjectOfType<RankPanel>(true)) {
        menu->rankPanel = board;
        if (UpdateUserInfo* profile = menu->userInfo.get())
            profile->rankPanel = board;
        board->onNameGiven = [self](const std::string& given) {
            if (MenuUIController* mc = self.get())
                mc->OnNameChange.raise(given);
        };
        if (Button* face = board->avatarButton.get())
            bind(face, &MenuUIController::ShowAvatarPanel);
    }
    // A new day on the calendar draws the day's missions afresh.
    if (DailyRewardUI* calendar = world.findObjectOfType<DailyRewardUI>(true)) {
        World* w = &world;
        calendar->dmController = [w] {
            if (DailyMissionController* missions = DailyMissionController::find(*w))
                missions->SetUpOnNewDay();
        };
    }
    const ui::TitledPanel editor =
        placeholderPanel(world, root, "panelEditor", selectedText("menu_mapeditor"), "HideEditorMode");
    menu->panelEditor = editor.veil;
    bind(editor.close, &MenuUIController::HideEditorMode);
    buildNameEditor(world, root, panel, menu);

    buildMenuPresentation(world, *menu, root);
    buildMenuMusic(world, root, *menu);
    buildSettingsPanel(world, root);  // last: it opens over every other panel
    return menu;
}

}  // namespace ts::game

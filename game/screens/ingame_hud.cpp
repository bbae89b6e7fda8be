/*
 * Builds the HUD's widget tree in code and connects it to the run. buildIngameHud() creates the
 * root with its controllers, then calls one builder per screen or dialog, passing the shared Hud
 * bundle. Builders wire buttons to GameController methods and store widgets in the GameController,
 * the IngameUIController and the IngameMultilang, which use them later to show, hide and caption
 * things. Many widgets are found again by name, so names are part of the wiring. Build order
 * matters too: later siblings are drawn over earlier ones, and some builders need what earlier
 * ones stored.
 */
#include "game/screens/ingame_hud.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_skin.h"
#include "engine/ui/ui_sprite.h"
#include "game/equip/quick_equip.h"
#include "game/menu/ingame_shop_ui.h"
#include "game/menu/menu_presentation_art.h"
#include "game/menu/shop_coin_ui.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "game/run/power_bar.h"
#include "game/run/try_doll.h"
#include "game/screens/endgame_ui_controller.h"
#include "game/screens/hud_icons.h"
#include "game/screens/ingame_keys.h"
#include "game/screens/ingame_multilang.h"
#include "game/screens/ingame_ui_controller.h"
#include "game/screens/pause_ui_controller.h"
#include "game/screens/placer_badges.h"
#include "game/settings/settings_panel.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

// The bottom row where the choice buttons, the prop tools and the in-run buttons take turns.
constexpr Vec2 kBottomRow{128, 958};
constexpr Vec2 kTileSize{172, 172};
// Tiles of 172 at this step leave 20 pixels between neighbours.
constexpr float kTileStep = 192;
// The round buttons of the top bar.
constexpr float kTopY = 92;
constexpr float kRound = 124;

using Op = void (GameController::*)();

// Connects a click to a GameController method given as a member pointer. The handler holds a Ref
// and not the reference passed in, so a click after the controller is gone does nothing.
void wire(Button* button, GameController& gc, Op op) {
    const Ref<GameController> self(&gc);
    button->onClick.subscribe([self, op] {
        if (GameController* c = self.get())
            (c->*op)();
    });
}

// A square button with an icon above a caption (the caption is filled in by IngameMultilang).
Button* tile(World& world, GameObject* parent, const std::string& name, Vec2 position, Color tint,
             const std::string& picture, const std::string& captionName, Label** captionOut = nullptr,
             Vec2 size = kTileSize) {
    Button* b = ui::faceButton(world, parent, name, position, size, skin::kButton, tint);
    const bool captioned = !captionName.empty();
    // A standard tile gets an icon of 172 times 0.56, about 96 pixels. On a narrow tile the width
    // less 20 takes over: 100 wide gives 80.
    const float iconSize = std::min(size.x - 20, kTileSize.x * 0.56f);
    // The icon sits higher when a caption has to fit below it, and close to the middle otherwise.
    ui::icon(world, &b->gameObject(), name + "Icon", picture, {0, captioned ? -26.0f : -6.0f}, iconSize);
    if (captioned) {
        // Room for two lines below the icon: a long caption wraps before it shrinks.
        Label* l =
            ui::caption(world, &b->gameObject(), captionName, {0, size.y / 2 - 40}, {size.x - 14, 68}, 30);
        // The caller's pointer is written only when there is a caption, so callers should start it
        // at null.
        if (captionOut)
            *captionOut = l;
    }
    return b;
}

Button* roundButton(World& world, GameObject* parent, const std::string& name, Vec2 position, Color tint,
                    const std::string& picture, float diameter = kRound) {
    return ui::roundButton(world, parent, name, position, tint, picture, diameter);
}

// The red "!" in a tile's corner that marks new items behind it; hidden until the run
// controller shows it.
GameObject* badge(World& world, Button* onTile, const std::string& name) {
    // The button's object must carry a UISprite, whose size places the mark; this is not checked.
    // On a 172 tile the offset is {72, -72}, the top-right corner, as negative y is up.
    const Vec2 s = onTile->gameObject().getComponent<UISprite>()->size();
    UISprite* dot = ui::alertMark(world, &onTile->gameObject(), name, {s.x / 2 - 14, -s.y / 2 + 14}, 54);
    dot->gameObject().setActive(false);
    return &dot->gameObject();
}

// A dark veil over the whole canvas, with a cream panel and a title; hidden.
GameObject* dialog(World& world, GameObject* parent, const std::string& name, const std::string& title,
                   Vec2 size) {
    // The veil is as large as the 1920 by 1080 canvas and centred on it. As a raycast target it
    // takes the clicks that miss the panel, so the HUD beneath does not react while a dialog is
    // open.
    UISprite* veil = ui::widget<UISprite>(world, parent, name, {960, 540}, {1920, 1080});
    veil->setColor(ui::kVeil);
    veil->setRaycastTarget(true);
    // Made before the panel so that it lies underneath, 60 larger each way and 10 lower, which
    // leaves a soft rim.
    ui::widget<UISprite>(world, &veil->gameObject(), name + "Shadow", {0, 10}, size + Vec2{60, 60},
                         skin::kShadow, UISprite::Type::Sliced)
        ->setColor(Color(0, 0, 0, 0.5f));
    UISprite* panel = ui::widget<UISprite>(world, &veil->gameObject(), name + "Panel", {0, 0}, size,
                                           skin::kPanel, UISprite::Type::Sliced);
    panel->setColor(ui::kCream);
    // The names built from the dialog's name, with "Panel" and "Title" at the end, are what
    // panelOf(), labelAt() and adoptCaptions() search for.
    Label* t = ui::label(world, &panel->gameObject(), name + "Title", {0, -size.y / 2 + 70}, title, 56);
    t->setBold(true);
    // The veil is the handle to the whole dialog: activating it shows the shadow, panel and
    // contents together.
    veil->gameObject().setActive(false);
    return &veil->gameObject();
}

// Gives null when the path does not exist or the object there has no Label, so a renamed widget
// shows up as a missing caption.
Label* labelAt(const GameObject& below, const std::string& path) {
    const GameObject* go = below.transform().find(path);
    return go ? go->getComponent<Label>() : nullptr;
}

// Works only on objects made by dialog() that still have their original name, since the panel's
// name is derived from it.
GameObject* panelOf(GameObject* dialogVeil) {
    return dialogVeil->transform().find(dialogVeil->name() + "Panel");
}

// A round grey close button in a panel's top-right corner.
Button* closeButton(World& world, GameObject* panel, const std::string& name) {
    // The centre lies 20 in from both edges, so the button overhangs the corner. For a 1080 by 660
    // panel that is {520, -310}.
    const Vec2 s = panel->getComponent<UISprite>()->size();
    return roundButton(world, panel, name, {s.x / 2 - 20, -s.y / 2 + 20}, ui::kGrey, hud_icon::kClose, 88);
}

// --- the in-run screen ------------------------------------------------------------------------------

struct ScorePanel {
    Label *caption, *number;
};

// "Caption: number" on a dark pill, the pair centred as one line.
ScorePanel scorePill(World& world, GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                     float captionSize, float numberSize, Color numberColor) {
    UISprite* pill = ui::widget<UISprite>(world, parent, name + "Pill", position, size, skin::kPill,
                                          UISprite::Type::Sliced);
    pill->setColor(ui::kPill);
    Label* cap =
        ui::label(world, &pill->gameObject(), name + "Caption", {-12, 0}, "", captionSize, ui::kCaptionSoft);
    // The caption is anchored at its right edge and the number at its left, 12 pixels either side
    // of the middle. The gap of 24 thus stays the same as the texts change length, with the
    // caption growing left and the number right.
    cap->setPivot({1, 0.5f});
    cap->setBold(true);
    Label* num = ui::label(world, &pill->gameObject(), name, {12, -2}, "0", numberSize, numberColor);
    num->setPivot({0, 0.5f});
    num->setBold(true);
    num->setEffect(Label::Effect::Shadow, ui::kTextShadow, {0, 3});
    return {cap, num};
}

// What the builders share while the HUD is being put together. It is a local of buildIngameHud()
// and gone when that returns, so click handlers must capture Refs or longer-lived objects and
// never this struct.
struct Hud {
    World& world;
    GameController& gc;
    GameObject* root;
    IngameUIController* hud;
    IngameMultilang* texts;
};

void buildTopBar(Hud& h, GameObject* screen) {
    World& world = h.world;
    wire(roundButton(world, screen, "pauseGame", {100, kTopY}, ui::kPill, hud_icon::kPause), h.gc,
         &GameController::pauseGame);

    // The number's widget takes the plain name and the caption's the name with "Caption" added.
    // The number goes to the UI controller, which updates it, and the caption to the text table.
    const ScorePanel score =
        scorePill(world, screen, "lbScore", {960, 70}, {560, 104}, 40, 60, Color::white());
    const ScorePanel best = scorePill(world, screen, "lbBest", {960, 158}, {360, 58}, 30, 34, ui::kGold);
    h.hud->lbScore = score.number;
    h.hud->lbBest = best.number;
    h.texts->lbScore = score.caption;
    h.texts->lbBest = best.caption;

    // The hero trial and the minimap, top right, below the coin counter.
    constexpr float kUnderCoinsY = kTopY + 124;
    // Both buttons are handed to the GameController as objects besides being wired, so that it can
    // show or hide them during the run.
    Button* tryDoll =
        roundButton(world, screen, "OnTryDollButton", {1664, kUnderCoinsY}, ui::kOrange, hud_icon::kHero);
    wire(tryDoll, h.gc, &GameController::OnTryDollButton);
    h.gc.tryDollButton = &tryDoll->gameObject();
    Button* mapButton =
        roundButton(world, screen, "OnViewMapButton", {1820, kUnderCoinsY}, ui::kPill, hud_icon::kMap);
    wire(mapButton, h.gc, &GameController::OnViewMapButton);
    h.gc.viewMapButton = &mapButton->gameObject();

    // The frame is made first so that the picture lies over it, with an 18 pixel border all round:
    // 440 by 264 against 404 by 228. They are siblings, not parent and child, so each has to be
    // shown and hidden by itself.
    UISprite* frame = ui::widget<UISprite>(world, screen, "bgMiniMap", {1440, 400}, {440, 264},
                                           skin::kPanelDark, UISprite::Type::Sliced);
    frame->setColor(Color(1, 1, 1, 0.92f));
    UISprite* view =
        ui::widget<UISprite>(world, screen, "minimap", {1440, 400}, {404, 228}, "hud/minimap_view");
    frame->gameObject().setActive(false);
    view->gameObject().setActive(false);
    h.gc.bgMiniMap = &frame->gameObject();
    h.gc.minimap = &view->gameObject();
}

void buildChoiceGrid(Hud& h, GameObject* screen) {
    World& world = h.world;
    Grid* grid = ui::widget<Grid>(world, screen, "buttonGrid", kBottomRow, {0, 0});
    grid->setCellSize(kTileStep, kTileStep);
    GameObject* g = &grid->gameObject();
    // One row per tile. The pointer to a member says which IngameMultilang field receives the
    // caption, so a new choice needs just a new row and its field.
    struct Choice {
        const char* name;
        const char* captionName;
        const char* picture;
        Color tint;
        Op op;
        Ref<Label> IngameMultilang::*text;
        const char* badgeName;
    };
    // The pictures are written out as plain strings and must match the names in hud_icons.h. The
    // order of the rows is the order on screen and also the order of newItemNotifyList.
    const Choice choices[] = {
        {"selectDolls", "lbDoll", "hud/doll", ui::kBlue, &GameController::selectDolls,
         &IngameMultilang::lbDoll, "newItemDoll"},
        {"selectVehicles", "lbVehicle", "hud/car", ui::kBlue, &GameController::selectVehicles,
         &IngameMultilang::lbVehicle, "newItemVehicle"},
        {"selectKits", "lbKit", "hud/bomb", ui::kBlue, &GameController::selectKits, &IngameMultilang::lbKit,
         "newItemKit"},
        {"selectProps", "lbProps", "hud/hazard", ui::kOrange, &GameController::selectProps,
         &IngameMultilang::lbProps, "newItemProp"},
    };
    // Cleared first, so that building the HUD again for the same controller does not leave old
    // badges in front and shift the positions.
    h.gc.newItemNotifyList.clear();
    for (const Choice& c : choices) {
        Label* text = nullptr;
        // The position is zero because the grid places its children.
        Button* b = tile(world, g, c.name, {0, 0}, c.tint, c.picture, c.captionName, &text);
        wire(b, h.gc, c.op);
        h.texts->*c.text = text;
        h.gc.newItemNotifyList.push_back(badge(world, b, c.badgeName));
    }
    // Looked up by the name given in the table above; renaming that row would leave this empty.
    h.gc.propsButton = g->transform().find("selectProps");

    // The pose pair, "back" then "next": one cell of the grid, the second tile in the step after it.
    GameObject* pose = world.createObject("poseChoice", g);
    Label* prevText = nullptr;
    wire(tile(world, pose, "prevPose", {0, 0}, ui::kGreen, hud_icon::kPosePrev, "lbPosePrev", &prevText),
         h.gc, &GameController::prevPose);
    Label* poseText = nullptr;
    // The second tile sticks out one step beyond its cell. The pair must therefore remain the last
    // child of the grid, or the following tile would lie on top of it.
    wire(tile(world, pose, "nextPose", {kTileStep, 0}, ui::kGreen, hud_icon::kPoseNext, "lbPose", &poseText),
         h.gc, &GameController::nextPose);
    h.texts->lbPosePrev = prevText;
    h.texts->lbPose = poseText;
    h.hud->buttonGrid = grid;
}

// Shares the bottom row with the choice tiles and the in-run buttons, so it starts hidden and is
// stored for the UI controller to switch on in its turn.
void buildPropTools(Hud& h, GameObject* screen) {
    GameObject* group = h.world.createObject("groupBottomPropPlacing", screen);
    Label* text = nullptr;
    wire(tile(h.world, group, "ClearProps", kBottomRow, ui::kOrange, hud_icon::kBroom, "lbClearProp", &text),
         h.gc, &GameController::ClearProps);
    h.texts->lbClearProp = text;
    group->setActive(false);
    h.hud->groupBottomPropPlacing = group;
}

void buildInRunButtons(Hud& h, GameObject* screen) {
    World& world = h.world;
    GameObject* group = world.createObject("groupBottomSimulating", screen);
    // The grid sits inside the group, so hiding the group hides the buttons but leaves their own
    // active states alone. The GameController can thus switch single buttons while the UI
    // controller switches the group.
    Grid* grid = ui::widget<Grid>(world, group, "simulatingGrid", kBottomRow, {0, 0});
    grid->setCellSize(kTileStep, kTileStep);
    GameObject* g = &grid->gameObject();

    Label* ejectText = nullptr;
    Button* eject = tile(world, g, "Eject", {0, 0}, ui::kOrange, hud_icon::kEject, "lbeject", &ejectText);
    wire(eject, h.gc, &GameController::Eject);
    Label* kitText = nullptr;
    Button* useKit = tile(world, g, "UseKit", {0, 0}, ui::kBlue, hud_icon::kBurst, "lbusekit", &kitText);
    wire(useKit, h.gc, &GameController::UseKit);
    h.texts->lbeject = ejectText;
    h.texts->lbusekit = kitText;

    // The hero power: child n is the icon of the doll with id n, and nothing else is below it.
    Button* pow = ui::faceButton(world, g, "ZEB_Pow", {0, 0}, kTileSize, skin::kButton, ui::kGold);
    wire(pow, h.gc, &GameController::ZEB_Pow);
    // The icons must be created in id order, as their child index serves as the doll id. They
    // start hidden, so one can be chosen once the doll is known.
    for (int id = 0; id < hud_icon::kPowerIcons; ++id) {
        ui::icon(world, &pow->gameObject(), "powIcon" + std::to_string(id), hud_icon::power(id), {0, -4},
                 kTileSize.x * 0.62f)
            ->gameObject()
            .setActive(false);
    }
    // Whether a run has these depends on what was picked for it, so they start hidden and the
    // references stored below are used to show them.
    for (GameObject* b : {&eject->gameObject(), &useKit->gameObject(), &pow->gameObject()})
        b->setActive(false);

    h.gc.ejectButton = &eject->gameObject();
    h.gc.useKitButton = &useKit->gameObject();
    h.gc.powButton = &pow->gameObject();
    h.gc.skill_button = g;
    h.hud->simulatingGrid = grid;

    // Start over and back to the levels, beside the pause button.
    Button* again =
        roundButton(world, group, "ClickResetSimulate", {252, kTopY}, ui::kOrange, hud_icon::kRestart);
    wire(again, h.gc, &GameController::resetSimulate);
    Button* levels = roundButton(world, group, "back_levels", {404, kTopY}, ui::kBlue, hud_icon::kLevels);
    wire(levels, h.gc, &GameController::toLevels);
    h.gc.reset_button = &again->gameObject();
    h.gc.back_levels = &levels->gameObject();

    group->setActive(false);
    h.hud->groupBottomSimulating = group;
}

// The badges of the placed props, first on the screen so the HUD draws over them; they keep
// out from under everything else on it and from under the coin counter.
void buildPlacerBadges(Hud& h, GameObject* screen) {
    // The screen itself goes on the list, not its children, because the other widgets do not exist
    // yet when this builder runs.
    PlacerBadges* badges = h.world.createObject("placerBadges", screen)->addComponent<PlacerBadges>();
    badges->gc = &h.gc;
    badges->keepClear.push_back(screen);
    // The coin counter lives outside this screen, so it has to be listed separately, and it is
    // covered only if it already exists when the HUD is built.
    if (const ShopCoinUI* coins = ShopCoinUI::instance())
        badges->keepClear.push_back(coins->coin);
}

// The call order is the drawing order from back to front: badges at the bottom, the power bar on
// top.
GameObject* buildInRunScreen(Hud& h) {
    GameObject* screen = h.world.createObject("simulating", h.root);
    buildPlacerBadges(h, screen);
    buildTopBar(h, screen);
    buildChoiceGrid(h, screen);
    buildPropTools(h, screen);
    buildInRunButtons(h, screen);
    PowerBar* bar = createPowerBar(h.world, screen);
    h.hud->pBar = bar;
    // The power bar makes its own labels; these paths must match the names used there, otherwise
    // the caption stays without a text source.
    h.texts->lbDismount = labelAt(bar->gameObject(), "dismount/lbDismount");
    h.texts->lbReset = labelAt(bar->gameObject(), "reset/lbReset");
    h.texts->lbReady = labelAt(bar->gameObject(), "ready/lbReady");
    return screen;
}

// --- pause ----------------------------------------------------------------------------------------------

GameObject* buildPauseScreen(Hud& h) {
    World& world = h.world;
    // The title starts empty and is filled through lbPause. The size given here is written out
    // again in the position of the settings button below, so change both together.
    GameObject* screen = dialog(world, h.root, "pause", "", {760, 700});
    screen->addComponent<PauseUIController>();
    GameObject* panel = panelOf(screen);
    Label* title = labelAt(*panel, "pauseTitle");
    title->setFontSize(64);
    h.texts->lbPause = title;

    struct Choice {
        const char* name;
        const char* captionName;
        const char* picture;
        Color tint;
        Op op;
        Ref<Label> IngameMultilang::*text;
    };
    const Choice choices[] = {
        {"resumeGame", "lbResume", "hud/play", ui::kGreen, &GameController::resumeGame,
         &IngameMultilang::lbResume},
        {"toLevels", "lbPauseToLevels", "hud/levels", ui::kBlue, &GameController::toLevels,
         &IngameMultilang::lbPauseToLevels},
        {"toMenu", "lbToMenu", "hud/home", ui::kOrange, &GameController::toMenu, &IngameMultilang::lbToMenu},
    };
    // The buttons sit at -90, 72 and 234. With a height of 132 and a step of 162 they are 30
    // apart, and the last ends at 300, inside the panel's half height of 350. A fourth would not
    // fit.
    float y = -90;
    for (const Choice& c : choices) {
        const Vec2 size{500, 132};
        Button* b = ui::faceButton(world, panel, c.name, {0, y}, size, skin::kButton, c.tint);
        wire(b, h.gc, c.op);
        ui::icon(world, &b->gameObject(), std::string(c.name) + "Icon", c.picture, {-size.x / 2 + 78, -6},
                 76);
        h.texts->*c.text = ui::caption(world, &b->gameObject(), c.captionName, {36, -6}, {330, 70}, 48);
        y += 162;
    }
    // The settings, from the panel's top-left corner (the title keeps the middle).
    registerMenuPresentationArt();
    Button* settings = roundButton(world, panel, "ShowSettings", {-760 / 2 + 76, -700 / 2 + 76}, ui::kBlue,
                                   menu_art::kSliders, 100);
    // Finds the icon by the button's name plus "Icon", without a null check, so it depends on
    // roundButton() keeping that naming.
    settings->gameObject().transform().find("ShowSettingsIcon")->getComponent<UISprite>()->setSize({64, 64});
    // The panel is looked up on each click because it does not exist yet: buildIngameHud() builds
    // the settings after this screen. The world is captured by reference and must outlive the
    // button.
    settings->onClick.subscribe([&world] {
        if (SettingsPanel* p = SettingsPanel::find(world))
            p->ShowSettings();
    });
    return screen;
}

// --- the panels over the run -------------------------------------------------------------------------------

void buildCountdown(Hud& h) {
    Label* count = ui::label(h.world, h.root, "lbCount", {960, 420}, "", 220, Color::white());
    count->setBold(true);
    count->setEffect(Label::Effect::Outline, Color(0.1f, 0.1f, 0.2f, 0.8f), {4, 4});
    // Each number lands from 1.8 times its size down to normal within 0.35 seconds.
    TweenScale* pop = count->gameObject().addComponent<TweenScale>(Vec3{1.8f, 1.8f, 1}, Vec3{1, 1, 1});
    pop->setDuration(0.35f);
    pop->setCurve(TweenCurve::EaseOut);
    // The pop follows the game's time scale, so it slows down or stands still along with the run.
    pop->setIgnoreTimeScale(false);
    count->gameObject().setActive(false);
    h.gc.lbCount = count;
}

void buildSecondChance(Hud& h) {
    World& world = h.world;
    // Under the title a free slot where the countdown (lbCount, drawn over the panel) ticks.
    GameObject* veil = dialog(world, h.root, "panel_reset", "Second chance?", {860, 700});
    GameObject* box = panelOf(veil);
    // The English texts here are starting values; at the end of buildIngameHud() adoptCaptions()
    // hands these labels to the text table.
    ui::label(world, box, "panelResetText", {0, 60}, "Strike the doll with lightning\nand throw it again!",
              40);
    wire(ui::button(world, box, "ForceLighting", {-185, 215}, {340, 120}, "Lightning!", skin::kButton,
                    ui::kBlue),
         h.gc, &GameController::ForceLighting);
    wire(ui::button(world, box, "SetDisablePanelReset", {185, 215}, {340, 120}, "No, thanks", skin::kButton,
                    ui::kGrey),
         h.gc, &GameController::SetDisablePanelReset);
    h.gc.panel_reset = veil;
}

void buildRateDialog(Hud& h) {
    World& world = h.world;
    GameObject* veil = dialog(world, h.root, "rateDialog", "Rate Tumblestick", {900, 600});
    GameObject* box = panelOf(veil);
    // Left empty and given to the GameController, which supplies the wording when it opens the
    // dialog.
    h.gc.rateText = ui::label(world, box, "rateText", {0, -40}, "", 44);
    struct Choice {
        const char* name;
        const char* caption;
        float x;
        Color tint;
        Op op;
    };
    // Offsets of 270 with a width of 240 leave 30 pixels between the buttons.
    const Choice choices[] = {{"RateNow", "Rate now", -270, ui::kGreen, &GameController::RateNow},
                              {"RateLater", "Later", 0, ui::kBlue, &GameController::RateLater},
                              {"NeverRate", "Never", 270, ui::kGrey, &GameController::NeverRate}};
    for (const Choice& c : choices) {
        wire(ui::button(world, box, c.name, {c.x, 180}, {240, 110}, c.caption, skin::kButton, c.tint), h.gc,
             c.op);
    }
    h.gc.rateDialog = veil;
}

void buildDollInfo(Hud& h) {
    World& world = h.world;
    GameObject* veil = dialog(world, h.root, "infoPanel", "", {900, 440});
    GameObject* box = panelOf(veil);
    Label* name = labelAt(*box, "infoPanelTitle");
    // The dialog's title serves as the doll's name. It has to be fetched before the renaming,
    // since afterwards the old name finds nothing.
    name->gameObject().setName("dollName");
    Label* info = ui::label(world, box, "dollInfo", {0, 40}, "", 38);
    // Wrapping at 760 in a panel 900 wide keeps a margin of 70 on both sides.
    info->setWrapWidth(760);
    wire(closeButton(world, box, "OnCloseDollInfoButton"), h.gc, &GameController::OnCloseDollInfoButton);
    h.gc.infoPanel = veil;
    h.gc.dollName = name;
    h.gc.dollInfo = info;
}

// The hero trial: the offered doll's picture beside its name and what its power does, and the
// free-trial button, or the advert one once the day's free trials are spent.
void buildTryDoll(Hud& h) {
    World& world = h.world;
    GameObject* veil = dialog(world, h.root, "tryDollPanel", "Hero trial", {1080, 660});
    GameObject* box = panelOf(veil);
    // The trial's logic sits on the veil, and its picture, texts and two buttons are handed over
    // below. Clicks in this dialog go to it and not to the GameController.
    auto* trial = veil->addComponent<TryDoll>();
    UISprite* stage = ui::widget<UISprite>(world, box, "tryDollStage", {-300, 40}, {360, 400}, skin::kPill,
                                           UISprite::Type::Sliced);
    stage->setColor(ui::kStage);
    trial->dollImage =
        ui::widget<UISprite>(world, &stage->gameObject(), "dollImage", {0, 0}, TryDoll::kPictureBox);
    Label* name = ui::label(world, box, "dollName", {170, -150}, "", 54);
    name->setBold(true);
    Label* info = ui::label(world, box, "dollInfo", {170, -10}, "", 38);
    info->setWrapWidth(560);
    trial->dollName = name;
    trial->dollInfo = info;
    const Ref<TryDoll> self(trial);
    // Both buttons get the same place, size and handler, so just one should be active at a time;
    // TryDoll receives the two objects to switch between them. Their captions start empty and are
    // found later as "freeTrialLabel" and "watchFreeTrialLabel".
    auto tryButton = [&](const char* buttonName, Color tint) {
        Button* b = ui::button(world, box, buttonName, {170, 190}, {560, 120}, "", skin::kButton, tint, 40);
        // Captures the Ref by copy, since the handler outlives this function's locals; the outer
        // lambda may capture by reference because it is called only here.
        b->onClick.subscribe([self] {
            if (TryDoll* t = self.get())
                t->OnTryButton();
        });
        return &b->gameObject();
    };
    trial->freeTrial = tryButton("freeTrial", ui::kGreen);
    trial->watchFreeTrial = tryButton("watchFreeTrial", ui::kBlue);
    closeButton(world, box, "closeTryDoll")->onClick.subscribe([self] {
        if (TryDoll* t = self.get())
            t->OnCloseButton();
    });
    h.gc.tryDollPanel = veil;
}

// Quick equip: its tile joins the choices before the launch, after the props and before the poses.
void buildQuickEquipButton(Hud& h) {
    // Needs the grid stored by buildChoiceGrid(), so it has to run after the in-run screen is
    // built. Without the grid neither the tile nor the quick-equip panel is made.
    Grid* grid = h.hud->buttonGrid.get();
    if (!grid)
        return;
    GameObject* g = &grid->gameObject();
    Button* b = tile(h.world, g, "ShowEquip1", {0, 0}, ui::kGreen, "equip/icon", "lbQuickEquip");
    // A new tile joins at the end, behind the pose pair. With the props at index 3 it moves to 4
    // and the poses shift to 5, which keeps the double-width pair last.
    if (const GameObject* props = g->transform().find("selectProps"))
        b->transform().setSiblingIndex(props->transform().siblingIndex() + 1);
    // This caption is set here directly from the equip texts and has no field in IngameMultilang.
    if (Label* l = labelAt(b->gameObject(), "lbQuickEquip"))
        l->setText(equipText("quickequipbutton", "Equip"));
    buildQuickEquip(h.world, h.root, &b->gameObject());
}

struct Caption {
    const char* name;
    Ref<Label> IngameMultilang::*field;
};

// Captions built by name elsewhere (the tally, the dialogs) take their texts from the
// same table: each found under `under` is handed to its field.
void adoptCaptions(IngameMultilang& texts, GameObject* under, std::initializer_list<Caption> captions) {
    // The search includes inactive objects, which it must, because the dialogs are hidden as soon
    // as they are built.
    const std::vector<Label*> labels = under->getComponentsInChildren<Label>(true);
    for (const Caption& c : captions) {
        for (Label* l : labels) {
            // The first label with the name wins, so adopted names should be unique below the
            // given object. A name that is not found leaves its field untouched.
            if (l->gameObject().name() == c.name) {
                texts.*c.field = l;
                break;
            }
        }
    }
}

// The tally's captions, if it built them.
void adoptTallyCaptions(IngameMultilang& texts, GameObject* endgame) {
    adoptCaptions(texts, endgame,
                  {{"lbdamage", &IngameMultilang::lbdamage},
                   {"lbair", &IngameMultilang::lbair},
                   {"lbflip", &IngameMultilang::lbflip},
                   {"lbbone", &IngameMultilang::lbbone},
                   {"lbvehicle", &IngameMultilang::lbvehicle},
                   {"lbdis", &IngameMultilang::lbdis},
                   {"lbtotal", &IngameMultilang::lbtotal},
                   {"lbagain", &IngameMultilang::lbagain},
                   {"lbtolevel", &IngameMultilang::lbtolevel},
                   {"lbcoins", &IngameMultilang::lbcoins},
                   {"lbComplete", &IngameMultilang::lbComplete},
                   {"lbMissionComplete", &IngameMultilang::lbMissionComplete},
                   {"lbRewards", &IngameMultilang::lbRewards},
                   {"lbCollect", &IngameMultilang::lbCollect},
                   {"lbNewBest", &IngameMultilang::lbNewBest}});
}

// The minimap's picture: sky, hills and a dotted path, drawn once (it is no live view of the level).
void registerMinimapView() {
    // A second HUD in the same process finds the picture already there and does not add it again.
    if (Pictures::contains("hud/minimap_view"))
        return;
    Pictures::add("hud/minimap_view",
                  {460, 260, 100, 0, 0, 0, 0, [](VectorCanvas& c) {
                       c.fillRoundedRect(
                           0, 0, 460, 260, 18,
                           Paint::linear({0, 0}, {0, 260}, Color::hex(0x9ad8f5), Color::hex(0xd8f0fb)));
                       const std::vector<Vec2> hills = {{0, 200},   {90, 150},  {180, 185}, {300, 120},
                                                        {460, 170}, {460, 260}, {0, 260}};
                       c.fillPolygon(hills, Paint(Color::hex(0x8fd17a)));
                       c.fillRect(0, 228, 460, 32, Paint(Color::hex(0x7a5a3c)));
                       for (int i = 0; i < 7; ++i) {
                           const float x = 60 + 52.0f * static_cast<float>(i);
                           // Seven dots along half a sine wave: the first is at {60, 150}, the
                           // middle one at {216, 90} and the last back at about y = 150.
                           c.fillCircle({x, 150 - 60 * std::sin(static_cast<float>(i) / 6 * 3.1416f)}, 5,
                                        Paint(Color(1, 1, 1, 0.9f)));
                       }
                   }});
}

}  // namespace

GameObject* buildIngameHud(World& world, GameController& gc) {
    // Pictures are registered before any widget is created, so the names used by the builders
    // already exist.
    hud_icon::registerHudIcons();
    registerMinimapView();
    GameObject* root = world.createObject("UIs");
    root->addComponent<Canvas>();
    gc.UIs = root;
    // The two controllers go on the root itself, which remains active while the screens below it
    // are switched on and off.
    Hud h{world, gc, root, root->addComponent<IngameUIController>(), root->addComponent<IngameMultilang>()};
    h.hud->iMultilang = h.texts;
    root->addComponent<IngameKeys>();

    h.hud->simulating = buildInRunScreen(h);

    GameObject* endgame = world.createObject("endgame", root);
    // The tally is built and its captions are adopted before the screen is hidden. Its controller
    // is stored separately from the screen object, so show() can be reached without a search.
    h.hud->endgameController = buildEndgameScreen(world, endgame);
    adoptTallyCaptions(*h.texts, endgame);
    endgame->setActive(false);
    h.hud->endgame = endgame;

    gc.ingameShopUI = buildIngameShop(world, root);
    // The countdown after the second-chance panel: it runs while the panel shows, and the
    // player must see it over the panel.
    buildSecondChance(h);
    buildCountdown(h);
    buildRateDialog(h);
    buildDollInfo(h);
    buildTryDoll(h);
    // Comes after the in-run screen for its grid and adds its own panel below the root, in front
    // of the dialogs built so far.
    buildQuickEquipButton(h);
    // Has to follow the dialog builders, since it finds their labels by name. Buttons made by
    // ui::button() contribute a label called after the button with "Label" at the end.
    adoptCaptions(*h.texts, root,
                  {{"panel_resetTitle", &IngameMultilang::lbSecondChance},
                   {"panelResetText", &IngameMultilang::lbSecondChanceText},
                   {"ForceLightingLabel", &IngameMultilang::lbLightning},
                   {"SetDisablePanelResetLabel", &IngameMultilang::lbNoThanks},
                   {"rateDialogTitle", &IngameMultilang::lbRateTitle},
                   {"RateNowLabel", &IngameMultilang::lbRateNow},
                   {"RateLaterLabel", &IngameMultilang::lbRateLater},
                   {"NeverRateLabel", &IngameMultilang::lbRateNever},
                   {"tryDollPanelTitle", &IngameMultilang::lbHeroTrial},
                   {"freeTrialLabel", &IngameMultilang::lbTryFree},
                   {"watchFreeTrialLabel", &IngameMultilang::lbWatchTrial}});
    // Last, so that a pause covers everything else.
    h.hud->pause = buildPauseScreen(h);
    buildSettingsPanel(world, root);  // opened from the pause screen, over it
    return root;
}

}  // namespace ts::game

// The tally's layout: a cream card over a dark veil — a ribbon header, the level's picture
// with the best-score badge on the left, the six score buckets, their total and the coins on the right,
// the multiplier offer under them and the row of end buttons on the card's lower edge —
// and the mission panel that opens over it.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_skin.h"
#include "game/menu/map_quest_item.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "game/screens/endgame_art.h"
#include "game/screens/endgame_ui_controller.h"
#include "game/ui/toast.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

// Used by anchor for every label pinned by a side; a caller that needs another width calls setSize
// on the returned label.
constexpr float kAnchoredWidth = 330;    // room for a caption or a number beside its partner
// In a 700 wide row the caption starts at -320 and so ends at 110, which leaves 210 units up to
// the figure's right edge at 320.
constexpr float kRowCaptionWidth = 430;  // a score row's caption: all but the figure's room

// Anchors a label at its pivot: one pinned by its left (right) edge gets a fixed box and is
// aligned left (right) in it, so a number that grows grows away from its anchor.
Label* anchor(Label* l, Vec2 pivot) {
    l->setPivot(pivot);
    // A centred label skips this and keeps the size it came with, as it grows evenly to both
    // sides. For a pinned one the box height follows the font: size 40 gives 56, the height of a
    // score row.
    if (pivot.x != 0.5f) {
        l->setSize({kAnchoredWidth, l->fontSize() * 1.4f});
        l->setAlignment(pivot.x < 0.5f ? TextAlign::Left : TextAlign::Right);
        l->setFitToBox(true);
    }
    return l;
}

// Plain text on a light ground, pinned at the pivot. The label is returned so that a caller can
// widen its box or store it on the controller.
Label* caption(World& world, GameObject* parent, const std::string& name, Vec2 at, const std::string& text,
               float size, Color color, Vec2 pivot, bool bold = false) {
    Label* l = ui::label(world, parent, name, at, text, size, color);
    l->setBold(bold);
    return anchor(l, pivot);
}

// The white counterpart of caption: ui::caption gets an empty box here, and anchor sets a real one
// only when the pivot is at a side.
Label* whiteCaption(World& world, GameObject* parent, const std::string& name, Vec2 at,
                    const std::string& text, float size, Vec2 pivot = {0.5f, 0.5f}) {
    return anchor(ui::caption(world, parent, name, at, {}, size, text), pivot);
}

// Connects a button to a controller method. The handler keeps a Ref and resolves it at the click,
// so a click after the controller is gone does nothing. The operation is captured by value and may
// be a temporary lambda.
template <class F>
void onClick(Button* b, EndgameUIController* tally, F op) {
    Ref<EndgameUIController> self = tally;
    b->onClick.subscribe([self, op] {
        if (EndgameUIController* t = self.get())
            op(*t);
    });
}

// Builds the ribbon with two titles in the same place, of which only the normal one starts active;
// the controller gets both objects so that they can be swapped. At y -400 the ribbon covers -458
// to -342 and so straddles the card's top edge at -415.
void buildHeader(World& world, GameObject* card, EndgameUIController* tally) {
    UISprite* ribbon = ui::widget<UISprite>(world, card, "header", {0, -400}, {760, 116}, skin::kPill,
                                            UISprite::Type::Sliced);
    ribbon->setColor(ui::kOrange);
    ribbon->setGradient(Color::white(), Color(0.88f, 0.88f, 0.88f, 1));
    GameObject* normal = world.createObject("labelNormal", &ribbon->gameObject());
    whiteCaption(world, normal, "lbComplete", {0, -4}, "Run complete!", 56);
    GameObject* editor = world.createObject("labelEditor", &ribbon->gameObject());
    whiteCaption(world, editor, "lbCompleteEditor", {0, -4}, selectedText("tally_customcomplete"), 56);
    editor->setActive(false);
    tally->labelNormal = normal;
    tally->labelEditor = editor;
}

// A round share button on the ribbon's right, and the toast that says where the picture went.
void buildShare(World& world, GameObject* screen, GameObject* card, EndgameUIController* tally) {
    // The ribbon ends at x 380 and this 100 wide button begins at 420, which leaves a gap of 40.
    Button* share = ui::roundButton(world, card, "ShareGame", {470, -400}, ui::kBlue, "tally/share", 100);
    onClick(share, tally, [](EndgameUIController& t) { t.ShareGame(); });
    // The toast hangs from the screen, not the card, so its position counts from the screen's
    // centre.
    tally->shareToast = ui::toast(world, screen, "shareToast", {0, -480}, 1100);
}

void buildLevelColumn(World& world, GameObject* card, EndgameUIController* tally) {
    // The frame is 40 units larger than the picture in both directions, which shows as a border of
    // 20 on each side.
    UISprite* frame = ui::widget<UISprite>(world, card, "mapFrame", {-360, -150}, {440, 300}, skin::kPanel,
                                           UISprite::Type::Sliced);
    frame->setColor(ui::kFrame);
    tally->mapImg =
        ui::widget<UISprite>(world, &frame->gameObject(), "mapImg", {0, 0}, {400, 260}, "tally/level_thumb");
    Label* name = ui::label(world, card, "lbLevelName", {-360, 30}, "", 44);
    name->setBold(true);
    tally->levelName = name;

    // The new-best badge: a starburst with its text, fading in.
    UISprite* burst =
        ui::widget<UISprite>(world, card, "highScoreBonus", {-360, 220}, {240, 240}, "tally/badge");
    // The tilt turns the texts as well, because they are children of the burst.
    burst->gameObject().transform().setLocalEulerAngles({0, 0, 8});
    Label* best = whiteCaption(world, &burst->gameObject(), "lbNewBest", {0, -20}, "NEW\nBEST!", 44);
    best->setEffect(Label::Effect::Outline, Color(0.55f, 0.16f, 0.05f, 0.9f), {3, 3});
    // The bonus keeps inside the burst: two short lines rather than one that spills over its points.
    tally->bestBonus =
        ui::caption(world, &burst->gameObject(), "lbBestBonus", {0, 60}, {150, 64}, 26, "+5% coins");
    // The fade sits on the burst itself, so it takes the badge from clear to opaque.
    TweenAlpha* fade = burst->gameObject().addComponent<TweenAlpha>(0.0f, 1.0f);
    fade->setDuration(0.45f);
    fade->setCurve(TweenCurve::EaseOut);
    // Tween and object both start switched off, so the fade cannot run before the badge is wanted;
    // showing it takes activating the object and enabling the tween.
    fade->setEnabled(false);
    burst->gameObject().setActive(false);
    // The controller keeps the tween and not the object: the tween is needed to start the fade.
    tally->highScoreBonus = fade;
}

// Builds the six score rows from a table, then the total and the coin row below them. The figures
// start at "0", and their labels are stored on the controller so that it can write the real
// values.
void buildBuckets(World& world, GameObject* card, EndgameUIController* tally) {
    struct Bucket {
        const char* captionName;
        const char* text;
        const char* valueName;
        // A pointer to a member names the controller field that receives this row's figure label,
        // so one loop can fill six different fields.
        Ref<Label> EndgameUIController::*field;
    };
    // The order here is the order on screen, from top to bottom. A further bucket needs a line
    // here and 62 more units of height, which the coin row below does not leave free.
    const Bucket buckets[] = {{"lbdamage", "Damage", "damage", &EndgameUIController::damage},
                              {"lbair", "Air time", "air", &EndgameUIController::air},
                              {"lbflip", "Flips", "flip", &EndgameUIController::flip},
                              {"lbbone", "Broken bones", "bone", &EndgameUIController::bone},
                              {"lbvehicle", "Vehicle wreck", "vehicle", &EndgameUIController::vehicle},
                              {"lbdis", "Lost limbs", "dismember", &EndgameUIController::dismember}};
    GameObject* column = world.createObject("buckets", card);
    // The first row's centre lies at -306 on the card, and the rows below it count from there.
    column->transform().setLocalPosition({250, -306, 0});
    // Rows are 56 high, so a step of 62 leaves 6 units between them.
    constexpr float kRowStep = 62;
    const Vec2 rowSize{700, 56};
    float y = 0;
    int i = 0;
    for (const Bucket& b : buckets) {
        UISprite* row = ui::widget<UISprite>(world, column, std::string("row_") + b.valueName, {0, y},
                                             rowSize, skin::kPill, UISprite::Type::Sliced);
        // Even rows get the stripe colour; odd ones take the card's own cream and blend into it.
        row->setColor(i++ % 2 == 0 ? ui::kStripe : ui::kCream);
        // The caption may take the row up to the figure's usual width.
        caption(world, &row->gameObject(), b.captionName, {-320, 0}, b.text, 40, ui::kInk, {0, 0.5f})
            ->setSize({kRowCaptionWidth, rowSize.y});
        // Pinned by its right edge at 320, so the last digits of all rows line up and longer
        // numbers grow to the left.
        tally->*b.field =
            caption(world, &row->gameObject(), b.valueName, {320, 0}, "0", 44, ui::kInk, {1, 0.5f}, true);
        // After six rows y is 372. The total then sits at 380, or 74 on the card, and ends at 102,
        // just above the coin row's top at 114.
        y += kRowStep;
    }
    // Their sum, set a little apart and in bold.
    UISprite* sum = ui::widget<UISprite>(world, column, "row_total", {0, y + 8}, rowSize, skin::kPill,
                                         UISprite::Type::Sliced);
    sum->setColor(ui::kSum);
    caption(world, &sum->gameObject(), "lbtotal", {-320, 0}, "Total", 40, ui::kInk, {0, 0.5f}, true);
    tally->total = caption(world, &sum->gameObject(), "total", {320, 0}, "0", 44, ui::kInk, {1, 0.5f}, true);

    UISprite* coins = ui::widget<UISprite>(world, card, "coinRow", {250, 166}, {700, 104}, skin::kPill,
                                           UISprite::Type::Sliced);
    coins->setColor(ui::kGold);
    coins->setGradient(Color::white(), Color(0.9f, 0.9f, 0.9f, 1));
    ui::icon(world, &coins->gameObject(), "coinIcon", "gold", {-300, 0}, 80);
    // The caption starts at -244 to clear the icon, which ends at -260. Taking the same 76 units
    // off its width keeps its right end at 110, in line with the captions above.
    caption(world, &coins->gameObject(), "lbcoins", {-244, 0}, "Coins earned", 40, ui::kGoldInk, {0, 0.5f},
            true)
        ->setSize({kRowCaptionWidth - 76, 100});  // two lines on the taller coin row
    tally->coin = caption(world, &coins->gameObject(), "coin", {320, -2}, "0", 56, ui::kInk, {1, 0.5f}, true);
}

// Builds the advert offer as a group that starts hidden. The controller gets the group, to show or
// hide the whole offer, and the pulse on the button inside it.
void buildMultiplier(World& world, GameObject* card, EndgameUIController* tally) {
    GameObject* group = world.createObject("x2Group", card);
    group->transform().setLocalPosition({250, 282, 0});
    Button* offer = ui::faceButton(world, group, "X2Coin", {0, 0}, {700, 104}, skin::kButton, ui::kBlue);
    GameObject* o = &offer->gameObject();
    ui::icon(world, o, "x2Play", "tally/play", {-304, -2}, 60);
    tally->watchVideoEarn =
        whiteCaption(world, o, "watchVideoEarn", {-262, -6}, "Watch video", 40, {0, 0.5f});
    // Set at the button's upper right corner, the tag reaches about 23 units above the button's
    // top edge and moves with its pulse.
    UISprite* tag =
        ui::widget<UISprite>(world, o, "x2Tag", {290, -50}, {150, 50}, skin::kPill, UISprite::Type::Sliced);
    tag->setColor(ui::kOrange);
    tag->gameObject().transform().setLocalEulerAngles({0, 0, -6});
    whiteCaption(world, &tag->gameObject(), "lbMultiply", {0, -3}, "x2 - x5", 30);
    // Pinned on the right at 270, so a longer number grows to the left, away from the coin icon
    // that begins at 284.
    tally->moreCoin = whiteCaption(world, o, "moreCoin", {270, -6}, "+0", 44, {1, 0.5f});
    ui::icon(world, o, "moreCoinIcon", "gold", {310, -4}, 52);
    // The pulse scales the button and not the group. At 1.05 the button is about 109 high instead
    // of 104, which still fits the gap of 12 below the coin row.
    TweenScale* pulse = o->addComponent<TweenScale>(Vec3{1, 1, 1}, Vec3{1.05f, 1.05f, 1});
    pulse->setDuration(0.5f);
    pulse->setStyle(TweenStyle::PingPong);
    pulse->setCurve(TweenCurve::EaseInOut);
    onClick(offer, tally, [](EndgameUIController& t) { t.X2Coin(); });
    tally->x2Button = pulse;
    tally->x2Group = group;
    group->setActive(false);
}

// Builds the four end buttons in a grid centred near the card's lower edge, at 420 against 415, so
// they overhang it. Levels and Again go straight to the GameController; the other two go through
// the tally controller.
void buildButtons(World& world, GameObject* card, EndgameUIController* tally) {
    GameObject* row = world.createObject("endButtons", card);
    row->transform().setLocalPosition({0, 420, 0});
    Grid* g = ui::widget<Grid>(world, row, "grdButton", {0, 0}, {0, 0});
    // A cell is 30 wider and 10 higher than a button, which makes the spacing between neighbours.
    g->setCellSize(420, 130);
    GameObject* gridObject = &g->gameObject();
    const Vec2 size{390, 120};

    // Back to the level list: after a run the player most often wants another level.
    Button* back = ui::faceButton(world, gridObject, "tomenuButton", {}, size, skin::kButton, ui::kBlue);
    whiteCaption(world, &back->gameObject(), "lbtolevel", {0, -6}, "Levels", 44);
    // The GameController is looked up at the click, not now, so the screen can be built before one
    // exists; without one the click does nothing.
    back->onClick.subscribe([] {
        if (GameController* gc = GameController::instance())
            gc->endGameToLevels();
    });

    Button* replay = ui::faceButton(world, gridObject, "replayButton", {}, size, skin::kButton, ui::kGreen);
    whiteCaption(world, &replay->gameObject(), "lbagain", {0, -6}, "Again", 44);
    replay->onClick.subscribe([] {
        if (GameController* gc = GameController::instance())
            gc->resetSimulate();
    });

    Button* unlock = ui::faceButton(world, gridObject, "UnlockLevel", {}, size, skin::kButton, ui::kGreen);
    whiteCaption(world, &unlock->gameObject(), "lbUnlock", {-10, -28}, selectedText("tally_unlock"), 36);
    // Coin and price form one line under the caption: the icon ends at -28 and the price starts at
    // -22, growing to the right.
    ui::icon(world, &unlock->gameObject(), "unlockCoin", "gold", {-50, 22}, 44);
    tally->lbLevelPrice =
        whiteCaption(world, &unlock->gameObject(), "lbLevelPrice", {-22, 20}, "0", 36, {0, 0.5f});
    onClick(unlock, tally, [](EndgameUIController& t) { t.UnlockLevel(); });

    Button* tryMore =
        ui::faceButton(world, gridObject, "buttonAdsTryMore", {}, size, skin::kButton, ui::kOrange);
    GameObject* tm = &tryMore->gameObject();
    tally->tryOnceMore = whiteCaption(world, tm, "tryOnceMore", {0, -28}, "Try once more", 36);
    ui::icon(world, tm, "tryPlay", "tally/play", {-90, 22}, 40);
    tally->watchVideoTry = whiteCaption(world, tm, "watchVideoTry", {-62, 20}, "Watch video", 30, {0, 0.5f});
    onClick(tryMore, tally, [](EndgameUIController& t) { t.WatchAdTryOnceMore(); });

    // All four start hidden, so a button appears only once its object is activated through the
    // references stored below. The grid is stored too, for laying out those that are shown.
    for (Button* b : {back, replay, unlock, tryMore})
        b->gameObject().setActive(false);
    tally->grdButton = g;
    tally->tomenuButton = &back->gameObject();
    tally->replayButton = &replay->gameObject();
    tally->unlockButton = &unlock->gameObject();
    tally->buttonAdsTryMore = tm;
}

// Builds the mission panel with its own full-size veil. Everything hangs from that veil, so
// activating or hiding the one object stored in mapQuest switches the whole panel.
void buildMissionPanel(World& world, GameObject* screen, EndgameUIController* tally) {
    UISprite* veil = ui::widget<UISprite>(world, screen, "mapQuest", {0, 0}, {1920, 1080});
    veil->setColor(ui::kVeil);
    // As a raycast target the veil takes the clicks beside the panel, which keeps the end buttons
    // behind it out of reach while it is open.
    veil->setRaycastTarget(true);
    GameObject* v = &veil->gameObject();
    // The shadow is 15 units larger than the panel on each side and 14 lower, so more of it shows
    // below than above.
    ui::widget<UISprite>(world, v, "mapQuestShadow", {0, 14}, {1010, 700}, skin::kShadow,
                         UISprite::Type::Sliced);
    UISprite* panel = ui::widget<UISprite>(world, v, "mapQuestPanel", {0, 0}, {980, 670}, skin::kPanel,
                                           UISprite::Type::Sliced);
    panel->setColor(ui::kCream);
    GameObject* p = &panel->gameObject();
    // The panel is 670 high, so y -335 centres the ribbon on its top edge; a new panel height
    // needs a new value here.
    UISprite* ribbon = ui::widget<UISprite>(world, p, "mapQuestHeader", {0, -335}, {640, 108}, skin::kPill,
                                            UISprite::Type::Sliced);
    ribbon->setColor(ui::kGreen);
    whiteCaption(world, &ribbon->gameObject(), "lbMissionComplete", {0, -4}, "Mission complete!", 52);
    Label* desc = ui::label(world, p, "missionName", {0, -210}, "", 40);
    // On a panel 980 wide this leaves 60 units on either side of the mission text.
    desc->setWrapWidth(860);
    tally->missionName = desc;
    caption(world, p, "lbRewards", {0, -130}, "Your reward", 34, ui::kInkMuted, {0.5f, 0.5f}, true);
    GameObject* rows = world.createObject("mapQuestRows", p);
    rows->transform().setLocalPosition({0, 20, 0});
    Grid* g = ui::widget<Grid>(world, rows, "grid", {0, 0}, {0, 0});
    g->setCellSize(260, 260);
    tally->grid = g;
    // The reward items are not built here; the controller gets the grid to put them in and the
    // template name, registered by registerMapQuestItem, to make them from.
    tally->mapQuestItemPrefab = kMapQuestItemTemplate;
    Button* close =
        ui::faceButton(world, p, "OnCloseButton", {0, 250}, {360, 116}, skin::kButton, ui::kGreen);
    whiteCaption(world, &close->gameObject(), "lbCollect", {0, -6}, "Collect", 44);
    onClick(close, tally, [](EndgameUIController& t) { t.OnCloseButton(); });
    v->setActive(false);
    tally->mapQuest = v;
}

}  // namespace

// Builds the whole tally under the given object and returns its controller, or null, with nothing
// built, when there is no object. Each call adds another controller and screen, so call it once
// per object.
EndgameUIController* buildEndgameScreen(World& world, GameObject* endgame) {
    if (!endgame)
        return nullptr;
    // Both registrations come first because the helpers below use these picture and template
    // names.
    registerEndgameArt();
    registerMapQuestItem();
    World::BuildScope scope(world);
    // The controller is added before any widget, since each helper stores its labels, buttons and
    // groups on it.
    EndgameUIController* tally = endgame->addComponent<EndgameUIController>();

    // The screen is centred on the canvas whatever the HUD's object is placed at.
    const Vec2 origin = objectCanvasMatrix(*endgame).apply({0, 0});
    // The veil's position is relative to endgame, so endgame's own place is subtracted from the
    // canvas centre: an object at (100, 50) gets a veil shifted by (-100, -50).
    UISprite* veil = ui::widget<UISprite>(
        world, endgame, "endgameVeil", Vec2{Canvas::kWidth / 2, Canvas::kHeight / 2} - origin, {1920, 1080});
    veil->setColor(ui::kVeil);
    veil->setRaycastTarget(true);
    GameObject* screen = &veil->gameObject();

    ui::widget<UISprite>(world, screen, "endgameShadow", {0, 58}, {1400, 860}, skin::kShadow,
                         UISprite::Type::Sliced);
    // The card spans y -375 to 455 on the screen; the end buttons reach 520, still inside the
    // canvas half height of 540 that the veil covers.
    UISprite* card = ui::widget<UISprite>(world, screen, "endgameCard", {0, 40}, {1360, 830}, skin::kPanel,
                                          UISprite::Type::Sliced);
    card->setColor(ui::kCream);
    GameObject* c = &card->gameObject();
    buildHeader(world, c, tally);
    buildShare(world, screen, c, tally);
    buildLevelColumn(world, c, tally);
    buildBuckets(world, c, tally);
    buildMultiplier(world, c, tally);
    buildButtons(world, c, tally);
    // The panel gets the screen as its parent and not the card, so it is centred on the canvas,
    // and it comes last to lie over the finished card.
    buildMissionPanel(world, screen, tally);
    return tally;
}

}  // namespace ts::game

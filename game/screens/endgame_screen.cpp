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
#include "game/content/ui_kit.h"
#include "game/menu/map_quest_item.h"
#include "game/run/game_controller.h"
#include "game/screens/endgame_art.h"
#include "game/screens/endgame_ui_controller.h"

namespace ts::game {
namespace {

const Color kCream = Color::hex(0xfdf8ea);
const Color kStripe = Color::hex(0xf3ead3);
const Color kTotal = Color::hex(0xe6d7b0);
const Color kGreen = Color::hex(0x4fb840);
const Color kBlue = Color::hex(0x4f8ff0);
const Color kOrange = Color::hex(0xf29b38);
const Color kGold = Color::hex(0xf5c542);
const Color kGoldInk = Color::hex(0x8a5a00);
constexpr float kAnchoredWidth = 330;  // room for a caption or a number beside its partner

// A label anchored at its pivot: one pinned by its left (right) edge gets a fixed box and is
// aligned left (right) in it, so a number that grows grows away from its anchor.
Label* caption(World& world, GameObject* parent, const std::string& name, Vec2 at, const std::string& text,
               float size, Color color, Vec2 pivot, bool bold = false) {
    Label* l = ui::label(world, parent, name, at, text, size, color);
    l->setPivot(pivot);
    l->setBold(bold);
    if (pivot.x != 0.5f) {
        l->setSize({kAnchoredWidth, size * 1.4f});
        l->setAlignment(pivot.x < 0.5f ? TextAlign::Left : TextAlign::Right);
        l->setShrinkToFit(true);
    }
    return l;
}

Label* whiteCaption(World& world, GameObject* parent, const std::string& name, Vec2 at,
                    const std::string& text, float size, Vec2 pivot = {0.5f, 0.5f}) {
    Label* l = caption(world, parent, name, at, text, size, Color::white(), pivot, true);
    l->setEffect(Label::Effect::Shadow, Color(0, 0, 0, 0.35f), {0, 3});
    return l;
}

// A button face with no caption of its own: the tally names its captions itself.
Button* face(World& world, GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color tint) {
    UISprite* sprite =
        ui::widget<UISprite>(world, parent, name, at, size, skin::kButton, UISprite::Type::Sliced);
    sprite->setColor(tint);
    Button* b = sprite->gameObject().addComponent<Button>();
    b->setSize(size);
    b->setTarget(sprite);
    return b;
}

UISprite* icon(World& world, GameObject* parent, const std::string& name, const std::string& picture, Vec2 at,
               float side) {
    return ui::widget<UISprite>(world, parent, name, at, {side, side}, picture);
}

template <class F>
void onClick(Button* b, EndgameUIController* tally, F op) {
    Ref<EndgameUIController> self = tally;
    b->onClick.subscribe([self, op] {
        if (EndgameUIController* t = self.get())
            op(*t);
    });
}

void buildHeader(World& world, GameObject* card, EndgameUIController* tally) {
    UISprite* ribbon = ui::widget<UISprite>(world, card, "header", {0, -400}, {760, 116}, skin::kPill,
                                            UISprite::Type::Sliced);
    ribbon->setColor(kOrange);
    ribbon->setGradient(Color::white(), Color(0.88f, 0.88f, 0.88f, 1));
    GameObject* normal = world.createObject("labelNormal", &ribbon->gameObject());
    whiteCaption(world, normal, "lbComplete", {0, -4}, "Run complete!", 56);
    GameObject* editor = world.createObject("labelEditor", &ribbon->gameObject());
    whiteCaption(world, editor, "lbCompleteEditor", {0, -4}, "Custom map complete!", 56);
    editor->setActive(false);
    tally->labelNormal = normal;
    tally->labelEditor = editor;
}

void buildLevelColumn(World& world, GameObject* card, EndgameUIController* tally) {
    UISprite* frame = ui::widget<UISprite>(world, card, "mapFrame", {-360, -150}, {440, 300}, skin::kPanel,
                                           UISprite::Type::Sliced);
    frame->setColor(Color::hex(0x3a4256));
    tally->mapImg =
        ui::widget<UISprite>(world, &frame->gameObject(), "mapImg", {0, 0}, {400, 260}, "tally/level_thumb");
    Label* name = ui::label(world, card, "lbLevelName", {-360, 30}, "", 44);
    name->setBold(true);
    tally->levelName = name;

    // The new-best badge: a starburst with its text, fading in.
    UISprite* burst =
        ui::widget<UISprite>(world, card, "highScoreBonus", {-360, 220}, {240, 240}, "tally/badge");
    burst->gameObject().transform().setLocalEulerAngles({0, 0, 8});
    Label* best = whiteCaption(world, &burst->gameObject(), "lbNewBest", {0, -14}, "NEW\nBEST!", 44);
    best->setEffect(Label::Effect::Outline, Color(0.55f, 0.16f, 0.05f, 0.9f), {3, 3});
    tally->bestBonus = whiteCaption(world, &burst->gameObject(), "lbBestBonus", {0, 52}, "+5% coins", 26);
    TweenAlpha* fade = burst->gameObject().addComponent<TweenAlpha>(0.0f, 1.0f);
    fade->setDuration(0.45f);
    fade->setCurve(TweenCurve::EaseOut);
    fade->setEnabled(false);
    burst->gameObject().setActive(false);
    tally->highScoreBonus = fade;
}

void buildBuckets(World& world, GameObject* card, EndgameUIController* tally) {
    struct Bucket {
        const char* captionName;
        const char* text;
        const char* valueName;
        Ref<Label> EndgameUIController::*field;
    };
    const Bucket buckets[] = {{"lbdamage", "Damage", "damage", &EndgameUIController::damage},
                              {"lbair", "Air time", "air", &EndgameUIController::air},
                              {"lbflip", "Flips", "flip", &EndgameUIController::flip},
                              {"lbbone", "Broken bones", "bone", &EndgameUIController::bone},
                              {"lbvehicle", "Vehicle wreck", "vehicle", &EndgameUIController::vehicle},
                              {"lbdis", "Lost limbs", "dismember", &EndgameUIController::dismember}};
    GameObject* column = world.createObject("buckets", card);
    column->transform().setLocalPosition({250, -306, 0});
    constexpr float kRowStep = 62;
    const Vec2 rowSize{700, 56};
    float y = 0;
    int i = 0;
    for (const Bucket& b : buckets) {
        UISprite* row = ui::widget<UISprite>(world, column, std::string("row_") + b.valueName, {0, y},
                                             rowSize, skin::kPill, UISprite::Type::Sliced);
        row->setColor(i++ % 2 == 0 ? kStripe : kCream);
        caption(world, &row->gameObject(), b.captionName, {-320, 0}, b.text, 40, ui::kInk, {0, 0.5f});
        tally->*b.field =
            caption(world, &row->gameObject(), b.valueName, {320, 0}, "0", 44, ui::kInk, {1, 0.5f}, true);
        y += kRowStep;
    }
    // Their sum, set a little apart and in bold.
    UISprite* sum = ui::widget<UISprite>(world, column, "row_total", {0, y + 8}, rowSize, skin::kPill,
                                         UISprite::Type::Sliced);
    sum->setColor(kTotal);
    caption(world, &sum->gameObject(), "lbtotal", {-320, 0}, "Total", 40, ui::kInk, {0, 0.5f}, true);
    tally->total = caption(world, &sum->gameObject(), "total", {320, 0}, "0", 44, ui::kInk, {1, 0.5f}, true);

    UISprite* coins = ui::widget<UISprite>(world, card, "coinRow", {250, 166}, {700, 104}, skin::kPill,
                                           UISprite::Type::Sliced);
    coins->setColor(kGold);
    coins->setGradient(Color::white(), Color(0.9f, 0.9f, 0.9f, 1));
    icon(world, &coins->gameObject(), "coinIcon", "gold", {-300, 0}, 80);
    caption(world, &coins->gameObject(), "lbcoins", {-244, 0}, "Coins earned", 40, kGoldInk, {0, 0.5f}, true);
    tally->coin = caption(world, &coins->gameObject(), "coin", {320, -2}, "0", 56, ui::kInk, {1, 0.5f}, true);
}

void buildMultiplier(World& world, GameObject* card, EndgameUIController* tally) {
    GameObject* group = world.createObject("x2Group", card);
    group->transform().setLocalPosition({250, 282, 0});
    Button* offer = face(world, group, "X2Coin", {0, 0}, {700, 104}, kBlue);
    GameObject* o = &offer->gameObject();
    icon(world, o, "x2Play", "tally/play", {-304, -2}, 60);
    tally->watchVideoEarn =
        whiteCaption(world, o, "watchVideoEarn", {-262, -6}, "Watch video", 40, {0, 0.5f});
    UISprite* tag =
        ui::widget<UISprite>(world, o, "x2Tag", {290, -50}, {150, 50}, skin::kPill, UISprite::Type::Sliced);
    tag->setColor(kOrange);
    tag->gameObject().transform().setLocalEulerAngles({0, 0, -6});
    whiteCaption(world, &tag->gameObject(), "lbMultiply", {0, -3}, "x2 - x5", 30);
    tally->moreCoin = whiteCaption(world, o, "moreCoin", {270, -6}, "+0", 44, {1, 0.5f});
    icon(world, o, "moreCoinIcon", "gold", {310, -4}, 52);
    TweenScale* pulse = o->addComponent<TweenScale>(Vec3{1, 1, 1}, Vec3{1.05f, 1.05f, 1});
    pulse->setDuration(0.5f);
    pulse->setStyle(TweenStyle::PingPong);
    pulse->setCurve(TweenCurve::EaseInOut);
    onClick(offer, tally, [](EndgameUIController& t) { t.X2Coin(); });
    tally->x2Button = pulse;
    tally->x2Group = group;
    group->setActive(false);
}

void buildButtons(World& world, GameObject* card, EndgameUIController* tally) {
    GameObject* row = world.createObject("endButtons", card);
    row->transform().setLocalPosition({0, 420, 0});
    Grid* g = ui::widget<Grid>(world, row, "grdButton", {0, 0}, {0, 0});
    g->setCellSize(420, 130);
    GameObject* gridObject = &g->gameObject();
    const Vec2 size{390, 120};

    // Back to the level list: after a run the player most often wants another level.
    Button* back = face(world, gridObject, "tomenuButton", {}, size, kBlue);
    whiteCaption(world, &back->gameObject(), "lbtolevel", {0, -6}, "Levels", 44);
    back->onClick.subscribe([] {
        if (GameController* gc = GameController::instance())
            gc->endGameToLevels();
    });

    Button* replay = face(world, gridObject, "replayButton", {}, size, kGreen);
    whiteCaption(world, &replay->gameObject(), "lbagain", {0, -6}, "Again", 44);
    replay->onClick.subscribe([] {
        if (GameController* gc = GameController::instance())
            gc->resetSimulate();
    });

    Button* unlock = face(world, gridObject, "UnlockLevel", {}, size, kGreen);
    whiteCaption(world, &unlock->gameObject(), "lbUnlock", {-10, -28}, "Unlock", 36);
    icon(world, &unlock->gameObject(), "unlockCoin", "gold", {-50, 22}, 44);
    tally->lbLevelPrice =
        whiteCaption(world, &unlock->gameObject(), "lbLevelPrice", {-22, 20}, "0", 36, {0, 0.5f});
    onClick(unlock, tally, [](EndgameUIController& t) { t.UnlockLevel(); });

    Button* tryMore = face(world, gridObject, "buttonAdsTryMore", {}, size, kOrange);
    GameObject* tm = &tryMore->gameObject();
    tally->tryOnceMore = whiteCaption(world, tm, "tryOnceMore", {0, -28}, "Try once more", 36);
    icon(world, tm, "tryPlay", "tally/play", {-90, 22}, 40);
    tally->watchVideoTry = whiteCaption(world, tm, "watchVideoTry", {-62, 20}, "Watch video", 30, {0, 0.5f});
    onClick(tryMore, tally, [](EndgameUIController& t) { t.WatchAdTryOnceMore(); });

    for (Button* b : {back, replay, unlock, tryMore})
        b->gameObject().setActive(false);
    tally->grdButton = g;
    tally->tomenuButton = &back->gameObject();
    tally->replayButton = &replay->gameObject();
    tally->unlockButton = &unlock->gameObject();
    tally->buttonAdsTryMore = tm;
}

void buildMissionPanel(World& world, GameObject* screen, EndgameUIController* tally) {
    UISprite* veil = ui::widget<UISprite>(world, screen, "mapQuest", {0, 0}, {1920, 1080});
    veil->setColor(Color(0.05f, 0.07f, 0.12f, 0.6f));
    veil->setRaycastTarget(true);
    GameObject* v = &veil->gameObject();
    ui::widget<UISprite>(world, v, "mapQuestShadow", {0, 14}, {1010, 700}, skin::kShadow,
                         UISprite::Type::Sliced);
    UISprite* panel = ui::widget<UISprite>(world, v, "mapQuestPanel", {0, 0}, {980, 670}, skin::kPanel,
                                           UISprite::Type::Sliced);
    panel->setColor(kCream);
    GameObject* p = &panel->gameObject();
    UISprite* ribbon = ui::widget<UISprite>(world, p, "mapQuestHeader", {0, -335}, {640, 108}, skin::kPill,
                                            UISprite::Type::Sliced);
    ribbon->setColor(kGreen);
    whiteCaption(world, &ribbon->gameObject(), "lbMissionComplete", {0, -4}, "Mission complete!", 52);
    Label* desc = ui::label(world, p, "missionName", {0, -210}, "", 40);
    desc->setWrapWidth(860);
    tally->missionName = desc;
    caption(world, p, "lbRewards", {0, -130}, "Your reward", 34, Color::hex(0x7a746b), {0.5f, 0.5f}, true);
    GameObject* rows = world.createObject("mapQuestRows", p);
    rows->transform().setLocalPosition({0, 20, 0});
    Grid* g = ui::widget<Grid>(world, rows, "grid", {0, 0}, {0, 0});
    g->setCellSize(260, 260);
    tally->grid = g;
    tally->mapQuestItemPrefab = kMapQuestItemTemplate;
    Button* close = face(world, p, "OnCloseButton", {0, 250}, {360, 116}, kGreen);
    whiteCaption(world, &close->gameObject(), "lbCollect", {0, -6}, "Collect", 44);
    onClick(close, tally, [](EndgameUIController& t) { t.OnCloseButton(); });
    v->setActive(false);
    tally->mapQuest = v;
}

}  // namespace

EndgameUIController* buildEndgameScreen(World& world, GameObject* endgame) {
    if (!endgame)
        return nullptr;
    registerEndgameArt();
    registerMapQuestItem();
    World::BuildScope scope(world);
    EndgameUIController* tally = endgame->addComponent<EndgameUIController>();

    // The screen is centred on the canvas whatever the HUD's object is placed at.
    const Vec2 origin = objectCanvasMatrix(*endgame).apply({0, 0});
    UISprite* veil = ui::widget<UISprite>(
        world, endgame, "endgameVeil", Vec2{Canvas::kWidth / 2, Canvas::kHeight / 2} - origin, {1920, 1080});
    veil->setColor(Color(0.05f, 0.07f, 0.12f, 0.6f));
    veil->setRaycastTarget(true);
    GameObject* screen = &veil->gameObject();

    ui::widget<UISprite>(world, screen, "endgameShadow", {0, 58}, {1400, 860}, skin::kShadow,
                         UISprite::Type::Sliced);
    UISprite* card = ui::widget<UISprite>(world, screen, "endgameCard", {0, 40}, {1360, 830}, skin::kPanel,
                                          UISprite::Type::Sliced);
    card->setColor(kCream);
    GameObject* c = &card->gameObject();
    buildHeader(world, c, tally);
    buildLevelColumn(world, c, tally);
    buildBuckets(world, c, tally);
    buildMultiplier(world, c, tally);
    buildButtons(world, c, tally);
    buildMissionPanel(world, screen, tally);
    return tally;
}

}  // namespace ts::game

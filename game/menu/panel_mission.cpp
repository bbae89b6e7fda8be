/*
 * Builds a mission card and fills it with a mission's text, reward and done state.
 * buildPanelMission lays out the card once with empty mission texts and a hidden tick, and stores
 * the parts that change in the PanelMission it returns. ShowMission then fills those parts and
 * rewinds the slide to play forward, while SlideBack sends the card out again after a pause. Both
 * share one routine handle, so a newer call cancels a slide back that is still waiting.
 */
#include "game/menu/panel_mission.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_sprite.h"
#include "game/run/game_flow_data.h"
#include "game/run/unlock_mission.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

constexpr Color kDoneInk = Color::hex(0x32bb8f);  // RGB 50, 187, 143
constexpr Color kOpenInk = Color::hex(0x323232);  // RGB 50, 50, 50
const std::string kTickPicture = "mission/tick";
constexpr float kCardHeight = 150;
constexpr float kTitledCardHeight = 190;  // with the level's name above the mission
constexpr Vec2 kCardPicture{240, 160};    // the level's picture in its frame
constexpr float kTickSide = 64;
constexpr float kSlide = 60;  // canvas units the card slides in from the left

// One reward as the line names it; `first` puts a space before a level's name.
std::string rewardName(SHOP_TYPE type, int id, bool first) {
    // The catalogue is tried first. When the type has no pool or the pool has no such id, the id
    // itself is read as an amount of coins: 500 gives "500 " followed by the coin word and the
    // selected suffix. Without a GameFlowData the coin word is empty.
    const GameFlowData* flow = GameFlowData::instance();
    const CataloguePool* pool = flow ? flow->pool(type) : nullptr;
    if (const CatalogueEntry* e = pool ? getPrefab(*pool, id) : nullptr)
        return type == SHOP_TYPE::LEVEL && first ? " " + itemText(type, *e) : itemText(type, *e);
    const std::string coins = flow ? flow->text("coinamount") : std::string();
    return std::to_string(id) + " " + coins + selectedText("mission_coins");
}

// A green disc with a white tick, 96 × 96.
void registerTick() {
    // Each card built calls this, so the picture is added only the first time.
    if (Pictures::contains(kTickPicture))
        return;
    Pictures::Drawing d;
    d.width = d.height = 96;
    d.draw = [](VectorCanvas& c) {
        c.fillCircle({48, 48}, 44, kDoneInk);
        const std::vector<Vec2> tick = {{26, 50}, {42, 66}, {72, 32}};
        c.strokePolyline(tick, 12, Color::white());
    };
    Pictures::add(kTickPicture, d);
}

}  // namespace

// Joins one or two rewards into a line such as "label : first + second". A mission of type None
// gives an empty string, and a second type of NONE leaves out the plus and what follows it.
std::string missionRewardText(const UnlockMission& um) {
    if (um.missionType == MissionType::None)
        return {};
    const GameFlowData* flow = GameFlowData::instance();
    std::string line = (flow ? flow->text("rewardtext") : std::string()) + " : " +
                       rewardName(um.unlockTypeFirst, um.unlockSIDFirst, true);
    if (um.unlockTypeSecond != SHOP_TYPE::NONE)
        line += " + " + rewardName(um.unlockTypeSecond, um.unlockSIDSecond, false);
    return line;
}

// A mission of type None returns before anything is touched, so the card keeps its former texts,
// tick and position. Each part is checked on its own, so a card lacking one still updates the
// others.
void PanelMission::ShowMission(const UnlockMission& um) {
    if (um.missionType == MissionType::None)
        return;
    const bool done = um.doneMission();
    if (Label* l = lbDesc.get())
        l->setText(um.ToString());
    if (Label* l = lbReward.get()) {
        l->setText(missionRewardText(um));
        l->setColor(done ? kDoneInk : kOpenInk);
    }
    if (GameObject* t = tickicon.get())
        t->setActive(done);
    // A slide back still waiting from an earlier call would otherwise reverse the card in the
    // middle of this new show.
    stopRoutine(slideBack_);
    if (TweenPosition* t = tweener.get()) {
        t->playForward();
        t->resetToBeginning();  // from its start also after a slide back
    }
}

// Restarts the wait when called again, so repeated calls lead to a single slide back, timed from
// the last one.
void PanelMission::SlideBack() {
    stopRoutine(slideBack_);
    if (gameObject().activeInHierarchy()) {
        slideBack_ = startRoutine(slideBackLater());
        return;
    }
    // A hidden card has no one to wait for: it goes back at once, so its next show slides it in.
    if (TweenPosition* t = tweener.get()) {
        t->playForward();
        t->resetToBeginning();
    }
}

Routine PanelMission::slideBackLater() {
    // The wait runs on real seconds, so the game's time scale does not change it. The tween is
    // looked up only afterwards, since it may be gone by then.
    co_await realSeconds(kSlideBackSeconds);
    if (TweenPosition* t = tweener.get())
        t->playReverse();
}

// Returns the PanelMission on the card, which sits one level below the holder placed in `parent`.
// A title makes the card 190 high instead of 150, and a picture name adds a framed picture before
// the texts.
PanelMission* buildPanelMission(World& world, GameObject* parent, float width, const MissionCardHead& head) {
    registerTick();
    const bool titled = !head.title.empty();
    const float height = titled ? kTitledCardHeight : kCardHeight;
    // The card slides inside a holder that keeps its place in the parent's layout.
    GameObject* holder = world.createObject("panelMissionHolder", parent);
    // The invisible sprite gives the holder the card's full size, while only the card inside it
    // moves.
    UISprite* room = holder->addComponent<UISprite>();
    room->setColor(Color::clear());
    room->setSize({width, height});
    UISprite* card = ui::widget<UISprite>(world, holder, "panelMission", {0, 0}, {width, height},
                                          ui::theme::kPanelPicture, UISprite::Type::Sliced);
    card->setColor(ui::kStripe);
    GameObject* c = &card->gameObject();
    PanelMission* mission = c->addComponent<PanelMission>();

    RowBox* parts = ui::widget<RowBox>(world, c, "parts", {0, 0}, {width, height});
    parts->setPadding({ui::theme::kRowPadding, 0, ui::theme::kRowPadding, 0});
    parts->setGap(ui::theme::kIconGap);
    // The tick's width is set aside even while the tick is hidden, so the texts keep their width
    // when a mission becomes done.
    float textWidth = width - 2 * ui::theme::kRowPadding - kTickSide - parts->gap();
    if (!head.picture.empty()) {
        // The picture in a dark frame, scaled to fit it whole.
        UISprite* frame =
            ui::widget<UISprite>(world, &parts->gameObject(), "sprLevelFrame", {0, 0}, kCardPicture,
                                 ui::theme::kPanelPicture, UISprite::Type::Sliced);
        frame->setColor(ui::kFrame);
        // The frame shows 6 units on each side, leaving 228 × 148 for the picture. The smaller
        // ratio wins: a 456 × 148 picture has ratios 0.5 and 1, so it is drawn at 228 × 74. A name
        // that is not registered skips the scaling and keeps the full 228 × 148.
        Vec2 size = kCardPicture - Vec2{12, 12};
        if (const Picture* pic = Pictures::contains(head.picture) ? Pictures::find(head.picture) : nullptr) {
            const float fit = std::min(size.x / static_cast<float>(pic->width()),
                                       size.y / static_cast<float>(pic->height()));
            size = Vec2{static_cast<float>(pic->width()), static_cast<float>(pic->height())} * fit;
        }
        ui::widget<UISprite>(world, &frame->gameObject(), "sprLevel", {0, 0}, size, head.picture);
        // With a picture, the texts give up another 240 units plus one more gap.
        textWidth -= kCardPicture.x + parts->gap();
    }
    ColumnBox* texts =
        ui::widget<ColumnBox>(world, &parts->gameObject(), "texts", {0, 0}, {textWidth, height});
    texts->setAlign(BoxLayout::Align::Start);
    texts->setJustify(BoxLayout::Align::Center);
    texts->setGap(ui::theme::kRowGap);
    // Makes one left-aligned text line in the column. Long text may take two lines and shrinks to
    // fit its box, but not below kMinText.
    const auto line = [&](const char* name, float size, float lineHeight, bool bold) {
        Label* l =
            ui::widget<Label>(world, &texts->gameObject(), name, {0, 0}, {textWidth, lineHeight}, "", size);
        l->setColor(ui::kInk);
        l->setBold(bold);
        l->setAlignment(TextAlign::Left);
        l->setFitToBox(true);
        l->setMaxLines(2);
        l->setMinFontSize(ui::theme::kMinText);
        return l;
    };
    if (titled)
        line("lbLevelName", ui::theme::kBodyText, 50, true)->setText(head.title);
    // Without a title the description heads the card, so it is bold and in body size; under a
    // title it is plain and 36.
    mission->lbDesc = line("lbDesc", titled ? 36.0f : ui::theme::kBodyText, 60, !titled);
    mission->lbReward = line("lbReward", 34, 50, false);
    UISprite* tick = ui::icon(world, &parts->gameObject(), "tickicon", kTickPicture, {0, 0}, kTickSide);
    tick->gameObject().setActive(false);
    mission->tickicon = &tick->gameObject();

    // Positions are relative to the holder: the card starts 60 units left of its place and ends
    // exactly on it. ShowMission and SlideBack reuse this one tween, forward and in reverse.
    TweenPosition* slide = c->addComponent<TweenPosition>(Vec3{-kSlide, 0, 0}, Vec3{0, 0, 0});
    slide->setDuration(0.25f);
    slide->setCurve(TweenCurve::EaseOut);
    mission->tweener = slide;
    return mission;
}

}  // namespace ts::game

/*
 * Builds one row of the achievements list and keeps it in step with the stored progress. The
 * builder creates the widgets and hands their references to the item, but the row has no real
 * content until SetItem reads an achievement and the saved preferences. SetItem also stores the id
 * that a later tap passes to the game flow. A tap on the button goes to TakePrize, which takes the
 * reward, reports it to the avatar missions and then settles whether the button may be tapped
 * again.
 */
#include "game/menu/achievement_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/achievement_art.h"
#include "game/run/game_flow_data.h"
#include "game/ui/kit_art.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

namespace theme = ui::theme;

constexpr int kCompleteAchievementMission = 5;  // the avatar mission counting prizes taken
constexpr Vec2 kButtonSize{300, 92};
constexpr float kIconSide = 112;
// Doubles as the narrowest fill that is drawn: the caps are half circles, so a fill needs at least
// its own height in width.
constexpr float kBarHeight = 30;

// The button's face for a state: its picture and whether it takes taps.
void showButton(AchievementItem& item, const std::string& picture, bool touchable) {
    // The face and the touch area are separate references, each checked on its own, so a row
    // lacking one of them still updates the other.
    if (UISprite* face = item.achiButton.get())
        face->setPictureName(picture);
    if (Button* b = item.buttonCol.get())
        b->setIsEnabled(touchable);
}

}  // namespace

// Must run before the row can be tapped usefully, because TakePrize works on the id stored here.
// It may be called again at any time: each call rewrites the texts, badge, button and bar from the
// current preferences and keeps nothing from the previous state.
void AchievementItem::SetItem(const GameAchievement& g) {
    id = g.achieID;
    const Prefs& prefs = world().system<Storage>().prefs();
    const GameFlowData* flow = GameFlowData::instance();
    const std::int64_t total = g.currentPlayingAmount(prefs);
    const std::int32_t target = g.tierTarget(prefs);
    // The description needs the selected language pack, which lives in the game flow data. Without
    // that object the line goes blank while the rest of the row is still filled in.
    if (Label* l = lbDesc.get())
        l->setText(flow ? g.detailDesc(prefs, flow->selectedLangpack) : std::string());
    if (Label* l = lbPrize.get())
        l->setText(std::to_string(g.tierReward(prefs)));
    if (UISprite* s = sprIcon.get())
        s->setPictureName(achievementIconName(g.achieID));
    // State 1 is a reward waiting and the only one that enables the button; state 2 is every tier
    // taken. Anything else counts as still collecting and shows the raw figures, such as "20/50".
    switch (g.CurrentState(prefs)) {
        case 1:
            if (Label* l = lbButton.get())
                l->setText(selectedText("collect"));
            showButton(*this, kAchieButtonReady, true);
            break;
        case 2:
            if (Label* l = lbButton.get())
                l->setText(selectedText("completed"));
            showButton(*this, kAchieButtonDone, false);
            break;
        default:
            if (Label* l = lbButton.get())
                l->setText(std::to_string(total) + "/" + std::to_string(target));
            showButton(*this, kAchieButtonCollecting, false);
            break;
    }
    if (UISprite* bar = prog.get()) {
        // A target of 0 counts as met: a list without targets shows full bars, never a division by 0.
        const double share =
            target > 0 ? std::clamp(static_cast<double>(total) / static_cast<double>(target), 0.0, 1.0) : 1.0;
        // With 20 of 50 the share is 0.4 and the fill is 159 units wide. With 3 of 50 it comes to
        // 24, below the bar's height of 30, so the fill is hidden although some progress exists.
        // Totals beyond the target were clamped and stay at full width.
        const float width = std::round(kBarWidth * static_cast<float>(share));
        bar->setSize({width, bar->size().y});
        // A sliced bar narrower than its rounded ends would fold over itself: an empty bar hides.
        bar->gameObject().setActive(width >= kBarHeight);
    }
}

// Does not check that a reward is waiting; it relies on the button being enabled only then. Other
// callers have to make that check themselves.
void AchievementItem::TakePrize() {
    GameFlowData* flow = GameFlowData::instance();
    if (!flow)
        return;
    // Has to come first: the questions below about the last tier and the next reward are meant for
    // the state after this one is taken.
    flow->TakeAchievement(id);
    // Counts one prize towards the avatar mission. Without player data this step is skipped and
    // the button is still updated.
    if (PlayerPersistentData* player = PlayerPersistentData::instance())
        player->ZEB_SetAMissionProgressCount(AvatarMissionType::CompleteAchievement, 1,
                                             kCompleteAchievementMission);
    if (flow->IsMaxReward(id)) {
        if (Label* l = lbButton.get())
            l->setText(selectedText("completed"));
        showButton(*this, kAchieButtonDone, false);
    } else if (Button* b = buttonCol.get()) {
        // Progress may already satisfy the next tier, in which case the button stays enabled and
        // another tap collects that reward too.
        b->setIsEnabled(flow->CheckAchievement(id));
    }
}

// Creates the row's widgets and returns its item, with empty texts and the grey button face. The
// caller is expected to follow with SetItem. Positions are measured from the row's centre with y
// growing downwards, so the description at -24 sits above the bar at 30.
AchievementItem* buildAchievementItem(World& world, GameObject* parent, int index, float width,
                                      float height) {
    registerAchievementArt();
    ui::registerKitArt();
    const std::string name = "achieItem" + std::to_string(index);
    UISprite* row = ui::widget<UISprite>(world, parent, name, {0, 0}, {width, height}, theme::kRowPicture,
                                         UISprite::Type::Sliced);
    row->setColor(index % 2 == 0 ? ui::kStripe : ui::kCream);
    GameObject* r = &row->gameObject();
    AchievementItem* item = r->addComponent<AchievementItem>();

    const float left = -width / 2 + theme::kRowPadding;
    // Badge 0 only gives the icon a picture to start with; SetItem replaces it with the row's own.
    item->sprIcon =
        ui::icon(world, r, "sprIcon", achievementIconName(0), {left + kIconSide / 2, 0}, kIconSide);

    const float textLeft = left + kIconSide + theme::kIconGap * 2;
    const float textWidth = 700;
    Label* desc =
        ui::widget<Label>(world, r, "lbDesc", {textLeft, -24}, {textWidth, 56}, "", theme::kBodyText);
    desc->setPivot({0, 0.5f});
    desc->setAlignment(TextAlign::Left);
    desc->setColor(ui::kInk);
    desc->setBold(true);
    // Translated descriptions differ in length, so the text shrinks to stay within the 700 × 56
    // box, down to the theme's smallest size.
    desc->setFitToBox(true);
    desc->setMinFontSize(theme::kMinText);
    item->lbDesc = desc;

    UISprite* track =
        ui::widget<UISprite>(world, r, "progTrack", {textLeft, 30}, {AchievementItem::kBarWidth, kBarHeight},
                             kAchieBarTrack, UISprite::Type::Sliced);
    track->setPivot({0, 0.5f});
    UISprite* fill =
        ui::widget<UISprite>(world, &track->gameObject(), "prog", {0, 0},
                             {AchievementItem::kBarWidth, kBarHeight}, kAchieBarFill, UISprite::Type::Sliced);
    // Track and fill both have their pivot at the left middle, and the fill sits at the track's
    // origin. Changing the width in SetItem therefore moves only the right end; a centred pivot
    // would make the bar grow both ways.
    fill->setPivot({0, 0.5f});
    item->prog = fill;

    // The coins the tier is worth, between the bar and the button, clear of the longest line.
    const float prizeX = textLeft + textWidth + 44;
    ui::icon(world, r, "prizeCoin", theme::kCoinPicture, {prizeX, 0}, 56);
    // The coin is 56 wide, so it ends 28 from its centre and the figure starts 12 beyond that. The
    // left pivot keeps this gap whatever the number of digits.
    Label* prize = ui::label(world, r, "lbPrize", {prizeX + 40, 0}, "", theme::kFigureText, ui::kCoinInk);
    prize->setPivot({0, 0.5f});
    prize->setAlignment(TextAlign::Left);
    prize->setBold(true);
    item->lbPrize = prize;

    Button* b =
        ui::faceButton(world, r, "achiButton", {width / 2 - theme::kRowPadding - kButtonSize.x / 2, 0},
                       kButtonSize, kAchieButtonCollecting, Color::white());
    // The face's picture shows the state; a button that takes no taps is not dimmed as well.
    b->setStateColor(Button::State::Disabled, Color::white());
    item->buttonCol = b;
    // The button's target is the sprite that carries its face, so showButton can swap the picture
    // here and the touch state through buttonCol.
    item->achiButton = b->target();
    // Raised by 3 because the pill's face lies above the middle of its picture, the rim taking up
    // the bottom. The box is smaller than the button, 260 × 68, to keep text off the rounded ends.
    item->lbButton = ui::caption(world, &b->gameObject(), "lbButton", {0, -3},
                                 {kButtonSize.x - 40, kButtonSize.y - 24}, theme::kTabText);
    const Ref<AchievementItem> self(item);
    // The handler holds a Ref and looks the item up at each tap, so a tap does nothing once the
    // reference yields null.
    b->onClick.subscribe([self] {
        if (AchievementItem* i = self.get())
            i->TakePrize();
    });
    return item;
}

}  // namespace ts::game

/*
 * Runs the daily missions panel, from building its widgets to paying the chest's prize. Each
 * showing reads the saved draw, fills the rows, then refreshes the chest and the reset offer; a
 * change of the chest's progress repeats those last two steps. Opening the chest clears its saved
 * state first, then plays the animation, then draws the prize, which waits in rewardAmount until a
 * claim pays it and sets it back to 0. Handlers that may run later hold a Ref to the panel and do
 * nothing once it is gone.
 */
#include "game/menu/daily_mission_ui.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/store/prefs.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/daily_mission_art.h"
#include "game/menu/daily_mission_controller.h"
#include "game/menu/daily_mission_item.h"
#include "game/run/game_flow_data.h"
#include "game/services/ads_applovin_manager.h"
#include "game/services/applovin_bridge.h"
#include "game/ui/panel.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

namespace theme = ui::theme;

constexpr Vec2 kPanel{1640, 880};
// Rows are placed by their centres: x is -780 + 1060 / 2 = -250, and y runs -300, -160, -20, 120,
// 260, which leaves 140 - 124 = 16 units between rows.
constexpr float kRowsLeft = -780, kRowsWidth = 1060, kRowHeight = 124, kRowStep = 140, kFirstRow = -300;
constexpr float kChestX = 530;  // the chest column's centre
constexpr Vec2 kProgressBar{340, 44};

// readDraw takes this for the mission ids: each slot maps to its own number, so the five results
// differ, as the ids of a draw must.
int slotId(int slot) {
    return slot;
}
int firstTier(int) {
    return 0;
}

Label* bodyLabel(World& world, GameObject* parent, const std::string& name, Vec2 at, Vec2 box,
                 const std::string& text, float size, Color color = ui::kInk) {
    Label* l = ui::widget<Label>(world, parent, name, at, box, text, size);
    l->setColor(color);
    l->setFitToBox(true);
    l->setMinFontSize(theme::kMinText);
    return l;
}

// A small dialog over the missions panel: a cream face `size` canvas units, hidden.
UISprite* overlayFace(World& world, GameObject* veil, const std::string& name, Vec2 size) {
    UISprite* shade = ui::widget<UISprite>(world, veil, name, {0, 0}, theme::kCanvas);
    shade->setColor(Color(0, 0, 0, 0.35f));
    shade->setRaycastTarget(true);  // the rows below take no taps while it shows
    // The face is a child of the shade, and only the shade is switched off; a caller shows or
    // hides the dialog through the face's parent.
    UISprite* face = ui::widget<UISprite>(world, &shade->gameObject(), name + "Face", {0, 0}, size,
                                          theme::kPanelPicture, UISprite::Type::Sliced);
    face->setColor(ui::kCream);
    shade->gameObject().setActive(false);
    return face;
}

DailyMissionItem* buildRow(World& world, GameObject* parent, int slot) {
    const std::string n = "dailyMission" + std::to_string(slot);
    const float y = kFirstRow + static_cast<float>(slot) * kRowStep;
    UISprite* row =
        ui::widget<UISprite>(world, parent, n, {kRowsLeft + kRowsWidth / 2, y}, {kRowsWidth, kRowHeight},
                             theme::kPanelPicture, UISprite::Type::Sliced);
    row->setColor(slot % 2 == 0 ? ui::kStripe : ui::kSum);
    GameObject* r = &row->gameObject();
    DailyMissionItem* item = r->addComponent<DailyMissionItem>();
    item->icon = ui::icon(world, r, n + "Icon", "daily0", {-kRowsWidth / 2 + 76, 0}, 100);
    Label* desc = bodyLabel(world, r, n + "Desc", {-110, 0}, {420, kRowHeight - 20}, "", theme::kBodyText);
    desc->setAlignment(TextAlign::Left);
    item->desc = desc;
    ui::icon(world, r, n + "Coin", theme::kCoinPicture, {128, 0}, 52);
    Label* reward =
        bodyLabel(world, r, n + "Reward", {220, 0}, {120, 60}, "", theme::kFigureText, ui::kCoinInk);
    reward->setBold(true);
    reward->setAlignment(TextAlign::Left);
    item->reward = reward;
    Button* collect = ui::faceButton(world, r, n + "Collect", {kRowsWidth / 2 - 130, 0}, {220, 92}, kNutGrey,
                                     Color::white());
    item->collectButton = collect;
    item->collectCaption =
        ui::caption(world, &collect->gameObject(), n + "CollectLabel", {0, -6}, {190, 70}, theme::kTabText);
    // The click handler holds a Ref, not the raw pointer, so a tap after the row is destroyed
    // finds null and does nothing.
    const Ref<DailyMissionItem> self(item);
    collect->onClick.subscribe([self] {
        if (DailyMissionItem* i = self.get())
            i->OnCollectButton();
    });
    return item;
}

// The chest opening: the chest shakes, then the lid springs up and off while rays grow behind.
UIAnimator* buildChestOpening(World& world, GameObject* veil) {
    UISprite* shade = ui::widget<UISprite>(world, veil, "boxOpenAnim", {0, 0}, theme::kCanvas);
    shade->setColor(Color(0, 0, 0, 0.45f));
    shade->setRaycastTarget(true);
    GameObject* s = &shade->gameObject();
    UISprite* rays = ui::icon(world, s, "boxOpenRays", kChestRaysPicture, {0, -40}, 520);
    UISprite* body = ui::widget<UISprite>(world, s, "boxOpenBody", {0, 60}, {300, 210}, kChestBodyPicture);
    UISprite* lid = ui::widget<UISprite>(world, s, "boxOpenLid", {0, -75}, {300, 120}, kChestLidPicture);
    UIAnimator* anim = s->addComponent<UIAnimator>();
    const UIAnimPart raysPart = UIAnimPart::of(rays->gameObject()),
                     bodyPart = UIAnimPart::of(body->gameObject()),
                     lidPart = UIAnimPart::of(lid->gameObject());
    const Ref<UISprite> raysRef(rays);
    // t is in seconds. The two phases of 0.45 add up to kChestOpening, so a change to that
    // constant needs the numbers here changed with it; otherwise pop no longer ends at 1.
    anim->addClip("animation", kChestOpening, [=](float t) {
        // The swing grows with time: its limit is 4 units at t = 0.225 and nears 8 at 0.45, where
        // the shaking stops and the lid takes over.
        const float shake = t < 0.45f ? std::sin(t * 60) * 8 * (t / 0.45f) : 0;
        bodyPart.pose({shake, 0}, shake * 0.4f);
        // pop runs from 0 to 1 over the second phase. At t = 0.675 it is 0.5: the lid has moved 45
        // to the right and 80 up, turned by 20, and the rays stand at scale 0.6 and half opacity.
        const float pop = t < 0.45f ? 0 : (t - 0.45f) / 0.45f;
        lidPart.pose({shake + pop * 90, -pop * 160}, shake * 0.4f + pop * 40);
        const float grow = 0.2f + pop * 0.8f;
        raysPart.pose({0, 0}, t * 60, {grow, grow});
        if (UISprite* r = raysRef.get())
            r->setAlpha(pop);
    });
    s->setActive(false);
    return anim;
}

}  // namespace

// --- the panel ---------------------------------------------------------------------------------

void DailyMissionUI::onEnable() {
    // The panel was closed while the chest opened: the prize shows at once.
    if (openingPending_)
        showPrize();
    TotalSetup();
}

void DailyMissionUI::onDestroy() {
    if (subscribed_) {
        if (PlayerPersistentData* player = PlayerPersistentData::instance())
            player->OnDailyMissionChestProgressChange.unsubscribe(chestHandle_);
    }
}

void DailyMissionUI::TotalSetup() {
    PlayerPersistentData* player = PlayerPersistentData::instance(world());
    DailyMissionController* controller = dmController.get();
    if (!player || !controller)
        return;
    const int missions = static_cast<int>(controller->dailyMissions.size());
    // The saved draw is read, not the controller's lists: those hold a draw only after
    // SetUpOnNewDay has run on this controller.
    dailyMissionId = readDraw(player->DailyMissionID(), kDailySlots, kDailySlots, slotId, "DailyMissionID");
    dailyMissionRewardId = readDraw(player->DailyMissionRewardID(), kDailySlots, kDailyTiers, firstTier,
                                    "DailyMissionRewardID", player_keys::DailyMissionRewardID.def);
    for (std::size_t i = 0; i < dmItems.size() && i < dailyMissionId.size(); ++i) {
        DailyMissionItem* item = dmItems[i].get();
        if (!item)
            continue;
        const int id = dailyMissionId[i];
        // With no table (logged when it was read) the rows stay hidden.
        item->gameObject().setActive(id < missions);
        if (id >= missions)
            continue;
        // Slot i pairs the two lists: with id 4 and tier 1 in a slot, the row takes its target and
        // coins from dailyMissions[4].rewardTypes[1].
        const RewardType& tier = controller->dailyMissions[id].rewardTypes[dailyMissionRewardId[i]];
        item->SetItem(id, controller->dailyMissions[id].dmType, tier.require, tier.reward);
    }
    DailyMissionChest();
    ResetDailyNow();
    if (!subscribed_) {
        // Once: the panel is set up at every showing, and one refresh per change is enough.
        subscribed_ = true;
        const Ref<DailyMissionUI> self(this);
        chestHandle_ = player->OnDailyMissionChestProgressChange.subscribe([self] {
            if (DailyMissionUI* ui = self.get()) {
                ui->DailyMissionChest();
                ui->ResetDailyNow();
            }
        });
    }
}

void DailyMissionUI::DailyMissionChest() {
    PlayerPersistentData* player = PlayerPersistentData::instance(world());
    if (!player)
        return;
    const int32_t progress = player->ZEB_DailyMissionChestProgressCount();
    if (Label* l = progressText.get())
        l->setText(std::to_string(progress) + "/" + std::to_string(kChestSteps));
    // A count of 12 fills 12 / 30 = 0.4 of the bar; the cast keeps the division from rounding down
    // to 0.
    if (UISprite* bar = progressBar.get())
        bar->setFillAmount(static_cast<float>(progress) / kChestSteps);
    // Collecting can go on past 30, so this tests for at least 30. The flag is saved and stays up
    // until openDailyMissionChest clears it. It is set before the button below reads it, so the
    // chest becomes openable in the same refresh.
    const bool ready = progress >= kChestSteps;
    if (ready)
        player->setZEB_DailyMissionChestActive(true);
    if (Button* b = claimChestButton.get()) {
        // The button's face follows the saved flag, so an opened chest looks closed again.
        const bool active = player->ZEB_DailyMissionChestActive();
        b->setIsEnabled(active);
        if (UISprite* face = b->target())
            face->setPictureName(active ? kChestButtonOpen : kChestButtonShut);
    }
}

void DailyMissionUI::ResetDailyNow() {
    const PlayerPersistentData* player = PlayerPersistentData::instance(world());
    if (!player)
        return;
    const int32_t progress = player->ZEB_DailyMissionChestProgressCount();
    // 0 % 5 is 0 as well, so the first test keeps the offer away from an empty chest: it comes at
    // 5, 10, 15 and so on, not at 0 or 7.
    if (progress > 0 && progress % kResetEvery == 0 && player->ZEB_DailyMissionCanReset()) {
        setPanelOpacity(0.1f);
        if (GameObject* offer = resetDailyNow.get())
            offer->setActive(true);
    }
}

// Also called once a reset has been earned, since the panel stays at opacity 0.1 until something
// sets it back to 1.
void DailyMissionUI::HideResetOffer() {
    setPanelOpacity(1);
    if (GameObject* offer = resetDailyNow.get())
        offer->setActive(false);
}

void DailyMissionUI::setPanelOpacity(float alpha) {
    if (UISprite* p = panel.get())
        p->setAlpha(alpha);
}

void DailyMissionUI::OnWatchToResetDailyMissionButton() {
    const Ref<DailyMissionUI> self(this);
    AdsApplovinManager* ads = ApplovinBridge::get(world()).adsApplovin.get();
    if (!ads)
        return;
    // Nothing changes yet: the reset waits for the callback, by which time the panel may be gone,
    // hence the Ref.
    ads->ShowReward([self] {
        if (DailyMissionUI* ui = self.get())
            ui->ResetDailyMissionReward();
    });
}

void DailyMissionUI::ResetDailyMissionReward() {
    PlayerPersistentData* player = PlayerPersistentData::instance(world());
    if (!player)
        return;
    // Cleared before TotalSetup: a new draw leaves the chest's count alone, so it is still a
    // multiple of 5 and ResetDailyNow would put the offer up again.
    player->setZEB_DailyMissionCanReset(false);
    if (DailyMissionController* controller = dmController.get())
        controller->SetUpOnNewDay();
    HideResetOffer();
    // Reads the draw that SetUpOnNewDay has just saved, so it has to follow it.
    TotalSetup();
    if (GameFlowData* flow = GameFlowData::instance())
        flow->CheckOnlineTime();
}

void DailyMissionUI::OnOpenDailyMissionChestButton() {
    PlayerPersistentData* player = PlayerPersistentData::instance(world());
    // openDailyMissionChest comes last in the test because it changes saved data: while a prize is
    // still pending, the earlier tests stop before a chest is used up.
    if (!player || openingPending_ || !openDailyMissionChest(*player))
        return;
    openingPending_ = true;
    stopRoutine(opening_);
    opening_ = startRoutine(openChest());
}

bool openDailyMissionChest(PlayerPersistentData& player) {
    if (!player.ZEB_DailyMissionChestActive())
        return false;
    Prefs::Batch batch(player.world().system<Storage>().prefs());
    // The flag goes down before the count: a refresh by DailyMissionChest on the count's change
    // then reads it as shut and greys the button.
    player.setZEB_DailyMissionChestActive(false);
    player.setZEB_DailyMissionChestProgressCount(0);
    return true;
}

Routine DailyMissionUI::openChest() {
    if (UIAnimator* anim = boxOpenAnim.get()) {
        anim->gameObject().setActive(true);
        anim->play("animation");
    }
    co_await realSeconds(kChestOpening);
    showPrize();
}

void DailyMissionUI::showPrize() {
    // From here the opening counts as done, so onEnable will not draw a second prize and the next
    // chest can be opened.
    openingPending_ = false;
    if (UIAnimator* anim = boxOpenAnim.get())
        anim->gameObject().setActive(false);
    // The prize is drawn once, here, and kept for both claim buttons; drawing again at the claim
    // could pay a sum other than the one shown.
    rewardAmount = GetRewardCount();
    if (Label* l = lbAmount.get())
        l->setText(selectedText("dailymission_yougot") + std::to_string(rewardAmount));
    if (GameObject* r = reward.get()) {
        // The shade that carries the prize face, and the face's pop from small.
        if (GameObject* shade = r->transform().parent())
            shade->setActive(true);
        r->setActive(true);
        // Starts at 0.3 and grows to full size in 0.35 seconds; the BackOut curve goes a little
        // past 1 before it settles.
        r->transform().setLocalScale({0.3f, 0.3f, 1});
        TweenScale* pop = TweenScale::begin(*r, 0.35f, Vec3::one());
        pop->setCurve(TweenCurve::BackOut);
        pop->resetToBeginning();
    }
}

void DailyMissionUI::hidePrize() {
    if (GameObject* r = reward.get()) {
        if (GameObject* shade = r->transform().parent())
            shade->setActive(false);
    }
}

int32_t DailyMissionUI::rewardForDraw(float r) {
    // The limits add up: each test sees only draws the earlier ones let through. 0.05 gives 50000,
    // 0.15 gives 30000, 0.25 gives 20000 and 0.7 gives 15000, an average of 0.1 * (50000 + 30000 +
    // 20000) + 0.7 * 15000 = 20500 coins.
    if (r <= 0.1f)
        return 50000;
    if (r <= 0.2f)
        return 30000;
    if (r <= 0.3f)
        return 20000;
    return 15000;
}

int32_t DailyMissionUI::GetRewardCount() {
    return rewardForDraw(world().random().value());
}

void DailyMissionUI::OnClaimButton() {
    if (PlayerPersistentData* player = PlayerPersistentData::instance(world()))
        player->addCoin(rewardAmount);
    // With the amount back at 0, a further claim of the same prize adds nothing.
    rewardAmount = 0;
    hidePrize();
}

void DailyMissionUI::OnClaimX2Button() {
    const Ref<DailyMissionUI> self(this);
    AdsApplovinManager* ads = ApplovinBridge::get(world()).adsApplovin.get();
    if (!ads)
        return;
    ads->ShowReward([self] {
        if (DailyMissionUI* ui = self.get())
            ui->ClaimX2Reward();
    });
}

void DailyMissionUI::ClaimX2Reward() {
    // The amount is read when the advert calls back, not at the tap, so a prize already claimed as
    // it is has left 0 to double. The cast doubles in 64 bits, so the product cannot overflow.
    if (PlayerPersistentData* player = PlayerPersistentData::instance(world()))
        player->addCoin(2 * static_cast<int64_t>(rewardAmount));
    rewardAmount = 0;
    hidePrize();
}

// --- building ----------------------------------------------------------------------------------

ui::TitledPanel buildDailyMissionPanel(World& world, GameObject* canvasRoot, const std::string& title,
                                       const std::string& closeName) {
    const std::vector<DailyMission>& table = dailyMissionTable();
    registerDailyMissionArt(table);
    const ui::TitledPanel p =
        ui::titledPanel(world, canvasRoot, "panelDailyMission", title, kPanel, closeName);
    GameObject* veil = p.veil;
    GameObject* face = &p.panel->gameObject();
    DailyMissionController* controller = veil->addComponent<DailyMissionController>();
    controller->dailyMissions = table;
    DailyMissionUI* dm = veil->addComponent<DailyMissionUI>();
    dm->dmController = controller;
    dm->panel = p.panel;
    const Ref<DailyMissionUI> self(dm);
    // Turns a method of the panel into a click handler. The returned lambda copies both the Ref
    // and the method pointer, so it stays valid after this function returns.
    const auto on = [self](void (DailyMissionUI::*op)()) {
        return [self, op] {
            if (DailyMissionUI* ui = self.get())
                (ui->*op)();
        };
    };

    // Pushed in slot order, because TotalSetup matches row i with entry i of the draw.
    for (int slot = 0; slot < kDailySlots; ++slot)
        dm->dmItems.push_back(buildRow(world, face, slot));

    // The chest column.
    UISprite* tile = ui::widget<UISprite>(world, face, "dailyMissionChest", {kChestX, 2}, {440, 684},
                                          theme::kPanelPicture, UISprite::Type::Sliced);
    tile->setColor(ui::kStage);
    GameObject* t = &tile->gameObject();
    bodyLabel(world, t, "chestTitle", {0, -290}, {400, 70}, selectedText("dailymission_chest"),
              theme::kTitleText * 0.8f)
        ->setBold(true);
    ui::icon(world, t, "chestPicture", kChestPicture, {0, -120}, 250);
    UISprite* track = ui::widget<UISprite>(world, t, "progressTrack", {0, 60}, kProgressBar, skin::kPill,
                                           UISprite::Type::Sliced);
    track->setColor(ui::kFrame);
    // 10 less each way than the track leaves a rim of 5 units around the bar: 330 by 34 inside 340
    // by 44.
    UISprite* bar = ui::widget<UISprite>(world, &track->gameObject(), "progressBar", {0, 0},
                                         kProgressBar - Vec2{10, 10}, skin::kPill, UISprite::Type::Filled);
    bar->setColor(ui::kGold);
    bar->setFillMethod(FillMethod::Horizontal);
    bar->setFillAmount(0);
    dm->progressBar = bar;
    dm->progressText =
        ui::caption(world, &track->gameObject(), "progressText", {0, -2}, kProgressBar, 32, "0/30");
    Button* open =
        ui::faceButton(world, t, "claimChestButton", {0, 170}, {300, 110}, kChestButtonShut, Color::white());
    ui::caption(world, &open->gameObject(), "claimChestButtonLabel", {0, -8}, {260, 80}, theme::kButtonText,
                selectedText("dailymission_open"));
    open->onClick.subscribe(on(&DailyMissionUI::OnOpenDailyMissionChestButton));
    dm->claimChestButton = open;
    bodyLabel(world, t, "chestHint", {0, 282}, {400, 100}, selectedText("dailymission_chesthint"), 30,
              ui::kInkMuted)
        ->setMaxLines(3);

    // The reset offer.
    UISprite* offer = overlayFace(world, veil, "resetDailyNow", {900, 460});
    GameObject* o = &offer->gameObject();
    bodyLabel(world, o, "resetDailyNowText", {0, -90}, {780, 180}, selectedText("dailymission_resetoffer"),
              theme::kBodyText)
        ->setMaxLines(3);
    Button* watch =
        ui::button(world, o, "OnWatchToResetDailyMissionButton", {170, 120}, theme::kButton,
                   selectedText("dailymission_watch"), theme::kButtonPicture, ui::kGreen, theme::kButtonText);
    watch->onClick.subscribe(on(&DailyMissionUI::OnWatchToResetDailyMissionButton));
    Button* later =
        ui::button(world, o, "resetDailyNowLater", {-170, 120}, theme::kButton,
                   selectedText("dailymission_later"), theme::kButtonPicture, ui::kGrey, theme::kButtonText);
    later->onClick.subscribe(on(&DailyMissionUI::HideResetOffer));
    // resetDailyNow is the shade, the parent of the face, so switching it on or off takes the
    // whole dialog along.
    dm->resetDailyNow = o->transform().parent();

    // The chest opening and the prize.
    dm->boxOpenAnim = buildChestOpening(world, veil);
    UISprite* prize = overlayFace(world, veil, "dailyMissionReward", {760, 600});
    GameObject* r = &prize->gameObject();
    bodyLabel(world, r, "rewardTitle", {0, -230}, {680, 70}, selectedText("dailymission_chest"),
              theme::kTitleText)
        ->setBold(true);
    ui::widget<UISprite>(world, r, "rewardPicture", {0, -80}, {256, 200}, kPrizePicture);
    Label* amount = bodyLabel(world, r, "lbAmount", {0, 70}, {680, 80}, "", theme::kTitleText, ui::kCoinInk);
    amount->setBold(true);
    dm->lbAmount = amount;
    Button* claim =
        ui::button(world, r, "OnClaimButton", {-170, 200}, theme::kButton, selectedText("dailymission_claim"),
                   theme::kButtonPicture, ui::kBlue, theme::kButtonText);
    claim->onClick.subscribe(on(&DailyMissionUI::OnClaimButton));
    Button* twice = ui::button(world, r, "OnClaimX2Button", {170, 200}, theme::kButton,
                               selectedText("dailymission_claimx2"), theme::kButtonPicture, ui::kGreen,
                               theme::kButtonText);
    twice->onClick.subscribe(on(&DailyMissionUI::OnClaimX2Button));
    // Unlike resetDailyNow this is the face, not the shade: showPrize scales it and reaches the
    // shade through its parent.
    dm->reward = r;
    return p;
}

}  // namespace ts::game

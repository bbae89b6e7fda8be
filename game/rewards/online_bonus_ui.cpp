/*
 * Runs the gift from countdown to payout on top of OnlineBonusController, which holds the time and
 * the amount. A routine started in start() polls that controller and updates the label, and raises
 * the badge and the notice when the wait ends. OpenPanelOnlineBonus swaps the menu for the panel
 * and starts open(), which waits out the box clip and then reveals the amount. Taking it pays the
 * coins, hides the panel and restarts the controller, in that order because a restart draws a new
 * amount. buildOnlineBonusPanel creates the objects, clips and button bindings these steps rely
 * on.
 */
#include "game/rewards/online_bonus_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/data/sound_setting.h"
#include "game/menu/menu_button_animation.h"
#include "game/menu/zeb_notification.h"
#include "game/rewards/lucky_spin_ui.h"
#include "game/rewards/online_bonus_controller.h"
#include "game/rewards/reward_ui.h"
#include "game/run/game_flow_data.h"
#include "game/services/applovin_bridge.h"
#include "game/ui/panel.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

namespace theme = ui::theme;

constexpr Vec2 kPanel{1100, 760};
const char* const kBox = "rewards/gift_box";
const char* const kLid = "rewards/gift_lid";
const char* const kBurst = "rewards/gift_burst";
const Color kWrap = Color::hex(0xe8453c), kWrapDark = Color::hex(0xb3261e), kRibbon = Color::hex(0xf5c542);

// The box: red paper, a gold ribbon down its front.
void drawBox(VectorCanvas& c) {
    // A translucent shadow, 4 pixels right of the box and 10 below it; it comes first so that the
    // paper covers most of it.
    c.fillRoundedRect(8, 14, 224, 176, 16, Color(0, 0, 0, 0.2f));
    c.fillRoundedRect(4, 4, 224, 176, 16, Paint::linear({0, 0}, {0, 180}, kWrap, kWrapDark));
    c.fillRect(96, 4, 40, 176, kRibbon);
    c.fillRect(96, 4, 12, 176, Color(1, 1, 1, 0.25f));
}

// The lid with its bow.
void drawLid(VectorCanvas& c) {
    c.fillEllipse({80, 34}, {46, 28}, kRibbon);
    c.fillEllipse({176, 34}, {46, 28}, kRibbon);
    c.fillEllipse({80, 34}, {24, 14}, Color::hex(0xc98a12));
    c.fillEllipse({176, 34}, {24, 14}, Color::hex(0xc98a12));
    c.fillRoundedRect(4, 56, 248, 64, 14, Paint::linear({0, 56}, {0, 120}, Color::hex(0xff6b5e), kWrap));
    c.fillRect(108, 56, 40, 64, kRibbon);
    c.fillCircle({128, 44}, 20, Color::hex(0xffe27a));
}

// The light that bursts from the opened box.
void drawBurst(VectorCanvas& c) {
    const Vec2 o{200, 200};
    for (int i = 0; i < 12; ++i) {
        // Twelve rays stand 30 degrees apart. Each spans 0.12 radians to either side of its
        // middle, about 14 degrees in all, which leaves gaps of about 16. For i = 3 the angle is
        // 90 degrees and the ray ends near (400, 200).
        const float a = static_cast<float>(i) * 30 * 3.14159265f / 180, w = 0.12f;
        const std::vector<Vec2> ray{o,
                                    {o.x + 200 * std::sin(a - w), o.y - 200 * std::cos(a - w)},
                                    {o.x + 200 * std::sin(a + w), o.y - 200 * std::cos(a + w)}};
        c.fillPolygon(ray, Color(1, 0.95f, 0.6f, 0.55f));
    }
    c.fillCircle(o, 90, Paint::radial(o, 90, Color(1, 1, 0.85f, 1), Color(1, 1, 0.85f, 0)));
}

// Must run before the sprites are given these names. Building the panel again is harmless, as a
// picture already there is kept.
void registerGiftArt() {
    addRewardDrawing(kBox, 236, 196, drawBox);
    addRewardDrawing(kLid, 256, 124, drawLid);
    addRewardDrawing(kBurst, 400, 400, drawBurst);
}

}  // namespace

void OnlineBonusUI::badge(bool on) {
    if (MenuButtonAnimation* a = world().findObjectOfType<MenuButtonAnimation>())
        a->SetNotification(2, on);
}

void OnlineBonusUI::play(const std::string& clip) {
    // The sound setting is read at each call, so a change in the settings counts from the next
    // clip on.
    if (AudioSource* s = onlineBonusAudioSource.get(); s && soundOn())
        s->playOneShot(AudioClips::find(clip));
}

void OnlineBonusUI::refreshCountdown() {
    // The cast drops the fraction: 299.9 seconds left show as 299, and anything under one second
    // counts as run out.
    const int t = static_cast<int>(OnlineBonusController::instance(world()).GetTimeLeft());
    if (t <= 0) {
        if (GameObject* g = panelTimeCount.get())
            g->setActive(false);
        if (Label* l = lbTime.get())
            l->setText("");
        // isCounting marks the change from waiting to ready. This branch is reached on every tick
        // while the gift waits to be taken, and without the flag the badge and the notice would be
        // raised ten times a second.
        if (isCounting) {
            isCounting = false;
            badge(true);
            if (PlayerPersistentData* player = PlayerPersistentData::instance())
                player->setZEB_OnlineBonus(true);
            if (ZEB_Notification* n = world().findObjectOfType<ZEB_Notification>())
                n->SetNotify(2);
        }
        return;
    }
    if (GameObject* g = panelTimeCount.get())
        g->setActive(true);
    if (Label* l = lbTime.get())
        l->setText(LuckySpinUI::clockText(t));
    // Arms the announcement for the end of this wait; after a restart the next refresh comes
    // through here and arms it again.
    isCounting = true;
}

Routine OnlineBonusUI::countdown() {
    // Ticks only decide when the label is redrawn. The time itself comes from the controller, so a
    // late tick adds no drift.
    for (;;) {
        co_await realSeconds(kTick);
        refreshCountdown();
    }
}

void OnlineBonusUI::start() {
    if (PlayerPersistentData* player = PlayerPersistentData::instance())
        player->setZEB_OnlineBonus(false);
    startRoutine(countdown());
}

void OnlineBonusUI::OpenPanelOnlineBonus() {
    // A tap before the gift is ready does nothing, and the menu stays up.
    if (!OnlineBonusController::instance(world()).canGetReward())
        return;
    if (GameObject* m = panelMenu.get())
        m->setActive(false);
    if (GameObject* p = panelOnlineBonus.get())
        p->setActive(true);
    // The previous opening ended with the amount shown and the box hidden, so both are put back
    // before the clip plays.
    if (GameObject* r = reward.get())
        r->setActive(false);
    if (GameObject* box = boxOpenAnim.get())
        box->setActive(true);
    if (UIAnimator* a = boxAnimator.get())
        a->play("animation");
    // A run of open() that is still waiting would reveal the amount in the middle of the new clip,
    // so it is stopped first.
    stopRoutine(open_);
    open_ = startRoutine(open());
}

// Waits as long as the box clip lasts, then swaps the box for the amount. The wait is in real
// seconds, so changes of game speed do not stretch it.
Routine OnlineBonusUI::open() {
    co_await realSeconds(kOpenSeconds);
    if (GameObject* box = boxOpenAnim.get())
        box->setActive(false);
    if (GameObject* r = reward.get()) {
        r->setActive(true);
        if (UIAnimator* a = r->getComponent<UIAnimator>())
            a->play("pop");
    }
    play(normal);
    // The amount was drawn when the timer last restarted and is only read here, so closing and
    // reopening the panel shows the same number.
    if (Label* l = lbAmount.get())
        l->setText(selectedText("onlinegift_yougot") +
                   std::to_string(OnlineBonusController::instance(world()).nextReward));
}

void OnlineBonusUI::restart() {
    OnlineBonusController::instance(world()).CreateNewReward();
}

// Stopping open() keeps the coin sound and the reveal from coming after the panel has closed. The
// timer is not restarted here, so a gift closed without being taken stays ready.
void OnlineBonusUI::HidePanel() {
    stopRoutine(open_);
    if (GameObject* p = panelOnlineBonus.get())
        p->setActive(false);
    if (GameObject* m = panelMenu.get())
        m->setActive(true);
}

void OnlineBonusUI::TakeReward() {
    PlayerPersistentData* player = PlayerPersistentData::instance();
    if (player) {
        player->setZEB_OnlineBonus(false);
        player->addCoin(OnlineBonusController::instance(world()).nextReward);
    }
    if (GameObject* r = reward.get())
        r->setActive(false);
    HidePanel();
    restart();
    badge(false);
}

void OnlineBonusUI::TakeRewardx2() {
    ApplovinBridge* ads = ApplovinBridge::instance();
    if (!ads) {
        log::warn("online bonus: no advert bridge; the gift stays as it is");
        return;
    }
    // The advert's callback can come after this component is gone, for instance when the menu has
    // been left, so it holds a Ref and checks it instead of keeping a bare pointer.
    const Ref<OnlineBonusUI> self(this);
    ads->ShowRewarAdsApplovin([self] {
        if (OnlineBonusUI* s = self.get())
            s->TakeX2Reward();
    });
}

void OnlineBonusUI::TakeX2Reward() {
    play(bonus);
    // The 2LL makes the product 64-bit. A gift of 4999 pays 9998; the amount has to be read before
    // restart() replaces it.
    if (PlayerPersistentData* player = PlayerPersistentData::instance())
        player->addCoin(2LL * OnlineBonusController::instance(world()).nextReward);
    HidePanel();
    restart();
}

ui::TitledPanel buildOnlineBonusPanel(World& world, GameObject* canvasRoot, const std::string& title,
                                      const std::string& closeName) {
    registerGiftArt();
    const ui::TitledPanel p =
        ui::titledPanel(world, canvasRoot, "panelOnlineBonus", title, kPanel, closeName);
    GameObject* holder = world.createObject("onlineBonusUI", canvasRoot);
    OnlineBonusUI* gift = holder->addComponent<OnlineBonusUI>();
    OnlineBonusController::instance(world);  // counting from the launch, if nothing has asked yet
    gift->panelOnlineBonus = p.veil;
    // Looked up by name once, so the menu must already exist; otherwise the reference stays empty
    // and opening or closing the gift leaves the menu as it is.
    gift->panelMenu = world.find("menuPanel");
    AudioSource* sounds = holder->addComponent<AudioSource>();
    sounds->setPlayOnAwake(false);
    gift->onlineBonusAudioSource = sounds;
    auto bind = [gift](Button* button, void (OnlineBonusUI::*op)()) { bindTo(button, gift, op); };

    const Vec2 room = p.content->size();
    RewardFrame* body = ui::widget<RewardFrame>(world, &p.content->gameObject(), "giftBody", {0, 0}, room);
    GameObject* b = &body->gameObject();

    // The box and its clip: it shakes, the lid pops off and spins away, the light bursts out.
    GameObject* box = world.createObject("boxOpenAnim", b);
    box->transform().setLocalPosition({0, 40, 0});
    UISprite* burst = ui::widget<UISprite>(world, box, "giftBurst", {0, -20}, {440, 440});
    burst->setPictureName(kBurst);
    UISprite* boxBody = ui::widget<UISprite>(world, box, "giftBox", {0, 60}, {236, 196});
    boxBody->setPictureName(kBox);
    UISprite* lid = ui::widget<UISprite>(world, box, "giftLid", {0, -70}, {256, 124});
    lid->setPictureName(kLid);
    UIAnimator* anim = box->addComponent<UIAnimator>();
    const UIAnimPart partBox = UIAnimPart::of(boxBody->gameObject());
    const UIAnimPart partLid = UIAnimPart::of(lid->gameObject());
    const UIAnimPart partBurst = UIAnimPart::of(burst->gameObject());
    anim->addClip("animation", OnlineBonusUI::kOpenSeconds, [partBox, partLid, partBurst](float t) {
        // The shake grows from nothing to 7 over the first half second, being at most 3.5 at t =
        // 0.25, and then stops as the lid lets go.
        const float shake = t < 0.5f ? std::sin(t * 60) * 7 * (t / 0.5f) : 0;
        // Runs from 0 at 0.5 seconds to 1 at 0.9, the end of the clip. Changing kOpenSeconds alone
        // would cut the lid's flight short or leave it waiting at its end.
        const float pop = std::clamp((t - 0.5f) / 0.4f, 0.0f, 1.0f);
        const float squash = t < 0.5f ? 1 - 0.06f * std::sin(t * 30) : 1 + 0.08f * (1 - pop);
        // Width and height scales add up to 2, so the box widens as it flattens: a squash of 0.94
        // gives a width of 1.06.
        partBox.pose({0, 0}, shake * 0.6f, {2 - squash, squash});
        // Negative y is up. At t = 0.7 pop is 0.5, so the lid is 30 to the side, 130 up and turned
        // by 100 degrees.
        partLid.pose({pop * 60, shake - pop * 260}, shake + pop * 200, {1, 1});
        // The added 0.01 keeps the scale above zero; until the lid pops the burst is a speck
        // behind the box.
        partBurst.pose({0, 0}, pop * 40, {pop * 1.2f + 0.01f, pop * 1.2f + 0.01f});
    });
    // Poses the parts at the first frame now, so the burst is already tiny before the clip is
    // first played.
    anim->sample("animation", 0);
    gift->boxOpenAnim = box;
    gift->boxAnimator = anim;

    // The revealed amount, popping in, with its two ways to take it.
    GameObject* rewardGroup = world.createObject("reward", b);
    ui::icon(world, rewardGroup, "rewardCoin", theme::kCoinPicture, {0, -150}, 200);
    gift->lbAmount = ui::widget<Label>(world, rewardGroup, "lbAmount", {0, 10}, {room.x, 90}, "", 72);
    gift->lbAmount->setColor(ui::kCoinInk);
    gift->lbAmount->setFitToBox(true);
    Button* take = ui::button(world, rewardGroup, "TakeReward", {-200, 170}, {360, 120},
                              selectedText("collect"), theme::kButtonPicture, ui::kGreen, theme::kButtonText);
    bind(take, &OnlineBonusUI::TakeReward);
    Button* twice =
        ui::button(world, rewardGroup, "TakeRewardx2", {200, 170}, {360, 120}, selectedText("ZEB_doubleit"),
                   theme::kButtonPicture, ui::kOrange, theme::kButtonText);
    bind(twice, &OnlineBonusUI::TakeRewardx2);
    UIAnimator* pop = rewardGroup->addComponent<UIAnimator>();
    const UIAnimPart partReward = UIAnimPart::of(*rewardGroup);
    pop->addClip("pop", 0.35f, [partReward](float t) {
        // Grows from 0.3, overshoots to about 1.07 near t = 0.27 and settles at 1. Dividing by
        // sin(2) makes the curve end exactly on 1, so the switch to the constant does not jump.
        const float s = t >= 0.35f ? 1 : 0.3f + 0.7f * std::sin(t / 0.35f * 2.0f) / std::sin(2.0f);
        partReward.pose({0, 0}, 0, {s, s});
    });
    rewardGroup->setActive(false);
    gift->reward = rewardGroup;

    // The countdown beside the menu's gift button.
    if (GameObject* button = world.find("OpenPanelOnlineBonus")) {
        GameObject* count = world.createObject("panelTimeCount", button);
        UISprite* pill = ui::widget<UISprite>(world, count, "panelTimeCountFace", {-262, 0}, {170, 56});
        pill->setPictureName(theme::kRowPicture);
        pill->setType(UISprite::Type::Sliced);
        pill->setColor(ui::kPill);
        gift->lbTime = ui::caption(world, count, "lbOnlineTime", {-262, 0}, {150, 46}, 36, "");
        gift->panelTimeCount = count;
    } else {
        // The label and its holder stay empty then; refreshCountdown skips them and still
        // announces the gift.
        log::warn("online bonus: the menu has no gift button; no countdown shows");
    }
    return p;
}

}  // namespace ts::game

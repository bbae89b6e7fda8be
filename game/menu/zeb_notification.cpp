/*
 * Builds the toast and plays it. buildZebNotification assembles the pill, badge, label and slide,
 * and hands the last two to the component through notify and tp. SetNotify turns an id into a pack
 * key, then into text, and starts sequence(), which slides the pill down, waits and slides it
 * back. The builder must run first: without those two refs there is no text to set and nothing to
 * move.
 */
#include "game/menu/zeb_notification.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/tweens.h"
#include "game/run/game_flow_data.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

constexpr Vec2 kSize{900, 100};
constexpr float kShownY = 78;  // the pill's centre when down, canvas units from the top
constexpr float kSlideSeconds = 0.35f;
constexpr float kBadge = 64;

}  // namespace

const char* ZEB_Notification::textKey(int textId) {
    switch (textId) {
        case 0:
            return "ZEB_notify_achie_ready";
        case 1:
            return "ZEB_notify_spin_ready";
        case 2:
            return "ZEB_notify_reward_ready";
        default:
            return "";
    }
}

void ZEB_Notification::SetNotify(int textId) {
    const std::string key = textKey(textId);
    const GameFlowData* flow = GameFlowData::instance();
    const std::string message = flow && !key.empty() ? flow->text(key) : std::string();
    // Checked before the label or the routine is touched, so an unknown id or an absent text
    // leaves a toast already down as it is.
    if (message.empty()) {
        log::warn("menu toast: no text for toast ", textId, "; nothing shown");
        return;
    }
    if (Label* l = notify.get())
        l->setText(message);
    // The earlier run must stop first: its pending wait would otherwise end during the new toast
    // and slide it up early.
    stopRoutine(run_);
    run_ = startRoutine(sequence());
}

Routine ZEB_Notification::sequence() {
    showing_ = true;
    if (TweenPosition* slide = tp.get())
        slide->playForward();
    co_await realSeconds(kShowSeconds);
    if (TweenPosition* slide = tp.get())
        slide->playReverse();
    showing_ = false;
}

ZEB_Notification* buildZebNotification(World& world, GameObject* parent) {
    namespace theme = ui::theme;
    // The centre sits 100 units above the top edge; half the pill's height is 50, so 50 units of
    // clearance remain.
    const Vec2 up{theme::kCanvas.x / 2, -kSize.y};
    UISprite* pill = ui::widget<UISprite>(world, parent, "ZEB_Notification", up, kSize, skin::kPill,
                                          UISprite::Type::Sliced);
    pill->setColor(ui::kPill);
    GameObject* go = &pill->gameObject();
    ZEB_Notification* toast = go->addComponent<ZEB_Notification>();

    // A red "!" at its left end, like the markers on the buttons it speaks of.
    UISprite* badge = ui::widget<UISprite>(world, go, "notifyBadge", {-kSize.x / 2 + kBadge / 2 + 18, 0},
                                           {kBadge, kBadge}, theme::kRoundPicture);
    badge->setColor(ui::kRed);
    ui::caption(world, &badge->gameObject(), "notifyBadgeMark", {0, -2}, {}, 44, "!");
    Label* text =
        ui::caption(world, go, "notify", {kBadge / 2, -3},
                    {kSize.x - 2 * kBadge - 2 * theme::kRowPadding, kSize.y - 16}, theme::kBodyText);
    text->setMinFontSize(theme::kMinText);
    toast->notify = text;

    TweenPosition* slide = go->addComponent<TweenPosition>(Vec3(up), Vec3{up.x, kShownY, 0});
    slide->setDuration(kSlideSeconds);
    slide->setCurve(TweenCurve::EaseOut);
    // Off until sequence() plays it, so the pill waits out of sight.
    slide->setEnabled(false);
    toast->tp = slide;
    return toast;
}

}  // namespace ts::game

#include "game/menu/menu_button_animation.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_animator.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/menu_presentation_art.h"
#include "game/menu/menu_ui_controller.h"
#include "game/menu/panel_animations.h"

namespace ts::game {
namespace {

// Plays a switch's look for `on` (the on look loops); unless `restart`, a look already playing
// plays on.
void showSwitch(UIAnimator* animator, bool on, bool restart) {
    if (!animator)
        return;
    const std::string& clip = on ? menu_art::kSwitchOn : menu_art::kSwitchOff;
    if (restart || animator->playing() != clip)
        animator->play(clip, on);
}

// Turns a saved switch over and plays its new look; the new value (false with no player data).
bool flip(bool (PlayerPersistentData::*read)() const, void (PlayerPersistentData::*write)(bool),
          UIAnimator* look) {
    PlayerPersistentData* player = PlayerPersistentData::instance();
    if (!player)
        return false;
    const bool on = !(player->*read)();
    (player->*write)(on);
    showSwitch(look, on, true);
    return on;
}

// The animator that folds a switch out: the one on the switch's parent.
UIAnimator* holderOf(const Ref<UIAnimator>& switchAnimator) {
    const UIAnimator* a = switchAnimator.get();
    GameObject* parent = a ? a->transform().parent() : nullptr;
    return parent ? parent->getComponent<UIAnimator>() : nullptr;
}

}  // namespace

void MenuButtonAnimation::CheckVolumeAndSlow() {
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    if (!player)
        return;
    showSwitch(volumeAnim.get(), player->Sound(), false);
    showSwitch(slowAnim.get(), player->Slow(), false);
}

void MenuButtonAnimation::CheckNotifications() {
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    if (!player)
        return;
    SetNotification(kAchievementMarker, player->ZEB_Achie());
    SetNotification(kSpinMarker, player->Spin() > 0 || player->ZEB_FreeSpin());
    SetNotification(kOnlineBonusMarker, player->ZEB_OnlineBonus());
}

void MenuButtonAnimation::SetNotification(int id, bool check) {
    if (id < 0 || id >= static_cast<int>(notifications.size())) {
        log::warn("menu: no marker ", id, " (the menu has ", notifications.size(), ")");
        return;
    }
    MenuUIController::show(notifications[static_cast<size_t>(id)], check);
}

void MenuButtonAnimation::Sound() {
    const bool on = flip(&PlayerPersistentData::Sound, &PlayerPersistentData::setSound, volumeAnim.get());
    if (MenuUIController* menu = menuUIController.get())
        menu->SetMusic(on);
}

void MenuButtonAnimation::Slow() {
    flip(&PlayerPersistentData::Slow, &PlayerPersistentData::setSlow, slowAnim.get());
}

void MenuButtonAnimation::RunLogoAnim() {
    if (!logoAnim)
        return;
    logoAnim->sample(menu_art::kLogoDrop, 0);  // up out of sight until it drops
    stopRoutine(logo_);
    logo_ = startRoutine(logoDrop());
}

Routine MenuButtonAnimation::logoDrop() {
    co_await realSeconds(kLogoDelay);
    if (UIAnimator* logo = logoAnim.get())
        logo->play(menu_art::kLogoDrop);
    co_await realSeconds(kLogoSwayAfter);
    if (UIAnimator* logo = logoAnim.get())
        logo->play(menu_art::kLogoSway, true);
}

void MenuButtonAnimation::ShowSlowAndVolumeButton() {
    settingON = !settingON;
    if (UIAnimator* a = holderOf(volumeAnim))
        a->play(settingON ? menu_art::kVolumeOut : menu_art::kVolumeIn);
    if (UIAnimator* a = holderOf(slowAnim))
        a->play(settingON ? menu_art::kSlowOut : menu_art::kSlowIn);
    if (UIAnimator* a = settingsFold.get())
        a->play(settingON ? menu_art::kSettingsOut : menu_art::kSettingsIn);
}

void MenuButtonAnimation::OnCoinButton() {
    if (PlayerPersistentData* player = PlayerPersistentData::instance())
        player->addCoin(kDevCoins);
}

void MenuButtonAnimation::onEnable() {
    // Back on the main menu: whatever slowed the game or sped it up, the menu runs at full pace.
    world().time().setTimeScale(1);
    // Laid out first, so that each button rises to its place even when the panel was hidden
    // mid-rise.
    if (BoxLayout* row = gridButton.get())
        row->layout();
    for (const Ref<TweenPosition>& t : OutMenuButtons) {
        if (TweenPosition* tween = t.get()) {
            const Vec3 home = tween->transform().localPosition();
            tween->setFrom(home + Vec3{0, kRise, 0});
            tween->setTo(home);
        }
    }
    playInTurn(OutMenuButtons, kSlideSeconds, 0, kInterval);
    RunLogoAnim();
    CheckVolumeAndSlow();
    CheckNotifications();
}

void MenuButtonAnimation::update() {
    CheckNotifications();
    if (const PlayerPersistentData* player = PlayerPersistentData::instance())
        showSwitch(volumeAnim.get(), player->Sound(), false);
}

}  // namespace ts::game

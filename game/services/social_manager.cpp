/*
 * Starts the social SDK and stops game time while its screen is up. start() hands the SDK two
 * callbacks, and a later cover() runs the second, which leads to OnHideUnity(). There covered_ and
 * scaleBeforeCover_ carry the state from the cover to the return.
 */
#include "game/services/social_manager.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ts::game {

void SocialSdk::Init(Initialised onInitialised, HideGame onHideGame) {
    onHideGame_ = std::move(onHideGame);
    initialised_ = true;
    if (onInitialised)
        onInitialised();
}

void SocialSdk::cover(bool covering) {
    if (onHideGame_)
        onHideGame_(!covering);
}

void SocialManager::awake() {
    instance_.claim(this);
}

void SocialManager::onDestroy() {
    instance_.release(this);
}

void SocialManager::start() {
    if (sdk_.IsInitialized()) {
        sdk_.ActivateApp();
        return;
    }
    const Ref<SocialManager> self(this);
    sdk_.Init(
        [self] {
            if (SocialManager* m = self.get()) {
                if (m->sdk_.IsInitialized())
                    m->sdk_.ActivateApp();
                else
                    log::info("social: the SDK did not initialise");
            }
        },
        [self](bool gameShown) {
            if (SocialManager* m = self.get())
                m->OnHideUnity(gameShown);
        });
}

void SocialManager::OnHideUnity(bool isGameShown) {
    Time& time = world().time();
    if (!isGameShown) {
        // A repeated cover must not save the scale again: it is already 0 by then, and restoring 0
        // later would leave the game frozen.
        if (covered_)
            return;
        covered_ = true;
        scaleBeforeCover_ = time.timeScale();
        time.setTimeScale(0);
        return;
    }
    if (!covered_)
        return;
    covered_ = false;
    if (time.timeScale() == 0)
        time.setTimeScale(scaleBeforeCover_);
}

}  // namespace ts::game

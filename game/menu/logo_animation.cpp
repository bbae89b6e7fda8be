/*
 * Builds the loading cover's figure and drives its clips. One animator is shared by two
 * components: ZEB_Logo picks the clip to play, and LogoAnimation moves it on.
 */
#include "game/menu/logo_animation.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_animator.h"
#include "game/menu/menu_presentation_art.h"
#include "game/ui/ui_kit.h"

namespace ts::game {

void LogoAnimation::update() {
    if (UIAnimator* a = ske.get())
        a->advance(kStep);
}

void ZEB_Logo::RunAnim() {
    // Ends a sequence still waiting out kLoopAfter, which would otherwise start the roll in the
    // middle of the new landing.
    stopRoutine(run_);
    run_ = startRoutine(sequence());
}

Routine ZEB_Logo::sequence() {
    if (UIAnimator* a = skeletonAnimation.get())
        a->play(menu_art::kTumblerIn);
    co_await realSeconds(kLoopAfter);
    if (UIAnimator* a = skeletonAnimation.get())
        a->play(menu_art::kTumblerRoll, true);
}

ZEB_Logo* buildLoadingFigure(World& world, GameObject* cover) {
    registerMenuPresentationArt();
    UISprite* figure = ui::icon(world, cover, "ZEB_Logo", menu_art::kTumbler, {0, -250}, 270);
    GameObject* go = &figure->gameObject();
    UIAnimator* animator = go->addComponent<UIAnimator>();
    // LogoAnimation is to be the only one advancing it; automatic advancing would add to the fixed
    // step.
    animator->setAutoAdvance(false);
    addTumblerClips(*animator, *go);
    go->addComponent<LogoAnimation>()->ske = animator;
    ZEB_Logo* logo = go->addComponent<ZEB_Logo>();
    logo->skeletonAnimation = animator;
    return logo;
}

}  // namespace ts::game

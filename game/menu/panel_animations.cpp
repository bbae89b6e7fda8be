/*
 * Plays the menu's show effects from each component's onEnable, so showing an object starts its
 * motion. The two setup functions attach a tween and its effect to a veil's face and shadow. On
 * each show the effect rewinds the tween through holdAtStart and then plays it forward.
 */
#include "game/menu/panel_animations.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/tweens.h"

namespace ts::game {

// Sets the direction before rewinding, so the start is the forward one even after a reverse play.
// The tween is left disabled; callers follow with their own playForward.
void holdAtStart(Tweener& tween, float duration) {
    tween.setDuration(duration);
    tween.playForward();
    tween.setEnabled(false);
    tween.resetToBeginning();
}

void playInTurn(const std::vector<Ref<TweenPosition>>& tweens, float duration, float wait, float apart) {
    float delay = wait;
    for (const Ref<TweenPosition>& t : tweens) {
        if (TweenPosition* tween = t.get()) {
            tween->setIgnoreTimeScale(true);
            tween->setDelay(delay);
            holdAtStart(*tween, duration);
            tween->playForward();
        }
        // An empty entry still uses up its turn: with a wait of 0.02 and 0.12 apart, the third
        // starts at 0.26 even when the second is missing.
        delay += apart;
    }
}

void PanelButtonAnimation::onEnable() {
    playInTurn(Buttons, kDuration, kWait, kInterval);
}

void ScaleAnimation::onEnable() {
    if (!Button)
        Button = gameObject().getComponent<TweenScale>();
    if (TweenScale* tween = Button.get()) {
        holdAtStart(*tween, kDuration);
        tween->playForward();
    }
}

void DialogAnimation::onEnable() {
    if (!Dialog)
        Dialog = gameObject().getComponentInChildren<TweenPosition>(true);
    TweenPosition* tween = Dialog.get();
    if (!tween)
        return;
    if (!homeKnown_) {
        home_ = tween->transform().localPosition();
        homeKnown_ = true;
    }
    // Y grows downward here: a home at y 40 starts from y 840.
    tween->setFrom(home_ + Vec3{0, kDrop, 0});
    tween->setTo(home_);
    holdAtStart(*tween, kDuration);
    tween->playForward();
}

namespace {

// The veil's face and its shadow: what moves when the panel comes in.
std::vector<GameObject*> faceAndShadow(GameObject& veil) {
    // For a veil named "bank" this looks up "bankShadow" and "bankPanel"; one that is absent is
    // skipped.
    std::vector<GameObject*> parts;
    for (const char* suffix : {"Shadow", "Panel"}) {
        if (GameObject* g = veil.transform().find(veil.name() + suffix))
            parts.push_back(g);
    }
    return parts;
}

}  // namespace

void slideInOnShow(GameObject& veil) {
    for (GameObject* g : faceAndShadow(veil)) {
        // No from or to is given, as DialogAnimation sets both at each show.
        TweenPosition* slide = g->addComponent<TweenPosition>();
        slide->setCurve(TweenCurve::EaseOut);
        slide->setEnabled(false);
        g->addComponent<DialogAnimation>()->Dialog = slide;
    }
}

void popInOnShow(GameObject& veil, float from) {
    for (GameObject* g : faceAndShadow(veil)) {
        TweenScale* pop = g->addComponent<TweenScale>(Vec3{from, from, 1}, Vec3::one());
        pop->setCurve(TweenCurve::BackOut);
        pop->setEnabled(false);
        g->addComponent<ScaleAnimation>()->Button = pop;
    }
}

}  // namespace ts::game

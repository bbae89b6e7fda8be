/*
 * Writes tweened values to an object's transform and widgets, and starts such tweens in one call.
 * Each begin() reads the current value as the start and passes it to beginTween(), which sets up
 * the tween and applies its first value at once.
 */
#include "engine/ui/tweens.h"

#include "engine/core/game_object.h"
#include "engine/ui/widget.h"

namespace ts {
namespace {

// The tween of this kind on the object (added disabled if there is none), set
// to run from `from` to `to` from the start.
template <class T, class V>
T* beginTween(GameObject& object, float duration, const V& from, const V& to) {
    // Reusing the tween keeps two of a kind from writing the same value; its curve, style, delay
    // and onFinished handlers carry over.
    T* tween = object.getComponent<T>();
    if (!tween) {
        tween = object.addComponent<T>();
        tween->setEnabled(false);
    }
    tween->setFrom(from);
    tween->setTo(to);
    tween->setDuration(duration);
    // Must come before the reset: a tween last played in reverse would otherwise start at factor
    // 1.
    tween->playForward();
    tween->resetToBeginning();
    return tween;
}

}  // namespace

void TweenPosition::apply(float t) {
    transform().setLocalPosition(lerp(from_, to_, t));
}

TweenPosition* TweenPosition::begin(GameObject& object, float duration, Vec3 to) {
    return beginTween<TweenPosition>(object, duration, object.transform().localPosition(), to);
}

void TweenRotation::apply(float t) {
    // Read afresh so that x and y keep what other code gave them.
    Vec3 e = transform().localEulerAngles();
    e.z = lerp(from_, to_, t);
    transform().setLocalEulerAngles(e);
}

TweenRotation* TweenRotation::begin(GameObject& object, float duration, float toDegrees) {
    return beginTween<TweenRotation>(object, duration, object.transform().localEulerAngles().z, toDegrees);
}

void TweenScale::apply(float t) {
    transform().setLocalScale(lerp(from_, to_, t));
}

TweenScale* TweenScale::begin(GameObject& object, float duration, Vec3 to) {
    return beginTween<TweenScale>(object, duration, object.transform().localScale(), to);
}

void TweenAlpha::apply(float t) {
    const float a = lerp(from_, to_, t);
    for (Widget* w : gameObject().getComponents<Widget>())
        w->setAlpha(a);
}

TweenAlpha* TweenAlpha::begin(GameObject& object, float duration, float to) {
    // One widget's alpha is the start for them all; an object without widgets starts from 1.
    const Widget* w = object.getComponent<Widget>();
    return beginTween<TweenAlpha>(object, duration, w ? w->alpha() : 1.0f, to);
}

}  // namespace ts

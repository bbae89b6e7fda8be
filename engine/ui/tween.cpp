/*
 * Steps a factor between 0 and 1 by the frame's time, bends it with a curve and hands the result
 * to the subclass's apply(). update() uses up the delay first, then advance() moves the factor by
 * style and samples it. The direction decides which end is the beginning, so set it before
 * resetToBeginning().
 */
#include "engine/ui/tween.h"

#include <cmath>

#include "engine/core/world.h"

namespace ts {

float applyCurve(TweenCurve curve, float t) {
    t = clamp01(t);
    switch (curve) {
        case TweenCurve::Linear:
            return t;
        case TweenCurve::EaseIn:
            return t * t;
        case TweenCurve::EaseOut:
            return 1 - (1 - t) * (1 - t);
        case TweenCurve::EaseInOut:
            // Two parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case TweenCurve::BackOut: {
            constexpr float k = 1.70158f;  // the classic overshoot: peaks near 1.1
            const float u = t - 1;
            return 1 + (k + 1) * u * u * u + k * u * u;
        }
    }
    return t;
}

void Tweener::play(bool forward) {
    direction_ = forward ? 1 : -1;
    setEnabled(true);
}

void Tweener::resetToBeginning() {
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    // The length is loaded by the next update(), so a setDelay() made before then still counts.
    delayPending_ = true;
    sample(factor_);
}

void Tweener::sample(float factor) {
    apply(applyCurve(curve_, factor));
}

void Tweener::update() {
    float dt = ignoreTimeScale_ ? world().time().unscaledDeltaTime() : world().time().deltaTime();
    if (delayPending_) {
        delayLeft_ = delay_;
        delayPending_ = false;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) {
            sample(factor_);
            return;
        }
        dt = -delayLeft_;  // what is left of this frame after the delay ran out
        delayLeft_ = 0;
    }
    advance(dt);
}

void Tweener::advance(float dt) {
    bool finished = false;
    // Keeps the division below from meeting zero: the factor jumps to the end it is heading for,
    // where a looping style stays enabled.
    if (duration_ <= 0) {
        factor_ = direction_ > 0 ? 1.0f : 0.0f;
        finished = style_ == TweenStyle::Once;
    } else {
        factor_ += static_cast<float>(direction_) * dt / duration_;
        switch (style_) {
            case TweenStyle::Once:
                // Done at the end it is heading for (standing still at the other is no end).
                if ((direction_ > 0 && factor_ >= 1) || (direction_ < 0 && factor_ <= 0)) {
                    factor_ = clamp01(factor_);
                    finished = true;
                }
                factor_ = clamp01(factor_);
                break;
            case TweenStyle::Loop:
                // 1.25 becomes 0.25 and, in reverse, -0.25 becomes 0.75; exactly 1 is left alone.
                if (factor_ > 1 || factor_ < 0)
                    factor_ -= std::floor(factor_);
                break;
            case TweenStyle::PingPong:
                // Reflect off the ends (a long frame may cross more than one).
                while (factor_ > 1 || factor_ < 0) {
                    // 2.3 reflects to -0.3, then to 0.3, and the two flips leave the direction as
                    // it was.
                    factor_ = factor_ > 1 ? 2 - factor_ : -factor_;
                    direction_ = -direction_;
                }
                break;
        }
    }
    sample(factor_);
    if (finished) {
        // Disabling after the event would switch off a tween that a handler had just restarted.
        setEnabled(false);
        onFinished.raise();
    }
}

}  // namespace ts

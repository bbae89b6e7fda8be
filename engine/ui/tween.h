#pragma once
// Tweener: the clock of a tween. A factor runs from 0 to 1 over `duration`
// seconds after `delay` (playing forward) or back from 1 to 0 (in reverse); a
// curve shapes it and the tween kinds (tweens.h) turn the shaped factor into a
// position, turn, scale or alpha between their `from` and `to`.
//
// A tween plays while it is enabled: adding one (enabled) or enabling it starts
// it from where it stands. Once: it stops at the end, disables itself, then
// raises onFinished (a handler may play it again). Loop: it starts over. Ping-pong:
// it turns round at each end. Loops never finish. Tweens run on real time unless
// told to follow game time (setIgnoreTimeScale(false)), so UI moves while the game
// is paused. The delay runs once per start from the beginning: when the tween is
// first played and after each resetToBeginning().
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ts {

// BackOut runs a little past the end (about 10 %) and settles back: a lively arrival.
enum class TweenCurve { Linear, EaseIn, EaseOut, EaseInOut, BackOut };
enum class TweenStyle { Once, Loop, PingPong };

// The curve applied to a factor 0..1 (quadratic eases; BackOut a cubic with overshoot).
float applyCurve(TweenCurve curve, float t);

class Tweener : public Component {
public:
    // Raised when a Once tween reaches its end (after it has disabled itself).
    Event<> onFinished;

    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float delay() const { return delay_; }
    void setDelay(float seconds) { delay_ = seconds; }
    TweenCurve curve() const { return curve_; }
    void setCurve(TweenCurve curve) { curve_ = curve; }
    TweenStyle style() const { return style_; }
    void setStyle(TweenStyle style) { style_ = style; }
    // Real time (true, the default) or game time (false: slows, speeds up and stops with the time scale).
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void setIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    // 0..1 through the tween, before the curve.
    float factor() const { return factor_; }
    // +1 playing forward, -1 in reverse.
    int direction() const { return direction_; }
    // Plays on from the current factor, towards `to` / back towards `from`.
    void playForward() { play(true); }
    void playReverse() { play(false); }
    void play(bool forward);
    // Back to the start of the current direction (factor 0 forward, 1 in reverse),
    // applied at once; the delay will run again.
    void resetToBeginning();
    // Applies the tween at a factor now (0..1, before the curve).
    void sample(float factor);

    void update() override;

protected:
    Tweener() = default;
    // Applies the value at `t`, the factor after the curve.
    virtual void apply(float t) = 0;

private:
    void advance(float dt);

    float duration_ = 1;
    float delay_ = 0;
    TweenCurve curve_ = TweenCurve::Linear;
    TweenStyle style_ = TweenStyle::Once;
    bool ignoreTimeScale_ = true;
    float factor_ = 0;
    int direction_ = 1;
    bool delayPending_ = true;
    float delayLeft_ = 0;
};

// A tween between two values of one type.
template <class T>
class TweenOf : public Tweener {
public:
    const T& from() const { return from_; }
    void setFrom(const T& v) { from_ = v; }
    const T& to() const { return to_; }
    void setTo(const T& v) { to_ = v; }

protected:
    TweenOf(T from, T to) : from_(from), to_(to) {}
    T from_, to_;
};

}  // namespace ts

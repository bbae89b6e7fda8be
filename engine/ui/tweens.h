#pragma once
// The tween kinds: the object's local position, its turn about z (degrees), its
// local scale, and the alpha of its widgets. Each has begin(), which takes the
// object's current value as `from` and plays from the start towards `to`:
//
//     TweenAlpha::begin(*panel, 0.25f, 0)->onFinished.subscribe(...);
#include "engine/core/math.h"
#include "engine/ui/tween.h"

namespace ts {

class GameObject;

class TweenPosition : public TweenOf<Vec3> {
public:
    TweenPosition(Vec3 from = {}, Vec3 to = {}) : TweenOf(from, to) {}
    static TweenPosition* begin(GameObject& object, float duration, Vec3 to);

protected:
    void apply(float t) override;
};

class TweenRotation : public TweenOf<float> {
public:
    TweenRotation(float from = 0, float to = 0) : TweenOf(from, to) {}
    static TweenRotation* begin(GameObject& object, float duration, float toDegrees);

protected:
    void apply(float t) override;
};

class TweenScale : public TweenOf<Vec3> {
public:
    TweenScale(Vec3 from = Vec3::one(), Vec3 to = Vec3::one()) : TweenOf(from, to) {}
    static TweenScale* begin(GameObject& object, float duration, Vec3 to);

protected:
    void apply(float t) override;
};

// Sets the alpha of every widget on its object (and so fades everything below).
class TweenAlpha : public TweenOf<float> {
public:
    TweenAlpha(float from = 1, float to = 1) : TweenOf(from, to) {}
    static TweenAlpha* begin(GameObject& object, float duration, float to);

protected:
    void apply(float t) override;
};

}  // namespace ts

#pragma once
// The loading cover's figure and the two components that run it.
//
// ZEB_Logo: RunAnim() plays the figure's landing once and, 1.667 real seconds later, its roll
// over and over; it runs every time the figure shows (each time the cover goes up).
// LogoAnimation: moves an animator on by a fixed 0.02 s every frame, whatever the frame's length
// and the time scale. A scene loading on the cover makes for long, uneven frames; a fixed step
// keeps the figure rolling smoothly through them instead of jumping.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace ts {
class UIAnimator;
class World;
}  // namespace ts

namespace ts::game {

class LogoAnimation : public Component {
public:
    static constexpr float kStep = 0.02f;  // animation seconds a frame

    Ref<UIAnimator> ske;  // advanced only by this component

    void update() override;
};

class ZEB_Logo : public Component {
public:
    static constexpr float kLoopAfter = 1.667f;  // real seconds from the landing to the rolling

    Ref<UIAnimator> skeletonAnimation;

    void RunAnim();
    void onEnable() override { RunAnim(); }

private:
    Routine sequence();
    RoutineHandle run_;
};

// The tumbler over the loading cover's caption: `cover` is the cover's object, centred on the canvas.
ZEB_Logo* buildLoadingFigure(World& world, GameObject* cover);

}  // namespace ts::game

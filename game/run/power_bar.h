#pragma once
// PowerBar: the launch control of the HUD. While the launch button (`dismount`) is
// held the bar's fill swings between empty and full, a full sweep taking 1 / 1.8 ≈
// 0.56 s of game time; the fill at the moment of release is the launch power handed
// to the run controller. The bar also owns the reset button (`reset`, shown a second
// after the launch) and the ready button (`ready`, while props are being placed);
// the HUD calls prepare(), propsplacing() and simulating() as the run's state changes.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace ts {
class UISprite;
}

namespace ts::game {

class GameController;

// A button that also says when it is pressed and when it is let go (wherever the
// pointer is then), for controls that act while held.
class HoldButton : public Button {
public:
    Event<> onPress;
    Event<> onRelease;
    bool held() const { return held_; }
    const char* typeName() const override { return "HoldButton"; }

protected:
    void onPointerPress(bool down, Vec2 canvasPoint) override;

private:
    bool held_ = false;
};

class PowerBar : public Component {
public:
    // The bar: a filled sprite whose fill amount (0 … 1) is the power.
    Ref<UISprite> imageSprite;
    // The launch button is held.
    bool down = false;
    // Direction of the swing: 1 filling, -1 emptying, 0 before the first swing.
    int side = 0;
    Ref<GameObject> dismount, reset, ready;
    // Looked up when the bar starts.
    Ref<GameController> gc;

    // The fill amount; setting clamps to [0, 1].
    float Value() const;
    void setValue(float value);

    // Before the launch: empty bar, launch button only.
    void prepare();
    // Placing props: the ready button only.
    void propsplacing();
    // After the launch: the reset button, one game second later.
    void simulating();

    void dismountDown();
    // Launches with the fill as the power.
    void dismountUp();
    void resetDismount();
    void readyDismount();

    void start() override;
    void update() override;

private:
    Routine showResetLater();

    RoutineHandle revealReset_;
};

// Builds a power bar under `parent` (an object below a Canvas) with its pivot at
// `position`: a vertical launch meter in a frame, filling from the bottom through a
// green-to-orange gradient, with the launch, reset and ready buttons beside it in one
// place (only one shows at a time). The buttons carry the names `dismount`, `reset` and
// `ready`, their captions `lbDismount`, `lbReset` and `lbReady` (set from the selected
// language pack when there is one). Returns the bar, on an object named "PowerBar".
PowerBar* createPowerBar(World& world, GameObject* parent, Vec2 position = {1760, 620});

}  // namespace ts::game

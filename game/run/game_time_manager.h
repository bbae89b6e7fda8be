#pragma once
// GameTimeManager: the engine's time scale and physics step length in the game
// scene — normal speed, a short slow motion, and a full stop for the pause. Sounds
// that follow the slow motion listen to OnGameTimeChange for their new pitch.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts::game {

class GameTimeManager : public Component {
public:
    static GameTimeManager* instance() { return instance_.get(); }

    RoutineHandle cSlow;
    float globalTime = 1;
    float slowAmount = 0.5f;
    float fixedDeltaTime = 0.016666668f;
    // The sound pitch to use after a change.
    Event<float> OnGameTimeChange;

    void normalTime();
    // Slow motion lasting `time` seconds of game time.
    void slowTime(float time);
    void StopTime();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    inline static SceneSingleton<GameTimeManager> instance_;
};

class PhysicVisualMenu;

// On a trigger volume of the menu's physics demo: a ten-second slow-motion moment,
// after which the demo restarts.
class SlowTimeOnHit : public Component {
public:
    bool slowing = false;
    Ref<PhysicVisualMenu> physicVisualMenu;  // the demo restarted after the moment
    void onTriggerEnter(Collider& other) override;
};

// Sets the time scale to 0.1 when created.
class SetTime : public Component {
public:
    void awake() override;
};

// Sets the physics step to 0.01666667 s when enabled and again when started.
class SetTimeFixedTime : public Component {
public:
    void onEnable() override;
    void start() override;
};

}  // namespace ts::game

#pragma once
// OnlineBonusController: the online gift's timer, one for the whole launch. Every five minutes
// of the launch clock a gift of 1000 to 4999 coins (drawn when the timer restarts) is ready; it
// keeps counting through runs and scene loads, and starts over with every launch.
#include "engine/core/world.h"

namespace ts::game {

class OnlineBonusController : public System {
public:
    static constexpr int kLeast = 1000, kBeyond = 5000;  // the amount lies in [kLeast, kBeyond)

    explicit OnlineBonusController(World& world);
    // The launch's controller (made on first use).
    static OnlineBonusController& instance(World& world);

    double lastTimeGetReward = 0;  // launch-clock seconds the timer last restarted
    float rewardDuration = 300;
    int nextReward = 1000;

    float GetTimeLeft() const;
    bool canGetReward() const;
    // Restarts the timer with a new amount.
    void CreateNewReward();

private:
    World& world_;
};

}  // namespace ts::game

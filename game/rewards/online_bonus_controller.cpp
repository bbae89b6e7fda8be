/*
 * Derives the gift's wait from the launch clock and the time of the last restart, so nothing
 * ticks; the constructor restarts too, so counting begins at creation.
 */
#include "game/rewards/online_bonus_controller.h"

#include <algorithm>

#include "game/rewards/launch_clock.h"

namespace ts::game {

OnlineBonusController::OnlineBonusController(World& world) : world_(world) {
    CreateNewReward();
}

OnlineBonusController& OnlineBonusController::instance(World& world) {
    return world.system<OnlineBonusController>();
}

float OnlineBonusController::GetTimeLeft() const {
    // With 400 seconds gone, 300 - 400 gives -100, which clamps to 0.
    const double left = rewardDuration - (launchClock(world_) - lastTimeGetReward);
    return static_cast<float>(std::clamp(left, 0.0, static_cast<double>(rewardDuration)));
}

bool OnlineBonusController::canGetReward() const {
    return launchClock(world_) - lastTimeGetReward >= rewardDuration;
}

void OnlineBonusController::CreateNewReward() {
    lastTimeGetReward = launchClock(world_);
    nextReward = world_.random().range(kLeast, kBeyond);
}

}  // namespace ts::game

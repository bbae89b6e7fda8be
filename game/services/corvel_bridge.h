#pragma once
// CorvelBridge: the publisher bridge. There is no analytics service here: events
// are appended as JSON lines to "analytics.jsonl" in the data folder, where a
// developer can read what a session did. Rating only records its event.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts::game {

class CorvelBridge : public Component {
public:
    static CorvelBridge* instance() { return instance_.get(); }
    static CorvelBridge& get(World& world);

    // Records one analytics event by name (quietly nothing before the bridge exists).
    static void LogEvent(const std::string& name);
    // Asks for the player's rating: records "rate_game" (no store page is opened yet).
    static void RateGame();

    // Levels played for free after a rewarded advert today, under "RewardedLevelPlayToday"
    // (default 0); the daily login starts it over.
    int RewardedLevelPlayToday() const;
    void setRewardedLevelPlayToday(int plays);

    void awake() override;
    void onDestroy() override;

private:
    void append(const std::string& name);
    inline static AppSingleton<CorvelBridge> instance_;
};

}  // namespace ts::game

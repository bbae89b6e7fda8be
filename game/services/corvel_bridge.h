#pragma once
// CorvelBridge: the publisher bridge. There is no analytics service here: events
// are appended as JSON lines to "analytics.jsonl" in the data folder, where a
// developer can read what a session did. Rating only records its event.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts::game {

class AnalyticsManager;
class PromotionManager;

// Past this size the analytics file moves to "analytics.1.jsonl" (replacing the one there) and a
// new one starts: a megabyte holds some twenty thousand events, and the log never takes more
// than two of them.
inline constexpr std::uintmax_t kAnalyticsFileLimit = 1u << 20;

// Appends `line` and a newline to the JSON-lines file `file`, moving it aside first once it holds
// `limit` bytes or more. A file ending mid-line (an append cut short by a crash) gets a newline
// first, so the new line stays whole. False, with a log line, when the line could not be written.
bool appendJsonLine(const std::filesystem::path& file, std::string_view line,
                    std::uintmax_t limit = kAnalyticsFileLimit);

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

    // --- remote configuration and cross-promotion ---------------------------------------------
    // The companions made with the bridge: analytics with the remote configuration, and the
    // cross-promotion button (on a canvas of its own). Region lookup rides on the bridge too.
    Ref<AnalyticsManager> analytics;
    Ref<PromotionManager> promo;
    // The remote value of `cfgName` as text ("" before the bridge exists or when there is none).
    static std::string GetConfig(const std::string& cfgName);
    static PromotionManager* Crosspromotion();
    static void SetCrosspromotionPosition(int positionID);
    static void ShowPromotion();
    static void HidePromotion();
    // ------------------------------------------------------------------------------------------

    void awake() override;
    void onDestroy() override;

private:
    void append(const std::string& name);
    inline static AppSingleton<CorvelBridge> instance_;
};

}  // namespace ts::game

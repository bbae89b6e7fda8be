#pragma once
// CorvelBridge: the publisher bridge. There is no analytics service here: events
// are appended as JSON lines to "analytics.jsonl" in the data folder, where a
// developer can read what a session did. Rating opens the game's store page; sharing
// saves a picture of the screen.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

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
    // --- rating and sharing ---------------------------------------------------------------
    // Asks for the player's rating: records "rate_game" and opens the store page of the deployment
    // settings in the system's link handler, when it is an http(s) address and a window is up;
    // otherwise one line says the store page was requested. True when the page was opened.
    static bool RateGame();
    static bool Rate() { return RateGame(); }

    // The shared picture, in the cache folder.
    static constexpr const char* kSharedPicture = "shared img.png";
    // Told whether the picture was written, and the file's path.
    using Shared = std::function<void(bool written, const std::filesystem::path& file)>;
    // At the end of this frame, saves the whole screen as an RGB PNG to kSharedPicture in the
    // cache folder (replacing an earlier one), then calls `done`. Nothing before the bridge exists.
    static void ShareGame(Shared done = {});
    static void Share(Shared done = {}) { ShareGame(std::move(done)); }
    // ------------------------------------------------------------------------------------------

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
    Routine shareAtFrameEnd(Shared done);
    inline static AppSingleton<CorvelBridge> instance_;
};

}  // namespace ts::game

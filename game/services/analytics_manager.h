#pragma once
// AnalyticsManager: the analytics and remote-configuration companion of CorvelBridge. Our
// analytics service is local (the JSON-lines file of CorvelBridge), so it is always available.
// When it starts it logs "app_open", then fetches the remote configuration once, in the
// background, from the deployment setting remoteConfigUrl (nothing when that is empty). An answer
// that reads is applied in its fixed order and kept (under "RemoteConfig"), so its values answer
// GetConfigData in this launch and the next ones until another answer replaces them; a failed
// fetch or an answer that does not read applies nothing and leaves what was kept.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/net/fetch.h"
#include "engine/store/json.h"

namespace ts::game {

struct RemoteConfig;

// The stored key of the last remote configuration applied (its JSON text).
inline constexpr const char* kRemoteConfigKey = "RemoteConfig";

class AnalyticsManager : public Component {
public:
    enum class DependencyStatus { Available, Unavailable };
    DependencyStatus dependencyStatus = DependencyStatus::Available;

    // Logs one event by name (nothing while the service is unavailable).
    void LogGameEvent(const std::string& eventName);
    // The remote value of `cfgName` as text ("" when the configuration has none).
    std::string GetConfigData(const std::string& cfgName) const;
    // Logs "player_click_crosspromotion".
    void LogClickCrossPromotion();
    // The rating prompt's kind, under "RateType" (default 0).
    int RateType() const;
    void setRateType(int type);

    // Whether the remote configuration is being fetched now.
    bool fetching() const { return fetch_ != nullptr; }
    // Applies a configuration that read, in its order, and keeps it.
    void apply(const RemoteConfig& config);

    void awake() override;
    void start() override;
    void update() override;

private:
    std::unique_ptr<BackgroundFetch> fetch_;
    Json values_;  // the configuration kept (an object, empty before the first)
};

}  // namespace ts::game

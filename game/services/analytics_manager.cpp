/*
 * Answers configuration lookups from values_, which is filled from the stored text on waking and
 * replaced when a fetched answer reads. start opens the background fetch, update polls it, and
 * apply spreads the answer over the preferences, the promotion and the advert interval. Events
 * pass one gate, the dependency status, before they reach CorvelBridge.
 */
#include "game/services/analytics_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/storage.h"
#include "game/services/applovin_bridge.h"
#include "game/services/corvel_bridge.h"
#include "game/services/deploy_settings.h"
#include "game/services/promotion_manager.h"
#include "game/services/remote_config.h"

namespace ts::game {

namespace {
constexpr const char* kWhat = "remote configuration";
}

void AnalyticsManager::LogGameEvent(const std::string& eventName) {
    if (dependencyStatus == DependencyStatus::Available)
        CorvelBridge::LogEvent(eventName);
}

std::string AnalyticsManager::GetConfigData(const std::string& cfgName) const {
    return configValueText(values_, cfgName);
}

void AnalyticsManager::LogClickCrossPromotion() {
    LogGameEvent("player_click_crosspromotion");
}

int AnalyticsManager::RateType() const {
    return world().system<Storage>().prefs().getInt("RateType", 0);
}

void AnalyticsManager::setRateType(int type) {
    world().system<Storage>().prefs().setInt("RateType", type);
}

void AnalyticsManager::awake() {
    // The configuration of an earlier launch answers until this launch's arrives.
    const std::string kept = world().system<Storage>().prefs().getString(kRemoteConfigKey, "");
    if (kept.empty())
        return;
    // Text that does not read leaves values_ as it was. Only the values are restored here: the
    // rate type, the advert interval and buy_map have preference keys of their own, written by
    // apply.
    if (auto config = parseRemoteConfig(kept, "the remote configuration kept from an earlier launch"))
        values_ = std::move(config->values);
}

void AnalyticsManager::start() {
    if (dependencyStatus != DependencyStatus::Available) {
        log::info("analytics: the service is unavailable; no events, no remote configuration");
        return;
    }
    LogGameEvent("app_open");
    const std::string& address = deploySettings().remoteConfigUrl;
    if (address.empty())
        return;  // this build has no remote configuration
    fetch_ = std::make_unique<BackgroundFetch>(address);
}

void AnalyticsManager::update() {
    // Empty while the fetch is still running, so update ends here until there is a result to
    // judge.
    const std::optional<FetchResult> r = takeWhenDone(fetch_);
    if (!r)
        return;
    if (!r->ok) {
        log::warn(kWhat, ": the fetch failed (", r->problem, "); the values kept stay");
        return;
    }
    if (auto config = parseRemoteConfig(r->body, kWhat))
        apply(*config);
}

void AnalyticsManager::apply(const RemoteConfig& config) {
    // The values it stores land together or not at all: a configuration half applied would price
    // levels by one answer and time adverts by another.
    Prefs::Batch saves(world().system<Storage>().prefs());
    LogGameEvent("custom_game_hero_fly");
    // This setter and setTimeShowAds write to the same preferences, so the batch opened above
    // covers them too; it must stay open until the function ends.
    setRateType(config.rateType);
    const int t = config.timeShowAd;
    if (PromotionManager* promo = CorvelBridge::Crosspromotion()) {
        // The side follows the screen's width: 0.15 of a screen 1080 wide is 162.
        const float side = 0.15f * world().system<Input>().screenSize().x;
        promo->SetData(config.crossPromotionUrl, config.imageUrl, side);
        promo->position = 1;
    }
    // Makes the bridge if there is none yet, so the interval can be stored before the first advert
    // is asked for.
    ApplovinBridge::get(world()).setTimeShowAds(static_cast<float>(t));
    Prefs& prefs = world().system<Storage>().prefs();
    prefs.setInt("buy_map", config.buyMap);
    values_ = config.values;
    // awake reads this text back through parseRemoteConfig, so what is written here must stay in a
    // form that parser accepts.
    prefs.setString(kRemoteConfigKey, writeJson(values_, kWhat));
}

}  // namespace ts::game

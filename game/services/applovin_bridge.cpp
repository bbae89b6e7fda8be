/*
 * Builds the advert object on first use and answers for it afterwards. An interstitial request
 * passes the interval check here, then the manager's readiness check; a rewarded one goes straight
 * to the manager. The interval lives in the preferences and is read at each request, so a changed
 * value counts from the next one.
 */
#include "game/services/applovin_bridge.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "game/services/ad_network.h"
#include "game/services/ads_applovin_manager.h"

namespace ts::game {

ApplovinBridge& ApplovinBridge::get(World& world) {
    if (ApplovinBridge* b = instance())
        return *b;
    GameObject* go = world.createObject("ApplovinBridge");
    world.dontDestroyOnLoad(go);
    // Added before the manager, whose awake looks for an AdNetwork on its own object.
    go->addComponent<LocalAdNetwork>();
    auto* manager = go->addComponent<AdsApplovinManager>();
    auto* bridge = go->addComponent<ApplovinBridge>();
    bridge->adsApplovin = manager;
    return *bridge;
}

void ApplovinBridge::awake() {
    if (!instance_.claim(this))
        return;
    if (!adsApplovin.get())
        adsApplovin = gameObject().getComponent<AdsApplovinManager>();
}

void ApplovinBridge::onDestroy() {
    instance_.release(this);
}

float ApplovinBridge::TimeShowAds() const {
    return world().system<Storage>().prefs().getFloat("Applovin_TimeShowAds", 45);
}

void ApplovinBridge::setTimeShowAds(float seconds) {
    world().system<Storage>().prefs().setFloat("Applovin_TimeShowAds", seconds);
}

bool ApplovinBridge::ShowInterAdsApplovin(Callback onClose) {
    const double now = world().time().time();
    // With the default 45, an advert shown at 100 blocks requests until 145. lastTimeShowAd starts
    // at 0, so the first 45 seconds of game time are blocked as well.
    if (now - lastTimeShowAd < TimeShowAds())
        return false;
    AdsApplovinManager* ads = adsApplovin.get();
    if (!ads || !ads->ShowInterstitial(std::move(onClose)))
        return false;
    // Set only after a successful start, so a refused request does not begin the wait again.
    lastTimeShowAd = static_cast<float>(now);
    return true;
}

bool ApplovinBridge::ShowRewarAdsApplovin(Callback onCompleted, Callback onFailed) {
    AdsApplovinManager* ads = adsApplovin.get();
    return ads && ads->ShowReward(std::move(onCompleted), std::move(onFailed));
}

LocalAdNetwork* ApplovinBridge::network() const {
    const AdsApplovinManager* ads = adsApplovin.get();
    // The manager may hold another kind of AdNetwork; the cast then gives nullptr, and showing and
    // adMode answer as if there were none.
    return ads ? dynamic_cast<LocalAdNetwork*>(ads->network.get()) : nullptr;
}

bool ApplovinBridge::showing() const {
    const LocalAdNetwork* net = network();
    return net && net->showing();
}

std::string ApplovinBridge::adMode() const {
    const LocalAdNetwork* net = network();
    return net ? net->mode() : "nofill";
}

}  // namespace ts::game

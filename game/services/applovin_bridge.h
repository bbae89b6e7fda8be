#pragma once
// ApplovinBridge: the game's one entry point for adverts, made with the app's first objects and
// kept across scenes (a second one, from a scene loaded again, destroys itself). It holds
// interstitials back by a minimum interval of game time and forwards everything else to its
// manager (AdsApplovinManager), which talks to the advert network (LocalAdNetwork). The three sit
// on the one object, "ApplovinBridge".
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "game/services/ad_network.h"

namespace ts::game {

class AdsApplovinManager;

class ApplovinBridge : public Component {
public:
    using Callback = std::function<void()>;

    static ApplovinBridge* instance() { return instance_.get(); }
    // The bridge, made (with its manager and network, and kept across scenes) on first use.
    static ApplovinBridge& get(World& world);

    Ref<AdsApplovinManager> adsApplovin;
    float lastTimeShowAd = 0;  // game time of the last interstitial shown

    // Seconds of game time between interstitials, under "Applovin_TimeShowAds" (default 45).
    float TimeShowAds() const;
    void setTimeShowAds(float seconds);

    // An interstitial, when TimeShowAds have passed since the last one; true when shown.
    bool ShowInterAdsApplovin(Callback onClose = {});
    // A rewarded advert; true when it started (the callbacks then run when it closes).
    bool ShowRewarAdsApplovin(Callback onCompleted, Callback onFailed = {});

    // The network under the manager (this build's local one), or nullptr.
    LocalAdNetwork* network() const;
    // An advert is on screen.
    bool showing() const;
    // The network's fill mode in force ("fill", "nofill", "fail", "loadfail" or "displayfail").
    std::string adMode() const;

    void awake() override;
    void onDestroy() override;

private:
    inline static AppSingleton<ApplovinBridge> instance_;
};

}  // namespace ts::game

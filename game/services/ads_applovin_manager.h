#pragma once
// AdsApplovinManager: the game's side of the advert network. It starts the network with the
// deployment's key, keeps one interstitial and one rewarded advert loaded (a failed load is tried
// again after 2, 4, 8, 16, 32, 64, 64 … seconds of game time, each kind on its own count), and
// turns the network's notifications into the caller's callbacks. A rewarded advert counts only
// when the network reports the reward before it reports the advert closed.
//
// The callbacks are multicast lists: a request replaces what the last one left registered.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/services/ad_network.h"

namespace ts::game {

class AdsApplovinManager : public Component {
public:
    using Callback = std::function<void()>;

    std::string maxSdkKey;                              // the network's key (deployment setting)
    std::string adUnitIdInter;                          // the interstitial unit (deployment setting)
    std::string adUnitIdReward;                         // the rewarded unit (deployment setting)
    int retryAttemptInter = 0, retryAttemptReward = 0;  // failed loads in a row
    bool interClosedFlag = false;
    Event<> onInterClose;  // the current interstitial's close callback
    bool rewardClosedFlag = false;
    bool rewardCompletedFlag = false;
    Event<> rvCompletetd;  // the current rewarded advert's completion callback
    Event<> rvFailed;      // … and its failure callback

    // The network it talks to: the AdNetwork on its own object unless set before it wakes.
    Ref<AdNetwork> network;

    // True when the advert started; false when none was loaded (then no callback will ever run
    // for this request).
    bool ShowInterstitial(Callback onClose = {});
    bool ShowReward(Callback onCompleted, Callback onFailed = {});

    // Subscribe the kind's notifications and start its first load (once the network is up).
    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    bool isAvailableVideo() const;
    bool isAvailableInter() const;

    void awake() override;
    void onDestroy() override;

private:
    void load(AdKind kind);
    void onLoadFailed(AdKind kind);
    void onInterHidden();
    void onRewardHidden();
    void settleReward();
    Routine retryLater(AdKind kind, float seconds);
    const std::string& unit(AdKind kind) const;
    void listen(Event<>& event, std::function<void()> listener);

    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace ts::game

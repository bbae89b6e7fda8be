/*
 * Runs as a loop driven by the network's notifications. Waking subscribes to the network's start
 * signal; that signal subscribes each kind and asks for its first load, and from then on a hidden
 * advert, a failed show or a failed load leads to another load. A show request resets the flags
 * and callback lists and passes on an advert that is ready; its outcome comes later, through the
 * hidden notification.
 */
#include "game/services/ads_applovin_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/deploy_settings.h"

namespace ts::game {

// Pairs each subscription with an undo step for onDestroy, because the listeners capture this and
// must not be called once the component is gone. The undo step holds the event by reference, which
// is valid only while the network lives. network must therefore be set before the first call.
void AdsApplovinManager::listen(Event<>& event, std::function<void()> listener) {
    const auto handle = event.subscribe(std::move(listener));
    // The network may go first (its object is torn down as a whole): ask the weak handle.
    unsubscribe_.push_back([net = network, &event, handle] {
        if (net.get())
            event.unsubscribe(handle);
    });
}

void AdsApplovinManager::awake() {
    const DeploySettings& deploy = deploySettings();
    maxSdkKey = deploy.sdkKey;
    adUnitIdInter = deploy.adUnitInter;
    adUnitIdReward = deploy.adUnitReward;
    if (!network.get())
        network = gameObject().getComponent<AdNetwork>();
    AdNetwork* net = network.get();
    if (!net) {
        // With no network both availability checks give false, so show requests return false and
        // load does nothing.
        log::warn("adverts: no advert network; adverts are off");
        return;
    }
    // Start-up: listen for the network coming up, give it the key, start it.
    listen(net->initialised, [this] {
        InitializeInterstitialAds();
        InitializeRewardedAds();
    });
    net->setSdkKey(maxSdkKey);
    net->initialise();
}

void AdsApplovinManager::onDestroy() {
    for (auto& undo : unsubscribe_)
        undo();
    unsubscribe_.clear();
}

const std::string& AdsApplovinManager::unit(AdKind kind) const {
    return kind == AdKind::Interstitial ? adUnitIdInter : adUnitIdReward;
}

// Adds its listeners anew on every call, so it must run once per network: after a second run, one
// hidden advert would raise the close callback twice.
void AdsApplovinManager::InitializeInterstitialAds() {
    AdNetwork* net = network.get();
    if (!net)
        return;
    AdNetwork::KindEvents& e = net->interstitial;
    listen(e.loaded, [this] { retryAttemptInter = 0; });
    listen(e.loadFailed, [this] { onLoadFailed(AdKind::Interstitial); });
    listen(e.hidden, [this] { onInterHidden(); });
    listen(e.displayFailed, [this] { load(AdKind::Interstitial); });
    load(AdKind::Interstitial);
}

void AdsApplovinManager::InitializeRewardedAds() {
    AdNetwork* net = network.get();
    if (!net)
        return;
    AdNetwork::KindEvents& e = net->rewarded;
    listen(e.loaded, [this] { retryAttemptReward = 0; });
    listen(e.loadFailed, [this] { onLoadFailed(AdKind::Rewarded); });
    listen(e.hidden, [this] { onRewardHidden(); });
    listen(e.displayFailed, [this] { load(AdKind::Rewarded); });  // no callback: it never showed
    listen(net->rewardReceived, [this] { rewardCompletedFlag = true; });
    load(AdKind::Rewarded);
}

void AdsApplovinManager::load(AdKind kind) {
    if (AdNetwork* net = network.get())
        net->load(kind, unit(kind));
}

// The count keeps rising but the exponent stops at 6: a third failure in a row waits 2^3 = 8
// seconds, a ninth 2^6 = 64. The loaded notification puts the count back to 0.
void AdsApplovinManager::onLoadFailed(AdKind kind) {
    int& attempt = kind == AdKind::Interstitial ? retryAttemptInter : retryAttemptReward;
    ++attempt;
    startRoutine(retryLater(kind, std::pow(2.0f, static_cast<float>(std::min(6, attempt)))));
}

Routine AdsApplovinManager::retryLater(AdKind kind, float seconds) {
    co_await ts::seconds(seconds);  // game time
    load(kind);
}

bool AdsApplovinManager::isAvailableInter() const {
    const AdNetwork* net = network.get();
    return net && net->isReady(AdKind::Interstitial, adUnitIdInter);
}

bool AdsApplovinManager::isAvailableVideo() const {
    const AdNetwork* net = network.get();
    return net && net->isReady(AdKind::Rewarded, adUnitIdReward);
}

bool AdsApplovinManager::ShowInterstitial(Callback onClose) {
    interClosedFlag = false;
    onInterClose.clear();
    if (onClose)
        onInterClose.subscribe(std::move(onClose));
    if (!isAvailableInter())
        return false;
    network.get()->show(AdKind::Interstitial, adUnitIdInter);
    return true;
}

bool AdsApplovinManager::ShowReward(Callback onCompleted, Callback onFailed) {
    rewardClosedFlag = false;
    rewardCompletedFlag = false;
    // Cleared before the readiness check, so even a request that returns false drops the callbacks
    // of the one before.
    rvCompletetd.clear();
    rvFailed.clear();
    if (onCompleted)
        rvCompletetd.subscribe(std::move(onCompleted));
    if (onFailed)
        rvFailed.subscribe(std::move(onFailed));
    if (!isAvailableVideo())
        return false;
    network.get()->show(AdKind::Rewarded, adUnitIdReward);
    return true;
}

void AdsApplovinManager::onInterHidden() {
    interClosedFlag = true;
    onInterClose.raise();  // stays registered until the next request replaces it
    load(AdKind::Interstitial);
}

void AdsApplovinManager::onRewardHidden() {
    rewardClosedFlag = true;
    settleReward();
    load(AdKind::Rewarded);  // the second request of the pair; the network takes the first
}

// Decides the outcome from rewardCompletedFlag alone. With a reward, rewardReceived has already
// set it and the completion list runs; for an advert closed early it is still false from
// ShowReward, and the failure list runs.
void AdsApplovinManager::settleReward() {
    rewardClosedFlag = false;
    if (rewardCompletedFlag)
        rvCompletetd.raise();
    else
        rvFailed.raise();
    rewardCompletedFlag = false;
    load(AdKind::Rewarded);
}

}  // namespace ts::game

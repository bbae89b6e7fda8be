#pragma once
// ApplovinBridge: the game's one entry point for adverts. There is no advert
// network here: a local stand-in shows a full-screen in-game advert with a
// countdown and a close button. Interstitials are held back by a minimum interval;
// a rewarded advert's completion runs only when the player sat through it.
//
// How the stand-in fills is a deployment setting (content/deploy.json, "adverts":
// "fill", "nofill" or "fail"), overridden by the preference "dev.adMode" so tests
// can choose: "fill" shows the advert, "nofill" has none ready (the request
// returns false and nothing is called back), "fail" shows it and closes it early.
//
// Like a phone that pauses the app behind a full-screen advert, the game stands still
// while one shows: game time is held (no physics, no game-time waits) from the show
// until the close, on every path (closed, failed, or the bridge going). The advert's
// own countdown runs in real time.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"

namespace ts {
class Label;
}

namespace ts::game {

class ApplovinBridge : public Component {
public:
    using Callback = std::function<void()>;

    static ApplovinBridge* instance() { return instance_.get(); }
    // The bridge, made (and kept across scenes) on first use.
    static ApplovinBridge& get(World& world);

    float lastTimeShowAd = 0;
    // Seconds the stand-in advert runs before it may be closed.
    float advertSeconds = 3;

    // Seconds between interstitials, under "Applovin_TimeShowAds" (default 45).
    float TimeShowAds() const;
    void setTimeShowAds(float seconds);

    bool ShowInterAdsApplovin(Callback onClose = {});
    bool ShowRewarAdsApplovin(Callback onCompleted, Callback onFailed = {});

    // The advert showing now, if any.
    bool showing() const;
    // The fill mode in force ("fill", "nofill" or "fail").
    std::string adMode() const;

    void awake() override;
    void onDestroy() override;

private:
    bool show(bool rewarded, Callback onCompleted, Callback onFailed);
    void close();
    Routine run();

    GameObject* overlay_ = nullptr;
    Ref<Label> countdown_;
    Ref<GameObject> closeButton_;
    Callback onCompleted_, onFailed_;
    bool rewarded_ = false, earned_ = false;
    RoutineHandle routine_;
    GameTimeHold hold_;  // up while the advert shows
    inline static AppSingleton<ApplovinBridge> instance_;
};

}  // namespace ts::game

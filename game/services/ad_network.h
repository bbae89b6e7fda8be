#pragma once
// The advert network the game talks to, behind the few calls a mediation SDK offers: set the key,
// initialise, and per kind load, ask whether one is ready, and show; its answers come back as
// notifications, always on the main thread and from the frame loop (the frame after the call that
// caused them at the soonest, never inside it).
//
// LocalAdNetwork is the network of this build: it fills from the deployment setting "adverts",
// overridden by the preference "dev.adMode" so testers and tests can choose:
//   fill         loads succeed; the advert shows until the player closes it
//   nofill       nothing ever loads (requests wait for a fill that does not come)
//   fail         loads succeed; the advert shows, then closes itself before the reward
//   loadfail     every load fails (the caller's back-off runs)
//   displayfail  loads succeed; showing fails at once
// The mode is read each frame, so switching it takes effect on the loads and shows that follow.
// A load takes `loadSeconds` of real time: a network fetch is not slowed by slow motion.
//
// The advert is our own full-screen house advert, with a countdown (real time) and a close
// button. Like a phone that pauses the app behind a full-screen advert, the game stands still
// while one shows: game time is held from the show until the advert is gone, on every path
// (closed, closed early, the network switched off or going).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace ts {
class Label;
}

namespace ts::game {

enum class AdKind { Interstitial, Rewarded };

class AdNetwork : public Component {
public:
    // One kind's notifications.
    struct KindEvents {
        Event<> loaded, loadFailed, displayed, clicked, hidden, displayFailed;
    };

    Event<> initialised;
    KindEvents interstitial, rewarded;
    Event<> rewardReceived;  // rewarded adverts only, before their hidden notification

    KindEvents& events(AdKind kind) { return kind == AdKind::Interstitial ? interstitial : rewarded; }

    virtual void setSdkKey(const std::string& key) = 0;
    virtual void initialise() = 0;
    virtual void load(AdKind kind, const std::string& unit) = 0;
    virtual bool isReady(AdKind kind, const std::string& unit) const = 0;
    virtual void show(AdKind kind, const std::string& unit) = 0;
};

class LocalAdNetwork : public AdNetwork {
public:
    float loadSeconds = 0.05f;   // real time from a load request to its answer
    float advertSeconds = 3;     // real time an advert runs before it may be closed
    float failAfterSeconds = 1;  // real time a "fail" advert shows before it closes itself

    void setSdkKey(const std::string& key) override;
    void initialise() override;
    void load(AdKind kind, const std::string& unit) override;
    bool isReady(AdKind kind, const std::string& unit) const override;
    void show(AdKind kind, const std::string& unit) override;

    // The fill mode in force (one of the five above; an unknown one fills, with one log line).
    std::string mode() const;
    // An advert is on screen.
    bool showing() const { return overlay_ != nullptr; }
    // Closes the advert on screen as its close button does (once the countdown has run out).
    void close();

    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    enum class Slot { Empty, Loading, Ready, Showing };
    struct Pending {
        double due;  // real time
        std::function<void()> deliver;
    };

    Slot& slot(AdKind kind) { return kind == AdKind::Interstitial ? inter_ : reward_; }
    Slot slot(AdKind kind) const { return kind == AdKind::Interstitial ? inter_ : reward_; }
    void post(double delay, std::function<void()> deliver);
    void resolveLoads();
    void buildAdvert();
    void hide();
    Routine run(bool failing);

    Slot inter_ = Slot::Empty, reward_ = Slot::Empty;
    double loadDue_[2] = {0, 0};
    bool hasKey_ = false;
    std::vector<Pending> pending_;
    AdKind shownKind_ = AdKind::Interstitial;
    GameObject* overlay_ = nullptr;
    Ref<Label> countdown_;
    Ref<GameObject> closeButton_;
    RoutineHandle routine_;
    GameTimeHold hold_;  // up while the advert shows
    mutable std::string warnedMode_;
};

}  // namespace ts::game

#pragma once
// SocialManager: the social network's side of the game. There is no network behind it: its SDK
// is a stand-in that initialises at once and records the app's activations. It keeps the one rule
// the game has for that SDK: while the SDK's own screen covers the game, game time stands still
// (time scale 0), and it runs on when the game shows again.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/singleton.h"

namespace ts::game {

// The social network SDK, standing in for the real one: nothing leaves the machine.
class SocialSdk {
public:
    using Initialised = std::function<void()>;
    // true: the game shows again; false: the SDK's screen covers it.
    using HideGame = std::function<void(bool gameShown)>;

    bool IsInitialized() const { return initialised_; }
    // Initialises (at once, here) and calls `onInitialised`; `onHideGame` is kept for covers.
    void Init(Initialised onInitialised, HideGame onHideGame);
    void ActivateApp() { ++activations_; }
    int activations() const { return activations_; }

    // What the real SDK does when a screen of its own comes over the game or goes: tells the game.
    void cover(bool covering);

private:
    bool initialised_ = false;
    int activations_ = 0;
    HideGame onHideGame_;
};

class SocialManager : public Component {
public:
    static SocialManager* instance() { return instance_.get(); }

    SocialSdk& sdk() { return sdk_; }

    // The hide-game callback: game time stops while the SDK covers the game, and takes up the
    // scale it had when the game shows again — 1 in play, still 0 in a pause (the cover does not
    // end the pause). A scale someone else set meanwhile is left as it is.
    void OnHideUnity(bool isGameShown);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    SocialSdk sdk_;
    bool covered_ = false;
    float scaleBeforeCover_ = 1;
    inline static AppSingleton<SocialManager> instance_;
};

}  // namespace ts::game

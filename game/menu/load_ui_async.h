#pragma once
// LoadUIAsync: the one object that switches the game's scenes. Each request shows a full-screen
// cover with a progress bar, loads the scene in the background a step a frame and slows the
// game to a tenth meanwhile; the new scene sets its own pace once it runs. One lives for the
// whole app on its own canvas, above every scene's screens and below an advert: the first one
// awake registers as instance() and is kept across scene loads; a later copy destroys itself.
//
// Requests are neither queued nor refused: each starts its own loading routine. A newer load
// cuts an older one short, whose routine then ends; the cover stays up until the last routine
// has ended. A scene the game does not have is one log line: the cover is not shown and the
// scene on screen goes on as it was.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "engine/core/world.h"

namespace ts {
class Label;
class UISprite;
}  // namespace ts

namespace ts::game {

class LoadUIAsync : public Component {
public:
    // The bar's width at progress 1, canvas units.
    static constexpr float kBarWidth = 964;
    // The game's pace while a scene loads.
    static constexpr float kLoadingTimeScale = 0.1f;

    static LoadUIAsync* instance() { return instance_.get(); }

    Ref<UISprite> sprProg;  // the progress bar's fill, growing from the left
    Ref<GameObject> mask;   // the full-screen cover shown while loading
    Ref<Label> lbLoading;   // the caption over the bar

    // Each starts loading its scene; false when the game has no such scene.
    bool LoadMenu() { return load("menu"); }
    bool LoadGameplay() { return load("gameplay"); }
    bool LoadGameEditorMode() { return load("gameplayeditormode"); }
    bool load(const std::string& scene);

    // The fill's width for a load's progress (0 … 1): the nearest whole canvas unit.
    static float barWidth(float progress);
    // Loading routines still running.
    int loadsRunning() const { return running_; }

    void awake() override;
    void onDestroy() override;

private:
    Routine loading(std::shared_ptr<const World::SceneLoad> progress);
    void showProgress(float progress);

    int running_ = 0;
    inline static AppSingleton<LoadUIAsync> instance_;
};

// Builds the loader with its hidden cover on its own canvas, kept across scene loads (a no-op
// returning the existing one when the world has one already).
LoadUIAsync* buildLoadUIAsync(World& world);

}  // namespace ts::game

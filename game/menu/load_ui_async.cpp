/*
 * Switches scenes behind a full-screen cover. A request that names a known scene raises the cover,
 * starts one loading() routine and slows game time; the routine copies the load's progress into
 * the bar once a frame, and the last routine to end lowers the cover. The builder creates the
 * component first and then fills in its three references, each of which is checked again before
 * use.
 */
#include "game/menu/load_ui_async.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/menu/logo_animation.h"
#include "game/run/game_flow_data.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

constexpr float kBarHeight = 44;
constexpr Vec2 kBarAt{960, 600};

}  // namespace

void LoadUIAsync::awake() {
    instance_.claim(this);
}

void LoadUIAsync::onDestroy() {
    instance_.release(this);
}

float LoadUIAsync::barWidth(float progress) {
    // Progress outside 0 to 1 is clamped first, so the fill cannot outgrow its track: 0.5 gives
    // 482, and 1.2 gives 964.
    return std::round(clamp01(progress) * kBarWidth);
}

bool LoadUIAsync::load(const std::string& scene) {
    // Checked before anything is touched, so an unknown name leaves the cover, the caption and the
    // time scale as they were.
    if (!Scenes::find(scene)) {
        log::warn("scene loading: the game has no scene '", scene, "'; staying in '", world().sceneName(),
                  "'");
        return false;
    }
    if (GameObject* cover = mask.get())
        cover->setActive(true);
    if (Label* caption = lbLoading.get()) {
        const GameFlowData* flow = GameFlowData::instance();
        caption->setText(flow ? flow->text("loading") : std::string());
    }
    startRoutine(loading(world().loadSceneAsync(scene)));
    // loading() does not put the pace back when it ends; on the main menu
    // MenuButtonAnimation::onEnable() does.
    world().time().setTimeScale(kLoadingTimeScale);
    return true;
}

Routine LoadUIAsync::loading(std::shared_ptr<const World::SceneLoad> progress) {
    // Frame by frame, whatever the time scale and while an advert holds game time.
    ++running_;
    // A null load skips the loop but still reaches the count below, so the cover comes down.
    while (progress && !progress->done) {
        showProgress(progress->progress);
        co_await nextFrame();
    }
    // With two loads overlapping the count is 2: the first routine to end leaves 1 and the cover
    // stays, the second reaches 0 and hides it.
    if (--running_ == 0) {
        if (GameObject* cover = mask.get())
            cover->setActive(false);
    }
}

void LoadUIAsync::showProgress(float progress) {
    if (UISprite* bar = sprProg.get())
        bar->setSize({barWidth(progress), bar->size().y});
}

LoadUIAsync* buildLoadUIAsync(World& world) {
    if (LoadUIAsync* existing = world.findObjectOfType<LoadUIAsync>(true))
        return existing;
    GameObject* root = world.createObject("LoadUIAsync");
    Canvas* canvas = root->addComponent<Canvas>();
    canvas->setSortingOrder(9000);  // above every scene's screens and dialogs, below an advert
    LoadUIAsync* loader = root->addComponent<LoadUIAsync>();

    UISprite* cover =
        ui::widget<UISprite>(world, root, "loadingMask", {Canvas::kWidth / 2, Canvas::kHeight / 2},
                             {Canvas::kWidth, Canvas::kHeight});
    cover->setGradient(ui::kBlue, ui::kFrame);
    cover->setRaycastTarget(true);  // nothing behind it can be touched while it loads
    GameObject* coverObject = &cover->gameObject();

    loader->lbLoading = ui::caption(world, coverObject, "lbLoading", {0, -20}, {900, 90}, 72);
    constexpr float kRim = 12;
    // kBarAt is a canvas position, while children are placed from the cover's centre; the
    // subtraction gives {0, 60}. The rim makes the track 988 by 68.
    UISprite* track = ui::widget<UISprite>(world, coverObject, "loadingTrack", kBarAt - Vec2{960, 540},
                                           {LoadUIAsync::kBarWidth + 2 * kRim, kBarHeight + 2 * kRim},
                                           skin::kPill, UISprite::Type::Sliced);
    track->setColor(ui::kPill);
    UISprite* fill =
        ui::widget<UISprite>(world, &track->gameObject(), "sprProg", {-LoadUIAsync::kBarWidth / 2, 0},
                             {0, kBarHeight}, skin::kPill, UISprite::Type::Sliced);
    // Pivoted on its left edge and placed at the track's inner left end, so that a change of width
    // in showProgress() moves only the right end.
    fill->setPivot({0, 0.5f});
    fill->setColor(ui::kGold);
    loader->sprProg = fill;
    buildLoadingFigure(world, coverObject);
    loader->mask = coverObject;
    coverObject->setActive(false);
    world.dontDestroyOnLoad(root);
    return loader;
}

}  // namespace ts::game

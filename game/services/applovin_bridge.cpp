#include "game/services/applovin_bridge.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/json.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/run/game_flow_data.h"
#include "game/services/deploy_settings.h"

namespace ts::game {

ApplovinBridge& ApplovinBridge::get(World& world) {
    if (ApplovinBridge* b = instance())
        return *b;
    GameObject* go = world.createObject("ApplovinBridge");
    world.dontDestroyOnLoad(go);
    return *go->addComponent<ApplovinBridge>();
}

void ApplovinBridge::awake() {
    instance_.claim(this);
}

void ApplovinBridge::onDestroy() {
    hold_.release();  // an advert cut off with its bridge must not leave the game stopped
    instance_.release(this);
}

float ApplovinBridge::TimeShowAds() const {
    return world().system<Storage>().prefs().getFloat("Applovin_TimeShowAds", 45);
}

void ApplovinBridge::setTimeShowAds(float seconds) {
    world().system<Storage>().prefs().setFloat("Applovin_TimeShowAds", seconds);
}

std::string ApplovinBridge::adMode() const {
    const std::string mode =
        world().system<Storage>().prefs().getString("dev.adMode", deploySettings().adverts);
    if (mode == "fill" || mode == "nofill" || mode == "fail")
        return mode;
    log::warn("adverts: unknown mode '", mode, "'; filling");
    return "fill";
}

bool ApplovinBridge::showing() const {
    return overlay_ != nullptr;
}

bool ApplovinBridge::ShowInterAdsApplovin(Callback onClose) {
    const double now = world().time().time();
    if (now - lastTimeShowAd < TimeShowAds())
        return false;
    if (!show(false, std::move(onClose), {}))
        return false;
    lastTimeShowAd = static_cast<float>(now);
    return true;
}

bool ApplovinBridge::ShowRewarAdsApplovin(Callback onCompleted, Callback onFailed) {
    return show(true, std::move(onCompleted), std::move(onFailed));
}

bool ApplovinBridge::show(bool rewarded, Callback onCompleted, Callback onFailed) {
    if (showing() || adMode() == "nofill")
        return false;
    rewarded_ = rewarded;
    earned_ = false;
    onCompleted_ = std::move(onCompleted);
    onFailed_ = std::move(onFailed);

    // A full-screen advert above everything: our own house advert for the game.
    World& w = world();
    overlay_ = w.createObject("advert", &gameObject());
    Canvas* canvas = overlay_->addComponent<Canvas>();
    canvas->setSortingOrder(10000);
    auto* back = w.createObject("advertBack", overlay_)->addComponent<UISprite>();
    back->setLocalPosition({960, 540});
    back->setSize({1920, 1080});
    back->setGradient(Color::hex(0x23395d), Color::hex(0x0f1a2e));
    back->setRaycastTarget(true);  // nothing behind it can be touched
    auto* title = w.createObject("advertTitle", overlay_)->addComponent<Label>("Tumblestick", 120);
    title->setLocalPosition({960, 420});
    title->setColor(Color::white());
    title->setBold(true);
    auto* tag = w.createObject("advertLine", overlay_)->addComponent<Label>("New dolls every week!", 56);
    tag->setLocalPosition({960, 560});
    tag->setColor(Color::hex(0xffd45c));
    Label* count = w.createObject("lbAdCountdown", overlay_)->addComponent<Label>("", 48);
    count->setLocalPosition({1760, 80});
    count->setColor(Color(1, 1, 1, 0.8f));
    countdown_ = count;
    GameObject* closeObj = w.createObject("closeAdvert", overlay_);
    auto* closeFace = closeObj->addComponent<UISprite>("ui/circle");
    closeFace->setLocalPosition({1840, 80});
    closeFace->setSize({90, 90});
    closeFace->setColor(Color(1, 1, 1, 0.9f));
    auto* closeLabel = w.createObject("closeAdvertLabel", closeObj)->addComponent<Label>("X", 48);
    closeLabel->setColor(Color::hex(0x23395d));
    closeLabel->setBold(true);
    Button* close = closeObj->addComponent<Button>();
    close->setSize({90, 90});
    close->onClick.subscribe([this] {
        if (!countdown_ || countdown_->text().empty())
            this->close();
    });
    closeButton_ = closeObj;
    closeObj->setActive(false);
    hold_ = GameTimeHold(w.time());
    routine_ = startRoutine(run());
    return true;
}

Routine ApplovinBridge::run() {
    const bool failing = adMode() == "fail";
    // Counts down in real time: game time is held while the advert shows.
    for (float left = advertSeconds; left > 0; left -= 1) {
        if (Label* l = countdown_.get())
            l->setText(std::to_string(static_cast<int>(std::ceil(left))));
        co_await realSeconds(std::min(1.0f, left));
        if (failing && left <= advertSeconds - 1) {
            close();  // the network gave up halfway: no reward
            co_return;
        }
    }
    earned_ = rewarded_;
    if (Label* l = countdown_.get())
        l->setText("");
    if (GameObject* c = closeButton_.get())
        c->setActive(true);
}

void ApplovinBridge::close() {
    if (!overlay_)
        return;
    stopRoutine(routine_);
    world().destroy(overlay_);
    overlay_ = nullptr;
    hold_.release();  // before the callbacks: one may show the next advert
    Callback done = earned_ || !rewarded_ ? std::move(onCompleted_) : std::move(onFailed_);
    onCompleted_ = {};
    onFailed_ = {};
    if (done)
        done();
}

}  // namespace ts::game

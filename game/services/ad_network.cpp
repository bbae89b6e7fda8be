#include "game/services/ad_network.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/services/deploy_settings.h"

namespace ts::game {

void LocalAdNetwork::setSdkKey(const std::string& key) {
    hasKey_ = !key.empty();
}

void LocalAdNetwork::initialise() {
    if (!hasKey_)
        log::warn("adverts: the network was started without a key");  // it serves all the same
    post(0, [this] { initialised.raise(); });
}

void LocalAdNetwork::load(AdKind kind, const std::string&) {
    Slot& s = slot(kind);
    if (s != Slot::Empty)
        return;  // one load at a time per kind; a loaded advert stays loaded
    s = Slot::Loading;
    loadDue_[static_cast<int>(kind)] = world().time().realtimeSinceStartup() + loadSeconds;
}

bool LocalAdNetwork::isReady(AdKind kind, const std::string&) const {
    return slot(kind) == Slot::Ready && !showing();
}

void LocalAdNetwork::show(AdKind kind, const std::string& unit) {
    if (!isReady(kind, unit) || mode() == "displayfail") {
        if (slot(kind) == Slot::Ready)
            slot(kind) = Slot::Empty;  // the advert was used up by the failed show
        post(0, [this, kind] { events(kind).displayFailed.raise(); });
        return;
    }
    slot(kind) = Slot::Showing;
    shownKind_ = kind;
    buildAdvert();
    hold_ = GameTimeHold(world().time());
    routine_ = startRoutine(run(mode() == "fail"));
    post(0, [this, kind] { events(kind).displayed.raise(); });
}

std::string LocalAdNetwork::mode() const {
    std::string m = world().system<Storage>().prefs().getString("dev.adMode", deploySettings().adverts);
    if (isAdMode(m))
        return m;
    if (warnedMode_ != m) {
        log::warn("adverts: unknown mode '", m, "'; filling");
        warnedMode_ = m;
    }
    return "fill";
}

void LocalAdNetwork::post(double delay, std::function<void()> deliver) {
    pending_.push_back({world().time().realtimeSinceStartup() + delay, std::move(deliver)});
}

void LocalAdNetwork::update() {
    resolveLoads();
    // What this frame delivers; anything a listener posts waits for a later frame.
    const double now = world().time().realtimeSinceStartup();
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due)
        p.deliver();
}

void LocalAdNetwork::resolveLoads() {
    if (inter_ != Slot::Loading && reward_ != Slot::Loading && inter_ != Slot::Ready &&
        reward_ != Slot::Ready)
        return;
    const std::string m = mode();
    const double now = world().time().realtimeSinceStartup();
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        Slot& s = slot(kind);
        if (m == "nofill") {
            if (s == Slot::Ready)
                s = Slot::Loading;  // no fill: what was loaded is gone, and nothing comes
            continue;
        }
        if (s != Slot::Loading || loadDue_[static_cast<int>(kind)] > now)
            continue;
        const bool failed = m == "loadfail";
        s = failed ? Slot::Empty : Slot::Ready;
        KindEvents& e = events(kind);
        (failed ? e.loadFailed : e.loaded).raise();
    }
}

void LocalAdNetwork::buildAdvert() {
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
    Button* button = closeObj->addComponent<Button>();
    button->setSize({90, 90});
    button->onClick.subscribe([this] { close(); });
    closeButton_ = closeObj;
    closeObj->setActive(false);
}

Routine LocalAdNetwork::run(bool failing) {
    // Counts down in real time: game time is held while the advert shows.
    const double start = world().time().realtimeSinceStartup();
    if (advertSeconds <= 0)
        co_await nextFrame();  // the reward is news of a later frame, not of the show call
    for (float left = advertSeconds; left > 0; left -= 1) {
        if (Label* l = countdown_.get())
            l->setText(std::to_string(static_cast<int>(std::ceil(left))));
        co_await realSeconds(std::min(1.0f, left));
        if (failing && world().time().realtimeSinceStartup() - start >= failAfterSeconds - 1e-6) {
            hide();  // the network gave up halfway: no reward
            co_return;
        }
    }
    if (shownKind_ == AdKind::Rewarded)
        rewardReceived.raise();
    if (Label* l = countdown_.get())
        l->setText("");
    if (GameObject* c = closeButton_.get())
        c->setActive(true);
}

void LocalAdNetwork::close() {
    if (Label* l = countdown_.get(); l && l->text().empty())
        hide();
}

void LocalAdNetwork::hide() {
    if (!overlay_)
        return;
    stopRoutine(routine_);
    world().destroy(overlay_);
    overlay_ = nullptr;
    hold_.release();
    slot(shownKind_) = Slot::Empty;
    const AdKind kind = shownKind_;
    post(0, [this, kind] { events(kind).hidden.raise(); });
}

void LocalAdNetwork::onDisable() {
    hide();  // an advert cannot show on a network switched off, nor keep the game stopped
}

void LocalAdNetwork::onDestroy() {
    hold_.release();  // an advert cut off with its network must not leave the game stopped
}

}  // namespace ts::game

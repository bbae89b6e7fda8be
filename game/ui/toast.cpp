/*
 * Builds a toast once, hidden, and replays it on demand. The builder wires up a pill, its caption
 * and a fade tween; show() switches the object on and rewinds the tween, whose end switches the
 * object off again. Whether a toast is on screen is held only in its object being active, which
 * showing() reads back.
 */
#include "game/ui/toast.h"

#include "engine/core/game_object.h"
#include "engine/ui/tweens.h"
#include "game/ui/ui_kit.h"

namespace ts::game::ui {

void Toast::show(const std::string& message) {
    if (message.empty()) {
        gameObject().setActive(false);
        return;
    }
    if (Label* l = text.get())
        l->setText(message);
    gameObject().setActive(true);
    if (TweenAlpha* f = fade.get()) {
        f->resetToBeginning();  // fully shown again, and the hold starts over
        f->playForward();
    }
}

bool Toast::showing() const {
    return gameObject().activeInHierarchy();
}

Toast* toast(World& world, GameObject* parent, const std::string& name, Vec2 position, float width) {
    constexpr float kHeight = 90;
    UISprite* pill = widget<UISprite>(world, parent, name, position, {width, kHeight}, skin::kPill,
                                      UISprite::Type::Sliced);
    pill->setColor(kPill.withAlpha(0.85f));
    GameObject* go = &pill->gameObject();
    Toast* t = go->addComponent<Toast>();
    t->text = caption(world, go, name + "Text", {0, -3}, {width - 60, kHeight - 16}, 36);
    TweenAlpha* fade = go->addComponent<TweenAlpha>(1.0f, 0.0f);
    fade->setDelay(Toast::kHoldSeconds);
    fade->setDuration(Toast::kFadeSeconds);
    // Left disabled until show() plays it, so building a toast starts no countdown.
    fade->setEnabled(false);
    // The handler holds a Ref, not the bare pointer, so it can find the object gone and do
    // nothing.
    const Ref<GameObject> self(go);
    fade->onFinished.subscribe([self] {
        if (GameObject* g = self.get())
            g->setActive(false);
    });
    t->fade = fade;
    go->setActive(false);
    return t;
}

}  // namespace ts::game::ui

/*
 * Keeps a list of named pose functions and calls the playing one with its elapsed time. play()
 * sets the clip's name, length and clock, update() feeds frame time to advance(), and apply()
 * turns the clock into a pose. An empty playing name means that nothing plays.
 */
#include "engine/ui/ui_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ts {

UIAnimPart UIAnimPart::of(GameObject& object) {
    const Transform& t = object.transform();
    return {Ref<GameObject>(&object), t.localPosition(), t.localEulerAngles(), t.localScale()};
}

void UIAnimPart::pose(Vec2 offset, float turn, Vec2 scale) const {
    GameObject* go = object.get();
    if (!go)
        return;
    Transform& t = go->transform();
    // Built from the stored rest and not from the current pose, so repeated calls don't add up.
    t.setLocalPosition(restPosition + Vec3(offset));
    t.setLocalEulerAngles({restEuler.x, restEuler.y, restEuler.z + turn});
    t.setLocalScale({restScale.x * scale.x, restScale.y * scale.y, restScale.z});
}

void UIAnimator::addClip(const std::string& name, float length, Pose pose) {
    // Replacing the clip that is playing changes its pose from the next apply(), but the length
    // copied by play() stays until it is played again.
    for (Clip& c : clips_) {
        if (c.name == name) {
            c.length = length;
            c.pose = std::move(pose);
            return;
        }
    }
    clips_.push_back({name, length, std::move(pose)});
}

const UIAnimator::Clip* UIAnimator::find(const std::string& name) const {
    for (const Clip& c : clips_) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

bool UIAnimator::hasClip(const std::string& name) const {
    return find(name) != nullptr;
}

float UIAnimator::clipLength(const std::string& name) const {
    const Clip* c = find(name);
    return c ? c->length : 0.0f;
}

void UIAnimator::play(const std::string& name, bool loop) {
    const Clip* c = find(name);
    if (!c) {
        log::warn("animator on '", gameObject().name(), "': no clip '", name, "'; ",
                  playing_.empty() ? std::string("nothing") : "'" + playing_ + "'", " plays on");
        return;
    }
    playing_ = name;
    length_ = c->length;
    loop_ = loop;
    elapsed_ = 0;
    apply();
}

void UIAnimator::stop() {
    playing_.clear();
    loop_ = false;
    elapsed_ = 0;
}

void UIAnimator::sample(const std::string& name, float seconds) {
    stop();
    // The time goes to the pose as given, neither wrapped nor cut to the clip's length.
    if (const Clip* c = find(name); c && c->pose)
        c->pose(seconds);
}

void UIAnimator::advance(float seconds) {
    if (playing_.empty())
        return;
    elapsed_ += seconds;
    // With a length of 2.4, 2.5 wraps to 0.1; the length check avoids fmod by zero, which gives
    // NaN.
    if (loop_ && length_ > 0)
        elapsed_ = std::fmod(elapsed_, length_);
    apply();
}

void UIAnimator::apply() {
    // Looked up by name each time, because addClip() may move the clips in memory.
    const Clip* c = find(playing_);
    if (c && c->pose)
        c->pose(loop_ ? elapsed_ : std::min(elapsed_, length_));
}

void UIAnimator::update() {
    if (!autoAdvance_)
        return;
    const Time& time = world().time();
    advance(ignoreTimeScale_ ? time.unscaledDeltaTime() : time.deltaTime());
}

}  // namespace ts

/*
 * Keeps a component's live state in step with its enabled flag, its destruction and its object's
 * activity. Changes funnel into refreshLive, which compares the wanted state with the current one
 * and calls the handlers on a difference. The object pointer must be set before any of this runs.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ts {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

World& Component::world() const {
    return gameObject_->world();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    refreshLive();
}

void Component::refreshLive() {
    World& w = world();
    auto shouldLive = [this] { return enabled_ && !destroying_ && gameObject_->activeInHierarchy(); };
    bool should = shouldLive();
    if (should && !awoken_) {
        if (w.deferringAwake()) {
            // Leaves awoken_ unset, so a later refresh can still wake the component.
            w.queueAwake(this);
            return;
        }
        // Set before the call, so a refresh triggered inside awake does not wake it again.
        awoken_ = true;
        awake();
        should = shouldLive();  // awake may have disabled or destroyed it
    }
    if (should == live_) {
        // Already off (disabled): its routines still end when the object goes inactive.
        if (!live_ && !gameObject_->activeInHierarchy())
            stopAllRoutines();
        return;
    }
    live_ = should;
    if (live_) {
        if (!started_ && !startQueued_) {
            startQueued_ = true;
            w.queueStart(this);
        }
        onEnable();
    } else {
        onDisable();
        // Merely disabling a component leaves its routines running.
        if (!gameObject_->activeInHierarchy() || destroying_)
            stopAllRoutines();
    }
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (destroying_ || !gameObject_->activeInHierarchy()) {
        log::warn("routine not started: '", gameObject_->name(), "' is inactive or being destroyed");
        return {};
    }
    return world().scheduler().start(this, routine.release());
}

void Component::stopRoutine(RoutineHandle& handle) {
    world().scheduler().stop(handle);
    handle = {};
}

void Component::stopAllRoutines() {
    world().scheduler().stopAll(this);
}

}  // namespace ts

#pragma once
// Component: behaviour attached to a game object. Override the handlers you need;
// the world calls them at fixed points of the frame (see world.h):
//   awake        once, when the object is first active (after a template or scene
//                build has finished setting fields)
//   onEnable     each time the component becomes live (enabled on an active object)
//   start        once, before the first update or fixed update while live
//   fixedUpdate  every physics step, before the step
//   update, lateUpdate, onGUI   every frame
//   onCollision* / onTrigger* / onJointBreak   after the physics step that caused them
//   onDisable    each time it stops being live; onDestroy once, when it goes
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace ts {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, awake and not being destroyed.
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* getComponent() const;

    // Starts a routine owned by this component: it runs at once to its first wait.
    // Refused (empty handle, log line) when the object is inactive.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle& handle);
    void stopAllRoutines();

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    // The per-frame handlers. The base versions note that they are not overridden, so
    // the world stops calling them (an override must not call the base version).
    virtual void fixedUpdate() { quiet_ |= kQuietFixedUpdate; }
    virtual void update() { quiet_ |= kQuietUpdate; }
    virtual void lateUpdate() { quiet_ |= kQuietLateUpdate; }
    virtual void onGUI() { quiet_ |= kQuietOnGUI; }
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    // A joint on this object broke; `force` is the reaction force that broke it.
    virtual void onJointBreak(float) {}
    virtual void onDestroy() {}
    // The object's layer changed, or it moved to another parent (engine systems resync).
    virtual void onLayerChanged() {}
    virtual void onParentChanged() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    void refreshLive();

    static constexpr unsigned char kQuietFixedUpdate = 1, kQuietUpdate = 2, kQuietLateUpdate = 4,
                                   kQuietOnGUI = 8;
    unsigned char quiet_ = 0;  // per-frame handlers found not overridden

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
};

}  // namespace ts

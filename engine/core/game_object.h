/*
 * Holds an object's identity, flags and transform, and owns its components. Adding a component
 * stores it, registers it with the world and refreshes its live state. The lookups scan the
 * component list by dynamic type and follow the transform's links for children and ancestors,
 * passing over components that are being destroyed.
 */
#pragma once
// GameObject: a named node of the scene with a transform and owned components.
// Created and destroyed only through the World.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace ts {

class World;

class GameObject final : public Object {
public:
    ~GameObject() override;

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    // Physics layer, 0..31.
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Deactivating disables every component below and ends their routines.
    void setActive(bool active);

    // Objects marked persistent (on a root) survive scene loads.
    bool persistent() const { return persistent_; }
    // Destroy was asked for; the object goes at the end of the frame.
    bool destroying() const { return destroying_; }

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        // Attaching can run awake and onEnable before this returns, so fields the caller sets on
        // the result come too late for them unless the world is deferring awake or the object is
        // inactive.
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* getComponent() const {
        // Components are tried in the order they were added, and T may be a base class, since the
        // cast accepts derived types. Disabled components count too.
        for (const auto& c : components_) {
            if (c->destroying_)
                continue;
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->destroying_)
                continue;
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        return out;
    }
    // Self first, then descendants depth-first in child order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        // An inactive object rules out its whole subtree, as nothing below it can be active in the
        // hierarchy.
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* t = getComponent<T>())
            return t;
        for (GameObject* c : transform_.children()) {
            if (T* t = c->getComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    // Self first, then each ancestor.
    template <class T>
    T* getComponentInParent() const {
        // Activity is not checked on the way up, so components on inactive ancestors are found as
        // well.
        for (const GameObject* g = this; g; g = g->transform_.parent()) {
            if (T* t = g->getComponent<T>())
                return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    // Private, so that only the class itself and its friends can construct an object.
    GameObject(World& world, std::string name);

    void attach(std::unique_ptr<Component> component);
    void refreshSubtree();
    void onParentChanged();
    void notifyParentChanged();
    // Appends to one shared list through the recursion, which gives parents before children
    // without merging lists.
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (T* t : getComponents<T>())
            out.push_back(t);
        for (GameObject* c : transform_.children())
            c->collectInChildren(out, includeInactive);
    }

    World& world_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // This object's own switch; an inactive ancestor still makes it inactive in the hierarchy.
    bool active_ = true;
    bool persistent_ = false;
    bool destroying_ = false;
    size_t worldIndex_ = 0;  // position in the world's object list
    // Held by pointer, so the addresses handed out stay valid when the list grows. Being declared
    // last, the list is destroyed first, while the transform and name still exist.
    std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because it needs the full GameObject, which component.h only forward-declares.
template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}

}  // namespace ts

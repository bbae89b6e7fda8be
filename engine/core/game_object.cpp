/*
 * Carries changes of activity, layer and parent from an object to its components, and for activity
 * and parent on down the subtree. Each component works out its own live state from the flags
 * stored here, so a flag is written before the refresh that reads it.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace ts {

GameObject::GameObject(World& world, std::string name)
    : world_(world), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->transform_.parent()) {
        if (!g->active_)
            return false;
    }
    return true;
}

void GameObject::setLayer(int layer) {
    // An out-of-range layer is ignored, and an unchanged one notifies nobody.
    if (layer < 0 || layer > 31 || layer == layer_)
        return;
    layer_ = layer;
    for (auto& c : components_)
        c->onLayerChanged();
}

void GameObject::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    refreshSubtree();
}

void GameObject::refreshSubtree() {
    // Index loops: a handler may add components or children.
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->refreshLive();
    const auto& kids = transform_.children();
    for (size_t i = 0; i < kids.size(); ++i)
        kids[i]->refreshSubtree();
}

void GameObject::onParentChanged() {
    // Activity may have changed with the new parent; engine systems may need to rehome.
    refreshSubtree();
    // A second pass, run after the whole subtree has refreshed its activity.
    notifyParentChanged();
}

void GameObject::notifyParentChanged() {
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->onParentChanged();
    const auto& kids = transform_.children();
    for (size_t i = 0; i < kids.size(); ++i)
        kids[i]->notifyParentChanged();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The back pointer and ownership come before the refresh, which reads the pointer and may run
    // awake, where the component can already look itself up.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    world_.registerComponent(c);
    c->refreshLive();
}

}  // namespace ts

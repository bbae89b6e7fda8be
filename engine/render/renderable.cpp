/*
 * Puts a component on the Renderer's list while enabled and stamps it with a rising creation
 * number at construction.
 */
#include "engine/render/renderable.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace ts {
namespace {
std::uint64_t nextCreationOrder = 1;
}

Renderable::Renderable() : creationOrder_(nextCreationOrder++) {}

Renderable::~Renderable() = default;

void Renderable::onEnable() {
    world().system<Renderer>().add(*this);
}

void Renderable::onDisable() {
    // Null when the world has no Renderer, leaving nothing to unregister from.
    if (Renderer* r = world().findSystem<Renderer>())
        r->remove(*this);
}

}  // namespace ts

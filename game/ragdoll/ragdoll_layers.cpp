/*
 * Gives the ragdoll's two physics layers their names.
 */
#include "game/ragdoll/ragdoll_layers.h"

namespace ts::game {

void registerRagdollLayers() {
    Layers::setName(kDollLayer, "Doll");
    Layers::setName(kGroundLayer, "Ground");
}

}  // namespace ts::game

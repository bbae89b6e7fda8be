/*
 * Holds one table of 32 layer names for the whole process and turns names into indices and bit
 * masks by searching it.
 */
#include "engine/physics/layers.h"

#include <array>

#include "engine/core/log.h"

namespace ts {
namespace {

std::array<std::string, 32>& names() {
    // Built on first use, so static initialisers elsewhere may call in at any time.
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}

}  // namespace

const std::string& Layers::name(int layer) {
    static const std::string empty;
    return layer >= 0 && layer < 32 ? names()[static_cast<size_t>(layer)] : empty;
}

void Layers::setName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        log::warn("layer index ", layer, " is outside 0..31");
        return;
    }
    names()[static_cast<size_t>(layer)] = std::move(name);
}

int Layers::nameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty())
        return -1;
    for (int i = 0; i < 32; ++i) {
        // If two layers share a name, the lower index wins.
        if (names()[static_cast<size_t>(i)] == name)
            return i;
    }
    return -1;
}

LayerMask Layers::mask(std::initializer_list<const char*> list) {
    LayerMask m = 0;
    for (const char* n : list) {
        int l = nameToLayer(n);
        if (l < 0) {
            log::warn("no layer named '", n, "'");
            continue;
        }
        // Layers 0 and 4 give 1 | 16 = 17.
        m |= bit(l);
    }
    return m;
}

}  // namespace ts

#pragma once
// Layers: 32 named physics layers. Masks are bit sets of layers.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace ts {

using LayerMask = std::uint32_t;

inline constexpr int kLayerDefault = 0;
inline constexpr int kLayerIgnoreRaycast = 2;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
// What a ray hits unless told otherwise: every layer but "Ignore Raycast".
inline constexpr LayerMask kDefaultRaycastLayers = ~(1u << kLayerIgnoreRaycast);

class Layers {
public:
    // The name of layer 0..31 ("" when unnamed).
    static const std::string& name(int layer);
    // Names (or renames) a layer; logs and ignores an index outside 0..31.
    static void setName(int layer, std::string name);
    // The layer with this name, or -1.
    static int nameToLayer(const std::string& name);
    // The mask of the named layers; unknown names are logged and skipped.
    static LayerMask mask(std::initializer_list<const char*> names);
    static constexpr LayerMask bit(int layer) { return 1u << layer; }
};

}  // namespace ts

#pragma once
// The pictures of the placeable props ("prop/…") and of the prop placer marker.

namespace ts::game {

void registerPropArt();

}  // namespace ts::game

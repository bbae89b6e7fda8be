#pragma once
// The pictures the kit's parts draw with beyond the engine's skin (the close cross) and those it
// borrows from the shop (the coin). Drawn in white where a part tints them.

namespace ts::game::ui {

// Registers them; repeated calls do nothing. Every builder of the kit that needs them calls it.
void registerKitArt();

}  // namespace ts::game::ui

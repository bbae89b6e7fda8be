#pragma once
// The builder: a small scene with the stretch tool — hold the pointer above (or below)
// the arrow and the square on the ground stretches (or shrinks) sideways.

namespace ts::game {

// Registers the "builder" scene and its pictures.
void registerBuilderScene();

}  // namespace ts::game

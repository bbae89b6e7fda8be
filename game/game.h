#pragma once
// The game's entry: registers its templates and scenes with the engine.

namespace ts::game {

void registerAll();

}  // namespace ts::game

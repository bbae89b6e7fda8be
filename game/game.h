#pragma once
// The game's entry: registers its templates and scenes with the engine.
#include <string>

namespace ts::game {

// Registers every template and scene of the game. Safe to call more than once.
void registerAll();

// The scene the binary opens first.
const std::string& defaultScene();

}  // namespace ts::game

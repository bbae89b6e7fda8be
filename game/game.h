#pragma once
// The game's entry: registers its templates and scenes with the engine.
#include <string>

#include "engine/platform/monkey.h"
#include "engine/platform/script.h"

namespace ts::game {

// Registers every template and scene of the game. Safe to call more than once.
void registerAll();

// The scene the binary opens first.
const std::string& defaultScene();
// The scene a scripted session starts on before its own `scene` command: the run, so that a
// seeded session draws the same random numbers whatever the menu's demo does.
const std::string& scriptStartScene();

// What scripted sessions ask of the game: its run state and a JSON picture of it.
Script::Hooks scriptHooks();

// What the monkey asks of the game: the scenes it may load, the screen on show, whether a run
// is playing itself out.
Monkey::Hooks monkeyHooks();

}  // namespace ts::game

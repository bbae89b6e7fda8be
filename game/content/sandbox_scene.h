#pragma once
// The sandbox: a small scene of falling crates and a few of every widget, to see
// and script the engine's toolkit before the game's own screens exist.

namespace ts::game {

// Registers the "sandbox" scene and its templates.
void registerSandbox();

}  // namespace ts::game

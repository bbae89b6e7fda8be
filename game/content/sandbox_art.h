#pragma once
// The sandbox's pictures: a crate, a ball, a plank of ground, drawn in code.

namespace ts::game {

void registerSandboxArt();

}  // namespace ts::game

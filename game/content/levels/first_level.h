#pragma once
// The first level, built in code: a cliff to be pushed off, stairs, a kicker ramp
// and a wall at the far end.

namespace ts::game {

// Registers the template "level0" and its pictures.
void registerFirstLevel();

}  // namespace ts::game

#pragma once
// The effect templates the particles manager spawns ("fx/blood", "fx/dust" …): each
// a burst of particles that lives out its short life where it was spawned.
namespace ts::game::dolls {

// Registers the effect templates and their pictures. Safe to call more than once.
void registerDollEffects();

}  // namespace ts::game::dolls

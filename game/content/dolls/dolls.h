#pragma once
// The doll templates of the catalogue, "doll0" … "doll9", with the templates and
// pictures they use: the per-part sound holder, the effects of the particles
// manager, the doll pictures and the idle clips.
//
// Spawning: world.spawn("doll3") builds a posed doll facing +x whose root stands
// on its feet (for "NoVehicle" poses; a riding pose puts the root on the seat).
// loadPose(prefix, index) shows a pose; StartSimulate(amount, vehicle) launches it.
#include <string>

namespace ts::game {

// Registers every doll template and what they need. Safe to call more than once.
void registerDolls();

// The number of doll templates (ids 0 to dollCount() − 1), and the name of one.
int dollCount();
std::string dollTemplateName(int id);

}  // namespace ts::game

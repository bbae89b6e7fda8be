#pragma once
// Level pictures: "level12" and "12" — the level list asks for both. Each is the level's own
// template photographed once, on first asking, from a camera framing its overview points, so
// the lists and the tally show the real level.
#include <string>

namespace ts {
class World;
}

namespace ts::game {

struct CatalogueEntry;

// "level" followed by the id in decimal.
std::string levelPictureName(int id);

// Makes sure the level's pictures exist: when they do not yet, its template is built far from
// the play area, rendered and destroyed again (at the end of the frame). Returns the name
// "level" + id, or "" when the template builds no Level.
std::string ensureLevelPicture(World& world, const CatalogueEntry& entry);

}  // namespace ts::game

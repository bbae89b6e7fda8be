#pragma once
// Level pictures: "level12" and "12" — the level list asks for both. Each is the level's own
// template photographed once, on first asking, from a camera framing its overview points, so
// the lists and the tally show the real level.
#include <cstddef>
#include <string>

#include "engine/core/component.h"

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

// Photographs the listed levels ahead of need, one a frame once the scene has settled, so that
// the level list opens at once instead of taking every picture on the tap that opens it.
class LevelPicturePrefetch : public Component {
public:
    // Frames left alone first: the scene's own first moments stay smooth.
    static constexpr int kSettleFrames = 45;

    // Every listed level has its picture.
    bool done() const { return done_; }
    void update() override;

private:
    int frames_ = 0;
    std::size_t next_ = 0;
    bool done_ = false;
};

}  // namespace ts::game

#pragma once
// FireDollPart: a fire's trigger volume. Only the doll's spine sets it going: the game drops
// to a fifth of its speed for 5 game seconds, the spine burns at once and nine times more,
// half a game second apart, and its burning trail lights. Whatever else enters or leaves
// the fire takes the burning part's place, so the burn goes out on it; the spine leaving
// brings the normal speed back and puts the trail out.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ts {
class Collider;
}

namespace ts::game {

class DollPart;

class FireDollPart : public Component {
public:
    static constexpr int kBurnHits = 9;           // after the first
    static constexpr double kBurnInterval = 0.5;  // game seconds between them

    Ref<DollPart> dollPart;  // the part of the last collider that entered or left (empty: none)
    Ref<Collider> col;       // the burning part's collider

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    Routine burn();
    Vec3 burnPoint(const Collider& c) const;
};

}  // namespace ts::game

#pragma once
// Level: the playing field of a run — two spawn points for the doll, the prop
// placers, the points the overview camera frames, the play-area bounds and the
// level's unlock mission. PropPlacer: a spot where the player may put a hazard.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/run/instantiate_object.h"
#include "game/run/unlock_mission.h"

namespace ts {
class Collider;
}

namespace ts::game {

class GameController;
class IngameCamera;

// The placer's object stays in the world for the whole run: a placed prop is one of its
// children, so it goes with the level. Shown and hidden is the placer's own look and tap
// area (the prop view), not the prop on it.
class PropPlacer : public Component {
public:
    Ref<InstantiateObject> currentProp;  // the prop standing on it
    Ref<GameController> gameController;
    Ref<GameObject> marker;  // the "+" target drawn in the prop view while the placer is empty
    Ref<Collider> tapArea;   // what a tap in the prop view hits; off while hidden

    // The player tapped the placer in the prop view: open the prop list for it.
    void Choose();
    // Stands `p` (or nothing) on the placer, as its child, in place of the prop before.
    void PlaceProp(InstantiateObject* p);
    void RemoveProp();
    // Replaces the placed prop by a fresh copy of the same catalogue id.
    void ResetProp();
    void Show();
    void Hide();
    // The run controller it works for (the one of the scene when none was found at creation).
    GameController* controller() const;

    void awake() override;

private:
    // The marker shows only in the prop view, and only over an empty placer.
    void refreshLook();
    bool shown_ = false;
};

class Level : public Component {
public:
    int levelID = 0;
    int price = 0;
    std::vector<Ref<PropPlacer>> placers;
    Ref<GameObject> noVehicleSpawn, vehicleSpawn;
    std::string levelName;
    UnlockMission specialUnlock;
    Vec2 xBound{-50, 50}, yBound{-10, 40};  // (min, max) of the play area
    std::vector<Ref<GameObject>> points;    // what the overview camera keeps in view
    // The level's own ground pieces and hazards as built: not the floor, the end walls, the
    // placers or the sky and hills (the level's picture is framed on them).
    std::vector<Ref<GameObject>> pieces;

    bool hasPlacers() const { return !placers.empty(); }
    void ResetLevel();
    void showPropPlacers();
    void hidePropPlacers();
    // Appends every placer's object to the camera's list of placers.
    void exportPropPlacers(IngameCamera& ic) const;
    void clearProps();
    // The catalogue id of the prop on each placer, in placer order (-1: empty).
    std::vector<int> propIds() const;
    // Stands a fresh copy of ids[i] on placer i, the way a reset carries the props over to a
    // new copy of the level; -1, and placers past the end of `ids`, stay as they are.
    void placeProps(const std::vector<int>& ids);
    // The mission's text for the player (UnlockMission::ToString).
    std::string GetMissionDesc(const UnlockMission& um) const;
    // Adds the mission's reward rows to the end-of-run tally's mission panel: one row for the
    // first reward, one for the second unless it is NONE; nothing for a None mission.
    void ShowMissionReward(const UnlockMission& um) const;

    void awake() override;
};

}  // namespace ts::game

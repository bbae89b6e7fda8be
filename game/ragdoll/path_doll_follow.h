#pragma once
// PathDollFollow: carries its object along a path at an even speed, every frame, taking the
// path's point and heading at the distance travelled; what it does at the path's end is
// its end rule (loop, reverse or stop). When the path changes shape, the object carries on
// from the point of the new path nearest to it. A kinematic body on the object is moved
// the physics' way, so it pushes what is in its way.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/path/path.h"

namespace ts::game {

class PathDollFollow : public Component {
public:
    Ref<PathCreator> pathCreator;
    EndOfPathInstruction endOfPathInstruction = EndOfPathInstruction::Loop;
    float speed = 15;  // units per second
    float distanceTravelled = 0;

    // Follows `path` from now on (nullptr: none), listening for its changes of shape.
    void SetPath(PathCreator* path);

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void unsubscribe();
    void place();
    void onPathChanged();

    Ref<PathCreator> subscribed_;  // the path whose change event we listen to
    Event<>::Handle handle_ = 0;
};

}  // namespace ts::game

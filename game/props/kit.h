#pragma once
// Kit: an item strapped to the doll before the launch and fired with the use
// button during the run. The kinds of kit (bombs, missiles, pinwheels) derive
// from it; this base carries what the run needs of every kit.
//
// Life of a kit: the run controller spawns it and Attach()es it under a doll part,
// where it rides along as a kinematic body; at the launch StartSimulate() lifts it
// out of the doll's hierarchy, ties it to that part with a fixed joint and lets
// the physics have it. The run controller destroys it with the next set-up, unless
// it blew itself up before.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/run/instantiate_object.h"

namespace ts::game {

class Doll;

class Kit : public InstantiateObject {
public:
    int useCount = 1;                  // uses left; only ever falls
    std::string partToAttach = "Hip";  // the doll part it sits on, by name
    Vec3 localAttachPosition;          // where on that part, in the part's units
    Ref<Rigidbody> rigidbody;          // the kit's own body, looked up when created

    // Before the launch: sit under the doll part `partToAttach`, unturned, at
    // localAttachPosition. The kit never collides with the doll it rides on.
    virtual void Attach(Doll* d);
    // At the launch: leave the doll's hierarchy where it stands, hold on to the
    // part's body with a fixed joint, and become a dynamic body.
    virtual void StartSimulate(Doll* d);
    // Fires the kit once; returns the uses left (the use button goes at 0). A plain
    // kit does nothing and has none.
    virtual int useKit();
    // Lets go of the doll: removes the joint, if any.
    virtual void Detach();

    FixedJoint* joint() const { return joint_.get(); }

    void awake() override;

protected:
    // Pushes every body with a collider within `radius` by (collider's object − kit)
    // × `force` as an impulse — not normalised, so the far side of the blast is
    // pushed hardest — then shows the explosion and shakes the camera for
    // `shakeDuration` seconds.
    void explode(float radius, float force, float shakeDuration);

private:
    Ref<FixedJoint> joint_;
};

}  // namespace ts::game

#pragma once
// Kit: an item strapped to the doll before the launch and fired with the use
// button during the run. The kinds of kit (bombs, missiles, pinwheels) derive
// from it; this base carries what the run needs of every kit.
#include "game/run/instantiate_object.h"

namespace ts::game {

class Doll;

class Kit : public InstantiateObject {
public:
    int useCount = 1;  // uses left

    // Before the launch: sit on the doll.
    virtual void Attach(Doll* doll);
    // At the launch: hold on to the doll's body for the run.
    virtual void StartSimulate(Doll* doll);
    // Fires the kit once; returns the uses left.
    virtual int useKit();
    // Lets go of the doll.
    virtual void Detach();
};

}  // namespace ts::game

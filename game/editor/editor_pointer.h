#pragma once
// EditorPointer: the one reading of the pointer that every editor mover shares in a frame.
//
// Every placed object carries a mover, so a press seen by each of them on its own would cost one
// ray and one pick per object. Here the pointer's phase, its world point, the hit list along the
// view axis and the pick are worked out once per frame, by whichever editor component asks
// first, and the press's grab is made once: a press over a thousand objects costs one pick.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace ts {
class Collider;
}

namespace ts::game {

class CheckCollision;

enum class PointerPhase { None, Press, Hold, Release };

class EditorPointer : public System {
public:
    explicit EditorPointer(World& world) : world_(world) {}

    struct Frame {
        PointerPhase phase = PointerPhase::None;
        Vec3 point;       // the pointer in world units (a touch: z = −10)
        Vec3 mousePoint;  // the mouse in world units, whatever the touches do
        // Only on a press: every collider under the pointer, nearest the viewer first.
        std::vector<Ref<Collider>> hits;
        bool onInterface = false;      // the press began on a UI widget or an interface/handle name
        bool onInterfaceDoll = false;  // the same by the doll's list (without "PanelBonusItem")
        Ref<CheckCollision> grabbed;   // the tracker this press grabbed through, if any
    };

    // This frame's reading; on a press frame the press is resolved (deselect or grab) once.
    const Frame& frame();

    // The pick among hits: the last hit no farther from the pointer than the first one.
    static int pickIndex(const std::vector<Collider*>& hits, const Vec3& pointer);
    // Whether an object name marks the interface or a handle (movers' list, or the doll's).
    static bool interfaceName(const std::string& name, bool forDoll);

    // Whether a press hit a handle: a name that contains both `kindWord` ("Rotate", "Scale")
    // and the handle's own name.
    static bool handleHit(const Frame& frame, const std::string& kindWord, const std::string& ownName);

private:
    void read();
    void resolvePress();

    World& world_;
    std::uint64_t frame_ = ~std::uint64_t{0};
    Frame current_;
};

}  // namespace ts::game

#pragma once
// ZEB_Notification: the menu's news toast. SetNotify slides a dark pill down from the top edge
// with the text of a ready reward (an achievement, the free spin, the online bonus); 5 real
// seconds later it slides back up. A new one during those seconds takes the pill over with its
// own text and its own 5 seconds. It takes no taps: the menu below stays usable.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace ts {
class Label;
class TweenPosition;
class World;
}  // namespace ts

namespace ts::game {

class ZEB_Notification : public Component {
public:
    static constexpr float kShowSeconds = 5;  // real seconds the toast stays down

    Ref<Label> notify;      // the toast's text
    Ref<TweenPosition> tp;  // its slide, from above the screen down into view

    // The pack key of toast `textId` (0 achievement, 1 spin, 2 online bonus); "" for any other.
    static const char* textKey(int textId);
    // Shows toast `textId`. An id with no text is one log line and shows nothing.
    void SetNotify(int textId);
    // Whether the toast is down or on its way (false once it has slid back up).
    bool showing() const { return showing_; }

private:
    Routine sequence();
    RoutineHandle run_;
    bool showing_ = false;
};

// Builds the toast, up out of sight, below `parent` (an object on the menu's canvas).
ZEB_Notification* buildZebNotification(World& world, GameObject* parent);

}  // namespace ts::game

#pragma once
// Dragger: holds the editor camera still while one of the editor's lists is dragged, so a drag
// along a list scrolls the list and never pans or zooms the map behind it.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class ScrollView;
}

namespace ts::game {

class Dragger : public Component {
public:
    Ref<ScrollView> list;  // the list watched; the ScrollView on this object when unset

    // The camera's pan and zoom off (drag begin and each drag step) or back on (drag end).
    static void holdCamera(bool hold);

    void update() override;
    void onDisable() override;

private:
    bool dragging_ = false;
};

}  // namespace ts::game

#pragma once
// Gui: immediate-mode buttons for onGUI handlers (debug controls and the like).
//
//   void onGUI() override {
//       if (world().system<Gui>().button({40, 40, 300, 90}, "Reset")) reset();
//   }
//
// A button is drawn with this frame (onGUI runs before the frame is drawn) and
// returns true in the frame the pointer is released over it after being pressed
// over it. Rects are canvas units (1920×1080, top-left).
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui_geometry.h"

namespace ts {

class Gui : public System {
public:
    explicit Gui(World& world);
    ~Gui() override;

    bool button(const UiRect& rect, const std::string& text);

    void frameEnd() override;

private:
    struct Item {
        UiRect rect;
        std::string text;
        bool pressed;
    };
    World& world_;
    std::vector<Item> items_;
    Vec2 pressAt_;
    bool pressing_ = false;
    int overlay_ = 0;
};

}  // namespace ts

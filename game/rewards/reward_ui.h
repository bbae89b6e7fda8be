#pragma once
// What the reward panels share: the rect they lay their parts out in by hand, a button bound to
// an operation of their component, and the registering of their drawn art.
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"

namespace ts {
class VectorCanvas;
}

namespace ts::game {

// Draws nothing and takes no taps; scripts and the layout see it.
class RewardFrame : public Widget {
public:
    RewardFrame() : Widget(false) {}
    const char* typeName() const override { return "Panel"; }
};

// A click on `button` calls `op` on `target`, while the target lives.
template <class C>
void bindTo(Button* button, C* target, void (C::*op)()) {
    const Ref<C> self(target);
    button->onClick.subscribe([self, op] {
        if (C* c = self.get())
            (c->*op)();
    });
}

// Adds the picture `name`, `width` × `height` pixels drawn by `draw`, unless it is there already.
void addRewardDrawing(const std::string& name, int width, int height,
                      std::function<void(VectorCanvas&)> draw);

}  // namespace ts::game

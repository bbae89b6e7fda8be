#pragma once
// StrikeThrough: a line drawn through a label's text, as wide as the text is printed, for a
// price that no longer applies. It sits on a child of the label and follows its alignment.
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/ui/widget.h"

namespace ts {
class Label;
}

namespace ts::game::ui {

class StrikeThrough : public Widget {
public:
    Ref<Label> label;
    Color color = Color::white();
    float thickness = 3;  // canvas units
    float overhang = 3;   // past each end of the text, canvas units

    // The line's length, canvas units: as last drawn, or from the label's printed size before.
    float lineWidth() const;

    const char* typeName() const override { return "StrikeThrough"; }
    void draw(UiDraw& d) override;

private:
    float drawnWidth_ = -1;
};

// A strike through `label`, in `color`.
StrikeThrough* strikeThrough(World& world, Label* label, Color color);

}  // namespace ts::game::ui

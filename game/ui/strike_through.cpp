#include "game/ui/strike_through.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "game/ui/ui_kit.h"

namespace ts::game::ui {
namespace {

// Where the text starts in a box of width `box`, for a line of `width` aligned as `align`.
float textLeft(TextAlign align, float box, float width) {
    switch (align) {
        case TextAlign::Left:
            return -box / 2;
        case TextAlign::Right:
            return box / 2 - width;
        default:
            return -width / 2;
    }
}

}  // namespace

float StrikeThrough::lineWidth() const {
    if (drawnWidth_ >= 0)
        return drawnWidth_;
    const Label* l = label.get();
    return l ? std::min(l->printedSize().x, l->localRect().w) : 0;
}

void StrikeThrough::draw(UiDraw& d) {
    const Label* l = label.get();
    if (!l || l->text().empty() || d.scale <= 0)
        return;
    // Measured at the size the label was drawn at, in output pixels, as the label itself is.
    TextStyle style;
    style.size = (l->fitToBox() && l->fitted().fontSize > 0 ? l->fitted().fontSize : l->fontSize()) * d.scale;
    style.bold = l->bold();
    const UiRect box = l->localRect();
    drawnWidth_ = std::min(d.device.measureText(l->text(), style).x / d.scale, box.w);
    const float left = textLeft(l->alignment(), box.w, drawnWidth_) - overhang;
    Color c = color;
    c.a *= d.alpha;
    d.quad(nullptr, {left, -thickness / 2, drawnWidth_ + 2 * overhang, thickness}, c);
}

StrikeThrough* strikeThrough(World& world, Label* label, Color color) {
    StrikeThrough* s = widget<StrikeThrough>(world, &label->gameObject(), "strike", {0, 0}, label->size());
    s->label = label;
    s->color = color;
    return s;
}

}  // namespace ts::game::ui

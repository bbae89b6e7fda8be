#pragma once
// Label: a line or a block of text in the widget's rect. The text is rendered at
// the output's own pixel size (crisp at any window size) and placed in the rect
// by its alignment; a soft shadow or an outline keeps it readable over busy art.
// With a zero size the rect is the size of the printed text.
#include <string>

#include "engine/render/color.h"
#include "engine/render/render_device.h"
#include "engine/ui/widget.h"

namespace ts {

enum class VerticalAlign { Top, Middle, Bottom };

class Label : public Widget {
public:
    enum class Effect { None, Shadow, Outline };

    Label() = default;
    explicit Label(std::string text, float fontSize = 36) : text_(std::move(text)), fontSize_(fontSize) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // Font pixel height, canvas units (default 36).
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool bold() const { return bold_; }
    void setBold(bool bold) { bold_ = bold; }
    TextAlign alignment() const { return align_; }
    void setAlignment(TextAlign align) { align_ = align; }
    VerticalAlign verticalAlignment() const { return valign_; }
    void setVerticalAlignment(VerticalAlign align) { valign_ = align; }
    // Lines break between words past this width, canvas units; 0: only at "\n".
    float wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(float width) { wrapWidth_ = width; }
    // Text bigger than a set size is drawn smaller to fit it (long translations).
    bool shrinkToFit() const { return shrinkToFit_; }
    void setShrinkToFit(bool on) { shrinkToFit_ = on; }

    Effect effect() const { return effect_; }
    // A shadow offset by `distance` (canvas units, +y down), or an outline that thick.
    void setEffect(Effect effect, Color color = Color(0, 0, 0, 0.6f), Vec2 distance = {2, 2}) {
        effect_ = effect;
        effectColor_ = color;
        effectDistance_ = distance;
    }
    Color effectColor() const { return effectColor_; }
    Vec2 effectDistance() const { return effectDistance_; }

    // The size of the text as printed, canvas units: measured by the render device
    // when there is one, estimated from the font size headless.
    Vec2 printedSize() const;

    UiRect localRect() const override;
    std::string displayText() const override { return text_; }
    const char* typeName() const override { return "Label"; }
    void draw(UiDraw& d) override;

private:
    TextStyle style(float scale) const;

    // The last size measured by the device, for the text and style it was measured with.
    struct Measured {
        std::string text;
        float fontSize = 0, wrapWidth = 0;
        bool bold = false;
        Vec2 size;
    };
    mutable Measured measured_;

    std::string text_;
    float fontSize_ = 36;
    Color color_ = Color::white();
    bool bold_ = false;
    TextAlign align_ = TextAlign::Center;
    VerticalAlign valign_ = VerticalAlign::Middle;
    float wrapWidth_ = 0;
    bool shrinkToFit_ = false;
    Effect effect_ = Effect::None;
    Color effectColor_{0, 0, 0, 0.6f};
    Vec2 effectDistance_{2, 2};
};

// Draws a text picture rendered at `scale` output pixels per canvas unit into the
// local rect `box`, aligned within it, with an optional shadow or outline. Shared by
// the widgets that show text.
void drawTextPicture(UiDraw& d, const Picture& text, const UiRect& box, TextAlign align, VerticalAlign valign,
                     Color color, Label::Effect effect = Label::Effect::None, Color effectColor = {},
                     Vec2 effectDistance = {});

// Width and height of UTF-8 text at a font size, without a device: an estimate
// good enough for headless layout (average glyph ≈ 0.55 em, lines 1.2 em).
Vec2 estimateTextSize(const std::string& utf8, float fontSize, float wrapWidth = 0);

}  // namespace ts

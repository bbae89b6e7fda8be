#pragma once
// Label: a line or a block of text in the widget's rect. The text is rendered at
// the output's own pixel size (crisp at any window size) and placed in the rect
// by its alignment; a soft shadow or an outline keeps it readable over busy art.
// With a zero size the rect is the size of the printed text.
//
// A label fitted to its box (setFitToBox) gives a long text room before it makes it
// small: one line at its size when that fits; else the text wraps between words onto
// up to maxLines lines at its size; only then is it drawn smaller, and never below
// minFontSize — a text too long even there runs past its box, which must be made bigger.
#include <functional>
#include <string>

#include "engine/render/color.h"
#include "engine/render/render_device.h"
#include "engine/ui/widget.h"

namespace ts {

enum class VerticalAlign { Top, Middle, Bottom };

// How a text is set in a box.
struct TextFit {
    float fontSize = 0;    // the size it is drawn at
    int lines = 1;         // lines it takes
    bool wrapped = false;  // broken between words at the box's width
    bool fits = true;      // false: too long even at the smallest size; it runs past the box
};

// Sets `text` in `box` at `style.size` or smaller, never below `minSize` (all in the units of
// `style`): one line when that fits, else wrapped between words onto at most `maxLines` lines
// (never between the letters of a word), else the largest size at which either fits. When
// nothing fits at `minSize` it is set there, wrapped if that keeps it within the box's width.
// `measure` gives the printed size of the text in a style.
using TextMeasure = std::function<Vec2(const std::string& text, const TextStyle& style)>;
TextFit fitText(const std::string& text, const TextStyle& style, Vec2 box, float minSize, int maxLines,
                const TextMeasure& measure);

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
    // Fit the text into the set size: wrap, then shrink (see above). Off by default.
    bool fitToBox() const { return fitToBox_; }
    void setFitToBox(bool on) { fitToBox_ = on; }
    // The smallest size fitting draws at, canvas units (default kMinFontSize; the font size
    // itself when that is smaller).
    float minFontSize() const { return minFontSize_; }
    void setMinFontSize(float size) { minFontSize_ = size; }
    // The most lines fitting wraps a text onto (default 2); lines the text breaks itself
    // with "\n" are kept.
    int maxLines() const { return maxLines_; }
    void setMaxLines(int lines) { maxLines_ = lines; }
    static constexpr float kMinFontSize = 24;

    Effect effect() const { return effect_; }
    // A shadow offset by `distance` (canvas units, +y down), or an outline that thick.
    void setEffect(Effect effect, Color color = Color(0, 0, 0, 0.6f), Vec2 distance = {2, 2}) {
        effect_ = effect;
        effectColor_ = color;
        effectDistance_ = distance;
    }
    Color effectColor() const { return effectColor_; }
    Vec2 effectDistance() const { return effectDistance_; }

    // How a fitted label's text was set when it was last drawn (canvas units).
    const TextFit& fitted() const { return fit_.fit; }
    // The size of the text as it was last drawn, canvas units ({0, 0} before the first draw).
    Vec2 drawnSize() const { return drawn_; }

    // The size of the text as printed, canvas units: measured by the render device
    // when there is one, estimated from the font size headless.
    Vec2 printedSize() const;

    UiRect localRect() const override;
    std::string displayText() const override { return text_; }
    const char* typeName() const override { return "Label"; }
    void draw(UiDraw& d) override;

private:
    TextStyle style(float scale) const;
    // Works out fit_ for the box (canvas units) at an output scale, unless it is known.
    void fitInto(Vec2 box, RenderDevice& device, float scale);

    // The last size measured by the device, for the text and style it was measured with.
    struct Measured {
        std::string text;
        float fontSize = 0, wrapWidth = 0;
        bool bold = false;
        Vec2 size;
    };
    mutable Measured measured_;
    // The last fit, for the text, style, box and output scale it was worked out for.
    struct Fitted {
        std::string text;
        float fontSize = 0, minFontSize = 0, scale = 0;
        Vec2 box;
        bool bold = false;
        int maxLines = 0;
        TextFit fit;
    };
    Fitted fit_;
    Vec2 drawn_;

    std::string text_;
    float fontSize_ = 36;
    Color color_ = Color::white();
    bool bold_ = false;
    TextAlign align_ = TextAlign::Center;
    VerticalAlign valign_ = VerticalAlign::Middle;
    float wrapWidth_ = 0;
    bool fitToBox_ = false;
    float minFontSize_ = kMinFontSize;
    int maxLines_ = 2;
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

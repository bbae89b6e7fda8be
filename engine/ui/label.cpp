#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/render/render_system.h"

namespace ts {

Vec2 estimateTextSize(const std::string& s, float fontSize, float wrapWidth) {
    float widest = 0;
    int lines = 0;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find('\n', start);
        if (end == std::string::npos)
            end = s.size();
        float w = 0;
        for (const char32_t c : utf8::decode(std::string_view(s).substr(start, end - start)))
            w += fontSize * (c >= 0x800 ? 1.0f : 0.55f);  // from U+0800 on (CJK above all): full width
        int wrapped = 1;
        if (wrapWidth > 0 && w > wrapWidth) {
            wrapped = static_cast<int>(std::ceil(w / wrapWidth));
            w = wrapWidth;
        }
        widest = std::max(widest, w);
        lines += wrapped;
        start = end + 1;
    }
    return {widest, static_cast<float>(lines) * fontSize * 1.2f};
}

void drawTextPicture(UiDraw& d, const Picture& text, const UiRect& box, TextAlign align, VerticalAlign valign,
                     Color color, Label::Effect effect, Color effectColor, Vec2 effectDistance) {
    if (d.scale <= 0 || text.width() <= 0 || text.height() <= 0)
        return;
    const float w = static_cast<float>(text.width()) / d.scale,
                h = static_cast<float>(text.height()) / d.scale;
    float x = box.x, y = box.y;
    if (align == TextAlign::Center)
        x = box.center().x - w * 0.5f;
    if (align == TextAlign::Right)
        x = box.right() - w;
    if (valign == VerticalAlign::Middle)
        y = box.center().y - h * 0.5f;
    if (valign == VerticalAlign::Bottom)
        y = box.bottom() - h;
    // Unturned and unscaled text lands on whole output pixels, so it stays sharp.
    if (d.matrix.ax == Vec2{1, 0} && d.matrix.ay == Vec2{0, 1}) {
        const Vec2 out = d.toOutput({x, y});
        x += (std::round(out.x) - out.x) / d.scale;
        y += (std::round(out.y) - out.y) / d.scale;
    }
    const UiRect at{x, y, w, h};
    if (effect != Label::Effect::None && effectColor.a > 0) {
        if (effect == Label::Effect::Shadow) {
            d.quad(&text, {x + effectDistance.x, y + effectDistance.y, w, h}, effectColor);
        } else {
            const float r = std::max(std::fabs(effectDistance.x), std::fabs(effectDistance.y));
            static constexpr Vec2 kRing[8] = {{1, 0},  {0.7071f, 0.7071f},   {0, 1},  {-0.7071f, 0.7071f},
                                              {-1, 0}, {-0.7071f, -0.7071f}, {0, -1}, {0.7071f, -0.7071f}};
            for (const Vec2 dir : kRing)
                d.quad(&text, {x + dir.x * r, y + dir.y * r, w, h}, effectColor);
        }
    }
    d.quad(&text, at, color);
}

TextStyle Label::style(float scale) const {
    TextStyle s;
    s.size = fontSize_ * scale;
    s.bold = bold_;
    s.align = align_;
    s.wrapWidth = wrapWidth_ * scale;
    return s;
}

Vec2 Label::printedSize() const {
    if (text_.empty())
        return {};
    if (const Renderer* r = world().findSystem<Renderer>(); r && r->device()) {
        Measured& m = measured_;
        if (m.text != text_ || m.fontSize != fontSize_ || m.wrapWidth != wrapWidth_ || m.bold != bold_) {
            m = {text_, fontSize_, wrapWidth_, bold_, r->device()->measureText(text_, style(1))};
        }
        return m.size;
    }
    return estimateTextSize(text_, fontSize_, wrapWidth_);
}

UiRect Label::localRect() const {
    Vec2 s = size();
    if (s.x <= 0 || s.y <= 0) {
        const Vec2 printed = printedSize();
        if (s.x <= 0)
            s.x = printed.x;
        if (s.y <= 0)
            s.y = printed.y;
    }
    return {-pivot().x * s.x, -pivot().y * s.y, s.x, s.y};
}

void Label::draw(UiDraw& d) {
    if (text_.empty() || d.scale <= 0)
        return;
    TextStyle st = style(d.scale);
    const Picture* pic = d.device.textPicture(text_, st);
    if (!pic)
        return;
    const Vec2 box = size();
    if (shrinkToFit_ && box.x > 0 && box.y > 0 && pic->width() > 0 && pic->height() > 0) {
        const float fit = std::min({1.0f, box.x * d.scale / static_cast<float>(pic->width()),
                                    box.y * d.scale / static_cast<float>(pic->height())});
        if (fit < 0.99f) {
            st.size *= fit;
            pic = d.device.textPicture(text_, st);
            if (!pic)
                return;
        }
    }
    Color c = color_;
    c.a *= d.alpha;
    Color e = effectColor_;
    e.a *= d.alpha;
    drawTextPicture(d, *pic, localRect(), align_, valign_, c, effect_, e, effectDistance_);
}

}  // namespace ts

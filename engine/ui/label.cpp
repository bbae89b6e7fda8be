/*
 * Measures, fits and draws text. localRect() fills a zero side of the label's size from
 * printedSize(); draw() asks the device for a picture of the text at output pixel size, first
 * shrinking the font through fitInto() and fitText() when the label is to fit its box, and
 * drawTextPicture() places it. The label keeps its sizes in canvas units, and reuses measured and
 * fitted results until an input changes.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/render/render_system.h"

namespace ts {

Vec2 estimateTextSize(const std::string& s, float fontSize, float wrapWidth) {
    float widest = 0;
    int lines = 0;
    size_t start = 0;
    // `<=` lets an empty text, or the empty part after a final line break, count as a line.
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

// Tries the full size first, then searches smaller whole sizes; at each size the text is tried
// unwrapped and, if that fails and maxLines allows, wrapped to the box. The result can have `fits`
// false, which the caller has to handle.
TextFit fitText(const std::string& text, const TextStyle& style, Vec2 box, float minSize, int maxLines,
                const TextMeasure& measure) {
    constexpr float kSlack = 0.5f;  // measures are whole pixels
    const int ownLines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    // Line breaks in the text itself raise the limit: two of them allow 3 lines even with maxLines
    // 1.
    const int lineLimit = std::max(maxLines, ownLines);
    struct Attempt {
        TextFit fit;
        bool withinWidth;
    };
    auto attempt = [&](float size, bool wrap) {
        TextStyle s = style;
        s.size = size;
        s.wrapWidth = 0;
        s.breakWords = false;
        const Vec2 line = measure(text, s);
        const float lineHeight = line.y / static_cast<float>(ownLines);
        Vec2 printed = line;
        int lines = ownLines;
        if (wrap) {
            s.wrapWidth = box.x;
            printed = measure(text, s);
            lines = lineHeight > 0 ? static_cast<int>(std::lround(printed.y / lineHeight)) : ownLines;
        }
        const bool withinWidth = printed.x <= box.x + kSlack;
        const bool fits = withinWidth && printed.y <= box.y + kSlack && lines <= lineLimit;
        return Attempt{{size, lines, wrap && lines > ownLines, fits}, withinWidth && lines <= lineLimit};
    };
    // One line, else two at the same size.
    auto best = [&](float size) {
        const Attempt one = attempt(size, false);
        if (one.fit.fits || maxLines <= 1)
            return one;
        const Attempt wrapped = attempt(size, true);
        // When neither fits, a wrapped text that is only too high is preferred to the unwrapped
        // one.
        return wrapped.fit.fits || wrapped.withinWidth ? wrapped : one;
    };
    const float floor = std::min(minSize, style.size);
    const Attempt full = best(style.size);
    if (full.fit.fits || style.size <= floor)
        return full.fit;
    // The largest whole size between the floor and the full size that fits, by halving: a
    // smaller size never takes more room.
    int lo = std::max(1, static_cast<int>(std::ceil(floor - 0.01f)));
    // The largest whole size below the full one: 32 gives 31 and 32.5 gives 32. The 0.01 here and
    // in `lo` keeps rounding noise such as 12.004 from counting as the next size up.
    int hi = static_cast<int>(std::ceil(style.size - 0.01f)) - 1;
    std::optional<TextFit> found;
    while (lo <= hi) {
        const int mid = (lo + hi + 1) / 2;
        const Attempt a = best(static_cast<float>(mid));
        if (a.fit.fits) {
            found = a.fit;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    if (found)
        return *found;
    // No whole size fitted, so the floor itself, which may be a fraction, gives the answer whether
    // it fits or not.
    return best(floor).fit;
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
        // The shift is found in output pixels and turned back into canvas units: 10.3 at scale 0.5
        // rounds to 10, which moves x by -0.6.
        x += (std::round(out.x) - out.x) / d.scale;
        y += (std::round(out.y) - out.y) / d.scale;
    }
    const UiRect at{x, y, w, h};
    if (effect != Label::Effect::None && effectColor.a > 0) {
        if (effect == Label::Effect::Shadow) {
            d.quad(&text, {x + effectDistance.x, y + effectDistance.y, w, h}, effectColor);
        } else {
            // The diagonal steps use 0.7071 so that all eight copies lie the same distance r from
            // the text.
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
        // A new property that changes the printed size has to join this comparison, or the old
        // size would stay.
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

void Label::fitInto(Vec2 box, RenderDevice& device, float scale) {
    Fitted& f = fit_;
    // Scale is part of the key because the fit is searched in output pixels, so a resized output
    // needs a new one.
    if (f.text == text_ && f.fontSize == fontSize_ && f.minFontSize == minFontSize_ && f.scale == scale &&
        f.box == box && f.bold == bold_ && f.maxLines == maxLines_) {
        return;
    }
    // The key is stored even when the fit fails, so a text that is too long is warned about once
    // per change and not on every draw.
    f = {text_, fontSize_, minFontSize_, scale, box, bold_, maxLines_, {}};
    // Worked out in output pixels, the sizes text is rasterised at, then kept in canvas units.
    TextFit fit =
        fitText(text_, style(scale), box * scale, minFontSize_ * scale, maxLines_,
                [&device](const std::string& t, const TextStyle& s) { return device.measureText(t, s); });
    fit.fontSize /= scale;
    f.fit = fit;
    if (!fit.fits) {
        log::warn("label ", gameObject().name(), ": \"", text_, "\" is too long for its ", box.x, "x", box.y,
                  " box even at size ", fit.fontSize, "; the box needs more room");
    }
}

void Label::draw(UiDraw& d) {
    if (text_.empty() || d.scale <= 0)
        return;
    TextStyle st = style(d.scale);
    const Vec2 box = size();
    // A zero side takes the printed size, which leaves no box to fit into.
    if (fitToBox_ && box.x > 0 && box.y > 0) {
        fitInto(box, d.device, d.scale);
        const TextFit& f = fit_.fit;
        st.size = f.fontSize * d.scale;
        st.wrapWidth = f.wrapped ? box.x * d.scale : 0;
        // Matches the style fitText() measured with; other settings could break lines differently
        // from the fit.
        st.breakWords = false;
    }
    const Picture* pic = d.device.textPicture(text_, st);
    if (!pic)
        return;
    drawn_ = {static_cast<float>(pic->width()) / d.scale, static_cast<float>(pic->height()) / d.scale};
    Color c = color_;
    c.a *= d.alpha;
    Color e = effectColor_;
    e.a *= d.alpha;
    drawTextPicture(d, *pic, localRect(), align_, valign_, c, effect_, e, effectDistance_);
}

}  // namespace ts

#pragma once
// TextRasterizer: lays text out in lines and draws it through SDL2_ttf into a
// white RGBA image (alpha is the glyph coverage; tint it when drawing).
//
// Fonts: DejaVu Sans (Bold for bold) for Latin, Cyrillic and the rest it covers;
// characters it lacks (Chinese) come from WenQuanYi Micro Hei, chosen per run of
// characters so a line may mix both. Lines break at "\n" and, with a wrap width,
// after spaces and between Chinese characters; a word wider than the wrap width
// is broken between its letters (unless the style says not to: then it runs past).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_device.h"
#include "engine/store/image.h"

struct _TTF_Font;

namespace ts {

class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Pixel size of the text's image: the widest line by the line count times the line height.
    Vec2 measure(const std::string& utf8, const TextStyle& style);
    Image render(const std::string& utf8, const TextStyle& style);

private:
    enum Face { kRegular, kBold, kFallback, kFallbackBold, kFaceCount };
    struct Run {
        int face;
        std::string utf8;
        int x = 0;  // pixels from the line's left
    };
    struct Line {
        std::vector<Run> runs;
        int width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        int width = 0, lineSkip = 0, ascent = 0;
    };

    _TTF_Font* font(int face, int size);
    Layout layout(const std::string& utf8, const TextStyle& style);
    int textWidth(int face, int size, const std::string& utf8);

    bool ttfReady_ = false;
    std::map<std::pair<int, int>, _TTF_Font*> fonts_;  // (face, pixel size) → font; null when it failed
};

}  // namespace ts

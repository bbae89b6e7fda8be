/*
 * Turns UTF-8 text into positioned lines and then into pixels. A single layout step picks a font
 * for each character, breaks the lines and measures them. Measuring stops there, while rendering
 * draws the resulting runs, so both agree on the image's size. Fonts are opened on demand and kept
 * until destruction, keyed by face and whole pixel size.
 */
#include "engine/render/text_rasterizer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace ts {
namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Ideographs, kana, hangul and full-width forms: a line may break between any two.
bool isWide(char32_t c) {
    // The first range also holds U+3000, which isSpace accepts, so code that looks for breaks has
    // to test for spaces separately.
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xac00 && c <= 0xd7af) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0xff00 && c <= 0xffef) || (c >= 0x20000 && c <= 0x2ffff);
}

// Punctuation that must not begin a line.
bool mayNotStartLine(char32_t c) {
    static const std::u32string closing = U",.!?:;)]}%，。、！？：；）］｝」』》〉】…·";
    return closing.find(c) != std::u32string::npos;
}

}  // namespace

TextRasterizer::TextRasterizer() {
    ttfReady_ = TTF_Init() == 0;  // counted: each TTF_Init is paired with a TTF_Quit
    if (!ttfReady_)
        log::error("text: SDL_ttf did not start: ", TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
    // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit. Null entries
    // stand for failed opens.
    for (auto& [key, f] : fonts_) {
        if (f)
            TTF_CloseFont(f);
    }
    if (ttfReady_)
        TTF_Quit();
}

// Failures are stored as null as well, so a font that cannot be opened is tried once per face and
// size, not on each call.
TTF_Font* TextRasterizer::font(int face, int size) {
    const auto key = std::make_pair(face, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return it->second;
    TTF_Font* f = nullptr;
    if (ttfReady_) {
        const char* file = face == kRegular ? kRegularFile : face == kBold ? kBoldFile : kFallbackFile;
        // The fallback file is a font collection, so the face inside it is chosen by index.
        f = face >= kFallback ? TTF_OpenFontIndex(file, size, 0) : TTF_OpenFont(file, size);
        if (!f) {
            // Shared by all sizes and all rasterizers: a missing file is logged once per face,
            // however many sizes ask for it.
            static std::set<int> reported;
            if (reported.insert(face).second)
                log::error("text: cannot open font ", file, ": ", TTF_GetError());
        } else if (face == kFallbackBold) {
            TTF_SetFontStyle(f, TTF_STYLE_BOLD);  // Micro Hei has no bold cut
        }
    }
    fonts_.emplace(key, f);
    return f;
}

// Returns 0 when the font is missing or measuring fails, so such a run takes up no room in the
// line.
int TextRasterizer::textWidth(int face, int size, const std::string& utf8) {
    TTF_Font* f = font(face, size);
    int w = 0, h = 0;
    if (!f || utf8.empty() || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0)
        return 0;
    return w;
}

// Works on decoded characters, so indices never fall inside a UTF-8 sequence. It assigns a face to
// each character, fixes the line height, then wraps each paragraph between newlines on its own.
TextRasterizer::Layout TextRasterizer::layout(const std::string& utf8, const TextStyle& style) {
    const int size = std::clamp(static_cast<int>(std::lround(style.size)), 1, 512);
    const int primary = style.bold ? kBold : kRegular;
    const int fallback = style.bold ? kFallbackBold : kFallback;
    const std::u32string text = utf8::decode(utf8);

    // Which font draws each character: the primary when it has the glyph (or
    // nobody has it), else the fallback.
    std::vector<int> faces(text.size(), primary);
    if (TTF_Font* p = font(primary, size)) {
        TTF_Font* fb = nullptr;
        for (size_t i = 0; i < text.size(); ++i) {
            const char32_t c = text[i];
            // ASCII stays with the primary font without a glyph lookup.
            if (c < 0x80 || c == '\n' || TTF_GlyphIsProvided32(p, c))
                continue;
            if (!fb)
                fb = font(fallback, size);
            if (fb && TTF_GlyphIsProvided32(fb, c)) {
                faces[i] = fallback;
            }
        }
    }

    // Every line is as tall as the taller of the two fonts, Chinese or not, so a
    // label keeps its height whatever language fills it.
    Layout out;
    for (int face : {primary, fallback}) {
        if (TTF_Font* f = font(face, size)) {
            out.lineSkip = std::max(out.lineSkip, TTF_FontLineSkip(f));
            out.ascent = std::max(out.ascent, TTF_FontAscent(f));
        }
    }
    // With neither font open, the requested size still gives the lines a height.
    if (out.lineSkip == 0)
        out.lineSkip = size;

    // Width of text[a, b) as the fonts draw it, run by run.
    auto widthOf = [&](size_t a, size_t b) {
        int w = 0;
        std::string run;
        for (size_t i = a; i < b; ++i) {
            utf8::append(run, text[i]);
            // The end test comes first: when b is the end of the text, faces[i + 1] would be out
            // of range.
            if (i + 1 == b || faces[i + 1] != faces[i]) {
                w += textWidth(faces[i], size, run);
                run.clear();
            }
        }
        return w;
    };
    // A line the wrap broke loses its trailing spaces; one the text ends keeps them
    // (a caret after a typed space moves on).
    auto emitLine = [&](size_t a, size_t b, bool wrapped) {
        while (wrapped && b > a && isSpace(text[b - 1]))
            --b;
        Line line;
        for (size_t i = a; i < b;) {
            size_t j = i + 1;
            while (j < b && faces[j] == faces[i])
                ++j;
            // The run starts at the width gathered so far: runs 30 and 20 pixels wide get x = 0
            // and x = 30, and the line ends 50 wide.
            Run run{faces[i], {}, line.width};
            for (size_t k = i; k < j; ++k)
                utf8::append(run.utf8, text[k]);
            line.width += textWidth(run.face, size, run.utf8);
            line.runs.push_back(std::move(run));
            i = j;
        }
        out.width = std::max(out.width, line.width);
        out.lines.push_back(std::move(line));
    };

    // 0 means no wrapping. A positive width is rounded down but kept at 1 or more, so 100.9 wraps
    // at 100 and 0.4 at 1 instead of turning wrapping off.
    const int wrap = style.wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(style.wrapWidth))) : 0;
    size_t paragraph = 0;
    // Runs once more than there are newlines: empty text gives one empty line, and "a\n" gives two
    // lines, the second empty.
    for (;;) {
        size_t end = paragraph;
        while (end < text.size() && text[end] != '\n')
            ++end;
        size_t stop = end;
        // Leaves the carriage return of a "\r\n" ending out of the line.
        if (stop > paragraph && text[stop - 1] == '\r')
            --stop;
        if (wrap == 0) {
            emitLine(paragraph, stop, false);
        } else {
            // Greedy: take words while the line, without its trailing spaces, fits.
            size_t lineStart = paragraph;
            int lineWidth = 0;  // of the words taken, trailing spaces included
            size_t i = paragraph;
            while (i < stop) {
                size_t j = i + 1;  // the word is text[i, j), with its trailing spaces
                while (j < stop) {
                    const char32_t prev = text[j - 1], c = text[j];
                    // In "ab cd" the break falls before "c", so the space belongs to the word
                    // before it. Next to a wide character a break needs no space, but it is
                    // refused before a space or closing punctuation, which therefore stay with the
                    // preceding character.
                    const bool breakHere =
                        (isSpace(prev) && !isSpace(c)) ||
                        ((isWide(prev) || isWide(c)) && !isSpace(c) && !mayNotStartLine(c));
                    if (breakHere)
                        break;
                    ++j;
                }
                size_t trimmed = j;
                while (trimmed > i && isSpace(text[trimmed - 1]))
                    --trimmed;
                // Measured without trailing spaces, so a space alone never pushes a word down.
                // With wrap 100, lineWidth 60 and a word of 40 plus a 5-pixel space, 60 + 40 fits;
                // lineWidth becomes 105 and the next word of any width starts a new line.
                const int wordWidth = widthOf(i, trimmed);
                // The first word of a line is never pushed down, as that would emit an empty line.
                if (lineStart < i && lineWidth + wordWidth > wrap) {
                    emitLine(lineStart, i, true);
                    lineStart = i;
                    lineWidth = 0;
                }
                if (lineStart == i && wordWidth > wrap && style.breakWords) {
                    // Too long for any line: break it between letters, at least one a line.
                    size_t k = i;
                    while (k < trimmed) {
                        size_t m = k + 1;
                        // m starts one past k, so each piece takes at least one character even if
                        // that character is wider than the wrap. Without this the loop could not
                        // advance.
                        while (m < trimmed && widthOf(k, m + 1) <= wrap)
                            ++m;
                        if (m < trimmed) {
                            emitLine(k, m, true);
                        } else {
                            // The last piece is not emitted yet: it becomes the start of the
                            // current line, so following words can join it.
                            lineStart = k;
                        }
                        k = m;
                    }
                    // Measured afresh up to j, because the line now holds only the last piece and
                    // the word's trailing spaces.
                    lineWidth = widthOf(lineStart, j);
                } else {
                    lineWidth += widthOf(i, j);
                }
                i = j;
            }
            // An empty paragraph arrives here with lineStart equal to stop and gives a line
            // without runs, which still counts towards the height.
            emitLine(lineStart, stop, widthOf(lineStart, stop) > wrap);  // spaces past the width go
        }
        if (end >= text.size())
            break;
        paragraph = end + 1;
    }
    return out;
}

// The height counts empty lines too, so empty text measures 0 wide and one line high.
Vec2 TextRasterizer::measure(const std::string& utf8, const TextStyle& style) {
    const Layout l = layout(utf8, style);
    return {static_cast<float>(l.width), static_cast<float>(l.lineSkip * static_cast<int>(l.lines.size()))};
}

Image TextRasterizer::render(const std::string& utf8, const TextStyle& style) {
    const Layout l = layout(utf8, style);
    // Must match the rounding and clamping in layout(), or the runs would be drawn at a size other
    // than the one they were measured at.
    const int size = std::clamp(static_cast<int>(std::lround(style.size)), 1, 512);
    Image image;
    image.width = l.width;
    image.height = l.lineSkip * static_cast<int>(l.lines.size());
    // Colour is white everywhere, even where nothing is drawn; from here on only the alpha bytes
    // change.
    image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 255);
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 0;
    // Text without width keeps its height but has no pixels to draw into.
    if (image.width == 0)
        return image;

    const SDL_Color white{255, 255, 255, 255};
    for (size_t li = 0; li < l.lines.size(); ++li) {
        const Line& line = l.lines[li];
        const int slack = l.width - line.width;
        // An odd slack rounds down when centring: 7 spare pixels put 3 on the left and 4 on the
        // right.
        const int left = style.align == TextAlign::Center  ? slack / 2
                         : style.align == TextAlign::Right ? slack
                                                           : 0;
        const int top = static_cast<int>(li) * l.lineSkip;
        for (const Run& run : line.runs) {
            TTF_Font* f = font(run.face, size);
            if (!f)
                continue;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, run.utf8.c_str(), white);
            if (!glyphs)
                continue;
            // The loop below reads alpha from the top byte of each 32-bit pixel, which holds for
            // ARGB8888, so other formats are converted first.
            SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                                    ? glyphs
                                    : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb && SDL_LockSurface(argb) == 0) {
                // Runs of different fonts share the line's baseline.
                const int ox = left + run.x, oy = top + l.ascent - TTF_FontAscent(f);
                for (int y = 0; y < argb->h; ++y) {
                    const int dy = oy + y;
                    // Glyph surfaces can reach past the measured box; pixels outside the image are
                    // skipped, not written.
                    if (dy < 0 || dy >= image.height)
                        continue;
                    const auto* src = reinterpret_cast<const Uint32*>(
                        static_cast<const Uint8*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch);
                    for (int x = 0; x < argb->w; ++x) {
                        const int dx = ox + x;
                        if (dx < 0 || dx >= image.width)
                            continue;
                        const unsigned a = src[x] >> 24;
                        if (a == 0)
                            continue;
                        uint8_t& d = image.rgba[(static_cast<size_t>(dy) * static_cast<size_t>(image.width) +
                                                 static_cast<size_t>(dx)) *
                                                    4 +
                                                3];
                        // Two half-covered pixels, 128 over 128, give 128 + 128 − 64 = 192. The
                        // result never exceeds 255, so the cast loses nothing.
                        d = static_cast<uint8_t>(d + a - d * a / 255);  // over, for touching glyphs
                    }
                }
                SDL_UnlockSurface(argb);
            }
            // When no conversion was needed, argb and glyphs are the same surface and must be
            // freed only once. A failed conversion leaves argb null, and glyphs is still freed.
            if (argb && argb != glyphs)
                SDL_FreeSurface(argb);
            SDL_FreeSurface(glyphs);
        }
    }
    return image;
}

}  // namespace ts

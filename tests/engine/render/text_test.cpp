// Text pictures through the offscreen device: fonts for every script we ship,
// wrapping, measuring and the cache.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/picture.h"
#include "engine/render/render_device.h"
#include "tests/engine/render/render_scene.h"

namespace ts {
namespace {

using test::pixel;

// Counts pixels more than half covered in columns x0 up to but not including x1, so neighbouring
// ranges can share a bound without counting a column twice.
int inkedPixels(const Image& image, int x0, int x1) {
    int n = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = x0; x < x1; ++x)
            n += pixel(image, x, y).a > 128 ? 1 : 0;
    }
    return n;
}

// Compares coverage only, for two blocks of columns starting at a and b. Both blocks must fit in
// the image, since pixel() does not check its range.
bool sameColumns(const Image& image, int a, int b, int width) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixel(image, a + x, y).a != pixel(image, b + x, y).a)
                return false;
        }
    }
    return true;
}

struct TextDevice {
    // The device's 64 × 64 output does not limit text pictures: the wrapping test below measures
    // lines wider than 150 on it.
    std::unique_ptr<RenderDevice> device = RenderDevice::createOffscreen(64, 64);
    TextStyle style;
    TextDevice() { style.size = 24; }
};

TEST(TextPicture, EveryScriptIsDrawnInWhite) {
    TextDevice t;
    for (const char* text : {"Hello", "Привет", "你好", "Ünïcödé ß"}) {
        SCOPED_TRACE(text);
        const Picture* p = t.device->textPicture(text, t.style);
        ASSERT_NE(p, nullptr);
        EXPECT_GT(p->width(), 20);
        EXPECT_GE(p->height(), 24);
        EXPECT_GT(inkedPixels(p->image, 0, p->width()), 40);
        // Glyphs are white; their coverage is the alpha, so any colour tints them.
        for (size_t i = 0; i < p->image.rgba.size(); i += 4) {
            // Red and blue must be 255 even where the alpha is 0, not just inside the glyphs.
            ASSERT_EQ(p->image.rgba[i], 255);
            ASSERT_EQ(p->image.rgba[i + 2], 255);
        }
    }
}

TEST(TextPicture, ChineseComesFromTheFallbackFont) {
    // Drawn with a font that lacks them, both characters would be the same empty box.
    TextDevice t;
    const Picture* p = t.device->textPicture("你好", t.style);
    // With an odd width the last column falls outside both blocks compared below: a width of 47
    // gives columns 0 to 22 and 23 to 45.
    const int half = p->width() / 2;
    EXPECT_GT(inkedPixels(p->image, 0, half), 20);
    EXPECT_GT(inkedPixels(p->image, half, p->width()), 20);
    EXPECT_FALSE(sameColumns(p->image, 0, half, half));
    // A line mixing scripts is one picture, as wide as its parts.
    const float mixed = t.device->measureText("Привет 你好", t.style).x;
    // The space is measured with the Cyrillic part. The 3 pixels of slack allow for rounding where
    // the parts meet.
    EXPECT_NEAR(mixed, t.device->measureText("Привет ", t.style).x + p->width(), 3);
}

TEST(TextPicture, LinesBreakAtNewlinesAndWrapAtTheWrapWidth) {
    TextDevice t;
    // The height of one line is the unit for the checks that follow. Empty text still takes a full
    // line of height, but no width.
    const float line = t.device->measureText("Hello", t.style).y;
    EXPECT_FLOAT_EQ(t.device->measureText("one\ntwo", t.style).y, 2 * line);
    EXPECT_FLOAT_EQ(t.device->measureText("", t.style).y, line);
    EXPECT_FLOAT_EQ(t.device->measureText("", t.style).x, 0);

    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"words", "The quick brown fox jumps over the lazy dog"},
        {"Cyrillic words", "Съешь же ещё этих мягких французских булок"},
        {"Chinese, no spaces", "这是一个很长的中文句子需要换行显示出来"},
        {"one long word", "Supercalifragilisticexpialidocious"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, so that the unwrapped style stays available for comparison.
        TextStyle wrapped = t.style;
        wrapped.wrapWidth = 150;
        const Vec2 one = t.device->measureText(c.text, t.style);
        const Picture* p = t.device->textPicture(c.text, wrapped);
        // Shows that the text really is too wide for one line; otherwise the wrapped checks would
        // prove nothing. The Chinese sentence and the long word have no spaces, so they must break
        // between characters.
        EXPECT_GT(one.x, 150);
        EXPECT_FLOAT_EQ(one.y, line);
        EXPECT_LE(p->width(), 150);
        EXPECT_GE(p->height(), 2 * line);
        // Nothing is lost to the wrap: about as much ink as on one line.
        const Picture* single = t.device->textPicture(c.text, t.style);
        const int inkWrapped = inkedPixels(p->image, 0, p->width()),
                  inkSingle = inkedPixels(single->image, 0, single->width());
        // The slack is a twentieth of the ink plus 5 pixels: 1000 inked pixels may differ by 55.
        EXPECT_NEAR(inkWrapped, inkSingle, inkSingle / 20 + 5);
    }
}

TEST(TextPicture, MeasureMatchesThePictureAndTheCacheKeepsIt) {
    TextDevice t;
    TextStyle bold = t.style;
    bold.bold = true;
    // Measured before the picture is first requested, and still expected to equal its size
    // exactly.
    const Vec2 size = t.device->measureText("Score 1200", bold);
    const Picture* p = t.device->textPicture("Score 1200", bold);
    EXPECT_EQ(size, Vec2(static_cast<float>(p->width()), static_cast<float>(p->height())));
    // The same text and style give back the same pointer, while a change of style alone gives
    // another picture.
    EXPECT_EQ(t.device->textPicture("Score 1200", bold), p);
    EXPECT_NE(t.device->textPicture("Score 1200", t.style), p);
    EXPECT_GT(p->width(), t.device->textPicture("Score 1200", t.style)->width());  // bold is wider
}

TEST(TextPicture, DrawsTintedAtItsSize) {
    auto device = RenderDevice::createOffscreen(200, 60);
    TextStyle style;
    style.size = 32;
    device->beginFrame(Color::black());
    const Picture* p = device->textPicture("IIII", style);
    const float w = static_cast<float>(p->width()), h = static_cast<float>(p->height());
    // Corners fall on whole pixels and the quad is exactly as large as the picture, so each
    // picture pixel lands on one output pixel. The text has to fit in the 190 × 50 pixels right of
    // and below (10, 10), or the counts would differ.
    device->drawQuad(p, {10, 10}, {10 + w, 10}, {10 + w, 10 + h}, {10, 10 + h}, Color(1, 0.5f, 0));
    device->endFrame();
    const Image frame = device->readPixels();
    int orange = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            const auto c = pixel(frame, x, y);
            // Over black, red reaches 255 only where coverage is full; soft glyph edges come out
            // darker and are not counted. Half green is 127.5, hence the small range.
            if (c.r == 255 && c.g >= 126 && c.g <= 129 && c.b == 0)
                ++orange;
        }
    }
    int solid = 0;
    for (size_t i = 3; i < p->image.rgba.size(); i += 4)
        solid += p->image.rgba[i] == 255 ? 1 : 0;
    // Rules out the empty match, where both counts are 0.
    EXPECT_GT(solid, 100);
    EXPECT_EQ(orange, solid);  // every fully covered glyph pixel, drawn 1:1 in the tint
}

}  // namespace
}  // namespace ts

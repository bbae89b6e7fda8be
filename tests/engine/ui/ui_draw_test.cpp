/*
 * Renders small UI scenes into an in-memory image and compares single pixels, or counts of pixels,
 * with what the canvas geometry predicts. Widgets are placed in canvas units by their centres
 * while the checks read output pixels, so an expected position first goes through the canvas scale
 * and, where there are bars, their offset. A change made to a widget after a capture shows only in
 * a new capture.
 */
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

Rgba pixel(const Image& img, int x, int y) {
    // Rows follow each other with four bytes a pixel. The casts come before the multiplication, so
    // the index is worked out in size_t and not in int. x and y must lie within the image.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4;
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2], img.rgba[i + 3]};
}

constexpr Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

TEST(UiDraw, SpritesLandOnTheLetterboxedCanvasAndClipInScrollViews) {
    test::UiScene ui;
    auto* red = ui.add<UISprite>("red", nullptr, {200, 200}, {200, 200});
    red->setColor({1, 0, 0});
    auto* view = ui.add<ScrollView>("view", nullptr, {1000, 500}, {200, 200});
    GameObject* content = ui.world.createObject("content", &view->gameObject());
    // Its centre lands at canvas (1000, 600), so it spans y 400 to 800 while the view spans 400 to
    // 600.
    auto* green = ui.add<UISprite>("green", content, {0, 100}, {100, 400});  // hangs 200 below the view
    green->setColor({0, 1, 0});
    auto* half = ui.add<UISprite>("half", nullptr, {1600, 200}, {200, 100});
    half->setColor({1, 0, 0});
    half->setType(UISprite::Type::Filled);
    half->setFillAmount(0.5f);
    auto* ghost = ui.add<UISprite>("ghost", nullptr, {1600, 800}, {200, 200});
    ghost->setAlpha(0);

    // 1000×540: scale 0.5, with 20-pixel bars left and right.
    const Image img = ui.world.system<Renderer>().capture(1000, 540);
    ASSERT_EQ(img.width, 1000);
    EXPECT_EQ(pixel(img, 20 + 100, 100), kRed) << "the red centre";
    // The red sprite spans canvas x 100 to 300, or 50 to 150 once halved, so 48 and 52 sit on
    // either side of its left edge.
    EXPECT_EQ(pixel(img, 20 + 48, 100), kBlack) << "left of it";
    EXPECT_EQ(pixel(img, 20 + 52, 100), kRed) << "just inside its left edge";
    EXPECT_EQ(pixel(img, 20 + 500, 260), kGreen) << "inside the view";
    // Row 310 is canvas y 620: still on the green sprite but past the view's bottom at 600, so
    // black here means it was clipped.
    EXPECT_EQ(pixel(img, 20 + 500, 310), kBlack) << "below the view: clipped";
    // The sprite spans canvas x 1500 to 1700. Column 775 is canvas 1550 and 825 is 1650, so a fill
    // of 0.5 keeps the left half.
    EXPECT_EQ(pixel(img, 20 + 775, 100), kRed) << "the filled half";
    EXPECT_EQ(pixel(img, 20 + 825, 100), kBlack) << "the empty half";
    EXPECT_EQ(pixel(img, 20 + 800, 400), kBlack) << "a transparent sprite draws nothing";

    view->setClipping(false);
    EXPECT_EQ(pixel(ui.world.system<Renderer>().capture(1000, 540), 20 + 500, 310), kGreen);
}

TEST(UiDraw, LabelsDrawTheirTextInTheirRect) {
    test::UiScene ui;
    auto* label = ui.add<Label>("title", nullptr, {960, 540}, {800, 200}, "TUMBLE", 120);
    label->setColor({1, 1, 0});
    label->setEffect(Label::Effect::Outline, Color(0, 0, 1), {4, 4});
    const Image img = ui.world.system<Renderer>().capture(960, 540);
    int yellow = 0, blue = 0, outside = 0;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            const Rgba p = pixel(img, x, y);
            if (p == kBlack)
                continue;
            // The label's rect is canvas x 560 to 1360 and y 440 to 640, halved by this capture's
            // scale; 960×540 leaves no bars to add.
            const bool inRect = x >= 280 && x < 680 && y >= 220 && y < 320;
            outside += !inRect;
            // Blended edge pixels may miss both colour counts, yet they still count as outside
            // when they leave the rect.
            yellow += p.r > 200 && p.g > 200 && p.b < 60;
            blue += p.b > 200 && p.r < 60;
        }
    }
    EXPECT_GT(yellow, 500) << "the letters";
    EXPECT_GT(blue, 200) << "the outline";
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace ts

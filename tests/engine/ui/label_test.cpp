// Fitting a label's text into its box: one line, else two at the same size, else smaller but
// never below the floor. Measured with the fonts the game ships, so the cases are built from
// the widths those fonts give.
#include "engine/ui/label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

struct Fitter {
    std::unique_ptr<RenderDevice> device = RenderDevice::createOffscreen(64, 64);
    TextStyle style;
    Fitter() {
        style.size = 30;
        style.bold = true;
    }
    Vec2 measure(const std::string& text, float size = 30) const {
        TextStyle s = style;
        s.size = size;
        return device->measureText(text, s);
    }
    TextFit fit(const std::string& text, Vec2 box, float floor = 24) const {
        return fitText(text, style, box, floor, 2, [this](const std::string& t, const TextStyle& s) {
            return device->measureText(t, s);
        });
    }
};

TEST(LabelFit, OneLineThenTwoAtTheSameSizeThenSmallerButNeverBelowTheFloor) {
    const Fitter f;
    const float line = f.measure("Ag").y;
    const float pose = f.measure("Nächste Pose").x;
    const float word = f.measure("Nächste").x;
    const float wreck = f.measure("Fahrzeugzerstörung").x;
    const float hanzi = f.measure("换个姿势").x;
    struct Case {
        const char* what;
        std::string text;
        Vec2 box;
        float size;  // < 0: smaller than 30 and at least the floor
        int lines;
        bool fits;
    };
    const Case cases[] = {
        {"fits on one line", "Nächste Pose", {pose + 2, line + 2}, 30, 1, true},
        {"too wide: two lines, same size", "Nächste Pose", {word + 4, 2 * line + 2}, 30, 2, true},
        {"two lines too tall: one smaller line", "Nächste Pose", {pose * 0.9f, line + 2}, -1, 1, true},
        // Too long at the floor: set there, on two lines when they keep to the width, else on one.
        {"too tall at the floor", "Nächste Pose", {word * 0.85f, line + 2}, 24, 2, false},
        {"too wide at the floor", "Nächste Pose", {pose * 0.3f, line + 2}, 24, 1, false},
        {"a word is never broken", "Fahrzeugzerstörung", {wreck * 0.9f, 2 * line + 2}, -1, 1, true},
        {"lines of its own are kept", "NEW\nBEST!", {f.measure("BEST!").x + 2, 2 * line + 2}, 30, 2, true},
        {"Chinese wraps between characters", "换个姿势", {hanzi * 0.6f, 2 * line + 2}, 30, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextFit fit = f.fit(c.text, c.box);
        if (c.size > 0) {
            EXPECT_EQ(fit.fontSize, c.size);
        } else {
            EXPECT_LT(fit.fontSize, 30);
            EXPECT_GE(fit.fontSize, 24);
        }
        EXPECT_EQ(fit.lines, c.lines);
        EXPECT_EQ(fit.wrapped, c.lines > 1 && c.text.find('\n') == std::string::npos);
        EXPECT_EQ(fit.fits, c.fits);
        if (c.fits) {
            // What it chose is printed inside the box, and one size up is not.
            TextStyle s = f.style;
            s.size = fit.fontSize;
            s.wrapWidth = fit.wrapped ? c.box.x : 0;
            s.breakWords = false;
            const Vec2 printed = f.device->measureText(c.text, s);
            EXPECT_LE(printed.x, c.box.x + 0.5f);
            EXPECT_LE(printed.y, c.box.y + 0.5f);
        }
        if (c.size < 0) {
            const float up = fit.fontSize + 1;
            EXPECT_GT(f.measure(c.text, up).x, c.box.x) << "a size larger would have fitted";
        }
    }
}

TEST(LabelFit, AFittedLabelDrawsAtTheSizeItWorkedOutAndSaysWhenItDoesNotFit) {
    test::UiScene ui;
    Label* label = ui.add<Label>("lbPose", nullptr, {960, 540}, {150, 80}, "Nächste Pose", 30);
    label->setBold(true);
    label->setFitToBox(true);
    ui.world.system<Renderer>().capture(1920, 1080);  // one output pixel a canvas unit
    EXPECT_EQ(label->fitted().fontSize, 30);
    EXPECT_EQ(label->fitted().lines, 2);

    label->setSize({60, 40});
    label->setMinFontSize(20);
    ui.world.system<Renderer>().capture(1920, 1080);
    EXPECT_EQ(label->fitted().fontSize, 20) << "the floor is kept";
    EXPECT_FALSE(label->fitted().fits);
}

}  // namespace
}  // namespace ts

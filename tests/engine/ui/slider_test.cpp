#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ui_sprite.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

TEST(WidgetSlider, PressingAndDraggingSetTheValue) {
    test::UiScene ui;
    auto* slider = ui.add<Slider>("volume", nullptr, {960, 540}, {400, 40});
    auto* fill = ui.add<UISprite>("fill", &slider->gameObject(), {}, {400, 40});
    fill->setType(UISprite::Type::Filled);
    auto* thumb = ui.add<UISprite>("thumb", &slider->gameObject(), {}, {60, 60});
    thumb->setRaycastTarget(true);
    slider->setForeground(fill);
    slider->setThumb(&thumb->gameObject());
    std::vector<float> changes;
    slider->onChange.subscribe([&](float v) { changes.push_back(v); });
    ui.frames();
    EXPECT_EQ(thumb->localPosition(), Vec2(-200, 0));

    ui.press({860, 540});  // a quarter along: the value jumps there
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    ui.move({1060, 700});  // dragging keeps following, even off the track
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    ui.move({2000, 540});
    ui.release({2000, 540});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1}));
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
    EXPECT_EQ(thumb->localPosition(), Vec2(200, 0));

    // Pressing the thumb, which stands out past the track, works too; steps snap.
    slider->setNumberOfSteps(5);
    ui.press({1160, 565});
    ui.move({1000, 565});
    ui.release({1000, 565});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

}  // namespace
}  // namespace ts

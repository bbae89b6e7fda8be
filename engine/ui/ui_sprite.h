#pragma once
// UISprite: a picture (or, with no picture name, a plain colour rect) filling the
// widget's rect. Simple stretches the picture; sliced keeps the picture's
// nine-slice borders unstretched (rounded panels and buttons at any size);
// filled shows the part a fill amount uncovers (bars, timers, cooldowns); a
// filled picture with borders is cut from its sliced form, so a bar keeps its
// rounded start.
#include <optional>
#include <string>

#include "engine/render/color.h"
#include "engine/ui/sprite_mesh.h"
#include "engine/ui/widget.h"

namespace ts {

struct Picture;

class UISprite : public Widget {
public:
    enum class Type { Simple, Sliced, Filled };

    UISprite() = default;
    explicit UISprite(std::string pictureName, Type type = Type::Simple)
        : pictureName_(std::move(pictureName)), type_(type) {}

    // A name in Pictures; "" for a plain colour rect.
    const std::string& pictureName() const { return pictureName_; }
    void setPictureName(std::string name) { pictureName_ = std::move(name); }
    // The picture, or nullptr when there is none (or the name is unknown).
    const Picture* picture() const;

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    // A second colour multiplied in, owned by whoever drives the sprite's state
    // (a Button tints its target), so `color` stays the sprite's own.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    // Colours multiplied in from the top edge to the bottom edge of the rect.
    void setGradient(Color top, Color bottom) { gradient_ = {top, bottom}; }
    void clearGradient() { gradient_.reset(); }

    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    // Canvas units per picture pixel of the nine-slice borders (default 1).
    float borderScale() const { return borderScale_; }
    void setBorderScale(float scale) { borderScale_ = scale; }

    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    // Radial fills: clockwise on screen (default) or counter-clockwise.
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // 0..1 (filled sprites).
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

    // The triangles of the sprite in its local frame, uncoloured.
    SpriteMesh mesh() const;

    void draw(UiDraw& d) override;
    const char* typeName() const override { return "UISprite"; }

private:
    // The nine-slice mesh over `r`, when the picture has borders.
    std::optional<SpriteMesh> slicedMeshOf(const UiRect& r) const;

    std::string pictureName_;
    Color color_ = Color::white();
    Color tint_ = Color::white();
    struct Gradient {
        Color top, bottom;
    };
    std::optional<Gradient> gradient_;
    Type type_ = Type::Simple;
    float borderScale_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Auto;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
};

}  // namespace ts

/*
 * Turns a sprite's settings into a coloured triangle mesh and draws it with its picture. draw asks
 * mesh for the shape, which picks a plain, nine-slice or filled layout of the local rect, then
 * colours each vertex. The picture is looked up by name on each use, so a missing one falls back
 * to the plain layout.
 */
#include "engine/ui/ui_sprite.h"

#include "engine/render/picture.h"

namespace ts {

const Picture* UISprite::picture() const {
    return pictureName_.empty() ? nullptr : Pictures::find(pictureName_);
}

std::optional<SpriteMesh> UISprite::slicedMeshOf(const UiRect& r) const {
    const Picture* p = picture();
    if (!p || p->width() <= 0 || p->height() <= 0)
        return std::nullopt;
    if (p->borderLeft + p->borderTop + p->borderRight + p->borderBottom <= 0)
        return std::nullopt;
    const float w = static_cast<float>(p->width()), h = static_cast<float>(p->height());
    // Border sizes scale with borderScale_, texture fractions do not: a 44 pixel border of a 128
    // picture at scale 0.5 is 22 units wide but still samples 44/128 of it.
    const Edges borders{p->borderLeft * borderScale_, p->borderTop * borderScale_,
                        p->borderRight * borderScale_, p->borderBottom * borderScale_};
    const Edges uv{p->borderLeft / w, p->borderTop / h, p->borderRight / w, p->borderBottom / h};
    return slicedMesh(r, borders, uv);
}

SpriteMesh UISprite::mesh() const {
    const UiRect r = localRect();
    switch (type_) {
        case Type::Simple:
            return simpleMesh(r);
        case Type::Sliced:
            return slicedMeshOf(r).value_or(simpleMesh(r));
        case Type::Filled:
            // A bar with nine-slice borders is cut, not squeezed, so its rounded start stays round.
            if (fillMethod_ != FillMethod::Radial360 && fillAmount_ > 0) {
                if (auto sliced = slicedMeshOf(r))
                    return clipQuads(*sliced, fillRect(r, fillMethod_, fillOrigin_, fillAmount_));
            }
            return filledMesh(r, fillMethod_, fillOrigin_, fillClockwise_, fillAmount_);
    }
    return {};
}

void UISprite::draw(UiDraw& d) {
    Color base = color_ * tint_;
    base.a *= d.alpha;
    if (base.a <= 0)
        return;
    SpriteMesh m = mesh();
    if (m.indices.empty())
        return;
    const UiRect r = localRect();
    for (Vertex& v : m.vertices) {
        v.color = base;
        // The test on r.h keeps a flat rect from dividing by zero; it then takes the base colour
        // alone.
        if (gradient_ && r.h > 0)
            v.color = base * lerp(gradient_->top, gradient_->bottom, (v.position.y - r.y) / r.h);
    }
    d.triangles(picture(), m.vertices, m.indices);
}

}  // namespace ts

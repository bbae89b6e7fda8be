/*
 * Assembles screen parts out of widget(), which puts each on a named object of its own. Buttons
 * are layered: faceButton() makes the tinted, clickable face, then button() hangs a caption and
 * roundButton() an icon below that face's object, so the child's position is relative to the face.
 */
#include "game/ui/ui_kit.h"

#include "engine/core/game_object.h"

namespace ts::game::ui {

Label* label(World& world, GameObject* parent, const std::string& name, Vec2 position,
             const std::string& text, float size, Color color) {
    // The zero size stands for "no box", and fitting is left off, so the text alone decides the
    // extent.
    Label* l = widget<Label>(world, parent, name, position, {0, 0}, text, size);
    l->setColor(color);
    return l;
}

Label* caption(World& world, GameObject* parent, const std::string& name, Vec2 position, Vec2 box, float size,
               const std::string& text) {
    Label* l = widget<Label>(world, parent, name, position, box, text, size);
    l->setColor(Color::white());
    l->setBold(true);
    l->setFitToBox(true);
    l->setEffect(Label::Effect::Shadow, kTextShadow, {0, 3});
    return l;
}

Button* faceButton(World& world, GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                   const std::string& picture, Color tint) {
    UISprite* face = widget<UISprite>(world, parent, name, position, size, picture, UISprite::Type::Sliced);
    face->setColor(tint);
    // The Button goes on the sprite's own object, so one object carries both the picture and the
    // taps.
    Button* b = face->gameObject().addComponent<Button>();
    b->setTarget(face);
    // Only this picture is paired with a pressed one; a face cut from another picture gets none
    // set here.
    if (picture == skin::kButton)
        b->setStatePicture(Button::State::Pressed, skin::kButtonPressed);
    return b;
}

// The caption's box is the face less 48 across and 20 down: a 320 by 116 button leaves it 272 by
// 96.
Button* button(World& world, GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
               const std::string& text, const std::string& picture, Color tint, float fontSize) {
    Button* b = faceButton(world, parent, name, position, size, picture, tint);
    // The caption keeps inside the face, clear of its rounded ends: long text wraps, then shrinks.
    caption(world, &b->gameObject(), name + "Label", {0, -4}, {size.x - 48, size.y - 20}, fontSize, text);
    return b;
}

Button* roundButton(World& world, GameObject* parent, const std::string& name, Vec2 position, Color tint,
                    const std::string& picture, float diameter) {
    Button* b = faceButton(world, parent, name, position, {diameter, diameter}, skin::kCircle, tint);
    // The icon takes half the diameter, so an 88 unit button carries a 44 unit picture.
    icon(world, &b->gameObject(), name + "Icon", picture, {0, -2}, diameter * 0.5f);
    return b;
}

UISprite* alertMark(World& world, GameObject* parent, const std::string& name, Vec2 position,
                    float diameter) {
    UISprite* dot = widget<UISprite>(world, parent, name, position, {diameter, diameter}, skin::kCircle);
    dot->setColor(kRed);
    // With an empty box the "!" is sized by its font alone: 36.4 at the default diameter of 52.
    caption(world, &dot->gameObject(), name + "Mark", {0, -2}, {}, diameter * 0.7f, "!");
    return dot;
}

UISprite* icon(World& world, GameObject* parent, const std::string& name, const std::string& picture,
               Vec2 position, float side) {
    return widget<UISprite>(world, parent, name, position, {side, side}, picture);
}

Grid* cardGrid(World& world, GameObject* parent, const std::string& name, Vec2 position, int columns,
               Vec2 card, float gap) {
    Grid* g = widget<Grid>(world, parent, name, position, {0, 0});
    // The gap is folded into the cell: cards of 200 by 260 with a gap of 20 repeat every 220 by
    // 280.
    g->setCellSize(card.x + gap, card.y + gap);
    g->setMaxPerLine(columns);
    return g;
}

}  // namespace ts::game::ui

#pragma once
// Small builders for the game's screens: a widget on its own object, a label, a
// button with a caption. Positions are canvas units relative to the parent's pivot.
#include <string>
#include <utility>

#include "engine/core/world.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"

namespace ts::game::ui {

inline const Color kInk = Color::hex(0x2d2a26);

template <class W, class... Args>
W* widget(World& world, GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
          Args&&... args) {
    GameObject* go = world.createObject(name, parent);
    W* w = go->addComponent<W>(std::forward<Args>(args)...);
    w->setLocalPosition(position);
    w->setSize(size);
    return w;
}

inline Label* label(World& world, GameObject* parent, const std::string& name, Vec2 position,
                    const std::string& text, float size, Color color = kInk) {
    Label* l = widget<Label>(world, parent, name, position, {0, 0}, text, size);
    l->setColor(color);
    return l;
}

// A sliced picture with a bold, shadowed caption, clickable. The object is named `name`.
inline Button* button(World& world, GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                      const std::string& caption, const std::string& picture = "ui/button",
                      Color tint = Color::hex(0x4fb840), float fontSize = 40) {
    UISprite* face = widget<UISprite>(world, parent, name, position, size, picture, UISprite::Type::Sliced);
    face->setColor(tint);
    Button* b = face->gameObject().addComponent<Button>();
    b->setSize(size);
    b->setTarget(face);
    Label* text =
        label(world, &face->gameObject(), name + "Label", {0, -4}, caption, fontSize, Color::white());
    text->setBold(true);
    text->setEffect(Label::Effect::Shadow, Color(0, 0, 0, 0.35f), {0, 3});
    return b;
}

}  // namespace ts::game::ui

#pragma once
// The game's UI kit: builders for the parts every screen is made of — a widget on its own object,
// a label, a white caption, a tinted button face, a captioned button, an icon — styled from the
// palette. Positions are canvas units relative to the parent's pivot; every part is an object of
// its own, named, so that scripts and tests find it.
#include <string>
#include <utility>

#include "engine/core/world.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_skin.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/palette.h"

namespace ts::game::ui {

// A widget of type W (built from `args`) on a new object `name` below `parent`.
template <class W, class... Args>
W* widget(World& world, GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
          Args&&... args) {
    GameObject* go = world.createObject(name, parent);
    W* w = go->addComponent<W>(std::forward<Args>(args)...);
    w->setLocalPosition(position);
    w->setSize(size);
    return w;
}

// Plain text in ink, sized to the text.
Label* label(World& world, GameObject* parent, const std::string& name, Vec2 position,
             const std::string& text, float size, Color color = kInk);

// White bold text with a soft shadow, for captions on coloured faces. With a `box` (canvas units)
// long text is fitted into it; with none the label is the size of its text.
Label* caption(World& world, GameObject* parent, const std::string& name, Vec2 position, Vec2 box, float size,
               const std::string& text = {});

// A tinted, sliced face that is clickable, with no caption of its own. The skin's button picture
// also gets its pressed look.
Button* faceButton(World& world, GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                   const std::string& picture, Color tint);

// A face with a caption (the object `name` + "Label") centred on it.
Button* button(World& world, GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
               const std::string& caption, const std::string& picture = skin::kButton, Color tint = kGreen,
               float fontSize = 40);

// A round face `diameter` canvas units across with a white picture on it (a settings cog, a pause
// sign): the kit's small buttons.
Button* roundButton(World& world, GameObject* parent, const std::string& name, Vec2 position, Color tint,
                    const std::string& picture, float diameter);

// The red round "!" that marks something waiting behind the part it sits on (set it on that part's
// corner). It takes no taps.
UISprite* alertMark(World& world, GameObject* parent, const std::string& name, Vec2 position,
                    float diameter = 52);

// A square picture `side` canvas units wide.
UISprite* icon(World& world, GameObject* parent, const std::string& name, const std::string& picture,
               Vec2 position, float side);

// A card grid: cards `card` canvas units each, `columns` to a line and `gap` apart, the first
// card's origin at `position`. Add the cards below it, then call reposition().
Grid* cardGrid(World& world, GameObject* parent, const std::string& name, Vec2 position, int columns,
               Vec2 card, float gap);

}  // namespace ts::game::ui

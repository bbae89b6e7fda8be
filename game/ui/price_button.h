#pragma once
// PriceButton: a button showing a coin and a price, green when the player can afford it and
// grey when not. A button the player cannot afford still clicks, so the screen can say why
// nothing was bought.
#include <string>

#include "engine/core/math.h"
#include "game/ui/theme.h"

namespace ts {
class BoxLayout;
class Button;
class GameObject;
class Label;
class UISprite;
class World;
}  // namespace ts

namespace ts::game::ui {

struct PriceButton {
    Button* button;  // NAME
    UISprite* coin;  // NAME + "Coin"
    Label* price;    // NAME + "Price"
    // Recolours it for whether the player can afford the price now.
    void setAffordable(bool affordable) const;
};

PriceButton priceButton(World& world, GameObject* parent, const std::string& name, int price, bool affordable,
                        Vec2 size = theme::kPrice);

}  // namespace ts::game::ui

#pragma once
// PriceButton: a button showing a coin and a price, green when the player can afford it and
// grey when not. A button the player cannot afford still clicks, so the screen can say why
// nothing was bought.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ui/theme.h"

namespace ts {
class Button;
class GameObject;
class Label;
class Widget;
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

// Keeps a coin and a price side by side on a face `width` wide (on the object holding both,
// centred on the face): the two centred as one, kIconGap between them. The number is drawn
// left-aligned in a box that starts that gap after the coin and reaches the face's padding, and
// shrinks only when it would pass it, so it never runs into the coin, whatever its digits
// measure when drawn (headless, layout only estimates them). With the coin hidden the number is
// centred on the whole face. Lays them out again whenever the text changes or the coin shows or
// hides, so a screen may simply set the price's text.
class PriceLayout : public Component {
public:
    // Kept clear at either end of the face; the coin is round, like the face's ends.
    static constexpr float kPadding = 14;
    // A long price shrinks this far to fit, below the kit's usual floor: seven digits fit a
    // 200-wide face.
    static constexpr float kMinPriceText = 20;

    Ref<UISprite> coin;
    Ref<Label> price;
    float width = 0;   // the face's, canvas units
    float height = 0;  // the number's box

    void layout();
    void lateUpdate() override;

private:
    void place(Widget& w, float x) const;
    std::string laidOutText_;
    bool laidOutCoin_ = false;
    bool laidOut_ = false;
};

// Puts a PriceLayout on `holder` for the coin and the number below it, on a face `face` big, and
// lays them out now; the number is fitted to one line. The holder sits at the face's centre.
PriceLayout* keepPriceBeside(GameObject& holder, UISprite& coin, Label& price, Vec2 face);

}  // namespace ts::game::ui

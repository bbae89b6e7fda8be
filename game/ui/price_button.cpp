#include "game/ui/price_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/box_layout.h"
#include "game/ui/kit_art.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game::ui {

void PriceButton::setAffordable(bool affordable) const {
    if (UISprite* face = button->target())
        face->setColor(affordable ? kGreen : kGrey);
    // On grey the coin fades a little, so the price reads as out of reach.
    coin->setColor(affordable ? Color::white() : Color(1, 1, 1, 0.7f));
}

PriceButton priceButton(World& world, GameObject* parent, const std::string& name, int price, bool affordable,
                        Vec2 size) {
    registerKitArt();
    Button* b = faceButton(world, parent, name, {0, 0}, size, theme::kButtonPicture, kGreen);
    // Coin and price centred as one, a little above the face's lip.
    RowBox* row = widget<RowBox>(world, &b->gameObject(), name + "Row", {0, -4}, {});
    row->setGap(theme::kIconGap);
    row->setFitContent(true);
    GameObject* r = &row->gameObject();
    UISprite* coin = icon(world, r, name + "Coin", theme::kCoinPicture, {0, 0}, theme::kCoinSide);
    const float room = size.x - theme::kCoinSide - theme::kIconGap - 2 * theme::kRowPadding;
    Label* p = caption(world, r, name + "Price", {0, 0}, {}, theme::kFigureText, std::to_string(price));
    // Sized to its text while it fits, fitted into the room left once it does not.
    if (p->printedSize().x > room) {
        p->setSize({room, size.y - 16});
        p->setMaxLines(1);
        p->setMinFontSize(theme::kMinText);
    }
    row->layout();
    const PriceButton out{b, coin, p};
    out.setAffordable(affordable);
    return out;
}

}  // namespace ts::game::ui

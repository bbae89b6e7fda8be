/*
 * Builds a button with a coin and a number on it and keeps the two centred as a pair. PriceLayout
 * does the placing: it runs once when attached, then compares the text and the coin's visibility
 * with the last layout every frame and repeats the work only on a difference. Affordability
 * changes nothing but colours, so it needs no new layout.
 */
#include "game/ui/price_button.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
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
    GameObject* r = world.createObject(name + "Row", &b->gameObject());
    r->transform().setLocalPosition({0, -4, 0});
    UISprite* coin = icon(world, r, name + "Coin", theme::kCoinPicture, {0, 0}, theme::kCoinSide);
    // The label starts without a size; keepPriceBeside gives it its box.
    Label* p = caption(world, r, name + "Price", {0, 0}, {}, theme::kFigureText, std::to_string(price));
    keepPriceBeside(*r, *coin, *p, size);
    const PriceButton out{b, coin, p};
    out.setAffordable(affordable);
    return out;
}

PriceLayout* keepPriceBeside(GameObject& holder, UISprite& coin, Label& price, Vec2 face) {
    price.setFitToBox(true);
    price.setMaxLines(1);
    price.setMinFontSize(PriceLayout::kMinPriceText);
    PriceLayout* lay = holder.addComponent<PriceLayout>();
    // layout() reads these fields, so they are filled in before the first call.
    lay->coin = &coin;
    lay->price = &price;
    lay->width = face.x;
    lay->height = face.y - 16;
    lay->layout();
    return lay;
}

// Each keeps the height it was given: a face's lip sits below its middle.
void PriceLayout::place(Widget& w, float x) const {
    w.setLocalPosition({x, w.transform().localPosition().y});
}

void PriceLayout::layout() {
    Label* p = price.get();
    if (!p)
        return;
    UISprite* c = coin.get();
    const bool withCoin = c && c->gameObject().activeSelf();
    // Remembered before the branch, so lateUpdate compares correctly for both arrangements.
    laidOutText_ = p->text();
    laidOutCoin_ = withCoin;
    laidOut_ = true;
    const float inner = std::max(width - 2 * kPadding, 0.0f);
    if (!withCoin) {
        p->setAlignment(TextAlign::Center);
        p->setSize({inner, height});
        place(*p, 0);
        return;
    }
    // Take a face 200 wide, so inner is 172, with a coin of 40 and a gap of 8: lead is 48. A
    // number 60 wide gives left = -54, the coin's centre at -34, and a text box from -6 to 86. A
    // number 150 wide is counted as 124, so the pair fills inner exactly and the text shrinks into
    // its box.
    const float lead = c->size().x + theme::kIconGap;  // the coin and the gap after it
    const float number = std::min(p->printedSize().x, inner - lead);
    const float left = -(lead + number) / 2;  // where the coin starts
    place(*c, left + c->size().x / 2);
    const float boxLeft = left + lead, boxRight = inner / 2;
    p->setAlignment(TextAlign::Left);
    p->setSize({std::max(boxRight - boxLeft, 0.0f), height});
    place(*p, (boxLeft + boxRight) / 2);
}

void PriceLayout::lateUpdate() {
    const Label* p = price.get();
    const UISprite* c = coin.get();
    if (!p)
        return;
    const bool withCoin = c && c->gameObject().activeSelf();
    // Only these changes are noticed. After changing width, height or the coin's size, call
    // layout() directly.
    if (!laidOut_ || p->text() != laidOutText_ || withCoin != laidOutCoin_)
        layout();
}

}  // namespace ts::game::ui

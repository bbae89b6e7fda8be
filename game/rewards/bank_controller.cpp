/*
 * Builds the bank panel: a titled panel whose content holds a centred row of two cards, daily and
 * weekly. Each card is built by buildSlot, which adds a BankDepositSlot, hands it the labels and
 * buttons it works with, and wires the clicks to its methods. The BankController sits on the
 * panel's veil and receives both slots. Only the layout and wiring are done here; the clicks are
 * handled by the slots.
 */
#include "game/rewards/bank_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/rewards/bank_deposit_slot.h"
#include "game/run/game_flow_data.h"
#include "game/ui/kit_art.h"
#include "game/ui/panel.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

namespace theme = ui::theme;

constexpr Vec2 kPanel{1520, 860};
// Two cards take 1320 of the panel's 1520 width, which leaves 200 for the gap between them and the
// margins.
constexpr Vec2 kCard{660, 700};
constexpr float kFigureRow = 52;  // between the figure lines of a card
constexpr float kValueX = 290;    // where its value ends

// A line of a card: its name on the left, its value (the label returned) on the right.
Label* figureLine(World& world, GameObject* card, const std::string& name, const std::string& key, float y) {
    // The name's box runs from x -290 to 40 and the value's from 50 to 290, so they stay 10 units
    // apart. A long name shrinks on its one line, down to kMinText, before it could reach the
    // value.
    Label* left = ui::widget<Label>(world, card, name + "Name", {-125, y}, {330, 52}, selectedText(key),
                                    theme::kBodyText);
    left->setColor(ui::kInkMuted);
    left->setAlignment(TextAlign::Left);
    left->setFitToBox(true);
    left->setMaxLines(1);
    left->setMinFontSize(theme::kMinText);
    Label* value =
        ui::widget<Label>(world, card, name, {kValueX - 120, y}, {240, 52}, "0", theme::kFigureText);
    value->setColor(ui::kInk);
    value->setBold(true);
    value->setAlignment(TextAlign::Right);
    return value;
}

BankDepositSlot* buildSlot(World& world, GameObject* parent, BankDepositSlot::Type type) {
    const bool daily = type == BankDepositSlot::Type::Daily;
    // The prefix keeps the widget names of the two cards apart.
    const std::string n = daily ? "bankDaily" : "bankWeek";
    // The position is left at zero because the row that holds the cards lays them out.
    UISprite* face =
        ui::widget<UISprite>(world, parent, n, {0, 0}, kCard, theme::kPanelPicture, UISprite::Type::Sliced);
    face->setColor(ui::kStripe);
    GameObject* card = &face->gameObject();
    BankDepositSlot* slot = card->addComponent<BankDepositSlot>();
    slot->type = type;

    // The head: a tinted ribbon with the slot's name, the coin, and what the slot pays back.
    const Color tint = daily ? ui::kBlue : ui::kOrange;
    // Positions count from the card's centre with y growing downwards: the ribbon sits at -290,
    // near the top edge at -350.
    UISprite* ribbon =
        ui::widget<UISprite>(world, card, n + "Ribbon", {0, -kCard.y / 2 + 60}, {kCard.x - 60, 84},
                             theme::kRibbonPicture, UISprite::Type::Sliced);
    ribbon->setColor(tint);
    // The title is a child of the ribbon, so its offset counts from the ribbon's centre, not the
    // card's.
    ui::caption(world, &ribbon->gameObject(), n + "Title", {0, -3}, {kCard.x - 120, 70}, theme::kTitleText,
                selectedText(daily ? "bank_daily" : "bank_week"));
    ui::icon(world, card, n + "Coin" + "Picture", theme::kCoinPicture,
             {-kCard.x / 2 + 80, -kCard.y / 2 + 165}, 84);
    Label* hint =
        ui::widget<Label>(world, card, n + "Hint", {50, -kCard.y / 2 + 165}, {kCard.x - 200, 100},
                          selectedText(daily ? "bank_dailyhint" : "bank_weekhint"), theme::kBodyText);
    hint->setColor(ui::kInk);
    hint->setFitToBox(true);
    hint->setMaxLines(2);
    hint->setMinFontSize(theme::kMinText);

    // The figures.
    float y = -kCard.y / 2 + 240;
    // The rows start at y -110 and step by 52. The weekly card has four, at -110, -58, -6 and 46;
    // the daily card has two, at -110 and -58, and its dayCount and totalDepositText are not set
    // here.
    if (!daily) {
        slot->dayCount = figureLine(world, card, n + "Day", "bank_day", y);
        slot->totalDepositText = figureLine(world, card, n + "Total", "bank_thisweek", y += kFigureRow);
        y += kFigureRow;
    }
    slot->depositText = figureLine(world, card, n + "Deposit", daily ? "bank_deposited" : "bank_today", y);
    // The y += in the argument moves to the next row before the line is placed, so the payout
    // always comes right below the deposit.
    Label* payout = figureLine(world, card, n + "Interest", "bank_payout", y += kFigureRow);
    payout->setColor(ui::kCoinInk);
    slot->interestText = payout;

    // The amount chooser: minus, the chosen amount on a cream pill, plus.
    const float chooserY = kCard.y / 2 - 180;
    // The chooser's centre is at y 170, below the weekly card's last row, whose box ends at 72.
    UISprite* pill = ui::widget<UISprite>(world, card, n + "Amount", {0, chooserY}, {260, 88},
                                          theme::kRowPicture, UISprite::Type::Sliced);
    pill->setColor(ui::kCream);
    Label* coin =
        ui::widget<Label>(world, &pill->gameObject(), n + "Coin", {0, 0}, {240, 70}, "0", theme::kFigureText);
    coin->setColor(ui::kCoinInk);
    coin->setBold(true);
    slot->coinText = coin;
    // The click handlers hold a Ref, not a bare pointer, so a click that comes after the slot is
    // gone does nothing.
    const Ref<BankDepositSlot> ref(slot);
    const auto on = [ref](Button* b, void (BankDepositSlot::*op)()) {
        b->onClick.subscribe([ref, op] {
            if (BankDepositSlot* s = ref.get())
                (s->*op)();
        });
    };
    // The round buttons reach in to 152 either side of the centre and the pill out to 130, so 22
    // units stay free between them.
    on(ui::button(world, card, n + "Decrease", {-200, chooserY}, {96, 96}, "-", theme::kRoundPicture,
                  ui::kBlue, 60),
       &BankDepositSlot::OnDegreaseButton);
    on(ui::button(world, card, n + "Increase", {200, chooserY}, {96, 96}, "+", theme::kRoundPicture,
                  ui::kBlue, 60),
       &BankDepositSlot::OnIncreaseButton);

    // Deposit and take, side by side.
    const float buttonsY = kCard.y / 2 - 70;
    // The two buttons are 280 wide and centred at -150 and 150, which leaves 20 units between
    // them. They span y 228 to 332, just below the round buttons' lower edge at 218 and inside the
    // card's at 350.
    Button* send =
        ui::button(world, card, n + "Send", {-150, buttonsY}, {280, 104}, selectedText("bank_deposit"),
                   theme::kButtonPicture, ui::kGreen, theme::kButtonText);
    Button* take = ui::button(world, card, n + "Take", {150, buttonsY}, {280, 104}, selectedText("bank_take"),
                              theme::kButtonPicture, ui::kGold, theme::kButtonText);
    on(send, &BankDepositSlot::OnSendButton);
    on(take, &BankDepositSlot::OnTakeButton);
    // The slot gets the buttons themselves as well as their clicks, so it can reach them later.
    slot->sendButton = send;
    slot->takeButton = take;
    return slot;
}

}  // namespace

ui::TitledPanel buildBankPanel(World& world, GameObject* canvasRoot, const std::string& title,
                               const std::string& closeName) {
    // The kit's pictures are registered before the first widget asks for one by name.
    ui::registerKitArt();
    const ui::TitledPanel p = ui::titledPanel(world, canvasRoot, "panelBank", title, kPanel, closeName);
    BankController* bank = p.veil->addComponent<BankController>();
    const Vec2 room = p.content->size();
    // The row is as large as the panel's content, so centring within it centres the cards in the
    // panel's free room.
    RowBox* cards = ui::widget<RowBox>(world, &p.content->gameObject(), "bankSlots", {0, 0}, room);
    cards->setGap(theme::kGap * 2);
    cards->setJustify(BoxLayout::Align::Center);
    bank->dailySlot = buildSlot(world, &cards->gameObject(), BankDepositSlot::Type::Daily);
    bank->weekSlot = buildSlot(world, &cards->gameObject(), BankDepositSlot::Type::Week);
    return p;
}

}  // namespace ts::game

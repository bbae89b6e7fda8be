#pragma once
// BankDepositSlot: one slot of the coin bank panel, the daily one or the weekly one. The player
// chooses an amount in steps (bankTable().step), deposits it, and on a later day takes back the
// payout: twice the deposit for the daily slot the day after, four times the week's deposits for
// the weekly slot when the daily login's seven-day cycle wraps. A slot either accepts deposits or
// pays out, never both; the daily login (LoginReward's new-day actions) sets the limits, the day
// count and the payout flags, this slot only reads them.
//
// The slot refreshes itself from the saved figures every time it becomes visible (the panel opens).
// The buttons' looks are named as the bank's art: "bankbt0" the greyed button, "bankbt1" the gold
// "take" button, "bankbt2" the green "deposit" button.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class Button;
class Label;
}  // namespace ts

namespace ts::game {

class BankDepositSlot : public Component {
public:
    enum class Type { Daily = 0, Week = 1 };

    Type type = Type::Daily;
    int32_t current = 0;  // the amount chosen for the next deposit, a multiple of the step
    int32_t max = 0;      // this slot's deposit limit, read when the slot shows

    Ref<Label> coinText;          // the chosen amount
    Ref<Label> interestText;      // what the slot will pay out
    Ref<Label> depositText;       // deposited / limit
    Ref<Label> totalDepositText;  // weekly slot: coins put in this week
    Ref<Label> dayCount;          // weekly slot: day of the cycle, "3/7"
    Ref<Button> sendButton;
    Ref<Button> takeButton;
    std::string sendSprite = "bankbt2";  // the looks the buttons wear now
    std::string takeSprite = "bankbt0";

    void onEnable() override { Refresh(); }

    // Reads the slot's figures afresh and shows them; the chosen amount starts at 0.
    void Refresh();
    // One step more, while that stays within the limit, the room left in the slot and the balance.
    void OnIncreaseButton();
    // One step less, down to 0.
    void OnDegreaseButton();
    // Deposits the chosen amount: refused while the slot pays out, for an amount of 0, and unless
    // the player keeps at least one coin more than the amount.
    void OnSendButton();
    // Pays the slot's payout into the balance, only while the slot pays out.
    void OnTakeButton();

    // Whether the saved figures say this slot pays out now.
    bool paysOut() const;

private:
    void setButtons(const std::string& send, const std::string& take);
};

}  // namespace ts::game

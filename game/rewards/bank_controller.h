#pragma once
// BankController: the marker of the menu's coin bank panel ("panelBank"), which holds two
// BankDepositSlot cards side by side, the daily slot and the weekly slot. buildBankPanel builds
// the panel hidden; each slot refreshes itself whenever the panel opens.
//
// Names scripts and tests find: per slot P ("bankDaily", "bankWeek") the card P, its buttons
// P + "Increase", P + "Decrease", P + "Send", P + "Take", and its figures P + "Coin" (the chosen
// amount), P + "Deposit" (deposited/limit), P + "Interest" (the payout); the weekly card also
// shows "bankWeekTotal" (put in this week) and "bankWeekDay" (day of the cycle).
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class GameObject;
class World;
}  // namespace ts

namespace ts::game {

class BankDepositSlot;
namespace ui {
struct TitledPanel;
}

class BankController : public Component {
public:
    Ref<BankDepositSlot> dailySlot;
    Ref<BankDepositSlot> weekSlot;
};

// Builds the hidden bank panel "panelBank" under `canvasRoot`, titled `title`, its close button
// named `closeName`; the BankController sits on its veil.
ui::TitledPanel buildBankPanel(World& world, GameObject* canvasRoot, const std::string& title,
                               const std::string& closeName);

}  // namespace ts::game

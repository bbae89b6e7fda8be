#include "game/rewards/bank_deposit_slot.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/rewards/bank_table.h"
#include "game/services/corvel_bridge.h"
#include "game/ui/palette.h"

namespace ts::game {
namespace {

constexpr int32_t kWeekDepositAvatar = 17;  // the avatar won by emptying the weekly slot

void setText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.get())
        l->setText(text);
}

std::string ratio(int64_t deposited, int32_t limit) {
    return std::to_string(deposited) + "/" + std::to_string(limit);
}

// A saved figure raised by `amount`, held to what the store can keep: a limit set absurdly high in
// a tampered store must not wrap a payout negative.
int32_t raised(int32_t figure, int64_t amount) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{figure} + amount, 0, std::numeric_limits<int32_t>::max()));
}

// The bank's three button looks: greyed and idle, the gold take, the green deposit.
void wear(Button* b, const std::string& sprite) {
    if (!b)
        return;
    const bool idle = sprite == "bankbt0";
    if (UISprite* face = b->gameObject().getComponent<UISprite>())
        face->setColor(idle ? ui::kGrey : sprite == "bankbt1" ? ui::kGold : ui::kGreen);
    b->setIsEnabled(!idle);
}

// Pays a slot's saved payout into the balance. A negative figure (a tampered store) pays nothing
// rather than taking coins away.
void payInto(PlayerPersistentData& p, int32_t payout, const char* slot) {
    if (payout < 0)
        log::warn("bank: the ", slot, " payout reads ", payout, "; nothing is paid and the slot is emptied");
    p.addCoin(std::max(payout, 0));
}

}  // namespace

bool BankDepositSlot::paysOut() const {
    const PlayerPersistentData* p = PlayerPersistentData::instance();
    if (!p)
        return false;
    return type == Type::Daily ? p->ZEB_DailyDepositCanTake() : p->ZEB_WeekDepositCanTake();
}

void BankDepositSlot::setButtons(const std::string& send, const std::string& take) {
    sendSprite = send;
    takeSprite = take;
    wear(sendButton.get(), send);
    wear(takeButton.get(), take);
}

void BankDepositSlot::Refresh() {
    const PlayerPersistentData* p = PlayerPersistentData::instance();
    if (!p)
        return;
    const BankTable& t = bankTable();
    const bool paying = paysOut();
    if (type == Type::Daily) {
        max = p->ZEB_MaxCoinDailyDeposit();
        setText(interestText, std::to_string(p->ZEB_CoinDailyDeposit()));
        if (!paying)
            setText(depositText, ratio(p->ZEB_CoinDailyDeposit() / t.dailyInterest, max));
    } else {
        max = p->ZEB_MaxCoinWeekDeposit();
        setText(totalDepositText, std::to_string(p->ZEB_TotalCoinWeekDeposit() / t.weekInterest));
        setText(interestText, std::to_string(p->ZEB_TotalCoinWeekDeposit()));
        setText(dayCount,
                std::to_string(p->ZEB_WeekDepositDayCount() + 1) + "/" + std::to_string(t.weekDays));
        if (!paying)
            setText(depositText, ratio(p->ZEB_CoinWeekDeposit(), max));
    }
    if (paying) {
        setButtons("bankbt0", "bankbt1");
        setText(depositText, ratio(0, max));
    } else {
        setButtons("bankbt2", "bankbt0");
    }
    current = 0;
    setText(coinText, "0");
}

void BankDepositSlot::OnIncreaseButton() {
    const PlayerPersistentData* p = PlayerPersistentData::instance();
    if (!p)
        return;
    const int32_t step = bankTable().step;
    const int64_t deposited = type == Type::Daily ? p->ZEB_CoinDailyDeposit() / bankTable().dailyInterest
                                                  : p->ZEB_CoinWeekDeposit();
    const int64_t room = int64_t{max} - deposited;
    if (current < max && p->Coin() >= int64_t{current} + step && current < room) {
        current += step;
        setText(coinText, std::to_string(current));
    }
}

void BankDepositSlot::OnDegreaseButton() {
    const int32_t step = bankTable().step;
    if (current > 0 && current % step == 0) {
        current -= step;
        setText(coinText, std::to_string(current));
    }
}

void BankDepositSlot::OnSendButton() {
    PlayerPersistentData* p = PlayerPersistentData::instance();
    // A deposit of nothing would change nothing but still be counted as a deposit.
    if (!p || paysOut() || current <= 0 || p->Coin() <= current)
        return;
    const BankTable& t = bankTable();
    // The coins leave the balance and enter the slot together, or not at all.
    Prefs::Batch saves(world().system<Storage>().prefs());
    if (type == Type::Daily) {
        p->setZEB_CoinDailyDeposit(raised(p->ZEB_CoinDailyDeposit(), int64_t{t.dailyInterest} * current));
        setText(depositText, ratio(p->ZEB_CoinDailyDeposit() / t.dailyInterest, max));
        setText(interestText, std::to_string(p->ZEB_CoinDailyDeposit()));
        CorvelBridge::LogEvent("daily_deposit");
    } else {
        p->setZEB_CoinWeekDeposit(raised(p->ZEB_CoinWeekDeposit(), current));
        p->setZEB_TotalCoinWeekDeposit(
            raised(p->ZEB_TotalCoinWeekDeposit(), int64_t{t.weekInterest} * current));
        setText(depositText, ratio(p->ZEB_CoinWeekDeposit(), max));
        setText(interestText, std::to_string(p->ZEB_TotalCoinWeekDeposit()));
        setText(totalDepositText, std::to_string(p->ZEB_TotalCoinWeekDeposit() / t.weekInterest));
        CorvelBridge::LogEvent("week_deposit");
    }
    p->addCoin(-int64_t{current});
    current = 0;
    setText(coinText, "0");
}

void BankDepositSlot::OnTakeButton() {
    PlayerPersistentData* p = PlayerPersistentData::instance();
    if (!p || !paysOut())
        return;
    // The payout reaches the balance and leaves the slot together, or not at all.
    Prefs::Batch saves(world().system<Storage>().prefs());
    if (type == Type::Daily) {
        p->setZEB_DailyDepositCanTake(false);
        payInto(*p, p->ZEB_CoinDailyDeposit(), "daily");
        p->setZEB_CoinDailyDeposit(0);
    } else {
        p->setZEB_WeekDepositCanTake(false);
        payInto(*p, p->ZEB_TotalCoinWeekDeposit(), "weekly");
        p->setZEB_TotalCoinWeekDeposit(0);
        setText(totalDepositText, "0");
        p->ZEB_SetAMissionProgressCount(AvatarMissionType::ClaimWeekDeposit, 1, kWeekDepositAvatar);
    }
    setButtons("bankbt2", "bankbt0");
    setText(interestText, "0");
}

}  // namespace ts::game

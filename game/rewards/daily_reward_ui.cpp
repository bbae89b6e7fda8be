/*
 * Runs the menu's once-a-day work and shows the seven-day login calendar. At start the stored
 * stamp is compared with the local date; on a later date newDay advances the calendar, renews the
 * daily allowances, raises the bank limits and opens the panel. A collect button then leads to
 * grant, directly or through a rewarded ad, which gives the prize, writes the new stamp and hides
 * the panel. checkOrder, drType and checkCoin carry the day's choice from newDay and OpenGift to
 * grant, so those two must have run before a reward is collected.
 */
#include "game/rewards/daily_reward_ui.h"

#include <algorithm>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/player_persistent_data.h"
#include "game/rewards/login_art.h"
#include "game/rewards/login_item.h"
#include "game/run/game_data.h"
#include "game/run/game_flow_data.h"
#include "game/services/ads_applovin_manager.h"
#include "game/services/applovin_bridge.h"
#include "game/services/corvel_bridge.h"
#include "game/ui/panel.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

// The frame missions that follow the weekly rank position; a new week starts them over. Frame 8
// is the calendar's own and stays as it is.
constexpr int kRankFrames[] = {5, 6, 7};
constexpr int kLastBestScoreLevel = 40;

constexpr Vec2 kPanel{1560, 640};
// Seven cells take 7 * 196 = 1372 of the panel's 1560, which leaves 188 for the six gaps and the
// margins; a wider cell needs a wider panel.
constexpr Vec2 kCell{196, 300};

}  // namespace

void DailyRewardUI::start() {
    CheckDay();
}

void DailyRewardUI::CheckDay() {
    if (checked_)
        return;
    // Set before anything can fail, so this component checks once and does not try again after
    // finding no player.
    checked_ = true;
    PlayerPersistentData* player = PlayerPersistentData::instance(world());
    if (!player) {
        log::warn("login calendar: no player data; no day check");
        return;
    }
    const WallClock::Date today = world().system<WallClock>().local();
    const LoginStamp last = parseLoginStamp(player->DailyReward());
    // Same day, or the clock went back: nothing until the stored day has passed.
    if (std::tie(last.year, last.month, last.day) >= std::tie(today.year, today.month, today.day))
        return;
    newDay(*player, world().system<Storage>().prefs(), last.order);
}

// `c` is the order of the last collected day, -1 before the first claim. Missed days do not
// restart the calendar: after c = 2 comes 3, however long the player was away.
void DailyRewardUI::newDay(PlayerPersistentData& player, Prefs& prefs, int c) {
    GameData::setAllowUpdateAccountInfo(prefs, true);
    checkOrder = c + 1;
    // At c = 5 the seventh day, index 6, is due; the flag is dropped again when the calendar wraps
    // below.
    if (c == 5)
        player.setZEB_AllowCheckRank(true);
    if (checkOrder > 6) {
        checkOrder = 0;
        player.setZEB_AllowCheckRank(false);
        for (int id : kRankFrames) {
            // The state first: a claimed mission takes no progress write.
            player.ZEB_SetAFMissionDone(AvatarFrameMissionType::TopHighestScore, 0, id);
            player.ZEB_SetAFMissionProgressCount(AvatarFrameMissionType::TopHighestScore, 0, id);
        }
        // The count stops at 2, the index of the last schedule, so later weeks repeat that one.
        if (player.DailyRewardWeekCount() <= 1)
            player.setDailyRewardWeekCount(player.DailyRewardWeekCount() + 1);
    }
    // Reads checkOrder and the week count, so both must be settled by now.
    OpenGift();
    rateReward = player.ZEB_RateRewardCoin();
    if (Label* l = lbWatchvideoClaimX2.get())
        l->setText(formatText(selectedText("login_watchclaim"), {std::to_string(rateReward)}));
    if (CorvelBridge* corvel = CorvelBridge::instance()) {
        corvel->setRewardedLevelPlayToday(0);
    } else {
        prefs.setInt("RewardedLevelPlayToday", 0);
    }
    // Spins add up from day to day, while the free trials are set to 2 whatever was left.
    player.setSpin(player.Spin() + 1);
    player.setZEB_TodayFreeTrial(2);
    if (dmController)
        dmController();
    raiseBankLimits(player, c);
    for (int level = 0; level <= kLastBestScoreLevel; ++level)
        GameData::SetAllowWriteBestScore(prefs, level, true);
}

// Raises both limits with the day count n. The daily one is 15000 + 2000 * n until it reaches
// 27000 at n = 6, then gains 2000 each new day and is held at 35000. The weekly one is 15000 +
// 1000 * n and stays at 20000 once it gets there, at n = 5.
void DailyRewardUI::raiseBankLimits(PlayerPersistentData& player, int c) {
    player.setZEB_WeekDepositDayCount(c + 1);
    const int n = player.ZEB_WeekDepositDayCount();
    const int daily = player.ZEB_MaxCoinDailyDeposit();
    if (daily >= 35000) {
        player.setZEB_MaxCoinDailyDeposit(35000);
    } else if (daily < 27000) {
        player.setZEB_MaxCoinDailyDeposit(n * 2000 + 15000);
    } else {
        player.setZEB_MaxCoinDailyDeposit(daily + 2000);
    }
    player.setZEB_MaxCoinWeekDeposit(player.ZEB_MaxCoinWeekDeposit() < 20000 ? n * 1000 + 15000 : 20000);
    // At n = 0 the daily limit is 15000 and the slot is not told to pay out; at n = 1 it is 17000
    // and the slot is.
    if (player.ZEB_MaxCoinDailyDeposit() > 15000)
        player.setZEB_DailyDepositCanTake(true);
    // The weekly slot measures its room against this figure, so clearing it opens the full limit
    // again each new day. The week's payout total is a separate figure and is not touched here.
    player.setZEB_CoinWeekDeposit(0);
}

void DailyRewardUI::OpenGift() {
    PlayerPersistentData* player = PlayerPersistentData::instance(world());
    if (!player || drList.size() < kLoginSchedules)
        return;
    const int week = std::clamp(player->DailyRewardWeekCount(), 0, kLoginSchedules - 1);
    const std::vector<DailyReward>& schedule = drList[static_cast<size_t>(week)].drRewards;
    const int today = std::clamp(checkOrder, 0, kCalendarDays - 1);
    // The loop below indexes the schedule by cell, so a schedule shorter than the row of cells
    // leaves the panel closed.
    if (schedule.size() < listLoginItem.size() || static_cast<size_t>(today) >= schedule.size())
        return;
    checkCoin = schedule[static_cast<size_t>(today)].value;
    drType = schedule[static_cast<size_t>(today)].drType;
    if (Button* x2 = x2RewardButton.get())
        x2->gameObject().setActive(drType == DailyRewardType::Coin);
    for (size_t i = 0; i < listLoginItem.size(); ++i) {
        if (LoginItem* cell = listLoginItem[i].get())
            cell->SetItem(schedule[i].drType, schedule[i].value, static_cast<int>(i), today);
    }
    if (GameObject* panel = loginRewardPanel.get())
        panel->setActive(true);
}

// checkCoin is the coin amount or the item's index, depending on drType. `multiplier` reaches
// coins only; any other prize is given once.
void DailyRewardUI::grant(PlayerPersistentData& player, int multiplier) {
    // The reward and the day it was collected land together: a crash between them would
    // otherwise either lose the reward or offer it again.
    Prefs::Batch saves(world().system<Storage>().prefs());
    switch (drType) {
        case DailyRewardType::Coin:
            player.addCoin(static_cast<int64_t>(checkCoin) * multiplier);
            break;
        case DailyRewardType::Vehicle:
        case DailyRewardType::Prop:
        case DailyRewardType::Doll: {
            // An item's key is its type's name in capitals and the index: Doll with 7 gives
            // "DOLL7". The shift to capitals relies on lowerName returning only letters a to z.
            std::string key = lowerName(drType);
            for (char& ch : key)
                ch = static_cast<char>(ch - 'a' + 'A');
            player.unlockItem(key + std::to_string(checkCoin));
            break;
        }
        case DailyRewardType::Avatar:
            player.ZEB_SetAMissionDone(AvatarMissionType::DailyReward, 2, kLoginAvatarId);
            break;
        case DailyRewardType::Frame:
            player.ZEB_SetAFMissionDone(AvatarFrameMissionType::DailyReward, 2, kLoginFrameId);
            break;
    }
    const WallClock::Date today = world().system<WallClock>().local();
    // The order stored here comes back as `c` on the next new day: collecting at checkOrder 3
    // makes the next one 4.
    player.setDailyReward(toString(LoginStamp{today.year, today.month, today.day, checkOrder}));
    HideDailyPanel();
}

void DailyRewardUI::CollectReward() {
    if (PlayerPersistentData* player = PlayerPersistentData::instance(world()))
        grant(*player, 1);
}

void DailyRewardUI::CollectX2Reward() {
    const Ref<DailyRewardUI> self(this);
    AdsApplovinManager* ads = ApplovinBridge::get(world()).adsApplovin.get();
    if (!ads)
        return;
    // The calendar may be gone when the ad reports back, so the callback looks up the component
    // and the player again, and pays only if the day's reward is coins.
    ads->ShowReward([self] {
        DailyRewardUI* ui = self.get();
        PlayerPersistentData* player = PlayerPersistentData::instance();
        if (ui && player && ui->drType == DailyRewardType::Coin)
            ui->grant(*player, ui->rateReward);
    });
}

void DailyRewardUI::X2CollectReward() {
    if (PlayerPersistentData* player = PlayerPersistentData::instance(world()))
        grant(*player, rateReward);
}

void DailyRewardUI::HideDailyPanel() {
    if (GameObject* panel = loginRewardPanel.get())
        panel->setActive(false);
}

ui::TitledPanel buildDailyRewardPanel(World& world, GameObject* canvasRoot, const std::string& title,
                                      const std::string& closeName) {
    namespace theme = ui::theme;
    registerLoginArt();
    const ui::TitledPanel p = ui::titledPanel(world, canvasRoot, "panelDailyLogin", title, kPanel, closeName);
    // On an object of its own that stays active, so the day check runs while the calendar is hidden.
    DailyRewardUI* daily = world.createObject("dailyRewardUI", canvasRoot)->addComponent<DailyRewardUI>();
    daily->loginRewardPanel = p.veil;
    // Must be filled before the day check: with fewer than three weeks OpenGift returns and the
    // calendar stays hidden.
    daily->drList = loadLoginSchedules();
    p.content->setJustify(BoxLayout::Align::Center);
    p.content->setGap(theme::kRowGap * 3);
    GameObject* content = &p.content->gameObject();

    RowBox* row = ui::widget<RowBox>(world, content, "loginDays", {0, 0}, {p.content->size().x, kCell.y});
    row->setGap(theme::kRowGap * 2);
    row->setJustify(BoxLayout::Align::Center);
    const Ref<DailyRewardUI> self(daily);
    for (int i = 0; i < kCalendarDays; ++i) {
        const std::string name = "LoginItem" + std::to_string(i);
        Button* face =
            ui::faceButton(world, &row->gameObject(), name, {0, 0}, kCell, "nutgrey", Color::white());
        LoginItem* cell = face->gameObject().addComponent<LoginItem>();
        cell->sprName = face->gameObject().getComponent<UISprite>();
        cell->menu = self;
        cell->lbDay =
            ui::caption(world, &face->gameObject(), "lbDay", {0, -kCell.y / 2 + 36}, {kCell.x - 20, 44}, 34);
        cell->icon = ui::icon(world, &face->gameObject(), "icon", "gold", {0, 6}, 120);
        // Room for a prize's name on two lines.
        cell->lbCoin =
            ui::caption(world, &face->gameObject(), "lbCoin", {0, kCell.y / 2 - 44}, {kCell.x - 20, 62}, 30);
        const Ref<LoginItem> cellRef(cell);
        face->onClick.subscribe([cellRef] {
            if (LoginItem* c = cellRef.get())
                c->ClickItem();
        });
        // Cells are added in calendar order because OpenGift pairs cell i with day i of the
        // schedule.
        daily->listLoginItem.push_back(cell);
    }

    RowBox* buttons = ui::widget<RowBox>(world, content, "loginButtons", {0, 0}, {p.content->size().x, 130});
    buttons->setGap(theme::kRowGap * 4);
    buttons->setJustify(BoxLayout::Align::Center);
    Button* collect = ui::button(world, &buttons->gameObject(), "CollectReward", {0, 0}, {420, 120},
                                 selectedText("collect"), theme::kButtonPicture, ui::kGreen, 48);
    collect->onClick.subscribe([self] {
        if (DailyRewardUI* d = self.get())
            d->CollectReward();
    });
    Button* x2 = ui::button(world, &buttons->gameObject(), "x2RewardButton", {0, 0}, {620, 120},
                            formatText(selectedText("login_watchclaim"), {"2"}), theme::kButtonPicture,
                            ui::kOrange, 38);
    x2->onClick.subscribe([self] {
        if (DailyRewardUI* d = self.get())
            d->CollectX2Reward();
    });
    daily->x2RewardButton = x2;
    // Kept so that newDay can replace the "2" the button is built with by the player's own
    // multiplier.
    daily->lbWatchvideoClaimX2 = x2->gameObject().getComponentInChildren<Label>(true);
    return p;
}

}  // namespace ts::game

#pragma once
// LevelItemUI: one row of the menu's level list — the level's picture, its name, its price and,
// while the level is not owned, the lock over the picture. A tap plays an owned level or asks to
// buy a locked one (after the yes/no confirmation); a locked level the player cannot afford can
// be tried once for a rewarded advert, a limited number of times a day. A level with an unlock
// mission shows a marker that opens the mission and its rewards.
//
// Level 40 is the reward for owning every other level: until then its row hides what it is.
// The charged price is the configured one when the preference "buy_map" is 1, else half of it;
// the full price stays on the price label.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/run/game_flow_data.h"
#include "game/run/unlock_mission.h"

namespace ts {
class Button;
class Label;
class Prefs;
class UISprite;
}  // namespace ts

namespace ts::game {

class LevelPanel;

class LevelItemUI : public Component {
public:
    static constexpr int kHiddenLevelId = 40;  // unlocked by owning every other level
    static constexpr int kStartLevelId = 999;  // shows the picture "startlevel"
    // Free-trial adverts a day: the button hides once this many plays were used today.
    static constexpr int kFreeTrialsADay = 15;
    // A picture taller than this (canvas units) is scaled down to it.
    static constexpr float kPictureHeight = 120;

    int id = 0;
    int price = 0;      // charged
    int fullPrice = 0;  // configured, shown on labelPrice
    std::string itemString;
    CatalogueEntry level;
    UnlockMission um;
    Ref<LevelPanel> menuUI;

    // --- the row's widgets ----------------------------------------------------------------------
    Ref<Label> labelName, labelPrice, lbWatchVideoFreeTrail;
    Ref<Label> labelCharged;  // the charged price, on priceButton
    Ref<GameObject> strike;   // the line through labelPrice: the full price is the old one
    Ref<UISprite> sprItem, sprPrice, coin;
    Ref<GameObject> locker, missionAlert, priceButton, videoButton, playButton;
    Ref<UISprite> lockIcon;  // the padlock on locker

    void setItem(int id, const std::string& name, int price, const UnlockMission& um, LevelPanel* menuUI,
                 const CatalogueEntry& lv);
    // Shows the free-trial button when the balance is short of the price (within today's limit).
    void OnCoinAmountChange(std::int32_t coin);
    // Plays an owned level; asks to buy a locked one.
    void clickItem();
    // A rewarded advert; when watched to the end the level is played once for free.
    void watchVideoFreeTrial();
    void FreeTrialReward();
    // Opens the level list's mission popup with this row's mission and its rewards.
    void OnMissionAlertButton();
    std::string GetMissionDesc(const UnlockMission* um) const;
    void ShowMissionReward(const UnlockMission& um) const;
    // The lock shows exactly while the level is not owned.
    void ReCheckItem();
    // The level is owned now: lock off, its own name and picture back.
    void unlock();
    bool owned() const;

    void onDestroy() override;

private:
    void showPicture(const std::string& picture);
    void showOwnedLook(bool isOwned);
    void showHiddenLook(bool hidden);
    void showChargedPrice();
    Event<std::int32_t>::Handle coinChange_ = 0;
    Vec2 nameBox_;  // the name's box as built, while the row is not the hidden level
};

// The price a level of configured price `price` costs: the whole of it when "buy_map" is 1,
// else half of it (rounded down).
int chargedLevelPrice(int price, const Prefs& prefs);

// Builds one row, `width` canvas units wide, below `parent`, named after its item string once set.
LevelItemUI* buildLevelItem(World& world, GameObject* parent, float width);

// The picture a level's row shows once it is known: the training field's own drawing, else the
// level's photograph (taken on first asking).
std::string levelRowPicture(World& world, const CatalogueEntry& level);

// The hidden level's stand-in picture, drawn on first asking: its row and its quest card show it
// until the level is owned.
std::string hiddenLevelPicture();

}  // namespace ts::game

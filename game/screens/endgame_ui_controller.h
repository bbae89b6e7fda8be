#pragma once
// EndgameUIController: the end-of-run tally. The HUD calls show() with the run's score
// buckets when the run reaches POSTGAME. It records a new best score, turns the total
// into coins, counts each bucket up in turn, credits the coins, then offers the advert
// multiplier, marks a new best and offers the way on: play again, or on a level the
// player does not own, unlock it for coins or try once more after an advert. When the
// level's unlock mission has just been completed it opens the mission panel.
//
// The coins are credited once per show(), at the end of the count-up; a second show()
// stops the first count-up before it credits anything.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class Grid;
class Label;
class Random;
class TweenAlpha;
class TweenScale;
class UISprite;
}  // namespace ts

namespace ts::game {
namespace ui {
class Toast;
}

class Doll;
class Level;
class MapQuestItem;

class EndgameUIController : public Component {
public:
    // --- labels -----------------------------------------------------------------------------
    Ref<Label> coin, damage, air, flip, bone, vehicle, dismember;  // coins and the six buckets
    Ref<Label> total;                                              // the run's total, the buckets' sum
    Ref<Label> moreCoin;      // "+" and the run's coins, on the multiplier offer
    Ref<Label> lbLevelPrice;  // the level's price, on the unlock button
    Ref<Label> tryOnceMore, watchVideoEarn, watchVideoTry;

    // --- tuning -----------------------------------------------------------------------------
    float coinExchangeRate = 30;          // points per coin
    float highScoreExchangeRate = 0.05f;  // extra coins for a new best, as a share of the coins
    float timeRun = 0.18f;                // seconds each label takes to count up
    int scoreCeilValue = 15000;           // coins above this are replaced by it plus 11 … 999

    // --- state ------------------------------------------------------------------------------
    RoutineHandle cRunAnimated;  // the count-up
    int coinEarnedAmount = 0;    // coins of this run (0 credited in a custom map)
    bool bestScore = false;      // this run set a new best score

    // --- scene references -------------------------------------------------------------------
    Ref<GameObject> x2Group;           // the coin-multiplier offer
    Ref<GameObject> buttonAdsTryMore;  // try once more (advert), on a level not owned
    Ref<GameObject> unlockButton;      // unlock the level for coins, shown with buttonAdsTryMore
    Ref<Grid> grdButton;               // the row of end buttons
    Ref<TweenScale> x2Button;          // pulse of the offer button
    Ref<TweenAlpha> highScoreBonus;    // the best-score badge
    Ref<Label> bestBonus;              // the badge's "+5% coins", not shown for a custom map
    Ref<GameObject> replayButton, tomenuButton;
    Ref<UISprite> mapImg;                      // the level's picture
    Ref<Label> levelName;                      // the level's name under it
    Ref<GameObject> labelNormal, labelEditor;  // header for catalogue levels / custom maps
    Ref<Doll> currentDoll;
    Ref<Level> currentLevel;
    Ref<ui::Toast> shareToast;  // where the shared picture went

    // --- the mission panel ------------------------------------------------------------------
    Ref<GameObject> mapQuest;
    Ref<Label> missionName;
    Ref<Grid> grid;
    std::string mapQuestItemPrefab;  // template name of a reward row
    std::vector<Ref<MapQuestItem>> mapQuestItemList;

    void show(std::int64_t totalscore, std::int64_t damagescore, std::int64_t airscore,
              std::int64_t flipscore, std::int64_t bonescore, std::int64_t vehiclescore,
              std::int64_t dismemberscore);

    // Buttons.
    void X2Coin();
    void UnlockLevel();
    void WatchAdTryOnceMore();
    void OnCloseButton();
    // Saves the screen for sharing at the end of this frame; the toast then says where it went.
    void ShareGame();

    // The mission panel.
    void MapQuestEndGame();
    void ShowMapQuest(const std::string& missionName);
    void GetMapQuestItem(const std::string& itemName, bool map, const std::string& itemSpriteName,
                         int coinAmount);

    // Custom maps: raises and saves the map's best score when `score` beats it.
    bool isBestScore(std::int64_t score);

    // The coins a run of `totalscore` points earns: one per coinExchangeRate points, a
    // random 11 … 999 over the ceiling past scoreCeilValue, and with a new best a bonus of
    // highScoreExchangeRate of them, at least 1 coin and at most the coins themselves.
    int coinsFor(std::int64_t totalscore, bool newBest, Random& random) const;

    void onEnable() override;

private:
    Routine animateLabels(std::vector<Ref<Label>> labels, std::vector<std::int64_t> values,
                          int coinsToCredit);
    // The run's level and doll, and the header for its mode.
    void takeRun();
    void showEndButtons();
    void relayButtons();
};

// Builds the tally's widgets under `endgame`, the HUD's end-of-run screen object, and
// returns its controller (on `endgame`).
EndgameUIController* buildEndgameScreen(World& world, GameObject* endgame);

}  // namespace ts::game

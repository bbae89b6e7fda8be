/*
 * Runs the end-of-run tally. show() reads the run's level and doll from the GameController, saves
 * a new best, works out the coins and starts animateLabels(), which counts the labels up, credits
 * the coins and ends in showEndButtons(). The button handlers come later and rely on what show()
 * left behind: coinEarnedAmount, bestScore and currentLevel. The mission panel is a side path,
 * opened at the end of show() and cleared by OnCloseButton(). References are tested before use, so
 * a missing widget is skipped.
 */
#include "game/screens/endgame_ui_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/store/storage.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/menu/level_pictures.h"
#include "game/menu/map_quest_item.h"
#include "game/menu/shop_coin_ui.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_controller.h"
#include "game/run/game_data.h"
#include "game/run/game_flow_data.h"
#include "game/run/level.h"
#include "game/services/applovin_bridge.h"
#include "game/services/corvel_bridge.h"
#include "game/ui/toast.h"

namespace ts::game {
namespace {

bool editorMode() {
    return GameData::gameMode == GameMode::EDITOR;
}

// Scores are 64-bit; the stores that keep them as 32-bit ints get them held at the top
// rather than wrapped into a negative number.
std::int32_t saturate32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void setActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* go = object.get())
        go->setActive(active);
}

void setText(const Ref<Label>& label, std::string text) {
    if (Label* l = label.get())
        l->setText(std::move(text));
}

// The shop key of a level, "LEVEL7" for id 7. showEndButtons() asks for ownership with it and
// UnlockLevel() grants it, so both must keep building it here.
std::string levelItem(const Level& level) {
    return "LEVEL" + std::to_string(level.levelID);
}

}  // namespace

void EndgameUIController::onEnable() {
    takeRun();
}

// Called from onEnable() and again from show(). Without a GameController the earlier level and
// doll stay in place, but the header is still switched to match the mode.
void EndgameUIController::takeRun() {
    if (GameController* gc = GameController::instance()) {
        currentLevel = gc->currentLevel;
        currentDoll = gc->currentDoll;
    }
    setActive(labelEditor, editorMode());
    setActive(labelNormal, !editorMode());
}

// At the default rates 45,000 points give 1,500 coins, and a new best adds 5 percent of them, 75,
// for 1,575. The generator is drawn from only when the ceiling is passed.
int EndgameUIController::coinsFor(std::int64_t totalscore, bool newBest, Random& random) const {
    // A zero or negative rate counts as one point per coin, which avoids a division by zero.
    const double rate = coinExchangeRate > 0 ? coinExchangeRate : 1;
    int c = static_cast<int>(static_cast<double>(saturate32(totalscore)) / rate);
    // Exactly 15,000 coins are kept. At 30 points per coin, 450,030 points make 15,001, which is
    // replaced by a random amount just above the ceiling. The new-best bonus comes afterwards and
    // can go beyond that.
    if (c > scoreCeilValue)
        c = scoreCeilValue + random.range(11, 1000);
    if (newBest) {
        // The bonus itself is held to [1, c], and 1 wins when c is 0: a new best always earns
        // at least one coin more than the same run without it.
        const int bonus = static_cast<int>(static_cast<double>(highScoreExchangeRate) * c);
        // With 10 coins the 5 percent share truncates to 0 and is raised to 1, giving 11.
        c += std::max(1, std::min(bonus, c));
    }
    return c;
}

// The order matters: the best score must be settled before the coins, because coinsFor() takes it
// as input, and the coins before the routine starts, because it is handed the amount to credit.
void EndgameUIController::show(std::int64_t totalscore, std::int64_t damagescore, std::int64_t airscore,
                               std::int64_t flipscore, std::int64_t bonescore, std::int64_t vehiclescore,
                               std::int64_t dismemberscore) {
    takeRun();
    PlayerPersistentData* player = PlayerPersistentData::instance();
    const Level* level = currentLevel.get();
    const bool editor = editorMode();

    // Buttons left over from an earlier tally stay hidden until showEndButtons() runs, which is
    // after the coins have been credited.
    setActive(replayButton, false);
    setActive(tomenuButton, false);
    setActive(buttonAdsTryMore, false);
    setActive(unlockButton, false);
    setText(lbLevelPrice, std::to_string(level ? level->price : 0));
    setActive(x2Group, false);
    if (TweenAlpha* badge = highScoreBonus.get())
        badge->gameObject().setActive(false);
    if (Label* bonus = bestBonus.get()) {
        // Rounded to the nearest whole percent, since a float share times 100 can land just under
        // the number meant and truncation would show one less.
        const long percent = std::lround(highScoreExchangeRate * 100);
        const GameFlowData* flow = GameFlowData::instance();
        std::string format = flow ? flow->text("bestbonus") : "";
        if (format.empty())
            format = "+{0}% coins";
        bonus->setText(formatText(format, {std::to_string(percent)}));
        bonus->gameObject().setActive(!editor);
    }

    if (editor) {
        // A custom map keeps its best score in its own saved record, a catalogue level in the
        // player's data. Without a player or a level the second branch gives false and stores
        // nothing.
        bestScore = isBestScore(totalscore);
    } else {
        bestScore = player && level && player->setBestScore(level->levelID, totalscore);
    }
    if (player) {
        // Custom maps do not raise the player's highest score, but the ReachScore progress below
        // is reported in both modes.
        if (!editor && player->FA_HighestScore() < totalscore)
            player->setFA_HighestScore(saturate32(totalscore));
        player->ZEB_SetAFMissionProgressCount(AvatarFrameMissionType::ReachScore, saturate32(totalscore), 2);
    }

    // Computed for custom maps too, so the field can be above 0 there although the routine is told
    // to credit 0.
    coinEarnedAmount = coinsFor(totalscore, bestScore, world().random());
    const Doll* doll = currentDoll.get();
    if (player && doll && doll->id == 4) {
        player->ZEB_SetAMissionProgressCount(AvatarMissionType::Coin, coinEarnedAmount, 12);
    }

    // The total counts up after the buckets it sums, the coins last.
    std::vector<Ref<Label>> labels{damage, air, flip, bone, vehicle, dismember, total, coin};
    // Labels are counted up one after another, so those still waiting their turn must show 0
    // instead of the last run's numbers.
    for (const Ref<Label>& l : labels)
        setText(l, "0");
    // Must come before startRoutine(), or it would stop the new count-up as well.
    stopAllRoutines();
    // Values pair with labels by position, so the two lists must keep the same order, with the
    // coins at the end: animateLabels() drops the last entry for a custom map.
    cRunAnimated = startRoutine(animateLabels(labels,
                                              {damagescore, airscore, flipscore, bonescore, vehiclescore,
                                               dismemberscore, totalscore, coinEarnedAmount},
                                              editor ? 0 : coinEarnedAmount));

    if (UISprite* img = mapImg.get(); img && level) {
        // The level's own picture, taken on first asking; a level the catalogue lacks (a
        // custom map) shows the stand-in.
        const GameFlowData* flow = GameFlowData::instance();
        const CatalogueEntry* entry = flow && !editor ? getPrefab(flow->levelList, level->levelID) : nullptr;
        std::string picture = entry ? ensureLevelPicture(world(), *entry) : "";
        if (picture.empty())
            picture = "tally/level_thumb";
        img->setPictureName(picture);
        if (const Picture* p = Pictures::find(picture)) {
            // The sprite takes the picture's own pixel size, so pictures of different shapes are
            // not stretched.
            img->setSize({static_cast<float>(p->width()), static_cast<float>(p->height())});
        }
    }
    if (level)
        setText(levelName, editor ? "" : itemText(SHOP_TYPE::LEVEL, level->levelID, level->levelName));

    const GameFlowData* flow = GameFlowData::instance();
    setText(tryOnceMore, flow ? flow->text("ZEB_tryoncemore") : "");
    setText(watchVideoTry, flow ? flow->text("ZEB_watchvideo") : "");
    setText(watchVideoEarn, flow ? flow->text("ZEB_watchvideo") : "");

    MapQuestEndGame();
}

// The lists are taken by value because the routine goes on over many fixed steps after show() has
// returned and its locals are gone.
Routine EndgameUIController::animateLabels(std::vector<Ref<Label>> labels, std::vector<std::int64_t> values,
                                           int coinsToCredit) {
    std::size_t count = std::min(labels.size(), values.size());
    if (editorMode() && count > 0) {
        // A custom map earns nothing: the coin label stays at 0.
        --count;
        setText(labels[count], "0");
    }
    // Keeps the division below valid when timeRun is set to zero or less; the count-up is then
    // nearly instant.
    const double timeToRun = timeRun > 0 ? timeRun : 1e-3;
    for (std::size_t i = 0; i < count; ++i) {
        const double v = static_cast<double>(values[i]);
        // The step grows with the value, so a large bucket takes as long as a small one. With a
        // fixed step of 0.02 s and timeRun at 0.18 s, a value of 900 climbs by about 100 a step.
        const double step = world().time().fixedDeltaTime() * v / timeToRun;
        double run = 0;
        // The body runs at least once, so a bucket of 0 still takes one fixed step. The min()
        // makes the last step land exactly on the value.
        do {
            co_await nextFixedStep();
            run = std::min(run + step, v);
            setText(labels[i], std::to_string(static_cast<std::int64_t>(run)));
        } while (run < v);
    }

    // Credited before the next wait, so stopping the routine during the closing effects does not
    // cost the player the coins.
    if (coinsToCredit != 0) {
        if (PlayerPersistentData* player = PlayerPersistentData::instance())
            player->addCoin(coinsToCredit);
    }
    co_await seconds(0.15f);

    // The multiplier is offered from 101 coins up. A custom map passes 0 and therefore never gets
    // it.
    if (coinsToCredit > 100) {
        setText(moreCoin, formatText("+{0}", {std::to_string(coinsToCredit)}));
        setActive(x2Group, true);
        if (TweenScale* pulse = x2Button.get()) {
            pulse->resetToBeginning();
            pulse->playForward();
        }
    } else {
        setActive(x2Group, false);
    }

    if (TweenAlpha* badge = highScoreBonus.get()) {
        if (bestScore) {
            badge->gameObject().setActive(true);
            badge->setEnabled(true);
            badge->resetToBeginning();
            badge->playForward();
        } else {
            badge->setEnabled(false);
            badge->gameObject().setActive(false);
        }
    }
    co_await seconds(0.1f);
    showEndButtons();
}

// A missing player or level counts as not owned, so the offers to unlock or try again appear in
// place of replay.
void EndgameUIController::showEndButtons() {
    setActive(tomenuButton, true);
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    const Level* level = currentLevel.get();
    const bool owned = player && level && player->hasShopItem(levelItem(*level), level->levelID);
    setActive(replayButton, owned);
    setActive(buttonAdsTryMore, !owned);
    setActive(unlockButton, !owned);
    relayButtons();
}

// Call this after changing which end buttons are active, so that the row is centred again for the
// ones left.
void EndgameUIController::relayButtons() {
    if (Grid* g = grdButton.get())
        g->repositionCentred();
}

// The reward arrives through a callback, by which time the tally may be gone, hence the Ref. The
// event below is logged when the advert is asked for, whether or not a reward follows.
void EndgameUIController::X2Coin() {
    Ref<EndgameUIController> self = this;
    ApplovinBridge::get(world()).ShowRewarAdsApplovin([self] {
        EndgameUIController* tally = self.get();
        PlayerPersistentData* player = PlayerPersistentData::instance();
        if (!tally || !player)
            return;
        // The amount is widened to 64 bits before it is multiplied. Hiding the offer afterwards
        // keeps the same run from being multiplied again.
        player->addCoin(static_cast<std::int64_t>(tally->coinEarnedAmount) * player->ZEB_RateRewardCoin());
        setActive(tally->x2Group, false);
    });
    CorvelBridge::LogEvent("watch_get_more_coin_end_game");
}

void EndgameUIController::ShareGame() {
    const Ref<EndgameUIController> self = this;
    CorvelBridge::ShareGame([self](bool written, const std::filesystem::path& file) {
        EndgameUIController* tally = self.get();
        if (ui::Toast* toast = tally ? tally->shareToast.get() : nullptr) {
            toast->show(written ? selectedText("tally_shared") + "\n" + file.string()
                                : selectedText("tally_sharefailed"));
        }
    });
}

void EndgameUIController::UnlockLevel() {
    PlayerPersistentData* player = PlayerPersistentData::instance();
    const Level* level = currentLevel.get();
    if (!player || !level)
        return;
    // The coin display tells the player about a shortfall; without one the balance decides.
    const ShopCoinUI* coins = ShopCoinUI::instance();
    const bool enough = coins ? coins->CheckEnoughCoin(level->price) : player->Coin() >= level->price;
    // checkBuy() is asked only after the balance test has passed, and the item is unlocked only if
    // it agrees.
    if (!enough || !player->checkBuy(level->price))
        return;
    player->unlockItem(levelItem(*level));
    // The level is the player's now: replay takes the place of the offers to unlock or try once more.
    setActive(replayButton, true);
    setActive(buttonAdsTryMore, false);
    setActive(unlockButton, false);
    relayButtons();
}

void EndgameUIController::WatchAdTryOnceMore() {
    // Captures nothing and looks the controller up when the reward comes, so it does not depend on
    // this screen still existing.
    ApplovinBridge::get(world()).ShowRewarAdsApplovin([] {
        if (GameController* gc = GameController::instance())
            gc->resetSimulate();
    });
}

void EndgameUIController::MapQuestEndGame() {
    const Level* level = currentLevel.get();
    if (!level)
        return;
    const UnlockMission& mission = level->specialUnlock;
    // The panel opens for a mission whose condition is met and which has not yet been marked as
    // done; OnCloseButton() sets that mark.
    if (mission.ZEB_MissionDone() || !mission.doneMission())
        return;
    if (mission.missionType == MissionType::None)
        return;
    ShowMapQuest(level->GetMissionDesc(mission));
    level->ShowMissionReward(mission);
}

void EndgameUIController::ShowMapQuest(const std::string& name) {
    setActive(mapQuest, true);
    setText(missionName, name);
    if (GameFlowData* flow = GameFlowData::instance())
        flow->UpdateAchievement(11, 1);
}

// Rows that were built are remembered in mapQuestItemList, which is how OnCloseButton() finds them
// to destroy. Without a grid nothing is added.
void EndgameUIController::GetMapQuestItem(const std::string& itemName, bool map,
                                          const std::string& itemSpriteName, int coinAmount) {
    if (Grid* g = grid.get()) {
        if (MapQuestItem* item =
                addMapQuestItem(world(), *g, mapQuestItemPrefab, itemName, map, itemSpriteName, coinAmount))
            mapQuestItemList.push_back(item);
    }
}

// The mission is marked done here and not when the panel opens. The list is emptied as well, so
// the next mission starts without old rows.
void EndgameUIController::OnCloseButton() {
    for (const Ref<MapQuestItem>& item : mapQuestItemList) {
        if (MapQuestItem* i = item.get())
            world().destroy(&i->gameObject());
    }
    mapQuestItemList.clear();
    setActive(mapQuest, false);
    if (Level* level = currentLevel.get())
        level->specialUnlock.setZEB_MissionDone(true);
}

// An equal score is not a new best. Deleted maps are passed over, and if no remaining map has the
// current id the answer is false and nothing is written.
bool EndgameUIController::isBestScore(std::int64_t score) {
    const DataFolder& folder = world().system<Storage>().data();
    for (LevelEditor& map : GameDataEditorMode::GetLevelEditor(folder)) {
        if (map.isDelete || map.id != GameDataEditorMode::id_level_current)
            continue;
        if (map.bestScore >= score)
            return false;
        map.bestScore = score;
        GameDataEditorMode::WriteLevelEditor(folder, map);
        return true;
    }
    return false;
}

}  // namespace ts::game

// Prop placers in the real gameplay scene: props taken from the prop list stand on their
// placers, carry over a reset, go with their level, and the placer's target shows only
// where it helps.
#include "game/run/level.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/ui/grid.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/ingame_shop_ui.h"
#include "game/menu/shop_item_ui.h"
#include "game/props/prop.h"
#include "game/run/game_controller.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// Nothing in the constructor follows the controller pointer, so if the gameplay scene gives no
// controller, the ASSERT_NE at the top of each test reports it instead of a crash here.
struct PlacerRun {
    World world{7};
    GameController* gc = nullptr;
    PlayerPersistentData* player = nullptr;
    size_t levelProps = 0;  // the hazards the level brings itself

    PlacerRun() {
        gc = test::openGameplay(world, [](World& w) {
            PlayerPersistentData* p = PlayerPersistentData::instance(w);
            // Gives the player coins and unlocks the two props that the tests pick from the list.
            p->setCoin(5000);
            for (const char* item : {"PROP0", "PROP4"})
                p->unlockItem(item);
        });
        player = PlayerPersistentData::instance();
        // Counted before any prop is taken, so later counts can be compared with this base.
        levelProps = props();
    }
    Level& level() const { return *gc->currentLevel; }
    PropPlacer& placer(size_t i) const { return *level().placers.at(i); }
    size_t props() const { return world.findObjectsOfType<Prop>(true).size(); }
    // The catalogue id on each placer, in order (-1: empty).
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const Ref<PropPlacer>& p : level().placers)
            out.push_back(p->currentProp ? p->currentProp->id : -1);
        return out;
    }
    // The marker is found by its child name, and a missing one counts as hidden. Renaming it would
    // still satisfy the checks for a hidden target and fail only those for a shown one.
    bool markerShown(size_t i) const {
        const GameObject* marker = placer(i).transform().find("propPlacerArt");
        return marker && marker->activeInHierarchy();
    }
    bool tappable(size_t i) const {
        const Collider* tapArea = placer(i).getComponent<Collider>();
        return tapArea && tapArea->isActiveAndEnabled();
    }
    // The player taps placer `i` in the prop view and picks `item` from the list.
    void take(size_t i, const std::string& item) {
        // The prop view must be open, so tests call selectProps() first. An item that is not among
        // the active rows is passed over without an error, and the caller's own checks have to
        // notice it.
        placer(i).Choose();
        for (GameObject* row : gc->ingameShopUI->grid->transform().children()) {
            ShopItemUI* r = row->getComponent<ShopItemUI>();
            if (row->activeSelf() && r && r->itemString == item) {
                r->clickItem();
                // Leaves the loop right after the click, so it does not go on over rows that the
                // click may have changed.
                break;
            }
        }
        world.runFrames(1);
    }
};

TEST(PropPlacer, AResetStandsTheSamePropsOnTheSamePlacersOfTheNewLevelAndLeavesNoneBehind) {
    PlacerRun run;
    ASSERT_NE(run.gc, nullptr);
    ASSERT_GE(run.level().placers.size(), 3u);
    run.gc->selectProps();
    run.take(0, "PROP0");
    run.take(2, "PROP4");
    const std::vector<int> placed{0, -1, 4};
    ASSERT_EQ(run.ids(), placed);
    // Two props were placed, yet the count stands at 1. The resets below must bring it to 0.
    EXPECT_EQ(run.gc->setPropCount, 1);
    const int coins = run.player->Coin();

    // The first reset carries over props the player took, the second carries over props that were
    // themselves carried over.
    for (int reset = 0; reset < 2; ++reset) {
        SCOPED_TRACE(reset);
        // Kept only to compare addresses and never followed, because the reset replaces this
        // level.
        const Level* old = &run.level();
        run.gc->resetSimulate();
        run.world.runFrames(1);
        ASSERT_NE(&run.level(), old);
        ASSERT_EQ(run.ids(), placed);
        for (size_t i : {size_t{0}, size_t{2}}) {
            // Matching ids are not enough: each prop must hang under the new level's placer, or it
            // would not go away with that level.
            EXPECT_EQ(run.placer(i).currentProp->transform().parent(), &run.placer(i).gameObject());
        }
        EXPECT_EQ(run.props(), run.levelProps + 2) << "no prop left over from the level before";
        EXPECT_EQ(run.player->Coin(), coins);
        EXPECT_EQ(run.gc->setPropCount, 0) << "a carried-over prop is not taken again";
        EXPECT_TRUE(run.gc->allowSetPropCount);
    }

    run.gc->ClearProps();
    // The placers and the total are checked after a frame, so that the removed props are really
    // gone from the world.
    run.world.runFrames(1);
    EXPECT_EQ(run.ids(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(run.props(), run.levelProps);
}

TEST(PropPlacer, APlacedPropGoesWithItsLevel) {
    PlacerRun run;
    ASSERT_NE(run.gc, nullptr);
    run.gc->selectProps();
    run.take(1, "PROP4");
    ASSERT_EQ(run.props(), run.levelProps + 1);
    run.world.destroy(&run.level().gameObject());
    run.world.runFrames(1);
    // The count falls to 0 and not back to levelProps, because the level's own hazards go with it
    // as well as the placed prop.
    EXPECT_EQ(run.props(), 0u);
}

TEST(PropPlacer, TheTargetShowsInThePropViewOverAnEmptyPlacerAndThePropStaysForTheRun) {
    PlacerRun run;
    ASSERT_NE(run.gc, nullptr);
    // Holding this reference through the whole test works because nothing here resets the level,
    // which would replace its placers.
    PropPlacer& placer = run.placer(0);
    EXPECT_FALSE(run.markerShown(0));
    EXPECT_FALSE(run.tappable(0));

    run.gc->selectProps();
    EXPECT_TRUE(run.markerShown(0));
    EXPECT_TRUE(run.tappable(0));
    // Taking a prop separates two things that went together so far: the target disappears, but the
    // tap area stays so the prop can be swapped.
    run.take(0, "PROP0");
    ASSERT_TRUE(placer.currentProp);
    EXPECT_FALSE(run.markerShown(0)) << "the prop is not drawn under the target";
    EXPECT_TRUE(run.tappable(0)) << "a tap still changes the prop";
    EXPECT_TRUE(placer.currentProp->gameObject().activeInHierarchy());

    run.gc->readySimulate();
    EXPECT_FALSE(run.tappable(0));
    EXPECT_TRUE(placer.currentProp->gameObject().activeInHierarchy()) << "the prop stands in the run";

    // Back in the prop view, placer 0 still has its prop and shows no target, while the empty
    // placer 1 does. Clearing empties placer 0, and its target must return at once, without a
    // frame in between.
    run.gc->selectProps();
    EXPECT_FALSE(run.markerShown(0));
    EXPECT_TRUE(run.markerShown(1));
    run.gc->ClearProps();
    EXPECT_TRUE(run.markerShown(0));
}

}  // namespace
}  // namespace ts::game

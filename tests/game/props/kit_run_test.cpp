// Every kit of the catalogue in the real gameplay scene: it builds, sits on every doll,
// and a full-power run that fires it a second after the launch, and every second after
// while it has uses left, stays in the level and ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/store/storage.h"
#include "game/content/catalogue.h"
#include "game/content/kits/kits.h"
#include "game/game.h"
#include "game/menu/item_pictures.h"
#include "game/props/kit.h"
#include "game/ragdoll/doll.h"
#include "game/ragdoll/doll_part.h"
#include "game/run/game_controller.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// Puts the catalogue's kits through the full gameplay scene, working it through the
// GameController. The first test keeps one world and swaps kits and dolls in it, reading prices,
// pictures and attachment. The second opens a new world per kit id, launches, fires the kit at
// intervals and records how far the doll's hip strays until the run ends.
struct KitRun {
    World world{23};
    GameController* gc = nullptr;

    KitRun() { gc = test::openGameplay(world); }
};

TEST(KitCatalogue, EveryKitBuildsSitsOnItsPartOfEveryDollAndHasAPicture) {
    KitRun run;
    const CataloguePool& pool = run.gc->gFData->kitPoolPrefab;
    ASSERT_GE(pool.size(), 6u);
    // Starts below zero so that a first entry priced 0 still passes the strict comparison; two
    // equal prices fail it.
    int lastPrice = -1;
    for (const CatalogueEntry& entry : pool) {
        EXPECT_GT(entry.price, lastPrice) << entry.itemName;  // cheap to dear
        lastPrice = entry.price;
        EXPECT_FALSE(ensureItemPicture(run.world, SHOP_TYPE::KIT, entry).empty());
        EXPECT_TRUE(Pictures::contains(itemPictureName(SHOP_TYPE::KIT, entry.id))) << entry.itemName;
        for (int dollId = 0; dollId <= 9; ++dollId) {
            run.gc->createDoll(dollId, false);
            run.gc->createKit(entry.id);
            run.world.runFrames(1);
            const Kit* kit = run.gc->currentKit.get();
            ASSERT_NE(kit, nullptr) << entry.templateName;
            EXPECT_EQ(kit->id, entry.id);
            EXPECT_GT(kit->useCount, 0);
            const DollPart* part = run.gc->currentDoll->getPart(kit->partToAttach);
            ASSERT_NE(part, nullptr) << entry.templateName << " on doll " << dollId;
            EXPECT_EQ(kit->transform().parent(), &part->gameObject())
                << entry.templateName << " on doll " << dollId;
            // Worked out through the part's own transform, so it holds whatever the pose, turn or
            // scale of that doll.
            const Vec3 expected = part->transform().transformPoint(kit->localAttachPosition);
            EXPECT_LT(distance(kit->transform().position(), expected), 1e-3f);
        }
    }
}

class EveryKit : public ::testing::TestWithParam<int> {};

TEST_P(EveryKit, AFullPowerRunFiringItEverySecondStaysInTheLevelAndEnds) {
    KitRun run;
    ASSERT_NE(run.gc, nullptr);
    run.gc->createKit(GetParam());
    ASSERT_TRUE(run.gc->currentKit);
    run.gc->startSimulate(1);
    run.world.runFrames(60);
    run.gc->UseKit();
    // Each extreme starts at the wrong end, so the first hip sample replaces it.
    float top = -1e9f, left = 1e9f, right = -1e9f, bottom = 1e9f;
    // At most 9000 frames, 150 seconds at 60 a second. A run that never ends leaves the loop here
    // and fails the state check below.
    for (int i = 0; i < 60 * 150 && run.gc->State() != GAMESTATE::POSTGAME; ++i) {
        if (run.gc->panelResetShowing())
            run.gc->SetDisablePanelReset();
        // First true at i = 59, then every 60 frames. The button stands for uses left, since the
        // run hides it at 0.
        if (i % 60 == 59 && run.gc->useKitButton->activeSelf())
            run.gc->UseKit();
        run.world.frame(1.0 / 60);
        if (Doll* d = run.gc->currentDoll.get()) {
            const Vec3 p = d->hip->transform().position();
            top = std::max(top, p.y);
            bottom = std::min(bottom, p.y);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
    }
    EXPECT_EQ(run.gc->State(), GAMESTATE::POSTGAME);
    // Still in the level: never under the floor, never past the far wall.
    EXPECT_GT(bottom, -3.0f);
    EXPECT_LT(right, 151.0f);
    EXPECT_GT(left, -25.0f);
}

// The range is half-open: ids 0 to 5. A kit with id 6 would be built by the test above but not
// flown until this grows.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryKit, ::testing::Range(0, 6));

}  // namespace
}  // namespace ts::game

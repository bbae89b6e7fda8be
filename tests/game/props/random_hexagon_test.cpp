// The hexagon groups scatter over their level's play area.
#include "game/props/random_hexagon.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/run/level.h"

namespace ts::game {
namespace {

// Repositions a group of six children twenty times under a parent that carries the Level, checking
// local positions against its bounds, and then once with no Level above it, where the child must
// keep its place. The bounds are limits on each child's own local x and y, so the group's position
// has no part in the checks.
TEST(RandomHexagon, EveryChildLandsInsideTheLevelsBoundsAndMovesAtEveryCall) {
    World world(7);
    GameObject* root = world.createObject("level");
    Level* level = root->addComponent<Level>();
    level->xBound = {4, 30};
    level->yBound = {5, 12};
    GameObject* groupObject = world.createObject("hexaLevel1", root);
    groupObject->transform().setLocalPosition({100, 100, 3});  // the group's own place does not count
    RandomHexagon* group = groupObject->addComponent<RandomHexagon>();
    for (int i = 0; i < 6; ++i)
        world.createObject("hexagon", groupObject);
    Vec3 before = groupObject->transform().child(0)->transform().localPosition();
    for (int round = 0; round < 20; ++round) {
        group->Reposition();
        for (GameObject* h : groupObject->transform().children()) {
            const Vec3 p = h->transform().localPosition();
            EXPECT_GE(p.x, 4);
            EXPECT_LE(p.x, 30);
            EXPECT_GE(p.y, 5);
            EXPECT_LE(p.y, 12);
            EXPECT_EQ(p.z, 0);
        }
        const Vec3 now = groupObject->transform().child(0)->transform().localPosition();
        EXPECT_NE(now, before);
        // Each round is compared with the one before it, so a group that moved only on the first
        // call would fail in round two.
        before = now;
    }
}

TEST(RandomHexagon, AGroupWithNoLevelStaysPut) {
    World world;
    GameObject* groupObject = world.createObject("hexaLevel1");
    GameObject* h = world.createObject("hexagon", groupObject);
    h->transform().setLocalPosition({1, 2, 0});
    groupObject->addComponent<RandomHexagon>()->Reposition();
    EXPECT_EQ(h->transform().localPosition(), (Vec3{1, 2, 0}));
}

}  // namespace
}  // namespace ts::game

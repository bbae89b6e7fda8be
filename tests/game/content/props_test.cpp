// The prop catalogue: every template is a placeable item that stands on its placer,
// and a full run with a prop on every placer of the first level ends as a run should.
#include "game/content/props/props.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/templates.h"
#include "engine/store/storage.h"
#include "game/content/catalogue.h"
#include "game/game.h"
#include "game/props/prop.h"
#include "game/props/random_hexagon.h"
#include "game/run/level.h"
#include "tests/game/gameplay_world.h"
#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::RagdollScene;

// Checks the prop catalogue in three widening steps: the entries as data, each prop alone on a
// placer, and a whole run on a level filled with props. The first two tests call registerProps
// before they look up or spawn a template. The second uses a fresh scene for each entry, while the
// last drives one GameController from filled placers to the end of the run.
TEST(PropCatalogue, EightOrMoreDistinctPropsFromCheapToDear) {
    registerProps();
    const std::vector<CatalogueEntry>& props = propCatalogue();
    ASSERT_GE(props.size(), 8u);
    std::set<int> ids;
    std::set<std::string> names;
    for (size_t i = 0; i < props.size(); ++i) {
        // The template name carries the entry's position, so entry 3 must be prop3; moving an
        // entry means renaming its template.
        EXPECT_EQ(props[i].templateName, "prop" + std::to_string(i));
        EXPECT_TRUE(Templates::contains(props[i].templateName));
        ids.insert(props[i].id);
        names.insert(props[i].itemName);
        if (i > 0) {
            EXPECT_GT(props[i].price, props[i - 1].price) << props[i].itemName;
        }
    }
    // Sets drop repeats, so a size below the catalogue's means a shared id or name.
    EXPECT_EQ(ids.size(), props.size());
    EXPECT_EQ(names.size(), props.size());
}

TEST(PropCatalogue, EveryPropIsTheCatalogueItemItNamesAndStandsOnItsPlacer) {
    registerProps();
    for (const CatalogueEntry& entry : propCatalogue()) {
        RagdollScene s;
        s.ground(0);
        GameObject* spot = s.world.createObject("placer");
        // The placer stands 40 along x while the prop is spawned at the origin, so the position
        // check below passes only if placing really moved it.
        spot->transform().setPosition({40, 0, 0});
        PropPlacer* placer = spot->addComponent<PropPlacer>();
        GameObject* go = s.world.spawn(entry.templateName, Vec3{}, Vec3{});
        ASSERT_NE(go, nullptr) << entry.templateName;
        Prop* prop = go->getComponent<Prop>();
        ASSERT_NE(prop, nullptr) << entry.templateName;
        EXPECT_EQ(prop->id, entry.id);
        EXPECT_EQ(prop->price, entry.price);
        EXPECT_EQ(prop->itemName, entry.itemName);
        placer->PlaceProp(prop);
        // Three seconds of simulation give loose parts time to fall, roll or swing away before
        // they are measured.
        s.seconds(3);
        ASSERT_TRUE(placer->currentProp) << entry.itemName;
        EXPECT_EQ(go->transform().position(), (Vec3{40, 0, 0})) << entry.itemName;
        // Whatever moves in it (a drum, a ball, a ram) stays on the floor by the placer.
        for (Rigidbody* body : go->getComponentsInChildren<Rigidbody>()) {
            // The body must end between 38.5 and 41.5 along x.
            EXPECT_NEAR(body->position().x, 40, 1.5f) << entry.itemName;
            EXPECT_GT(body->position().y, 0.2f) << entry.itemName;
            EXPECT_LT(body->position().y, 5) << entry.itemName;
        }
    }
}

TEST(PropCatalogue, AFullRunOnTheFirstLevelWithAPropOnEveryPlacerEnds) {
    World world{11};
    GameController* gc = test::openGameplay(world);
    ASSERT_NE(gc, nullptr);
    Level* level = gc->currentLevel.get();
    ASSERT_NE(level, nullptr);
    ASSERT_GE(level->placers.size(), 2u);
    EXPECT_TRUE(gc->hexaLevel1 && gc->hexaLevel2 && gc->hexaLevel3);
    // Filling again over placers that are already full must leave each of them with a prop. The
    // run below uses what the last pass, from 6, put there.
    for (int first : {0, 3, 6}) {
        fillPropPlacers(*gc, first);
        for (const Ref<PropPlacer>& p : level->placers)
            EXPECT_TRUE(p->currentProp);
    }
    gc->startSimulate(1);
    EXPECT_TRUE(test::playToTheEnd(world, *gc));
    EXPECT_GT(gc->score.totalScore, 0);
}

}  // namespace
}  // namespace ts::game

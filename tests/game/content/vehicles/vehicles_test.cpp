// The vehicle catalogue: every template builds a rideable vehicle, the doll fits on
// it in each of its riding poses, and a full-power run with it on the first level ends.
#include "game/content/vehicles/vehicles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/store/storage.h"
#include "game/content/catalogue.h"
#include "game/data/player_persistent_data.h"
#include "game/game.h"
#include "game/props/bouncy_ball.h"
#include "game/props/canon.h"
#include "game/props/explosive.h"
#include "game/props/firework_missile.h"
#include "game/props/ufo.h"
#include "game/props/vehicle.h"
#include "game/ragdoll/doll_anima.h"
#include "game/run/game_controller.h"
#include "tests/game/gameplay_world.h"
#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

// Tests the vehicles from template to finished run: that the catalogue and the doll's riding poses
// match, that the special templates carry their own components and settings, that a seated doll
// touches no solid part, and that a run with each vehicle ends. The two helpers serve the first
// and third of these: one collects the pose prefixes from a doll's pose dictionary, leaving out
// the one for no vehicle, and the other searches for a point shared by doll and vehicle. Vehicles
// are spawned by template name, so registration has to come first.
std::set<std::string> ridingPrefixes() {
    std::set<std::string> prefixes;
    for (const auto& [prefix, count] : DollAnima().poseDictionary) {
        if (prefix != "NoVehicle")
            prefixes.insert(prefix);
    }
    return prefixes;
}

// The first point of the doll's shapes that lies inside one of the vehicle's solid shapes.
std::string firstOverlap(const Doll& doll, GameObject& vehicle) {
    std::vector<Collider*> solid;
    for (Collider* c : vehicle.getComponentsInChildren<Collider>()) {
        // Triggers do not block anything, so the doll may overlap them.
        if (!c->isTrigger())
            solid.push_back(c);
    }
    for (const auto& [name, ref] : doll.parts) {
        // Each doll part needs a collider of its own, as the pointer is used unchecked.
        const Collider* own = ref->getComponent<Collider>();
        const Collider::Bounds b = own->bounds();
        // Both ends are included, so 12 steps give 13 by 13, or 169, points over the part's
        // bounding box. A box 1.2 wide is sampled every 0.1.
        constexpr int kSteps = 12;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                const Vec2 p{b.min.x + (b.max.x - b.min.x) * i / kSteps,
                             b.min.y + (b.max.y - b.min.y) * j / kSteps};
                // The bounding box can be larger than the shape, as at the corners around a
                // circle, so points outside the shape itself do not count.
                if (!own->containsPoint(p))
                    continue;
                for (const Collider* c : solid) {
                    if (c->containsPoint(p)) {
                        // The first hit ends the search, and its text becomes the failure message,
                        // naming both shapes and the place.
                        return name + " inside " + c->gameObject().name() + " at " + std::to_string(p.x) +
                               "," + std::to_string(p.y);
                    }
                }
            }
        }
    }
    // An empty text means no sampled point was shared; the caller compares against exactly this.
    return "";
}

TEST(VehicleCatalogue, EveryTemplateBuildsAVehicleForOneRidingPoseEach) {
    test::RagdollScene scene;
    registerVehicles();
    const std::vector<CatalogueEntry>& entries = vehicleCatalogue();
    ASSERT_EQ(entries.size(), 18u);
    std::set<std::string> prefixes;
    // Starting below zero lets the first vehicle be free, while each later one must cost more than
    // the one before.
    int lastPrice = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        const CatalogueEntry& e = entries[i];
        SCOPED_TRACE(e.templateName);
        EXPECT_EQ(e.templateName, "vehicle" + std::to_string(i));
        // Id, index and the number in the template name agree, and the next test depends on that
        // when it builds names from ids.
        EXPECT_EQ(e.id, static_cast<int>(i));
        EXPECT_GT(e.price, lastPrice);
        lastPrice = e.price;
        EXPECT_FALSE(e.itemName.empty());
        GameObject* go = scene.world.spawn(e.templateName, Vec3{}, Vec3{});
        ASSERT_NE(go, nullptr);
        const Vehicle* v = go->getComponent<Vehicle>();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->id, e.id);
        EXPECT_FALSE(v->parts.empty());
        prefixes.insert(v->prefix);
        scene.world.destroy(go);
        scene.world.frame(test::kFrame);
    }
    // Comparing the sets catches both a vehicle whose prefix has no poses and a pose prefix that
    // no vehicle uses.
    EXPECT_EQ(prefixes, ridingPrefixes());
}

TEST(VehicleCatalogue, EachSpecialTemplateIsItsOwnKindWithItsLaunchAndFittings) {
    test::RagdollScene scene;
    registerVehicles();
    // The result of the spawn is dereferenced at once, so the id must belong to a registered
    // template.
    const auto spawn = [&](int id) -> GameObject& {
        return *scene.world.spawn("vehicle" + std::to_string(id), Vec3{}, Vec3{});
    };
    auto* ball = spawn(7).getComponent<BouncyBall>();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->bounceForce, 900);
    auto* canon = spawn(12).getComponent<Canon>();
    ASSERT_NE(canon, nullptr);
    EXPECT_EQ(canon->shootForce, 620);
    ASSERT_TRUE(canon->shootAudio);
    EXPECT_EQ(canon->shootAudio->clip(), AudioClips::find("explosion"));
    auto* missile = spawn(15).getComponent<FireworkMissile>();
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->launchForce, 1400);
    EXPECT_FLOAT_EQ(missile->launchDuration, 2.2f);
    // The push points and the blast ride on the rocket, the first part.
    const GameObject* rocket = &missile->PartToPush()->gameObject();
    // Fatal, because the lines below follow all three references.
    ASSERT_TRUE(missile->startpush && missile->endpush && missile->explo);
    EXPECT_EQ(missile->startpush->transform().parent(), rocket);
    EXPECT_EQ(missile->endpush->transform().parent(), rocket);
    EXPECT_EQ(missile->explo->transform().parent(), rocket);
    auto* ufo = spawn(17).getComponent<UFO>();
    ASSERT_NE(ufo, nullptr);
    EXPECT_EQ(ufo->flyForce, 125000);
    EXPECT_EQ(ufo->flyTime, 3);
    // Every other vehicle drives its wheels.
    for (int id : {0, 1, 5, 13}) {
        // getComponent can return a subclass through the base pointer, whereas typeid on the
        // object looks at its actual type, so only a plain Vehicle passes.
        const Vehicle* v = spawn(id).getComponent<Vehicle>();
        EXPECT_EQ(typeid(*v), typeid(Vehicle)) << id;
    }
}

TEST(VehicleCatalogue, TheRiderSitsClearOfEverySolidPartAndTheVehicleStandsOnTheGround) {
    test::RagdollScene scene;
    registerVehicles();
    for (const CatalogueEntry& e : vehicleCatalogue()) {
        GameObject* go = scene.world.spawn(e.templateName, Vec3{}, Vec3{});
        Vehicle* v = go->getComponent<Vehicle>();
        // Starts far above any vehicle so that the first collider replaces it. Triggers count here
        // too, unlike in the overlap search.
        float lowest = 1e9f;
        for (Collider* c : go->getComponentsInChildren<Collider>())
            lowest = std::min(lowest, c->bounds().min.y);
        // The vehicle is spawned at height 0, so its lowest point may dip 0.01 below that level or
        // hover up to 0.1 above it.
        EXPECT_GE(lowest, -0.01f) << e.templateName;
        EXPECT_LE(lowest, 0.1f) << e.templateName;
        Doll* doll = scene.doll(0, v->seatPosition(), v->prefix, 0);
        const int poses = doll->anima->getMaxPose(v->prefix);
        for (int pose = 0; pose < poses; ++pose) {
            // The first pass checks the doll in the pose it was built with, so a prefix with three
            // poses needs two calls of nextPose.
            if (pose > 0)
                doll->nextPose();
            // One frame runs after each pose change, before the shapes are compared.
            scene.world.frame(test::kFrame);
            EXPECT_EQ(firstOverlap(*doll, *go), "") << e.templateName << " pose " << v->prefix << pose;
        }
        scene.world.destroy(&doll->gameObject());
        scene.world.destroy(go);
        scene.world.frame(test::kFrame);
    }
}

// A full-power run on the first level with every vehicle: it drives off, and the run ends.
TEST(VehicleCatalogue, AFullPowerRunOnTheFirstLevelEndsWithEveryVehicle) {
    registerAll();
    for (const CatalogueEntry& e : vehicleCatalogue()) {
        SCOPED_TRACE(e.templateName);
        // Each vehicle gets its own world, so no run starts from what an earlier one left behind.
        World world{11};
        GameController* gc = test::openGameplay(
            world, [&](World& w) { w.system<Storage>().prefs().setInt("ZEB_LastVehicle", e.id); });
        ASSERT_NE(gc, nullptr);
        Vehicle* v = gc->currentVehicle.get();
        ASSERT_NE(v, nullptr);
        // Shows that the id put into the prefs during opening is what chose the vehicle; otherwise
        // the loop could test the same one again and again.
        EXPECT_EQ(v->id, e.id);
        // A copy taken before the start, as the hip moves during the run.
        const Vec3 start = gc->currentDoll->hip->transform().position();
        gc->startSimulate(1);
        int frames = 0;
        // The limit is 9000 frames, or 150 seconds of game time, so a run that never finishes
        // fails the state check instead of hanging the test.
        while (gc->State() != GAMESTATE::POSTGAME && frames < 60 * 150) {
            world.frame(1.0 / 60);
            ++frames;
        }
        EXPECT_EQ(gc->State(), GAMESTATE::POSTGAME);
        // Every vehicle, or its launch, carries the doll off the cliff top.
        EXPECT_GT(gc->currentDoll->hip->transform().position().x - start.x, 6.0f);
    }
}

}  // namespace
}  // namespace ts::game

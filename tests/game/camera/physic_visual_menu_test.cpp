// The menu's physics demo: a round's set-up and launch, and the restart the slow-motion
// trigger asks for.
#include "game/camera/physic_visual_menu.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/content/menu_demo.h"
#include "game/game.h"
#include "game/props/vehicle.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_time_manager.h"

namespace ts::game {
namespace {

// Follows the menu's physics demo from set-up to restart. The fixture builds the demo and runs one
// frame, which leaves a round ready at normal speed; the tests then advance by game time to see
// the launch, and the slow moment that ends in a new round.
constexpr float kDt = 1.0f / 60;

struct Demo {
    World world{3};
    MenuDemo demo;
    SlowTimeOnHit* trigger = nullptr;
    Demo() {
        registerAll();
        {
            World::BuildScope scope(world);
            demo = buildMenuDemo(world, 1000, 15);
        }
        trigger = demo.menu->slowTrigger.get();
        world.runFrames(1, kDt);
    }
    // Frames until `seconds` of game time have passed at the current time scale.
    void play(double seconds) {
        // The end is fixed in game time, so the frame count depends on the time scale: 0.1 s takes
        // 6 frames at scale 1 but 2 at scale 4. Time must be running, or the loop would not end.
        const double end = world.time().time() + seconds;
        // The small slack keeps rounding in the summed time from costing an extra frame.
        while (world.time().time() < end - 1e-6)
            world.runFrames(1, kDt);
    }
};

TEST(PhysicVisualMenu, ARoundSetsUpSilentlyAndLaunchesAtFourTimesTheSpeed) {
    Demo d;
    PhysicVisualMenu* menu = d.demo.menu;
    GameObject* wall = menu->currentWall.get();
    Doll* doll = menu->currentDoll.get();
    Vehicle* vehicle = menu->vehicle.get();
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(doll, nullptr);
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(wall->transform().parent(), &menu->gameObject());
    EXPECT_EQ(wall->transform().localPosition(), (Vec3{18, -15.6f, 0}));
    EXPECT_EQ(vehicle->transform().localPosition(), (Vec3{-80, -15, 0}));
    EXPECT_FALSE(doll->allowSound);
    EXPECT_FALSE(vehicle->allowSound);
    EXPECT_EQ(doll->savedPrefix, vehicle->prefix) << "the vehicle's riding pose";
    EXPECT_EQ(d.world.time().timeScale(), 1);

    d.play(0.1);
    EXPECT_EQ(d.world.time().timeScale(), 4);
    EXPECT_EQ(doll->holdingVehicle.get(), vehicle) << "launched on the vehicle";
}

TEST(PhysicVisualMenu, TheSlowMomentRestartsTheDemoTwentySecondsOn) {
    Demo d;
    PhysicVisualMenu* menu = d.demo.menu;
    d.play(0.2);
    // Held as a Ref because it reads null once the doll is destroyed, which the check after the
    // restart relies on.
    const Ref<Doll> first = menu->currentDoll;
    d.trigger->onTriggerEnter(*d.trigger->getComponent<Collider>());  // something drives in
    ASSERT_TRUE(d.trigger->slowing);
    // Ten real seconds at a tenth of the speed, then five game seconds at normal speed.
    d.world.runFrames(600, kDt);
    d.play(5);
    EXPECT_EQ(d.world.time().timeScale(), 1);
    EXPECT_TRUE(d.trigger->slowing) << "still set until the demo restarts";
    // This wait and the 0.6 s below bracket the restart: 19.5 s is still short of the twenty, 20.1
    // s is past them.
    d.play(19.5);
    EXPECT_TRUE(d.trigger->slowing);
    EXPECT_EQ(menu->currentDoll.get(), first.get());
    EXPECT_NE(first.get(), nullptr);
    d.play(0.6);
    EXPECT_FALSE(d.trigger->slowing);
    EXPECT_NE(menu->currentDoll.get(), nullptr);
    EXPECT_EQ(first.get(), nullptr) << "a new round replaces the doll";
    d.play(0.1);
    EXPECT_EQ(d.world.time().timeScale(), 4);
}

}  // namespace
}  // namespace ts::game

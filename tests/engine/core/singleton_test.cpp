/*
 * Checks two ways for a component to hold a static one-instance slot: claim, where the first one
 * awake keeps it and a later copy destroys its object, and takeOver, where the newest wins. The
 * three test components fill their slot from awake and release it from onDestroy, so creating and
 * destroying objects is what drives the slots. The slots and the registration counter are static:
 * they outlive a test's World and are shared between tests. Destruction takes effect during a
 * frame, so the tests run one before looking at what is gone.
 */
#include "engine/core/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/templates.h"
#include "engine/core/world.h"

namespace ts {
namespace {

// An app-wide service, registered by the first one awake.
struct AppService : Component {
    inline static int registrations = 0;
    void registered() { ++registrations; }
    // The member function passed here runs on an instance when it takes the slot, so the counter
    // tells a real registration from a claim that was refused or repeated.
    inline static AppSingleton<AppService> instance_{&AppService::registered};

    void awake() override { instance_.claim(this); }
    void onDestroy() override { instance_.release(this); }
};

// A scene controller, registered by the first one awake.
struct SceneController : Component {
    inline static SceneSingleton<SceneController> instance_;
    void awake() override { instance_.claim(this); }
    void onDestroy() override { instance_.release(this); }
};

// A scene helper that the newest one awake takes over.
struct SceneHelper : Component {
    inline static SceneSingleton<SceneHelper> instance_;
    void awake() override { instance_.takeOver(this); }
    void onDestroy() override { instance_.release(this); }
};

template <class T>
T* make(World& world, const char* name) {
    // Outside a BuildScope awake runs inside addComponent, so by the time the pointer is returned
    // the component has already claimed the slot or given up its object.
    return world.createObject(name)->addComponent<T>();
}

TEST(Singleton, AppWideFirstRegistersSurvivesSceneLoadsAndDestroysLaterCopies) {
    Scenes::add("test/singleton next", [](World& w) { w.createObject("scenery"); });
    // The counter is static and may hold counts from another test in the same process.
    AppService::registrations = 0;
    World world;
    AppService* first = make<AppService>(world, "service");
    EXPECT_EQ(AppService::instance_.get(), first);
    EXPECT_TRUE(first->gameObject().persistent());
    EXPECT_EQ(AppService::registrations, 1);

    // Held as a Ref because the object dies in the next frame; a Ref then tests false, where a raw
    // pointer would dangle.
    Ref<GameObject> copy = &make<AppService>(world, "service (copy)")->gameObject();
    world.runFrames(1);
    EXPECT_FALSE(copy) << "a later copy destroys its object";
    EXPECT_EQ(AppService::instance_.get(), first);
    EXPECT_EQ(AppService::registrations, 1) << "a copy that gave up registers nothing";

    ASSERT_TRUE(world.loadScene("test/singleton next", true));
    world.runFrames(1);
    EXPECT_EQ(AppService::instance_.get(), first) << "kept across the scene load";
    EXPECT_TRUE(AppService::instance_.claim(first)) << "claiming again is harmless";
    EXPECT_EQ(AppService::registrations, 1);

    world.destroy(&first->gameObject());
    world.runFrames(1);
    EXPECT_EQ(AppService::instance_.get(), nullptr) << "cleared when it goes";
    AppService* next = make<AppService>(world, "service");
    EXPECT_EQ(AppService::instance_.get(), next);
    EXPECT_EQ(AppService::registrations, 2);
}

TEST(Singleton, OneOnItsWayOutGivesWayToTheNewcomer) {
    World world;
    AppService* old = make<AppService>(world, "service");
    world.destroy(&old->gameObject());
    // destroy only marks the old object, which still sits in the slot at this point, so the claim
    // has to look past an instance that is being destroyed.
    Ref<AppService> newcomer = make<AppService>(world, "service");
    EXPECT_EQ(AppService::instance_.get(), newcomer.get());
    world.runFrames(1);
    ASSERT_TRUE(newcomer) << "the newcomer stays";
    EXPECT_EQ(AppService::instance_.get(), newcomer.get()) << "the old one's onDestroy leaves it alone";
    EXPECT_TRUE(newcomer->gameObject().persistent());
}

TEST(Singleton, FindRegistersAnObjectNotYetAwake) {
    World world;
    EXPECT_EQ(AppService::instance_.find(world), nullptr);
    AppService* built = nullptr;
    {
        // While the scope is open awake is held back, so the slot stays empty until find searches
        // the world and registers what it finds.
        World::BuildScope scope(world);
        built = make<AppService>(world, "service");
        EXPECT_EQ(AppService::instance_.get(), nullptr);
        EXPECT_EQ(AppService::instance_.find(world), built);
        EXPECT_TRUE(built->gameObject().persistent());
    }
    world.runFrames(1);
    // The delayed awake claims a slot that already holds this very component; taking that for a
    // second copy would destroy the service.
    EXPECT_EQ(AppService::instance_.get(), built) << "its own awake finds itself registered";
    EXPECT_FALSE(built->gameObject().destroying());
}

TEST(Singleton, SceneWideFirstRegistersLaterCopiesGoAndItEndsWithItsScene) {
    Scenes::add("test/singleton scene", [](World& w) { make<SceneController>(w, "controller"); });
    World world;
    ASSERT_TRUE(world.loadScene("test/singleton scene", true));
    SceneController* first = SceneController::instance_.get();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->gameObject().persistent());

    Ref<GameObject> copy = &make<SceneController>(world, "controller (copy)")->gameObject();
    world.runFrames(1);
    EXPECT_FALSE(copy) << "a later copy destroys its object";
    EXPECT_EQ(SceneController::instance_.get(), first);

    Ref<SceneController> old = first;
    // The old scene's controller still holds the slot when this load begins, and must not cause
    // the new scene's one to be thrown away as a copy.
    ASSERT_TRUE(world.loadScene("test/singleton scene", true));
    world.runFrames(1);
    EXPECT_FALSE(old) << "gone with its scene";
    ASSERT_NE(SceneController::instance_.get(), nullptr);
    EXPECT_EQ(SceneController::instance_.get()->gameObject().name(), "controller")
        << "the new scene's controller registered";
}

TEST(Singleton, TakeOverLetsTheNewestWinAndAnOldOneLeavesItAlone) {
    World world;
    SceneHelper* first = make<SceneHelper>(world, "helper");
    SceneHelper* second = make<SceneHelper>(world, "helper");
    EXPECT_EQ(SceneHelper::instance_.get(), second);
    // The first helper lost the slot but kept its object, so its release runs now and must leave a
    // slot holding another instance untouched.
    world.destroy(&first->gameObject());
    world.runFrames(1);
    EXPECT_EQ(SceneHelper::instance_.get(), second);
    world.destroy(&second->gameObject());
    world.runFrames(1);
    EXPECT_EQ(SceneHelper::instance_.get(), nullptr);
}

}  // namespace
}  // namespace ts

/*
 * Runs small worlds and checks when handlers run, when objects really go, what a scene switch
 * keeps and what deactivation does to routines. Most tests attach probes that write handler names
 * into a Journal, then compare it with the expected order; others count ticks or watch a Ref turn
 * empty. A Journal is declared ahead of the World in each test that has one, because components
 * hold a reference to it and the World, destroyed first, must not outlive it. Templates and scenes
 * are registered by name before the world that uses them is asked to spawn or load.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/templates.h"
#include "tests/engine/core/probe.h"

namespace ts {
namespace {

using test::Journal;
using test::kFrame;
using test::Probe;

// --- lifecycle ---------------------------------------------------------------------

TEST(WorldLifecycle, HandlersArriveInFrameOrder) {
    Journal j;
    World w;
    GameObject* go = w.createObject("probe");
    go->addComponent<Probe>(j);
    w.frame(kFrame);
    // Only marks the object: the next frame still runs its four handlers, and onDisable and
    // onDestroy follow at the end.
    w.destroy(go);
    w.frame(kFrame);
    const Journal frame = {"fixedUpdate", "update", "lateUpdate", "onGUI"};
    Journal expected = {"awake", "onEnable", "start"};
    expected.insert(expected.end(), frame.begin(), frame.end());
    expected.insert(expected.end(), frame.begin(), frame.end());
    expected.insert(expected.end(), {"onDisable", "onDestroy"});
    EXPECT_EQ(j, expected);
}

// Adds a probe on a new object from inside one handler of the frame.
class LateSpawner : public Component {
public:
    enum class Phase { FixedUpdate, Update, LateUpdate };
    LateSpawner(Journal& j, Phase phase) : j_(j), phase_(phase) {}
    void fixedUpdate() override { spawnIn(Phase::FixedUpdate); }
    void update() override { spawnIn(Phase::Update); }
    void lateUpdate() override { spawnIn(Phase::LateUpdate); }

private:
    void spawnIn(Phase phase) {
        // The spawner gets its handlers in later frames too; the flag keeps it to a single probe,
        // so the journal begins with that probe alone.
        if (phase != phase_ || done_)
            return;
        done_ = true;
        world().createObject("late")->addComponent<Probe>(j_);
    }
    Journal& j_;
    Phase phase_;
    bool done_ = false;
};

TEST(WorldLifecycle, ComponentAddedMidFrameStartsBeforeAnyOtherHandler) {
    struct Case {
        const char* name;
        LateSpawner::Phase phase;
    };
    const Case cases[] = {
        {"fixedUpdate", LateSpawner::Phase::FixedUpdate},
        {"update", LateSpawner::Phase::Update},
        {"lateUpdate", LateSpawner::Phase::LateUpdate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        World w;
        w.createObject("spawner")->addComponent<LateSpawner>(j, c.phase);
        // A probe added late in the first frame may get few handlers there, so further frames give
        // it time to record something after start.
        w.runFrames(3);
        // Guards the begin() + 3 below, and asks for at least one handler after the first three.
        ASSERT_GE(j.size(), 4u);
        EXPECT_EQ(Journal(j.begin(), j.begin() + 3), (Journal{"awake", "onEnable", "start"}));
    }
}

// Remembers what it saw in awake: a builder sets `speed` after addComponent.
class Tuned : public Component {
public:
    float speed = 0;
    // Starts at -1, a speed the builder never sets, so an awake that did not run cannot pass for
    // one that saw 0.
    float speedInAwake = -1;
    Vec3 positionInAwake;
    void awake() override {
        speedInAwake = speed;
        positionInAwake = transform().position();
    }
};

TEST(WorldLifecycle, TemplateAwakeRunsAfterTheBuilderHasSetFields) {
    Templates::add("test/tuned", [](GameObject& root) {
        // The field is set after addComponent returns, so awake has to wait until the whole
        // builder is done, children included.
        root.addComponent<Tuned>()->speed = 7;
        GameObject* arm = root.world().createObject("arm", &root);
        arm->transform().setLocalPosition({1, 0, 0});
        arm->addComponent<Tuned>()->speed = 3;
    });
    World w;
    GameObject* root = w.spawn("test/tuned", Vec3{4, 5, 0}, Vec3{0, 0, 90});
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "test/tuned");
    auto* body = root->getComponent<Tuned>();
    auto* arm = root->transform().find("arm")->getComponent<Tuned>();
    EXPECT_EQ(body->speedInAwake, 7);
    EXPECT_EQ(arm->speedInAwake, 3);
    // The spawn pose is applied before awake as well.
    EXPECT_NEAR(body->positionInAwake.x, 4, 1e-5f);
    EXPECT_NEAR(body->positionInAwake.y, 5, 1e-5f);
    EXPECT_NEAR(arm->positionInAwake.x, 4, 1e-5f);
    // The root's 90° turn carries the arm's local (1, 0, 0) to (0, 1, 0), which added to (4, 5, 0)
    // gives (4, 6, 0). Reading it in awake needs both the parent link and the spawn pose in place.
    EXPECT_NEAR(arm->positionInAwake.y, 6, 1e-5f);

    EXPECT_EQ(w.spawn("test/no such template"), nullptr);
}

TEST(WorldLifecycle, ObjectBuiltInactiveWakesOnlyWhenActivated) {
    Journal j;
    // Either order inside the builder: deactivate first, or add the component first.
    Templates::add("test/dormant", [&j](GameObject& root) {
        root.setActive(false);
        root.addComponent<Probe>(j, "a");
    });
    // Here the component exists before the object goes inactive, so waking must be decided when
    // the build ends and not when the component is added.
    Templates::add("test/dormant late", [&j](GameObject& root) {
        root.addComponent<Probe>(j, "b");
        root.setActive(false);
    });
    World w;
    GameObject* a = w.spawn("test/dormant");
    GameObject* b = w.spawn("test/dormant late");
    w.runFrames(3);
    EXPECT_TRUE(j.empty());

    // Activation runs awake and onEnable inside the call; start waits for the next frame, as the
    // check after the clear shows.
    a->setActive(true);
    b->setActive(true);
    EXPECT_EQ(j, (Journal{"a:awake", "a:onEnable", "b:awake", "b:onEnable"}));
    j.clear();
    w.frame(kFrame);
    EXPECT_EQ(j.front(), "a:start");
}

// A component whose awake spawns another template.
class Nester : public Component {
public:
    explicit Nester(Journal& j) : j_(j) {}
    void awake() override {
        j_.push_back("outer:awake");
        // This inner spawn completes while the outer one is still waking its components, so
        // finishing it must wake the leaf alone.
        world().spawn("test/leaf");
        j_.push_back("outer:awake done");
    }
    void onEnable() override { j_.push_back("outer:onEnable"); }

private:
    Journal& j_;
};

TEST(WorldLifecycle, SpawningFromAwakeDoesNotEnableTheSpawnerEarly) {
    Journal j;
    // The builder keeps a reference to this test's journal, so the template can be spawned only
    // while the test is running.
    Templates::add("test/leaf", [&j](GameObject& root) { root.addComponent<Probe>(j, "leaf"); });
    Templates::add("test/nest", [&j](GameObject& root) {
        root.addComponent<Nester>(j);
        root.addComponent<Probe>(j, "sibling");
    });
    World w;
    w.spawn("test/nest");
    // A component gets its awake and onEnable as a pair before the next one wakes, so the sibling
    // comes after the outer's onEnable, and the leaf's pair falls inside the outer's awake.
    EXPECT_EQ(j, (Journal{"outer:awake", "leaf:awake", "leaf:onEnable", "outer:awake done", "outer:onEnable",
                          "sibling:awake", "sibling:onEnable"}));
}

// --- destruction ---------------------------------------------------------------------

// Destroys its target in update and looks for it again in lateUpdate.
class Killer : public Component {
public:
    Ref<GameObject> target;
    bool sawTargetAfterDestroy = false;
    void update() override { world().destroy(target.get()); }
    // Needs both the handle and the component lookup to work after destroy, later in the same
    // frame.
    void lateUpdate() override { sawTargetAfterDestroy = target && target->getComponent<Probe>(); }
};

TEST(WorldDestroy, ObjectStaysForTheRestOfTheFrame) {
    Journal j;
    World w;
    GameObject* target = w.createObject("target");
    Ref<Probe> probe = target->addComponent<Probe>(j);
    Ref<GameObject> targetRef = target;
    auto* killer = w.createObject("killer")->addComponent<Killer>();
    killer->target = target;

    w.frame(kFrame);
    EXPECT_TRUE(killer->sawTargetAfterDestroy);
    EXPECT_FALSE(targetRef);
    EXPECT_FALSE(probe);
    EXPECT_EQ(targetRef.get(), nullptr);
    // The killer's own object is what remains.
    EXPECT_EQ(w.objectCount(), 1u);
    EXPECT_EQ(j.back(), "onDestroy");
    // New objects take the freed slots; the old handles still miss.
    w.createObject("newcomer")->addComponent<Probe>(j);
    // The handle has to tell the object it was made for from whatever now sits in the same slot.
    EXPECT_FALSE(targetRef);
    EXPECT_FALSE(probe);
}

TEST(WorldDestroy, DestroyingAComponentKeepsItsObject) {
    Journal j;
    World w;
    GameObject* go = w.createObject("host");
    auto* probe = go->addComponent<Probe>(j);
    w.destroy(probe);
    // Destroying a component is put off like destroying an object, so lookups still find it until
    // the frame ends.
    EXPECT_EQ(go->getComponent<Probe>(), probe);  // still there this frame
    w.frame(kFrame);
    EXPECT_EQ(go->getComponent<Probe>(), nullptr);
    EXPECT_EQ(w.objectCount(), 1u);
    EXPECT_EQ(j.back(), "onDestroy");
}

TEST(WorldDestroy, DestroyingAParentTakesItsChildren) {
    Journal j;
    World w;
    GameObject* root = w.createObject("root");
    GameObject* arm = w.createObject("arm", root);
    GameObject* hand = w.createObject("hand", arm);
    GameObject* leg = w.createObject("leg", root);
    for (GameObject* g : {root, arm, hand, leg})
        g->addComponent<Probe>(j, g->name());
    // Refs are taken before anything is destroyed, since the raw pointers to arm and hand must not
    // be used once the frame has run.
    Ref<GameObject> armRef = arm, handRef = hand, legRef = leg, rootRef = root;

    w.destroy(arm);
    w.frame(kFrame);
    EXPECT_FALSE(armRef);
    EXPECT_FALSE(handRef);
    EXPECT_TRUE(legRef);
    // The dead arm must also be unlinked from its living parent, which leaves leg as the one
    // child.
    EXPECT_EQ(root->transform().childCount(), 1);
    EXPECT_NE(std::find(j.begin(), j.end(), "hand:onDestroy"), j.end());

    w.destroy(root);
    w.frame(kFrame);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(legRef);
    EXPECT_EQ(w.objectCount(), 0u);
}

TEST(WorldDestroy, DelayIsCountedInGameSeconds) {
    struct Case {
        float timeScale;
        int framesToGo;  // -1: never
    };
    for (const Case c : {Case{1.0f, 60}, Case{0.5f, 120}, Case{0.0f, -1}}) {
        SCOPED_TRACE(c.timeScale);
        World w;
        w.time().setTimeScale(c.timeScale);
        Ref<GameObject> go = w.createObject("fuse");
        w.destroy(go.get(), 1.0f);
        // Stops one frame short of the deadline: at scale 1 the object must live through 59 frames
        // and go in the 60th. With time frozen, 600 frames must not bring it any closer.
        const int before = c.framesToGo < 0 ? 600 : c.framesToGo - 1;
        w.runFrames(before);
        EXPECT_TRUE(go);
        if (c.framesToGo < 0)
            continue;
        w.frame(kFrame);
        EXPECT_FALSE(go);
    }
}

// Destroys the next link of a chain when it goes.
class ChainLink : public Component {
public:
    Ref<GameObject> next;
    bool* destroyedFlag = nullptr;
    void onDestroy() override {
        *destroyedFlag = true;
        // Called while the world is already destroying objects, so it adds to the work in
        // progress. The last link's next is never set, so destroy gets a null pointer there and
        // must ignore it.
        world().destroy(next.get());
    }
};

TEST(WorldDestroy, DestroyFromOnDestroyIsFlushedInTheSameFrame) {
    World w;
    bool gone[3] = {false, false, false};
    std::vector<Ref<GameObject>> links;
    // Links the previous object to the new one before the new one is stored, so back() still means
    // the previous link.
    for (int i = 0; i < 3; ++i) {
        GameObject* go = w.createObject("link" + std::to_string(i));
        auto* link = go->addComponent<ChainLink>();
        link->destroyedFlag = &gone[i];
        if (i > 0)
            links.back()->getComponent<ChainLink>()->next = go;
        links.push_back(go);
    }
    w.destroy(links[0].get());
    // One frame has to clear the whole chain: link 1 is marked only when link 0 goes, and link 2
    // only when link 1 goes, so a single pass over the objects marked at first would not do.
    w.frame(kFrame);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(gone[i]) << i;
        EXPECT_FALSE(links[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(w.objectCount(), 0u);
}

// --- scenes ----------------------------------------------------------------------------

class Ticker : public Component {
public:
    int ticks = 0;
    RoutineHandle handle;
    void startTicking() { handle = startRoutine(tick()); }

private:
    Routine tick() {
        // Never returns by itself, so a tick count that stops rising means the routine was ended
        // or held from outside.
        for (;;) {
            ++ticks;
            co_await nextFrame();
        }
    }
};

TEST(WorldScenes, PersistentObjectsSurviveASceneSwitch) {
    Scenes::add("test/scene a", [](World& w) { w.createObject("a thing"); });
    Scenes::add("test/scene b", [](World& w) { w.createObject("b thing"); });
    Journal j;
    World w;
    // Without the second argument the load is carried out during the next frame, so the name and
    // the objects are checked after it.
    ASSERT_TRUE(w.loadScene("test/scene a"));
    w.frame(kFrame);
    EXPECT_EQ(w.sceneName(), "test/scene a");
    ASSERT_NE(w.find("a thing"), nullptr);

    GameObject* keeper = w.createObject("keeper");
    GameObject* kid = w.createObject("kid", keeper);
    w.dontDestroyOnLoad(kid);  // marks the root
    auto* ticker = kid->addComponent<Ticker>();
    ticker->startTicking();
    GameObject* loose = w.createObject("loose");
    loose->addComponent<Probe>(j);
    Ref<GameObject> keeperRef = keeper, kidRef = kid, looseRef = loose;

    ASSERT_TRUE(w.loadScene("test/scene b"));
    // An unknown name is refused and leaves the pending load in place: the next frame still
    // switches to scene b.
    EXPECT_FALSE(w.loadScene("test/no such scene"));
    // Drops the awake and onEnable written when the probe was added, leaving just the old scene's
    // last frame.
    j.clear();
    w.frame(kFrame);
    // The old scene ran its whole last frame before it went.
    EXPECT_EQ(j,
              (Journal{"start", "fixedUpdate", "update", "lateUpdate", "onGUI", "onDisable", "onDestroy"}));
    EXPECT_FALSE(looseRef);
    EXPECT_EQ(w.find("a thing"), nullptr);
    EXPECT_NE(w.find("b thing"), nullptr);
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(kidRef);
    EXPECT_EQ(w.sceneName(), "test/scene b");

    const int ticks = ticker->ticks;
    w.frame(kFrame);
    // Exactly one more tick also shows that the switch did not start the routine a second time.
    EXPECT_EQ(ticker->ticks, ticks + 1);  // its routines kept running
}

// --- activation ------------------------------------------------------------------------

Routine idle() {
    co_await nextFrame();
}

// Inherits the ticking routine and records enabling and disabling, so one component shows both
// what happens to its handlers and what happens to its routines.
class EnableProbe : public Ticker {
public:
    explicit EnableProbe(Journal& j) : j_(j) {}
    void onEnable() override { j_.push_back("onEnable"); }
    void onDisable() override { j_.push_back("onDisable"); }

private:
    Journal& j_;
};

TEST(WorldActivation, DeactivatingEndsRoutinesAndReactivatingDoesNotRestartThem) {
    Journal j;
    World w;
    GameObject* parent = w.createObject("parent");
    GameObject* child = w.createObject("child", parent);
    auto* p = child->addComponent<EnableProbe>(j);
    p->startTicking();
    w.runFrames(2);
    j.clear();

    // Switching the parent off affects the child at once: the checks below pass before another
    // frame has run.
    parent->setActive(false);
    EXPECT_FALSE(p->isActiveAndEnabled());
    EXPECT_FALSE(w.scheduler().isRunning(p->handle));
    const int ticks = p->ticks;
    w.runFrames(3);
    parent->setActive(true);
    w.runFrames(3);
    EXPECT_EQ(j, (Journal{"onDisable", "onEnable"}));
    // The component is enabled again but its tick count stands still, so a routine meant to go on
    // has to be started anew, for example from onEnable.
    EXPECT_EQ(p->ticks, ticks);
    EXPECT_FALSE(w.scheduler().isRunning(p->handle));
}

TEST(WorldActivation, DisablingOnlyTheComponentKeepsItsRoutines) {
    Journal j;
    World w;
    GameObject* go = w.createObject("go");
    auto* p = go->addComponent<EnableProbe>(j);
    p->startTicking();
    j.clear();

    p->setEnabled(false);
    EXPECT_EQ(j, (Journal{"onDisable"}));
    const int ticks = p->ticks;
    w.runFrames(3);
    // One tick for each of the three frames: routines depend on the object being active, not on
    // the component being enabled.
    EXPECT_EQ(p->ticks, ticks + 3);

    // The object going inactive still ends them, though the component was already off.
    go->setActive(false);
    EXPECT_FALSE(w.scheduler().isRunning(p->handle));
    w.runFrames(3);
    EXPECT_EQ(p->ticks, ticks + 3);
    // onDisable is sent on the change from enabled to disabled, and that already happened above,
    // so the object going inactive adds no second entry.
    EXPECT_EQ(j, (Journal{"onDisable"}));

    // Nor does an inactive object start new ones.
    EXPECT_FALSE(p->startRoutine(idle()));
}

}  // namespace
}  // namespace ts

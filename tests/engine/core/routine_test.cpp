/*
 * Runs coroutine routines on a World that is stepped by hand, and checks in which frame and phase
 * each wait resumes and when a routine ends. The coroutines below report through pointers, to a
 * flag, a counter or a journal, and a component starts them, which ties their life to it. A
 * routine runs at once up to its first wait, so some effects show before any frame has passed. A
 * DestructionCounter among the locals tells when the coroutine's frame is freed.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "tests/engine/core/probe.h"

namespace ts {
namespace {

using test::DestructionCounter;
using test::Journal;
using test::kFrame;
using test::Probe;

// Has no handlers of its own and is there to own routines. The handle is kept here so that a
// running routine can reach it and stop itself.
class Host : public Component {
public:
    RoutineHandle handle;
};

// The wait is taken by value and so lives in the coroutine's frame across the suspension. The flag
// is only pointed to and must outlive the routine.
Routine waitThenSet(WaitAwaiter wait, bool* done) {
    co_await wait;
    *done = true;
}

// The text is a value, not a reference: callers pass temporaries, which are gone by the time the
// routine resumes.
Routine waitThenNote(WaitAwaiter wait, Journal* j, std::string what) {
    co_await wait;
    j->push_back(std::move(what));
}

// Never returns, so the guard counts only when the routine is ended from outside.
Routine countFrames(int* ticks, int* destroyed) {
    DestructionCounter guard(destroyed);
    for (;;) {
        ++*ticks;
        co_await nextFrame();
    }
}

// --- waits -------------------------------------------------------------------------

TEST(RoutineWaits, GameAndRealSecondsFollowTheirClocks) {
    struct Case {
        const char* name;
        WaitAwaiter wait;
        float timeScale;
        int frames;  // frames of 1/60 s until it resumes; -1: never
    };
    // At half speed a frame adds 1/120 s of game time, so 0.5 s takes 60 frames instead of 30.
    // Real seconds ignore the scale, so 1 s is 60 frames even when frozen.
    const Case cases[] = {
        {"game seconds at full speed", seconds(0.5), 1.0f, 30},
        {"game seconds at half speed", seconds(0.5), 0.5f, 60},
        {"game seconds when frozen", seconds(0.5), 0.0f, -1},
        {"real seconds at half speed", realSeconds(1), 0.5f, 60},
        {"real seconds when frozen", realSeconds(1), 0.0f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.time().setTimeScale(c.timeScale);
        auto* host = w.createObject("host")->addComponent<Host>();
        w.frame(kFrame);
        bool done = false;
        host->startRoutine(waitThenSet(c.wait, &done));
        int resumedAt = -1;
        // 600 frames is ten times the longest wait expected, so a routine still waiting then
        // counts as never resuming and resumedAt stays -1.
        for (int frame = 1; frame <= 600 && resumedAt < 0; ++frame) {
            w.frame(kFrame);
            if (done)
                resumedAt = frame;
        }
        EXPECT_EQ(resumedAt, c.frames);
    }
}

TEST(RoutineWaits, EachWaitResumesInItsPhaseOfTheNextFrame) {
    Journal j;
    World w;
    auto* probe = w.createObject("probe")->addComponent<Probe>(j);
    w.frame(kFrame);
    // Drops awake, onEnable, start and the rest of the first frame, so that only the second is
    // compared.
    j.clear();
    // Started in the reverse of the order they should resume in, so the order in the journal can
    // come only from the phases.
    probe->startRoutine(waitThenNote(endOfFrame(), &j, "routine:endOfFrame"));
    probe->startRoutine(waitThenNote(nextFrame(), &j, "routine:nextFrame"));
    probe->startRoutine(waitThenNote(nextFixedStep(), &j, "routine:nextFixedStep"));
    w.frame(kFrame);
    EXPECT_EQ(j, (Journal{"fixedUpdate", "routine:nextFixedStep", "update", "routine:nextFrame", "lateUpdate",
                          "onGUI", "routine:endOfFrame"}));
}

// Starts a routine from inside fixedUpdate that waits for the next fixed step.
class StepWaiter : public Component {
public:
    double startedAt = -1, resumedAt = -1;
    bool resumedInStep = false;
    void fixedUpdate() override {
        // fixedUpdate runs on every step, but only the first may start a routine.
        if (startedAt >= 0)
            return;
        startedAt = world().time().fixedTime();
        startRoutine(waitStep());
    }

private:
    Routine waitStep() {
        co_await nextFixedStep();
        resumedAt = world().time().fixedTime();
        resumedInStep = world().time().inFixedStep();
    }
};

TEST(RoutineWaits, FixedStepWaitFromFixedUpdateSkipsToTheNextStep) {
    World w;
    auto* waiter = w.createObject("waiter")->addComponent<StepWaiter>();
    w.frame(1.0 / 30.0);  // two steps
    EXPECT_TRUE(waiter->resumedInStep);
    // Resuming within the step that started it would give a gap of 0; the gap has to be one whole
    // step.
    EXPECT_NEAR(waiter->resumedAt - waiter->startedAt, w.time().fixedDeltaTime(), 1e-9);
}

// --- ending ----------------------------------------------------------------------------

TEST(RoutineLifetime, StoppedByItsHandle) {
    World w;
    auto* host = w.createObject("host")->addComponent<Host>();
    int ticks = 0, destroyed = 0;
    host->handle = host->startRoutine(countFrames(&ticks, &destroyed));
    // stopRoutine clears the handle it is given, so a copy is needed to ask the scheduler about
    // the routine afterwards.
    const RoutineHandle copy = host->handle;
    w.runFrames(3);
    // One tick inside startRoutine, before any frame, and one in each of the three frames.
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(w.scheduler().isRunning(copy));

    host->stopRoutine(host->handle);
    EXPECT_FALSE(host->handle);
    EXPECT_FALSE(w.scheduler().isRunning(copy));
    w.runFrames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(w.scheduler().runningCount(), 0u);
}

TEST(RoutineLifetime, EndsWithItsComponentAndFreesItsLocals) {
    for (const bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject ? "object destroyed" : "component destroyed");
        World w;
        GameObject* go = w.createObject("host");
        auto* host = go->addComponent<Host>();
        int ticks = 0, destroyed = 0;
        const RoutineHandle h = host->startRoutine(countFrames(&ticks, &destroyed));
        w.frame(kFrame);
        if (wholeObject) {
            w.destroy(go);
        } else {
            w.destroy(host);
        }
        w.frame(kFrame);
        EXPECT_EQ(destroyed, 1);
        EXPECT_FALSE(w.scheduler().isRunning(h));
        // Read after the frame that carries out the destruction, so a tick earlier in that frame
        // would not count as a failure.
        const int ticksAtEnd = ticks;
        w.runFrames(3);
        EXPECT_EQ(ticks, ticksAtEnd);
    }
}

Routine child(Journal* j, int* destroyed) {
    DestructionCounter guard(destroyed);
    j->push_back("child begins");
    co_await seconds(0.25);
    j->push_back("child ends");
}

Routine parent(Journal* j, int* childDestroyed) {
    j->push_back("parent begins");
    // The child starts at once, within the parent's own run, and the parent goes on only after the
    // child has returned.
    co_await child(j, childDestroyed);
    j->push_back("parent resumes");
}

TEST(RoutineLifetime, AwaitingAChildWaitsUntilItEnds) {
    World w;
    auto* host = w.createObject("host")->addComponent<Host>();
    Journal j;
    int childDestroyed = 0;
    host->startRoutine(parent(&j, &childDestroyed));
    EXPECT_EQ(j, (Journal{"parent begins", "child begins"}));
    w.runFrames(14);  // 0.25 s is 15 frames
    EXPECT_EQ(j.size(), 2u);
    int frames = 14;
    // The child must still be waiting after 14 frames and be finished by 16, which leaves one
    // frame for rounding in the summed time.
    while (j.size() < 4 && frames < 60) {
        w.frame(kFrame);
        ++frames;
    }
    EXPECT_EQ(j, (Journal{"parent begins", "child begins", "child ends", "parent resumes"}));
    EXPECT_LE(frames, 16);
    EXPECT_EQ(childDestroyed, 1);
}

TEST(RoutineLifetime, StoppingTheParentStopsTheChild) {
    World w;
    auto* host = w.createObject("host")->addComponent<Host>();
    Journal j;
    int childDestroyed = 0;
    host->handle = host->startRoutine(parent(&j, &childDestroyed));
    w.runFrames(5);
    // After 5 frames, about 0.08 s, the child is still in its 0.25 s wait. The 30 frames that
    // follow would be enough to finish it, so the missing lines show that it was stopped too.
    host->stopRoutine(host->handle);
    w.runFrames(30);
    EXPECT_EQ(j, (Journal{"parent begins", "child begins"}));
    EXPECT_EQ(childDestroyed, 1);
    EXPECT_EQ(w.scheduler().runningCount(), 0u);
}

Routine stopsItself(Host* host, bool byHandle, int* ticks, int* destroyed) {
    DestructionCounter guard(destroyed);
    for (;;) {
        // By the third tick startRoutine has returned and host->handle is set; on the first tick
        // it would still be empty.
        if (++*ticks == 3) {
            if (byHandle) {
                host->stopRoutine(host->handle);
            } else {
                host->stopAllRoutines();
            }
        }
        // After stopping itself the body still runs on to this wait. The frame can be freed only
        // once the coroutine is suspended, since its locals are in use until then.
        co_await nextFrame();
    }
}

TEST(RoutineLifetime, StoppingItselfFromInsideIsSafe) {
    for (const bool byHandle : {true, false}) {
        SCOPED_TRACE(byHandle ? "stopRoutine" : "stopAllRoutines");
        World w;
        auto* host = w.createObject("host")->addComponent<Host>();
        int ticks = 0, destroyed = 0;
        host->handle = host->startRoutine(stopsItself(host, byHandle, &ticks, &destroyed));
        w.runFrames(10);
        // One tick at the start and one in each of the first two frames; the other eight frames
        // add none.
        EXPECT_EQ(ticks, 3);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(w.scheduler().runningCount(), 0u);
    }
}

}  // namespace
}  // namespace ts

/*
 * Runs coroutines cooperatively. start() puts a coroutine in a record and runs it to its first
 * co_await; the awaiter writes the wait into the promise, and resume() later scans the records and
 * continues those whose wait is over in that phase. finish() only marks a routine ended and queues
 * its frame, which collect() destroys. Routines may start or stop others while they run, so
 * records_ can be reallocated during any resumption and records must be looked up again by index
 * afterwards.
 */
#include "engine/core/scheduler.h"

#include <cassert>
#include <exception>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace ts {

// --- Routine and its awaiters ----------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
    // Without this test a self-move would destroy the frame it is meant to keep.
    if (this != &o) {
        if (handle_)
            handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

// Returns void, so the parent stays suspended even when the child ends during its first run; a
// later update pass resumes it.
void Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutinePromise& p = parent.promise();
    assert(p.scheduler && "co_await of a routine outside a started routine");
    p.scheduler->startChild(p, child);
}

// Swallowing the exception here lets the coroutine go on to its final suspend, so it counts as
// done and a waiting parent continues.
void RoutinePromise::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        log::error("a routine ended with an exception: ", e.what());
    } catch (...) {
        log::error("a routine ended with an unknown exception");
    }
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    RoutinePromise& p = h.promise();
    assert(p.scheduler && "a routine must be started with startRoutine before it waits");
    p.scheduler->setWait(p, kind, amount);
}

// --- Scheduler ------------------------------------------------------------------------

Scheduler::~Scheduler() {
    for (Record& r : records_) {
        if (r.handle)
            r.handle.destroy();
    }
}

RoutineHandle Scheduler::start(Component* owner, Routine::Handle routine) {
    if (!routine)
        return {};
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& r = records_[index];
    r.handle = routine;
    r.owner = owner;
    // A reused record gets a new generation, so handles to its former routine read as not running.
    // The first value is 1, since 0 marks an invalid handle.
    ++r.generation;
    // Marks the routine as belonging to the current pass: a reused index may still lie ahead of
    // the scan in resume(), which would otherwise run it a second time in that pass.
    r.pass = pass_;
    r.finished = false;
    r.running = false;
    RoutineHandle handle{index, r.generation};

    RoutinePromise& p = routine.promise();
    p.scheduler = this;
    p.record = index;
    p.wait = WaitKind::None;

    // Run to the first wait, as a call would.
    records_[index].running = true;
    routine.resume();
    // Looked up again, because the routine may have started others and moved records_.
    Record& after = records_[index];
    after.running = false;
    if (routine.done() || after.finished)
        finish(index);
    return handle;
}

bool Scheduler::isRunning(RoutineHandle handle) const {
    if (!handle.valid() || handle.index >= records_.size())
        return false;
    const Record& r = records_[handle.index];
    return r.generation == handle.generation && !r.finished;
}

size_t Scheduler::runningCount() const {
    size_t n = 0;
    for (const Record& r : records_)
        n += !r.finished;
    return n;
}

// Can run twice for one routine. If it is stopped while executing, the first call only sets the
// flag, as its frame is in use; once it yields, start() or resume() calls again with running
// cleared, and the frame is queued.
void Scheduler::finish(std::uint32_t index) {
    Record& r = records_[index];
    if (r.finished && !r.handle)
        return;
    if (!r.finished) {
        r.finished = true;
        // A routine stopped while it waits for a child takes the child with it.
        if (r.handle && r.handle.promise().wait == WaitKind::Child) {
            RoutineHandle child = r.handle.promise().child;
            if (isRunning(child))
                finish(child.index);
        }
    }
    if (!r.running && r.handle)
        toFree_.push_back(index);
}

void Scheduler::stop(RoutineHandle handle) {
    if (isRunning(handle))
        finish(handle.index);
}

void Scheduler::stopAll(const Component* owner) {
    for (std::uint32_t i = 0; i < records_.size(); ++i) {
        Record& r = records_[i];
        if (!r.finished && r.owner.get() == owner)
            finish(i);
    }
}

// Turns a relative wait into a fixed target: seconds(0.5) asked at game time 10 sets until to
// 10.5. nextFrame() asked in frame 7 is ready from frame 8.
void Scheduler::setWait(RoutinePromise& p, WaitKind kind, double amount) {
    p.wait = kind;
    switch (kind) {
        case WaitKind::GameSeconds:
            p.until = time_.time() + amount;
            break;
        case WaitKind::RealSeconds:
            p.until = time_.realtimeSinceStartup() + amount;
            break;
        case WaitKind::NextFrame:
            p.frame = time_.frameCount();
            break;
        // Asked inside a step (from fixedUpdate), it must not resume before that step's physics.
        case WaitKind::FixedStep:
            p.until = time_.fixedTime();
            break;
        default:
            break;
    }
}

RoutineHandle Scheduler::startChild(RoutinePromise& parent, Routine::Handle child) {
    // The child gets the parent's owner, so stopAll() on that component ends both.
    Component* owner = records_[parent.record].owner.get();
    parent.wait = WaitKind::Child;
    parent.child = {};
    RoutineHandle h = start(owner, child);
    // `parent` stays valid: promises live in their coroutine frames, not in records_.
    parent.child = h;
    return h;
}

bool Scheduler::ready(const Record& r, WaitKind phase) const {
    const RoutinePromise& p = r.handle.promise();
    // Clocks are compared with a little slack so that waits written as sums of
    // frame lengths do not slip a frame on rounding.
    constexpr double kSlack = 1e-7;
    switch (phase) {
        case WaitKind::FixedStep:
            return p.wait == WaitKind::FixedStep && time_.fixedTime() > p.until;
        case WaitKind::EndOfFrame:
            return p.wait == WaitKind::EndOfFrame;
        case WaitKind::NextFrame:
            switch (p.wait) {
                case WaitKind::NextFrame:
                    return time_.frameCount() > p.frame;
                case WaitKind::None:
                    return true;
                case WaitKind::GameSeconds:
                    return time_.time() + kSlack >= p.until;
                case WaitKind::RealSeconds:
                    return time_.realtimeSinceStartup() + kSlack >= p.until;
                case WaitKind::Child:
                    // A child that ends at a lower index frees its parent in the same pass; one at
                    // a higher index, in the next.
                    return !isRunning(p.child);
                default:
                    return false;
            }
        default:
            return false;
    }
}

void Scheduler::resume(WaitKind phase) {
    const std::uint64_t pass = ++pass_;
    // Records appended during the pass lie beyond n and wait for the next one.
    const size_t n = records_.size();
    for (std::uint32_t i = 0; i < n; ++i) {
        {
            // This reference is confined to the block because h.resume() below may reallocate
            // records_.
            Record& r = records_[i];
            if (r.finished || r.running || r.pass == pass)
                continue;
            if (!r.owner) {  // the owner went without stopping it
                finish(i);
                continue;
            }
            if (!ready(r, phase))
                continue;
            r.running = true;
        }
        Routine::Handle h = records_[i].handle;
        // Cleared first, so a stop during the run does not follow a child from the previous wait.
        h.promise().wait = WaitKind::None;
        h.resume();
        Record& r = records_[i];  // records_ may have grown
        r.running = false;
        if (h.done() || r.finished)
            finish(i);
    }
}

void Scheduler::collect() {
    for (std::uint32_t index : toFree_) {
        Record& r = records_[index];
        // Skipping an emptied record keeps an index listed twice from entering free_ twice, which
        // would give one record to two routines.
        if (!r.handle || r.running)
            continue;
        r.handle.destroy();
        r.handle = {};
        r.finished = true;
        free_.push_back(index);
    }
    toFree_.clear();
}

}  // namespace ts

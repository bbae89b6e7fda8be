#pragma once
// Scheduler: keeps every started routine and resumes it when its wait is over.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace ts {

class Component;
class Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Takes the routine and runs it at once up to its first wait.
    RoutineHandle start(Component* owner, Routine::Handle routine);
    void stop(RoutineHandle handle);
    void stopAll(const Component* owner);
    bool isRunning(RoutineHandle handle) const;
    size_t runningCount() const;

    // Resumes routines whose wait is over: `phase` is FixedStep, EndOfFrame, or
    // NextFrame for the update phase (next-frame, game and real seconds, child waits).
    void resume(WaitKind phase);
    // Frees the frames of routines that ended.
    void collect();

    // Called by the awaiters from inside a routine.
    void setWait(RoutinePromise& promise, WaitKind kind, double amount);
    RoutineHandle startChild(RoutinePromise& parent, Routine::Handle child);

private:
    struct Record {
        Routine::Handle handle;
        Ref<Component> owner;
        std::uint32_t generation = 0;
        std::uint64_t pass = 0;  // the resume pass it was started in
        bool running = false;    // currently executing (stop waits until it yields)
        bool finished = true;    // ended or stopped; frame freed by collect()
    };
    bool ready(const Record& r, WaitKind phase) const;
    void finish(std::uint32_t index);

    const Time& time_;
    std::vector<Record> records_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> toFree_;
    std::uint64_t pass_ = 1;
};

}  // namespace ts

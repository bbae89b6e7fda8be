#pragma once
// Routines: resumable work written as C++20 coroutines.
//
//   Routine blink(Renderer* r) {
//       for (;;) {
//           r->visible = !r->visible;
//           co_await seconds(0.5f);   // game time: frozen at timeScale 0, stretched by slow motion
//       }
//   }
//   handle = startRoutine(blink(r));
//
// Waits: nextFrame(), nextFixedStep(), seconds(t) (game time), realSeconds(t)
// (ignores the time scale), endOfFrame(), and co_await of another Routine (runs it
// as a child and waits for it to finish). A routine belongs to the component that
// started it and ends with it, or when its object is deactivated.
#include <coroutine>
#include <cstdint>

namespace ts {

class Scheduler;

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    FixedStep,
    GameSeconds,
    RealSeconds,
    EndOfFrame,
    Child
};

// Identifies a started routine; reads as not running once it has ended or been stopped.
struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool valid() const { return generation != 0; }
    explicit operator bool() const { return valid(); }
};

struct RoutinePromise;

class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame over (to the scheduler).
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // co_await child(): starts it under the same owner and waits until it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

private:
    Handle handle_;
};

struct RoutinePromise {
    Scheduler* scheduler = nullptr;
    std::uint32_t record = 0;  // index into the scheduler's records
    WaitKind wait = WaitKind::None;
    double until = 0;         // GameSeconds / RealSeconds: resume when the clock reaches this;
                              // FixedStep: the fixed clock when the wait was set
    std::uint64_t frame = 0;  // NextFrame: the frame the wait was set in
    RoutineHandle child;      // Child: the routine being waited for

    Routine get_return_object() { return Routine{Routine::Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() {
    return {WaitKind::NextFrame};
}
inline WaitAwaiter nextFixedStep() {
    return {WaitKind::FixedStep};
}
inline WaitAwaiter endOfFrame() {
    return {WaitKind::EndOfFrame};
}
// Waits `t` seconds of game time (scaled by the time scale).
inline WaitAwaiter seconds(double t) {
    return {WaitKind::GameSeconds, t};
}
// Waits `t` seconds of real time, whatever the time scale.
inline WaitAwaiter realSeconds(double t) {
    return {WaitKind::RealSeconds, t};
}

}  // namespace ts

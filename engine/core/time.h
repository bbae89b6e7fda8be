#pragma once
// Time: the clocks of the running world. Game time advances by the scaled frame
// time; real time by the real frame time whatever the scale. Inside a fixed step,
// deltaTime() and time() read the fixed step's values, so physics-step code can
// use them the same way frame code does.
#include <cstdint>
#include <utility>

namespace ts {

class Time {
public:
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Length of one physics step in game seconds. Default 1/60.
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float dt) { fixedDeltaTime_ = dt > 1e-5f ? dt : 1e-5f; }
    // The most real time one frame may count (a long stall does not flood the
    // physics with catch-up steps). Default 1/3 s.
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float dt) { maximumDeltaTime_ = dt; }

    // Scaled seconds of this frame (the fixed step length inside a fixed step).
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    // Real seconds of this frame.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Game seconds since start (the fixed clock inside a fixed step).
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double fixedTime() const { return fixedTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    // Frames begun so far: 1 during the first frame.
    std::uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }
    // True while any GameTimeHold is up: frames then run no fixed step and advance no game
    // time (deltaTime() reads 0) whatever the time scale; real time, updates and drawing go
    // on. The time scale itself is left alone, so a scale set during a hold is the one in
    // force after it.
    bool gameTimeHeld() const { return holds_ > 0; }

private:
    friend class World;
    friend class GameTimeHold;
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 1.0f / 60.0f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double fixedTime_ = 0;
    double realtime_ = 0;
    double owed_ = 0;  // scaled time not yet covered by fixed steps
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    int holds_ = 0;  // GameTimeHolds up now
};

// Holds game time still for as long as it is up (see Time::gameTimeHeld): what covers the
// whole game, the way a phone stops an app behind a full-screen screen of its own, raises one.
// Holds count, so two overlapping ones end when both are down. Taken from the hold's start
// (the frame it is raised in has already advanced). Must not outlive the Time it holds.
class GameTimeHold {
public:
    GameTimeHold() = default;
    explicit GameTimeHold(Time& time) : time_(&time) { ++time.holds_; }
    ~GameTimeHold() { release(); }
    GameTimeHold(GameTimeHold&& o) noexcept : time_(std::exchange(o.time_, nullptr)) {}
    GameTimeHold& operator=(GameTimeHold&& o) noexcept {
        if (this != &o) {
            release();
            time_ = std::exchange(o.time_, nullptr);
        }
        return *this;
    }
    GameTimeHold(const GameTimeHold&) = delete;
    GameTimeHold& operator=(const GameTimeHold&) = delete;

    // Lowers the hold now; nothing if it is already down.
    void release() {
        if (time_)
            --std::exchange(time_, nullptr)->holds_;
    }
    bool held() const { return time_ != nullptr; }

private:
    Time* time_ = nullptr;
};

}  // namespace ts

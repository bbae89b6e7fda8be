#pragma once
// Time: the clocks of the running world. Game time advances by the scaled frame
// time; real time by the real frame time whatever the scale. Inside a fixed step,
// deltaTime() and time() read the fixed step's values, so physics-step code can
// use them the same way frame code does.
#include <cstdint>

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

private:
    friend class World;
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
};

}  // namespace ts

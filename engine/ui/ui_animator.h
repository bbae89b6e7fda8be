#pragma once
// UIAnimator: named animations of a piece of UI. A clip is a length in seconds and a function of
// the clip's own elapsed time that poses whatever it was written for — parts moved, turned and
// scaled from their rest pose (UIAnimPart), colours, pictures. One clip plays at a time, once
// (it then holds its last pose) or looping:
//
//     UIAnimator* a = logo->addComponent<UIAnimator>();
//     const UIAnimPart title = UIAnimPart::of(*titleObject);
//     a->addClip("sway", 2.4f, [title](float t) { title.pose({0, 6 * std::sin(t * 2.6f)}); });
//     a->play("sway", true);
//
// It runs on real time by default, so menus keep their pace under slow motion and pauses; with
// advancing by itself turned off, only advance() moves it (a fixed step a frame, say).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ts {

// An object a clip poses, with the rest pose it had when taken: offsets, turns and scales are
// applied relative to that rest, so a clip never drifts the object from its place.
struct UIAnimPart {
    Ref<GameObject> object;
    Vec3 restPosition;
    Vec3 restEuler;
    Vec3 restScale = Vec3::one();

    static UIAnimPart of(GameObject& object);
    // Rest moved by `offset` (canvas units, y down), turned by `turn` degrees, scaled by `scale`.
    void pose(Vec2 offset, float turn = 0, Vec2 scale = {1, 1}) const;
    void rest() const { pose({0, 0}); }
};

class UIAnimator : public Component {
public:
    using Pose = std::function<void(float seconds)>;

    // Adds (or replaces) clip `name`, `length` seconds long.
    void addClip(const std::string& name, float length, Pose pose);
    bool hasClip(const std::string& name) const;
    float clipLength(const std::string& name) const;

    // Plays `name` from its start, posing its first frame at once. An unknown name logs one line
    // and leaves the animator as it was.
    void play(const std::string& name, bool loop = false);
    // Stops where it stands; the pose stays.
    void stop();
    // Poses clip `name` at `seconds` without playing it (what plays stops).
    void sample(const std::string& name, float seconds);

    // The clip playing ("" when none), whether it loops, seconds into it, and whether a clip
    // played once has reached its end.
    const std::string& playing() const { return playing_; }
    bool looping() const { return loop_; }
    float elapsed() const { return elapsed_; }
    bool finished() const { return !playing_.empty() && !loop_ && elapsed_ >= length_; }

    // Real time (true, the default) or game time.
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void setIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    // Whether update() advances it by the frame's time (default true).
    bool autoAdvance() const { return autoAdvance_; }
    void setAutoAdvance(bool on) { autoAdvance_ = on; }
    // Moves the playing clip on by `seconds` and poses it.
    void advance(float seconds);

    void update() override;

private:
    struct Clip {
        std::string name;
        float length = 0;
        Pose pose;
    };
    const Clip* find(const std::string& name) const;
    void apply();

    std::vector<Clip> clips_;
    std::string playing_;
    float length_ = 0;
    float elapsed_ = 0;
    bool loop_ = false;
    bool ignoreTimeScale_ = true;
    bool autoAdvance_ = true;
};

}  // namespace ts

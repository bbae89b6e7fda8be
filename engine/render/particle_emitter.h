#pragma once
// ParticleEmitter: sparks, dust and confetti. While playing it emits `rate`
// particles a second plus its bursts, from the object's position (within
// `radius`), each flying off at a random speed and angle within `spreadAngle`
// around the object's up. A particle falls with `gravity`, grows or shrinks from
// startSize to endSize, takes its colour from `colorOverLife` by age / lifetime
// and dies at the end of its lifetime. Particles live in the world: moving the
// emitter leaves them where they are. Simulated in update with game time, so a
// paused game pauses them; random numbers come from the world's generator.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/render/render_device.h"
#include "engine/render/renderable.h"

namespace ts {

struct Picture;

class ParticleEmitter : public Renderable {
public:
    struct Burst {
        float time = 0;  // seconds after play (after each loop's start when looping)
        int count = 10;
    };

    float rate = 10;                         // particles per second while playing
    std::vector<Burst> bursts;               // extra particles at set times
    float duration = 5;                      // seconds of one emission cycle
    bool looping = true;                     // cycles again after `duration`; otherwise stops
    bool playOnAwake = true;                 // starts playing when first enabled
    float lifetimeMin = 1, lifetimeMax = 1;  // seconds
    float speedMin = 1, speedMax = 2;        // units per second
    float spreadAngle = 30;                  // degrees, the whole cone around the object's up
    float radius = 0;                        // units: particles start anywhere within this of the object
    float gravity = 0;                       // units/s², pulling towards −y
    float startSize = 0.2f;                  // units across, at birth
    float endSize = 0.05f;                   // units across, at death
    std::vector<GradientStop> colorOverLife{{0, Color::white()}, {1, Color::white().withAlpha(0)}};
    int maxParticles = 500;   // emission pauses while this many are alive
    std::string pictureName;  // empty: a soft round dot
    // Emits nothing, but draws the random numbers its particles would have taken, so that
    // hiding an effect leaves the world's random stream, and all that follows from it, as it was.
    bool standIn = false;

    void play();
    // Stops emitting; particles in flight live out their lives unless `clear`.
    void stop(bool clear = false);
    bool isPlaying() const { return playing_; }
    // Playing, or particles still in flight.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    // Emits `count` particles at once (not beyond maxParticles).
    void emit(int count);
    int particleCount() const { return static_cast<int>(particles_.size()); }

    struct Particle {
        Vec2 position, velocity;  // units, units/s
        float age = 0, lifetime = 1;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void awake() override;
    void update() override;
    Bounds bounds() const override;
    void draw(RenderDevice& device, const CameraView& view) override;

private:
    const Picture* picture();
    void fireBursts(float from, float to);  // those with from ≤ time < to

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;  // seconds into the current cycle
    float owed_ = 0;     // fraction of a particle the rate still owes
    const Picture* picture_ = nullptr;
    std::string pictureFor_;  // the name picture_ was looked up for
    bool looked_ = false;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace ts

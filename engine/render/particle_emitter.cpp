/*
 * Simulates short-lived particles on the CPU and draws them as one batch of textured quads.
 * update() ages and moves the live ones first, then, while playing, adds new ones from the steady
 * rate and from timed bursts, both through emit(), which holds the maxParticles cap. Particles
 * live in world space once emitted, so moving the emitter does not drag them along. Stopping ends
 * only the emission unless a clear is asked for.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"

namespace ts {
namespace {

constexpr const char* kDotPicture = "engine/particle-dot";

// A white disc whose edge fades out, so a particle reads as round and soft.
const Picture* dotPicture() {
    // Registered on first use, so later calls find the same picture by name.
    if (!Pictures::contains(kDotPicture)) {
        Pictures::Drawing drawing;
        drawing.width = drawing.height = 32;
        drawing.draw = [](VectorCanvas& c) {
            c.fillCircle(
                {16, 16}, 16,
                Paint::radial(
                    {16, 16}, 16,
                    {{0, Color::white()}, {0.55f, Color::white()}, {1, Color::white().withAlpha(0)}}));
        };
        Pictures::add(kDotPicture, std::move(drawing));
    }
    return Pictures::find(kDotPicture);
}

}  // namespace

void ParticleEmitter::awake() {
    if (playOnAwake)
        play();
}

void ParticleEmitter::play() {
    // A second play() changes nothing while playing; restarting the clock takes a stop() first.
    if (playing_)
        return;
    playing_ = true;
    elapsed_ = 0;
    owed_ = 0;
}

void ParticleEmitter::stop(bool clear) {
    playing_ = false;
    if (clear)
        particles_.clear();
}

void ParticleEmitter::emit(int count) {
    Random& random = world().random();
    const Vec3 origin = transform().position();
    const Vec3 up3 = transform().up();
    const float upAngle = std::atan2(up3.y, up3.x);
    // Particles beyond the cap are dropped, not postponed: with 95 live of 100, a count of 10 adds
    // 5. A negative result simply skips the loop.
    count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin.xy() + (radius > 0 ? random.insideUnitCircle() * radius : Vec2{});
        // spreadAngle is the whole cone, so 30 means up to 15 degrees either side of the
        // transform's up.
        const float angle = upAngle + random.range(-0.5f, 0.5f) * spreadAngle * kDegToRad;
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * random.range(speedMin, speedMax);
        // The floor keeps the division by lifetime in draw() away from zero.
        p.lifetime = std::max(1e-3f, random.range(lifetimeMin, lifetimeMax));
        // Only the storing is skipped for standIn; the draws above still advance the world's
        // random generator.
        if (!standIn)
            particles_.push_back(p);
    }
}

void ParticleEmitter::fireBursts(float from, float to) {
    for (const Burst& b : bursts) {
        // Half-open, so a burst on the boundary between two frames fires in the later one and not
        // twice.
        if (b.time >= from && b.time < to)
            emit(b.count);
    }
}

void ParticleEmitter::update() {
    const float dt = world().time().deltaTime();
    // Age and move what is in flight; the dead are swapped out.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle takes this slot and i stays put, so it is updated in the same
            // pass. Order is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing_ || dt <= 0)
        return;

    const float from = elapsed_;
    elapsed_ += dt;
    // The fraction carries over between frames: at a rate of 50 and 1/60 s, the first frame owes
    // 0.83 and emits none, the second owes 1.67, emits 1 and keeps 0.67.
    owed_ += rate * dt;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    emit(due);
    if (elapsed_ < duration) {
        fireBursts(from, elapsed_);
        return;
    }
    fireBursts(from, std::max(duration, from));
    if (!looping) {
        playing_ = false;
        return;
    }
    // Time past the end counts towards the next round: with duration 5, going from 4.9 to 5.1
    // fires the bursts from 4.9 up to 5, then those from 0 up to 0.1.
    elapsed_ = duration > 0 ? std::fmod(elapsed_ - duration, duration) : 0;
    fireBursts(0, elapsed_);
}

Bounds ParticleEmitter::bounds() const {
    Bounds b = Bounds::none();
    for (const Particle& p : particles_)
        b.encapsulate(p.position);
    // The box so far holds only centres; half the larger size covers the quads around them.
    b.expand(std::max(startSize, endSize) * 0.5f);
    return b;
}

const Picture* ParticleEmitter::picture() {
    // The result is kept until pictureName changes. looked_ forces the first lookup even when the
    // name is empty.
    if (!looked_ || pictureFor_ != pictureName) {
        looked_ = true;
        pictureFor_ = pictureName;
        picture_ = pictureName.empty() ? dotPicture() : Pictures::find(pictureName);
    }
    return picture_;
}

void ParticleEmitter::draw(RenderDevice& device, const CameraView& view) {
    if (particles_.empty())
        return;
    vertices_.clear();
    indices_.clear();
    vertices_.reserve(particles_.size() * 4);
    indices_.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        const float life = p.age / p.lifetime;
        const float half = lerp(startSize, endSize, life) * 0.5f * view.pixelsPerUnit;
        const Color c = evaluate(colorOverLife, life);
        const Vec2 at = view.toDevice(p.position);
        const int base = static_cast<int>(vertices_.size());
        vertices_.push_back({at + Vec2{-half, -half}, c, {0, 0}});
        vertices_.push_back({at + Vec2{half, -half}, c, {1, 0}});
        vertices_.push_back({at + Vec2{half, half}, c, {1, 1}});
        vertices_.push_back({at + Vec2{-half, half}, c, {0, 1}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    device.drawTriangles(picture(), vertices_, indices_);
}

}  // namespace ts

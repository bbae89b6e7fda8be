/*
 * Defines the dolls' particle effects as lists of bursts and registers each list as a template
 * under an "fx/" name. Small helpers return a burst with its values filled in, and callers adjust
 * their own copy before passing it on. When a template is built, it adds one child with a particle
 * emitter for each burst in its list. Pictures are registered ahead of the effects that refer to
 * them by name.
 */
#include "game/content/dolls/doll_effects.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "game/ragdoll/game_particles_manager.h"

namespace ts::game::dolls {
namespace {

// One burst of an effect.
struct Burst {
    int count = 12;
    float lifeMin = 0.4f, lifeMax = 0.8f;
    float speedMin = 2, speedMax = 6;
    float spread = 160;  // degrees, around the effect's up
    float radius = 0.05f;
    float gravity = 9.81f;
    float startSize = 0.12f, endSize = 0.04f;
    // Empty by default, so a helper that starts from a bare burst has to fill it in.
    std::vector<GradientStop> colors;
    std::string picture;  // empty: a soft dot
    float delay = 0;
    int sortingOrder = 15;
    bool gore = false;  // blood: hidden with the gore setting off
};

Color hex(std::uint32_t rgb, float a = 1) {
    return Color::hex(rgb, a);
}

// The colour moves to `to` over the first 70% of the life, then only the alpha falls. Keeping the
// same colour in the last stop avoids a shift in hue while the particle vanishes.
std::vector<GradientStop> fade(Color from, Color to) {
    return {{0, from}, {0.7f, to}, {1, to.withAlpha(0)}};
}

void addBurst(GameObject& root, const Burst& b) {
    // The gore flag is not passed to the emitter. It survives only as the child's name, so that
    // name is what tells blood from other bursts.
    GameObject* go = root.world().createObject(b.gore ? kGoreBurstName : "burst", &root);
    auto* e = go->addComponent<ParticleEmitter>();
    // No steady flow: the particles come from the single burst entry below.
    e->rate = 0;
    e->looping = false;
    // The duration must outlast the delay, or the emitter could end before its burst is due. With
    // no delay it is 0.1 seconds.
    e->duration = b.delay + 0.1f;
    e->bursts = {{b.delay, b.count}};
    e->lifetimeMin = b.lifeMin;
    e->lifetimeMax = b.lifeMax;
    e->speedMin = b.speedMin;
    e->speedMax = b.speedMax;
    e->spreadAngle = b.spread;
    e->radius = b.radius;
    e->gravity = b.gravity;
    e->startSize = b.startSize;
    e->endSize = b.endSize;
    e->colorOverLife = b.colors;
    e->pictureName = b.picture;
    e->sortingOrder = b.sortingOrder;
}

void effect(const std::string& name, std::vector<Burst> bursts) {
    // The list is captured by value because the template can be built long after this call has
    // returned.
    Templates::add(name, [bursts](GameObject& root) {
        for (const Burst& b : bursts)
            addBurst(root, b);
    });
}

Burst blood(int count = 14) {
    Burst b;
    b.count = count;
    b.colors = fade(hex(0xd01c28), hex(0x6e0b12));
    b.gore = true;
    return b;
}

// Bigger, slower drops for a second layer of the same splash.
Burst drops() {
    // Starting from blood() keeps its colours and the gore flag, so both layers of a splash are
    // hidden together.
    Burst b = blood(5);
    b.speedMin = 1;
    b.speedMax = 3.5f;
    b.startSize = 0.2f;
    b.endSize = 0.12f;
    b.lifeMin = 0.6f;
    b.lifeMax = 1.1f;
    return b;
}

// A hero's own flourish over the blood.
Burst flourish(const std::string& picture, Color a, Color c, float gravity = 4) {
    // The gore flag stays off, so a flourish remains when blood is hidden.
    Burst b;
    b.count = 8;
    b.picture = picture;
    b.startSize = 0.22f;
    b.endSize = 0.1f;
    b.speedMin = 1.5f;
    b.speedMax = 4;
    b.gravity = gravity;
    b.lifeMin = 0.5f;
    b.lifeMax = 1;
    b.colors = fade(a, c);
    return b;
}

Burst puff(Color c, int count, float size) {
    Burst b;
    b.count = count;
    b.speedMin = 0.4f;
    b.speedMax = 1.6f;
    b.spread = 200;
    b.gravity = -0.6f;
    b.startSize = size;
    // A puff swells as it fades: a size of 0.25 ends at 0.6.
    b.endSize = size * 2.4f;
    b.lifeMin = 0.8f;
    b.lifeMax = 1.5f;
    b.radius = 0.15f;
    b.colors = {{0, c.withAlpha(0.7f)}, {1, c.withAlpha(0)}};
    // One below the default of 15, so smoke and dust sort behind the other bursts.
    b.sortingOrder = 14;
    return b;
}

Burst sparks(Color a, Color c, int count, float speed) {
    Burst b;
    b.count = count;
    // `speed` is the upper limit and the slowest spark has 40% of it, so 10 gives a range from 4
    // to 10.
    b.speedMin = speed * 0.4f;
    b.speedMax = speed;
    b.spread = 360;
    b.gravity = 5;
    b.startSize = 0.14f;
    b.endSize = 0.02f;
    b.lifeMin = 0.3f;
    b.lifeMax = 0.7f;
    b.colors = fade(a, c);
    return b;
}

void registerPictures() {
    // A cog for breaking machinery.
    Pictures::add("fx/gear_piece", {48, 48, 100, 0, 0, 0, 0, [](VectorCanvas& c) {
                                        for (int i = 0; i < 8; ++i) {
                                            // Saving and restoring around each tooth keeps the
                                            // shift and the turn from adding up over the eight
                                            // rounds.
                                            c.save();
                                            c.translate({24, 24});
                                            c.rotate(45.0f * static_cast<float>(i));
                                            // The tooth spans 12 to 22 from the centre, so its
                                            // foot is under the disc of radius 15 and leaves no
                                            // gap.
                                            c.fillRect(-5, -22, 10, 10, Color::white());
                                            c.restore();
                                        }
                                        c.fillCircle({24, 24}, 15, Color::white());
                                        c.fillCircle({24, 24}, 6, Color::clear());
                                        c.strokeCircle({24, 24}, 6, 3, Color(0.6f, 0.6f, 0.6f, 1));
                                    }});
    Pictures::add("fx/star", {48, 48, 100, 0, 0, 0, 0, [](VectorCanvas& c) {
                                  std::vector<Vec2> star;
                                  for (int i = 0; i < 10; ++i) {
                                      // Ten corners 36 degrees apart, alternating between radius
                                      // 22 and 9, make five points. Pixel y runs down, so -90
                                      // degrees starts at the top, at (24, 2).
                                      const float a = (-90.0f + 36.0f * static_cast<float>(i)) * kDegToRad;
                                      const float r = i % 2 ? 9.0f : 22.0f;
                                      star.push_back({24 + r * std::cos(a), 24 + r * std::sin(a)});
                                  }
                                  c.fillPolygon(star, Color::white());
                              }});
    Pictures::add("fx/leaf", {48, 48, 100, 0, 0, 0, 0, [](VectorCanvas& c) {
                                  c.save();
                                  c.translate({24, 24});
                                  c.rotate(35);
                                  c.fillEllipse({0, 0}, {9, 20}, Color::white());
                                  c.strokeLine({0, -18}, {0, 18}, 2, Color(0.7f, 0.7f, 0.7f, 1));
                                  c.restore();
                              }});
    Pictures::add("fx/coin", {48, 48, 100, 0, 0, 0, 0, [](VectorCanvas& c) {
                                  c.fillEllipse({24, 24}, {14, 20}, Color::white());
                                  c.strokeLine({24, 12}, {24, 36}, 3, Color(0.75f, 0.75f, 0.75f, 1));
                              }});
    Pictures::add("fx/drop",
                  {48, 48, 100, 0, 0, 0, 0, [](VectorCanvas& c) {
                       c.fillPolygon(std::vector<Vec2>{{24, 4}, {34, 26}, {14, 26}}, Color::white());
                       // The disc is wide enough at the triangle's base to cover its two lower
                       // corners, so the outline runs smoothly into the tip.
                       c.fillCircle({24, 30}, 11, Color::white());
                   }});
}

}  // namespace

void registerDollEffects() {
    static bool done = false;
    if (done)
        return;
    done = true;
    registerPictures();

    effect("fx/blood", {blood(), drops()});
    // The heroes bleed with a flourish of their own.
    effect("fx/blood_hero4", {blood(), drops(), puff(hex(0xc9a26b), 6, 0.25f)});  // trail dust
    // The numbers match the doll ids, from 4 for the cowboy to 9 for the hoplite.
    effect("fx/blood_hero5",
           {blood(), drops(), flourish("fx/coin", hex(0xffe27a), hex(0xc8922e), 9)});  // doubloons
    // Fewer drops and no second layer, so the smoke dominates.
    effect("fx/blood_hero6", {blood(10), puff(hex(0x2a2a33), 8, 0.3f)});               // a puff of smoke
    effect("fx/blood_hero7",
           {blood(), drops(), flourish("fx/star", hex(0xfff2a8), hex(0xff9f1c), 0)});  // seeing stars
    effect("fx/blood_hero8",
           {blood(), flourish("fx/leaf", hex(0x8fd16a), hex(0x3f7d3a), 1.5f)});  // falling leaves
    effect("fx/blood_hero9",
           {blood(), drops(), sparks(hex(0xfff0b0), hex(0xc8922e), 14, 7)});  // sparks off bronze

    // A spurt from a torn joint: a narrow jet along the effect's up.
    Burst spurt = blood(4);
    spurt.spread = 30;
    spurt.speedMin = 2.5f;
    spurt.speedMax = 4.5f;
    spurt.startSize = 0.1f;
    spurt.lifeMin = 0.5f;
    spurt.lifeMax = 0.9f;
    effect("fx/tear_blood", {spurt});

    Burst dust = puff(hex(0xb9a48a), 12, 0.3f);
    dust.spread = 170;
    dust.speedMax = 2.5f;
    effect("fx/dust", {dust});

    Burst gears = flourish("fx/gear_piece", hex(0xd9dde3), hex(0x7d8590), 9.81f);
    gears.count = 7;
    gears.speedMin = 3;
    gears.speedMax = 6;
    effect("fx/gear", {gears, sparks(hex(0xfff0b0), hex(0xff9f1c), 10, 6)});

    effect("fx/meteor", {sparks(hex(0xfff2a8), hex(0xff5a1f), 30, 9), puff(hex(0x55504a), 10, 0.5f)});

    // Copied into the small and rocket explosions below, so tuning it here changes those too. The
    // negative gravity makes the flames rise instead of fall.
    Burst fire = sparks(hex(0xfff2a8), hex(0xff5a1f), 45, 10);
    fire.startSize = 0.5f;
    fire.endSize = 0.15f;
    fire.gravity = -1;
    effect("fx/explode", {fire, sparks(hex(0xffffff), hex(0xffb400), 30, 14), puff(hex(0x3b3834), 18, 0.8f)});
    // Takes the tuned fire with its speeds, colours and end size, and changes only the count and
    // the start size.
    Burst small = fire;
    small.count = 18;
    small.startSize = 0.3f;
    effect("fx/explode_small", {small, puff(hex(0x3b3834), 8, 0.4f)});
    Burst rocket = sparks(hex(0xe0f4ff), hex(0x3a86ff), 30, 12);
    rocket.startSize = 0.35f;
    effect("fx/explode_rocket", {rocket, fire, puff(hex(0x3b3834), 12, 0.6f)});
}

}  // namespace ts::game::dolls

/*
 * Draws bombs, rockets, a flame and pinwheel parts as vector pictures, synthesises two sounds, and
 * registers them under "kit/" names. Drawings are laid out in units around an origin with y
 * pointing up, and each picture is registered with a frame giving the part of that space it
 * covers. The SpriteAt functions return the centres of those same frames, so picture and placement
 * agree as long as both read one frame. Rocket proportions come from rocketShape, which feeds both
 * the frame and the drawing. registerKitArt hands over drawing and sound functions, and repeat
 * calls do nothing.
 */
#include "game/content/kits/kit_art.h"

#include <cmath>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/audio/synth.h"
#include "engine/render/picture.h"

namespace ts::game::kits {
namespace {

using dolls::Painter;
using dolls::PartFrame;
using dolls::registerUnitPicture;

// Taller above the origin than below, to make room for the fuse and its spark. The centre is
// therefore (0, 0.075), not the middle of the ball.
constexpr PartFrame kBombFrame{{-0.25f, -0.25f}, {0.25f, 0.4f}};
constexpr PartFrame kStickFrame{{-0.05f, -0.12f}, {0.05f, kPoleLength + 0.02f}};
// Symmetric about the pin, so a head turning about its picture's centre turns about the pin.
constexpr PartFrame kHeadFrame{{-0.3f, -0.3f}, {0.3f, 0.3f}};

// The side margin of 0.14 equals the heavy rocket's finReach in drawRocket, the wider of the two.
// Widen the fins there and this must grow too. For the heavy rocket the frame spans x -0.24 to
// 0.24 and y -0.59 to 0.65.
PartFrame rocketFrame(bool heavy) {
    const RocketShape s = rocketShape(heavy);
    return {{-s.halfWidth - 0.14f, s.bottom - 0.03f}, {s.halfWidth + 0.14f, s.top + 0.03f}};
}

// Turns counterclockwise for positive degrees: {0, 1} by 90 gives {-1, 0}.
Vec2 turn(Vec2 v, float degrees) {
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct BombLook {
    Color light, dark;
    bool hazardBand;
};

void drawBomb(const Painter& p, const BombLook& look) {
    // The fuse first, so the cap covers its root.
    std::vector<Vec2> fuse{{0, 0.2f}};
    VectorCanvas::appendCubic(fuse, {0.02f, 0.32f}, {0.12f, 0.22f}, kFuseTip, 12);
    // The ink stroke is wider by one edge on both sides, so the tan stroke laid over it leaves an
    // outline.
    p.c.strokePolyline(fuse, 0.03f + 2 * p.edge, p.ink);
    p.c.strokePolyline(fuse, 0.03f, Color::hex(0xc8a165));
    p.box({-0.06f, 0.16f}, {0.06f, 0.24f}, 0.015f,
          Paint::linear({-0.06f, 0}, {0.06f, 0}, Color::hex(0xb8bcc4), Color::hex(0x5d626b)));
    p.circle({0, 0}, kBombRadius, Paint::radial({-0.07f, 0.07f}, 0.3f, look.light, look.dark));
    // With half as this angle, the arc ends at y = r * sin(half) = 0.045, the same height the
    // stripes below use. The asin needs r to be at least 0.045.
    if (look.hazardBand) {
        // A band round the middle, its ends following the bomb's curve.
        const float r = kBombRadius - 0.003f, half = std::asin(0.045f / r);
        std::vector<Vec2> band;
        for (int i = 0; i <= 8; ++i) {
            const float t = -half + 2 * half * static_cast<float>(i) / 8;
            band.push_back({r * std::cos(t), r * std::sin(t)});
        }
        // Starts at the upper left, where the first arc's upper right end joins straight across.
        // Running this arc the other way would make the outline cross itself.
        for (int i = 0; i <= 8; ++i) {
            const float t = kPi - half + 2 * half * static_cast<float>(i) / 8;
            band.push_back({r * std::cos(t), r * std::sin(t)});
        }
        p.c.fillPolygon(band, Color::hex(0xffc31f));
        // Gives five stripes, starting at x = -0.16, -0.09, -0.02, 0.05 and 0.12, their tops
        // leaning 0.03 to the right.
        for (float x = -0.16f; x < 0.14f; x += 0.07f) {
            p.flat({{x, -0.045f}, {x + 0.03f, -0.045f}, {x + 0.06f, 0.045f}, {x + 0.03f, 0.045f}},
                   Color::hex(0x1d1b22));
        }
    }
    p.c.fillEllipse({-0.08f, 0.09f}, {0.055f, 0.032f}, Color::white().withAlpha(0.45f));
    // The spark on the fuse.
    std::vector<Vec2> star;
    // Even points reach 0.06 and odd ones 0.025, which at 36 degree steps makes a five-pointed
    // star with its first point straight up.
    for (int i = 0; i < 10; ++i)
        star.push_back(kFuseTip + turn({0, i % 2 ? 0.025f : 0.06f}, i * 36.0f));
    p.c.fillPolygon(star, Color::hex(0xffb31a));
    p.c.fillCircle(kFuseTip, 0.02f, Color::hex(0xfff3b0));
}

// Filled by position in registerKitArt, so the order of the fields matters. The heavy flag must
// match the one given to rocketFrame for the same picture.
struct RocketLook {
    bool heavy;
    Color light, dark, nose, fins, band;
};

void drawRocket(const Painter& p, const RocketLook& look) {
    const RocketShape s = rocketShape(look.heavy);
    const float w = s.halfWidth, finReach = look.heavy ? 0.14f : 0.11f;
    const float tail = s.bottom + 0.1f;  // the bottom of the body, above the nozzle
    // Fins behind the body, the nozzle under it.
    for (float side : {-1.0f, 1.0f}) {
        // The fin's root sits at 0.9 of the half width, inside the body's side, so the body drawn
        // later hides the join.
        p.polygon({{side * w * 0.9f, tail + 0.22f},
                   {side * (w + finReach), tail - 0.05f},
                   {side * w * 0.9f, tail + 0.02f}},
                  look.fins);
    }
    p.polygon({{-w * 0.7f, tail}, {w * 0.7f, tail}, {w, s.bottom}, {-w, s.bottom}},
              Paint::linear({-w, 0}, {w, 0}, Color::hex(0x6b6f78), Color::hex(0x2e3036)));
    // Where the nose begins: 0.38 for the heavy rocket, 0.28 for the light one. The body runs 0.02
    // past it, so no gap shows under the nose drawn on top.
    const float shoulder = s.top - (look.heavy ? 0.24f : 0.2f);
    p.box({-w, tail}, {w, shoulder + 0.02f}, w * 0.4f, Paint::linear({-w, 0}, {w, 0}, look.light, look.dark));
    p.polygon({{-w, shoulder},
               {-w * 0.55f, shoulder + (s.top - shoulder) * 0.7f},
               {0, s.top},
               {w * 0.55f, shoulder + (s.top - shoulder) * 0.7f},
               {w, shoulder}},
              look.nose);
    // Bands round the body, and a fin seen edge on.
    const float bandY = tail + (shoulder - tail) * 0.3f;
    p.flatBox({-w, bandY}, {w, bandY + 0.05f}, 0, look.band);
    if (look.heavy) {
        for (float x = -w; x < w; x += 0.06f) {
            p.flat({{x, bandY}, {x + 0.025f, bandY}, {x + 0.05f, bandY + 0.05f}, {x + 0.025f, bandY + 0.05f}},
                   Color::hex(0x1d1b22));
        }
        p.flatBox({-w, shoulder - 0.08f}, {w, shoulder - 0.05f}, 0, look.band);
    } else {
        // A round window centred slightly above the middle of the space between band and shoulder,
        // at y = 0.096.
        p.circle({0, (bandY + shoulder) * 0.5f + 0.04f}, w * 0.45f,
                 Paint::radial({-0.01f, (bandY + shoulder) * 0.5f + 0.05f}, w * 0.5f, Color::hex(0xbfe9ff),
                               Color::hex(0x2b7bb9)));
    }
    p.box({-0.012f, tail - 0.06f}, {0.012f, tail + 0.18f}, 0.01f, look.fins);
    p.c.fillRoundedRect(-w * 0.65f, tail + 0.02f, w * 0.3f, shoulder - tail - 0.04f, w * 0.15f,
                        Color::white().withAlpha(0.35f));
}

// Hangs below the origin, from y = 0.03 down to -0.31, which the frame registered for it just
// contains. The outer colour fades to clear at the gradient's end, so the glow has a soft rim.
void drawFlame(const Painter& p) {
    p.c.fillEllipse(
        {0, -0.14f}, {0.085f, 0.17f},
        Paint::radial(
            {0, -0.05f}, 0.2f,
            {{0, Color::hex(0xffe27a)}, {0.55f, Color::hex(0xff8a1f)}, {1, Color::hex(0xd62828, 0)}}));
    p.c.fillEllipse({0, -0.07f}, {0.04f, 0.08f}, Color::hex(0xfffbe0, 0.9f));
}

void drawStick(const Painter& p) {
    const Paint wood = Paint::linear({-0.02f, 0}, {0.02f, 0}, Color::hex(0xd9a35f), Color::hex(0x8c5a2b));
    // kStickFrame leaves 0.02 beyond both ends of this limb; lengthen one and the other must
    // follow.
    p.limb({0, -0.1f}, {0, kPoleLength}, 0.035f, wood);
    p.box({-0.04f, -0.03f}, {0.04f, 0.05f}, 0.012f, Color::hex(0x4a3528));
    p.box({-0.04f, 0.28f}, {0.04f, 0.36f}, 0.012f, Color::hex(0x4a3528));
}

void drawBar(const Painter& p) {
    p.limb({-kTwinSpread, 0}, {kTwinSpread, 0}, 0.035f,
           Paint::linear({0, 0.02f}, {0, -0.02f}, Color::hex(0xd9a35f), Color::hex(0x8c5a2b)));
}

// Four folded blades round a pin, each a triangle with its fold in shade.
void drawBlades(const Painter& p, const Color (&colors)[4]) {
    for (int k = 0; k < 4; ++k) {
        // Negative, so the blades go round clockwise: the first has its edge straight up, the
        // second, at -90, has it along +x.
        const float a = -90.0f * k;
        const Color c = colors[k];
        // Darkens to 70 percent and forces full opacity, whatever alpha the blade colour carries.
        const Color shade{c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 1};
        p.polygon({{0, 0}, turn({0, 0.27f}, a), turn({0.21f, 0.21f}, a)}, c);
        p.flat({{0, 0}, turn({0.21f, 0.21f}, a), turn({0.06f, 0.14f}, a)}, shade);
    }
    p.circle({0, 0}, 0.032f, Color::hex(0xffe066));
}

// A ring of haze, strongest at three quarters of the radius and nearly clear at the middle. Having
// no blades drawn in it, it looks the same at every angle.
void drawBlur(const Painter& p) {
    p.c.fillCircle({0, 0}, 0.29f,
                   Paint::radial({0, 0}, 0.29f,
                                 {{0, Color::white().withAlpha(0.05f)},
                                  {0.75f, Color::white().withAlpha(0.4f)},
                                  {1, Color::white().withAlpha(0)}}));
}

// A rocket's hiss: a narrowing rush of air over a low roar, with crackle.
std::vector<float> sizzle() {
    using namespace synth;
    Samples s = noise(Noise::White, 2.2f, {0.04f, 0, 1, 0.5f}, 31);
    bandPass(s, glide(3200, 1400, 2.2f), 0.9f);
    Samples roar = noise(Noise::Brown, 2.2f, {0.1f, 0, 1, 0.5f}, 32);
    lowPass(roar, 260);
    mix(s, roar, 0.9f);
    Samples crackle = noise(Noise::White, 2.2f, {0.02f, 0, 1, 0.6f}, 33);
    highPass(crackle, 5000);
    // Gates the crackle into bursts: 700 samples at full level, then 1400 at 0.15, repeating every
    // 2100. Done before the mix, so the hiss and roar stay steady.
    for (size_t i = 0; i < crackle.size(); ++i)
        crackle[i] *= (i / 700) % 3 == 0 ? 1.0f : 0.15f;
    mix(s, crackle, 0.35f);
    // Comes after the last mix, since adding layers changes the peak level.
    normalize(s, 0.7f);
    return s;
}

// A fan spinning up: a buzzing hum with the blades chopping the air.
std::vector<float> whirr() {
    using namespace synth;
    Samples s = oscillator(Wave::Saw, 1.3f, glide(45, 120, 0.35f));
    lowPass(s, 700);
    Samples air = noise(Noise::White, 1.3f, kFlat, 41);
    bandPass(air, 1600, 0.7f);
    mix(s, air, 0.7f);
    // Swings the level between 0.4 and 1.0, 22 times a second. Applied after the mix, it chops hum
    // and air together.
    for (size_t i = 0; i < s.size(); ++i)
        s[i] *= 0.7f + 0.3f * std::sin(2 * kPi * 22 * secondsAt(i));
    // Shapes the finished mix as a whole, so both layers fade in and out together. Levelling
    // follows it because the fades can alter the peak.
    envelope(s, {0.08f, 0, 1, 0.4f});
    normalize(s, 0.55f);
    return s;
}

}  // namespace

// The one source of rocket proportions: drawing, frame and sprite centre all derive from it, so a
// change here moves them together.
RocketShape rocketShape(bool heavy) {
    return heavy ? RocketShape{0.1f, 0.62f, -0.56f} : RocketShape{0.07f, 0.48f, -0.46f};
}

// Serves both bombs, since "kit/bomb" and "kit/bomb_big" share this frame.
Vec2 bombSpriteAt() {
    return kBombFrame.center();
}
Vec2 rocketSpriteAt(bool heavy) {
    return rocketFrame(heavy).center();
}
Vec2 pinwheelStickSpriteAt() {
    return kStickFrame.center();
}

// The flag stops a second call from registering the pictures again. The sounds are also checked by
// name, so a clip already present under that name is kept.
void registerKitArt() {
    static bool done = false;
    if (done)
        return;
    done = true;
    registerUnitPicture("kit/bomb", kBombFrame, [](const Painter& p) {
        drawBomb(p, {Color::hex(0x5a5f6b), Color::hex(0x101116), false});
    });
    registerUnitPicture("kit/bomb_big", kBombFrame, [](const Painter& p) {
        drawBomb(p, {Color::hex(0xb3261e), Color::hex(0x2a0606), true});
    });
    registerUnitPicture("kit/rocket", rocketFrame(false), [](const Painter& p) {
        drawRocket(p, {false, Color::hex(0xffffff), Color::hex(0xb9c0cc), Color::hex(0xe63946),
                       Color::hex(0xe63946), Color::hex(0xe63946)});
    });
    registerUnitPicture("kit/rocket_heavy", rocketFrame(true), [](const Painter& p) {
        drawRocket(p, {true, Color::hex(0x8a9a5b), Color::hex(0x3f4a26), Color::hex(0xc9ced6),
                       Color::hex(0x2f3a1c), Color::hex(0xffc31f)});
    });
    // Unlike the pinwheel heads, this frame is not centred on the origin: its centre lies 0.15
    // below.
    registerUnitPicture("kit/flame", {{-0.1f, -0.33f}, {0.1f, 0.03f}}, drawFlame);
    registerUnitPicture("kit/pinwheel_stick", kStickFrame, drawStick);
    registerUnitPicture("kit/pinwheel_bar", {{-kTwinSpread - 0.05f, -0.05f}, {kTwinSpread + 0.05f, 0.05f}},
                        drawBar);
    registerUnitPicture("kit/pinwheel_a", kHeadFrame, [](const Painter& p) {
        static const Color colors[4] = {Color::hex(0xe63946), Color::hex(0xffc31f), Color::hex(0x2b7bb9),
                                        Color::hex(0x3aa655)};
        drawBlades(p, colors);
    });
    registerUnitPicture("kit/pinwheel_b", kHeadFrame, [](const Painter& p) {
        static const Color colors[4] = {Color::hex(0x8e44ad), Color::hex(0xff8a1f), Color::hex(0x1fb5c9),
                                        Color::hex(0xf06292)};
        drawBlades(p, colors);
    });
    registerUnitPicture("kit/pinwheel_blur", kHeadFrame, drawBlur);
    if (!AudioClips::contains("kit/sizzle"))
        AudioClips::add("kit/sizzle", sizzle);
    if (!AudioClips::contains("kit/whirr"))
        AudioClips::add("kit/whirr", whirr);
}

}  // namespace ts::game::kits

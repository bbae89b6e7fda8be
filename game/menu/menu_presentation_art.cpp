#include "game/menu/menu_presentation_art.h"

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/palette.h"

namespace ts::game {
namespace {

constexpr int kIconSide = 128;
const Color kCut = Color(0, 0, 0, 0.28f);  // a line pressed into a white icon

// --- pictures -------------------------------------------------------------------------------------

// A cog of eight teeth with a round hole.
void drawCog(VectorCanvas& c) {
    const Vec2 o{64, 64};
    std::vector<Vec2> rim;
    for (int k = 0; k < 8; ++k) {
        const float base = static_cast<float>(k) * 45.0f;
        for (auto [r, a] : {std::pair{44.0f, -18.0f}, {58.0f, -10.0f}, {58.0f, 10.0f}, {44.0f, 18.0f}}) {
            const float rad = (base + a) * kDegToRad;
            rim.push_back(o + Vec2{std::cos(rad), std::sin(rad)} * r);
        }
    }
    const std::vector<std::vector<Vec2>> cog = {
        rim, VectorCanvas::reversed(VectorCanvas::arc(o, {18, 18}, 0, 360))};
    c.fillPath(cog, Color::white());
}

// Three slider tracks, each with its knob at another place.
void drawSliders(VectorCanvas& c) {
    const float ys[] = {30, 64, 98};
    const float knobs[] = {80, 44, 68};
    for (int i = 0; i < 3; ++i) {
        c.strokeLine({16, ys[i]}, {112, ys[i]}, 12, Color::white());
        c.fillCircle({knobs[i], ys[i]}, 17, Color::white());
        c.fillCircle({knobs[i], ys[i]}, 7, kCut);
    }
}

// A loudspeaker facing right, from x 18 to x 66.
void drawSpeaker(VectorCanvas& c) {
    c.fillRoundedRect(18, 48, 24, 32, 5, Color::white());
    const std::vector<Vec2> cone = {{38, 50}, {66, 26}, {66, 102}, {38, 78}};
    c.fillPolygon(cone, Color::white());
}

void drawSoundOn(VectorCanvas& c) {
    drawSpeaker(c);
    for (float r : {18.0f, 34.0f})
        c.strokePolyline(VectorCanvas::arc({68, 64}, {r, r}, -50, 50), 9, Color::white());
}

// A slash from corner to corner, edged so that it reads on the icon it crosses.
void drawSlash(VectorCanvas& c) {
    c.strokeLine({22, 106}, {106, 22}, 20, kCut);
    c.strokeLine({22, 106}, {106, 22}, 10, Color::white());
}

void drawSoundOff(VectorCanvas& c) {
    drawSpeaker(c);
    c.strokeLine({80, 48}, {110, 80}, 10, Color::white());
    c.strokeLine({110, 48}, {80, 80}, 10, Color::white());
}

// A snail crawling left: slow motion.
void drawSnail(VectorCanvas& c) {
    c.fillRoundedRect(12, 84, 104, 22, 11, Color::white());  // the foot
    c.fillCircle({26, 80}, 13, Color::white());              // the head
    c.strokeLine({22, 72}, {12, 44}, 6, Color::white());
    c.strokeLine({30, 70}, {36, 42}, 6, Color::white());
    c.fillCircle({12, 42}, 6, Color::white());
    c.fillCircle({36, 40}, 6, Color::white());
    c.fillCircle({78, 60}, 34, Color::white());  // the shell, with its spiral pressed in
    std::vector<Vec2> spiral;
    for (int i = 0; i <= 40; ++i) {
        const float a = static_cast<float>(i) * 0.39f;  // two and a half turns
        const float r = 4 + 1.55f * a;
        spiral.push_back({78 + r * std::cos(a), 60 + r * std::sin(a)});
    }
    c.strokePolyline(spiral, 5, kCut);
}

void drawSlowOff(VectorCanvas& c) {
    drawSnail(c);
    drawSlash(c);
}

// The loading cover's figure, tucked into a ball for rolling: ink strokes on a white halo.
void drawTumbler(VectorCanvas& c) {
    const Vec2 neck{94, 84}, hip{106, 138};
    const std::vector<std::vector<Vec2>> limbs = {
        {neck, {104, 110}, hip},             // the back, bent
        {{100, 98}, {132, 112}, {146, 90}},  // an arm round the knees
        {hip, {146, 106}, {150, 148}},       // a leg tucked up
        {hip, {136, 124}, {128, 164}},       // the other, a little lower
    };
    drawInkFigure(c, limbs, {78, 58}, {72, 54}, {88, 58});
}

void addPicture(const std::string& name, int side, void (*draw)(VectorCanvas&)) {
    Pictures::Drawing d;
    d.width = d.height = side;
    d.draw = draw;
    Pictures::add(name, d);
}

// --- motion ---------------------------------------------------------------------------------------

// 0 → 1 like a ball dropped on a floor: it lands at u = 1/2.75 and bounces three times, lower each time.
float bounceOut(float u) {
    u = clamp01(u);
    constexpr float n = 7.5625f, d = 2.75f;
    if (u < 1 / d)
        return n * u * u;
    if (u < 2 / d) {
        u -= 1.5f / d;
        return n * u * u + 0.75f;
    }
    if (u < 2.5f / d) {
        u -= 2.25f / d;
        return n * u * u + 0.9375f;
    }
    u -= 2.625f / d;
    return n * u * u + 0.984375f;
}
constexpr float kFirstLanding = 1 / 2.75f;  // where bounceOut first reaches 1

// A short bump, 1 at `at` seconds and gone some `width` seconds either side.
float bump(float t, float at, float width) {
    const float x = (t - at) / width;
    return std::exp(-x * x);
}

void setAlpha(GameObject& object, float alpha) {
    for (Widget* w : object.getComponents<Widget>())
        w->setAlpha(alpha);
}

}  // namespace

void drawInkFigure(VectorCanvas& c, const std::vector<std::vector<Vec2>>& limbs, Vec2 head, Vec2 leftEye,
                   Vec2 rightEye) {
    for (int pass = 0; pass < 2; ++pass) {
        const float width = pass == 0 ? 26.0f : 14.0f;
        const Color color = pass == 0 ? Color::white() : ui::kInk;
        for (const std::vector<Vec2>& limb : limbs)
            c.strokePolyline(limb, width, color);
        c.fillCircle(head, pass == 0 ? 30.0f : 23.0f, color);
    }
    c.fillCircle(leftEye, 4, Color::white());
    c.fillCircle(rightEye, 4, Color::white());
}

void registerMenuPresentationArt() {
    static bool done = false;
    if (done)
        return;
    done = true;
    addPicture(menu_art::kCog, kIconSide, drawCog);
    addPicture(menu_art::kSliders, kIconSide, drawSliders);
    addPicture(menu_art::kSoundOn, kIconSide, drawSoundOn);
    addPicture(menu_art::kSoundOff, kIconSide, drawSoundOff);
    addPicture(menu_art::kSlowOn, kIconSide, drawSnail);
    addPicture(menu_art::kSlowOff, kIconSide, drawSlowOff);
    addPicture(menu_art::kTumbler, 200, drawTumbler);
}

void addLogoClips(UIAnimator& animator, GameObject& logo, GameObject& figure, GameObject& title) {
    const UIAnimPart whole = UIAnimPart::of(logo), man = UIAnimPart::of(figure), name = UIAnimPart::of(title);
    constexpr float kDrop = 560;        // canvas units above its place each part starts from
    constexpr float kTitleFall = 0.8f;  // seconds of the title's fall and bounces
    constexpr float kManLate = 0.15f;   // the figure leaves after the title …
    constexpr float kManFall = 0.8f;    // … and takes as long
    animator.addClip(menu_art::kLogoDrop, 1.2f, [=](float t) {
        whole.rest();
        // The title falls and bounces, squashed for a moment where it first hits.
        const float hit = bump(t, kTitleFall * kFirstLanding, 0.06f);
        name.pose({0, -kDrop * (1 - bounceOut(t / kTitleFall))}, 0, {1 + 0.1f * hit, 1 - 0.16f * hit});
        // The figure tumbles down head over heels, lands upright on the first bounce and wobbles still.
        const float u = clamp01((t - kManLate) / kManFall);
        const float spin = 1 - clamp01(u / kFirstLanding);
        const float landed = std::max(0.0f, t - kManLate - kManFall * kFirstLanding);
        const float wobble = landed > 0 ? 14 * std::sin(18 * landed) * std::exp(-6 * landed) : 0;
        man.pose({0, -kDrop * (1 - bounceOut(u))}, 420 * spin * spin + wobble);
    });
    constexpr float kSway = 2.4f;  // seconds of one sway back and forth
    animator.addClip(menu_art::kLogoSway, kSway, [=](float t) {
        const float w = t / kSway * 2 * kPi;
        whole.pose({0, 0}, 1.2f * std::sin(w));
        man.pose({0, 5 * std::sin(2 * w)}, 6 * std::sin(2 * w));
        const float breathe = 1 + 0.015f * std::sin(2 * w);
        name.pose({0, 3 * std::sin(w)}, 0, {breathe, breathe});
    });
}

void addSwitchClips(UIAnimator& animator, UISprite& face, UISprite& icon, const std::string& onPicture,
                    const std::string& offPicture) {
    const Ref<UISprite> f(&face), i(&icon);
    const Color onTint = face.color();
    const UIAnimPart beat = UIAnimPart::of(icon.gameObject());
    constexpr float kBeat = 1.2f;
    animator.addClip(menu_art::kSwitchOn, kBeat, [=](float t) {
        if (UISprite* s = f.get())
            s->setColor(onTint);
        if (UISprite* s = i.get())
            s->setPictureName(onPicture);
        const float size = 1 + 0.07f * std::sin(t / kBeat * 2 * kPi);
        beat.pose({0, 0}, 0, {size, size});
    });
    constexpr float kSettle = 0.25f;
    animator.addClip(menu_art::kSwitchOff, kSettle, [=](float t) {
        if (UISprite* s = f.get())
            s->setColor(ui::kGrey);
        if (UISprite* s = i.get())
            s->setPictureName(offPicture);
        const float size = lerp(1.2f, 1.0f, applyCurve(TweenCurve::EaseOut, t / kSettle));
        beat.pose({0, 0}, 0, {size, size});
    });
}

void addFoldClips(UIAnimator& animator, GameObject& holder, float reach, const std::string& outName,
                  const std::string& inName) {
    const UIAnimPart part = UIAnimPart::of(holder);
    const Ref<GameObject> h(&holder);
    // `u`: 0 folded under the button, 1 out in its place.
    auto fold = [part, h, reach](float u) {
        const float size = lerp(0.4f, 1.0f, u);
        part.pose({reach * u, 0}, 0, {size, size});
        if (GameObject* g = h.get())
            setAlpha(*g, u);
    };
    constexpr float kOut = 0.3f, kIn = 0.2f;
    animator.addClip(outName, kOut, [fold](float t) { fold(applyCurve(TweenCurve::BackOut, t / kOut)); });
    animator.addClip(inName, kIn, [fold](float t) { fold(1 - applyCurve(TweenCurve::EaseIn, t / kIn)); });
}

void addTumblerClips(UIAnimator& animator, GameObject& figure) {
    const UIAnimPart part = UIAnimPart::of(figure);
    constexpr float kFall = 0.9f;
    animator.addClip(menu_art::kTumblerIn, 1.667f, [part](float t) {
        const float u = t / kFall;
        const float spin = 1 - applyCurve(TweenCurve::EaseOut, u);
        const float hit = bump(t, kFall * kFirstLanding, 0.07f);
        part.pose({0, -300 * (1 - bounceOut(u))}, -360 * spin, {1 + 0.12f * hit, 1 - 0.18f * hit});
    });
    constexpr float kRoll = 0.9f;  // one roll over, with a hop
    animator.addClip(menu_art::kTumblerRoll, kRoll, [part](float t) {
        const float u = t / kRoll;
        part.pose({0, -36 * std::sin(kPi * u)}, -360 * u);
    });
}

}  // namespace ts::game

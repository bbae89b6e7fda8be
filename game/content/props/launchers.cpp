/*
 * Supplies projectiles and turrets: their vector pictures, the builder functions behind their
 * templates, and the assembly of a turret. registerLaunchers stores the drawing functions under
 * "launch/" names and the builders under template names. A builder then dresses a bare root with a
 * body, a collider, a behaviour component and a child that shows its picture by name. buildTurret
 * registers first, then adds the reach area, stand and gun to a root and tells the given Turret
 * what to shoot and from where.
 */
#include "game/content/props/launchers.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_canvas.h"
#include "game/props/arrow.h"
#include "game/props/captain_shield.h"
#include "game/props/exploding_blade.h"
#include "game/props/launcher.h"
#include "game/props/meteor.h"
#include "game/settings/hazard_pattern.h"

namespace ts::game {
namespace {

constexpr float kPpu = 64;  // pixels per unit

Color hex(std::uint32_t rgb, float a = 1) {
    return Color::hex(rgb, a);
}

// Sizes come in units and are rounded to whole pixels: 1.2 by 0.2 becomes 77 by 13 (from 76.8 and
// 12.8). The art functions draw in those pixels, so a changed size needs their coordinates changed
// too.
void picture(const std::string& name, float w, float h, std::function<void(VectorCanvas&)> draw) {
    Pictures::add(name, {static_cast<int>(std::lround(w * kPpu)), static_cast<int>(std::lround(h * kPpu)),
                         kPpu, 0, 0, 0, 0, std::move(draw)});
}

void arrowArt(VectorCanvas& c) {
    // 77 × 13: a wooden shaft pointing right, a steel head and green flights.
    c.fillRoundedRect(10, 5, 56, 3, 1.5f, hex(0x9b6a3c));
    const Vec2 head[] = {{62, 1}, {77, 6.5f}, {62, 12}, {65, 6.5f}};
    c.fillPolygon(head, Paint::linear({62, 0}, {77, 0}, hex(0xc9ced6), hex(0x6d7480)));
    for (float y : {0.0f, 13.0f}) {
        const Vec2 flight[] = {{0, y}, {14, 6.5f}, {22, 6.5f}, {10, y}};
        c.fillPolygon(flight, hex(0x3fae5a));
    }
}

void bladeArt(VectorCanvas& c) {
    // 51 × 26: a curved blade with a glowing charge at its grip.
    std::vector<Vec2> edge = {{0, 20}};
    // edge is seeded with its starting corner: the first curve runs to the tip at (51, 8), the
    // second returns to (10, 26), and filling closes the shape.
    VectorCanvas::appendCubic(edge, {14, 2}, {36, 0}, {51, 8});
    VectorCanvas::appendCubic(edge, {34, 8}, {20, 12}, {10, 26});
    c.fillPolygon(edge, Paint::linear({0, 0}, {51, 26}, hex(0xeef2f6), hex(0x7b8594)));
    c.fillCircle({9, 20}, 6, Paint::radial({9, 20}, 6, hex(0xffe27a), hex(0xff4d1f)));
}

void shieldArt(VectorCanvas& c) {
    // 77 × 77: a round shield in red, white and blue rings with a white star.
    const Vec2 m{38.5f, 38.5f};
    // Painted from the largest disc inwards, each covering the middle of the one before; in the
    // opposite order the smaller discs would vanish.
    c.fillCircle(m, 38, hex(0xc8272d));
    c.fillCircle(m, 29, hex(0xf4f4f4));
    c.fillCircle(m, 21, hex(0xc8272d));
    c.fillCircle(m, 14, hex(0x1f4fa8));
    std::vector<Vec2> star;
    // Ten corners 36 degrees apart alternate between radius 13 and 5.5, which makes five points.
    // The first lies at -90 degrees, (38.5, 25.5), which is straight up because y grows downwards.
    // Radius 13 keeps the star inside the blue disc of 14.
    for (int i = 0; i < 10; ++i) {
        const float a = (-90 + i * 36.0f) * std::numbers::pi_v<float> / 180;
        const float r = i % 2 ? 5.5f : 13;
        star.push_back({m.x + r * std::cos(a), m.y + r * std::sin(a)});
    }
    c.fillPolygon(star, hex(0xffffff));
    c.strokeCircle(m, 37, 2, hex(0x000000, 0.25f));
}

void meteorArt(VectorCanvas& c) {
    // 96 × 96: a dark rock in a tail of flame trailing up.
    std::vector<Vec2> flame = {{48, 4}};
    VectorCanvas::appendCubic(flame, {78, 26}, {86, 60}, {48, 82});
    VectorCanvas::appendCubic(flame, {10, 60}, {18, 26}, {48, 4});
    // The flame fades towards its top and is filled before the rock, which must lie over it.
    c.fillPolygon(flame, Paint::linear({0, 4}, {0, 82}, hex(0xffd23f, 0.2f), hex(0xff6a1f, 0.9f)));
    std::vector<Vec2> rock;
    // Radii of 24, 27 and 30 repeat around nine corners 40 degrees apart, giving an uneven outline
    // that is the same at every drawing.
    for (int i = 0; i < 9; ++i) {
        const float a = i * 40.0f * std::numbers::pi_v<float> / 180;
        const float r = 24 + (i % 3) * 3.0f;
        rock.push_back({48 + r * std::cos(a), 62 + r * std::sin(a)});
    }
    c.fillPolygon(rock, Paint::radial({42, 56}, 30, hex(0x8a6a55), hex(0x3a2a22)));
    c.fillCircle({56, 68}, 5, hex(0x2a1d17));
    c.fillCircle({40, 54}, 3.5f, hex(0x2a1d17));
}

void rackArt(VectorCanvas& c) {
    // 256 × 32: a steel rail with a row of nozzles on top, the side the shots leave from.
    c.fillRoundedRect(0, 14, 256, 18, 6, Paint::linear({0, 14}, {0, 32}, hex(0x9aa1ab), hex(0x4e545d)));
    for (float x = 12; x < 256; x += 29)
        c.fillRoundedRect(x, 0, 14, 16, 3, hex(0x2f333a));
}

void turretBaseArt(VectorCanvas& c, Color band) {
    // 83 × 58: a riveted steel stand with a coloured band.
    c.fillRoundedRect(6, 14, 71, 44, 6, Paint::linear({0, 14}, {0, 58}, hex(0x9aa1ab), hex(0x4e545d)));
    c.fillRect(6, 40, 71, 7, band);
    c.fillEllipse({41.5f, 16}, {30, 14}, hex(0x5d636d));
    for (float x : {14.0f, 69.0f})
        c.fillCircle({x, 30}, 3, hex(0x3b3f46));
}

void turretGunArt(VectorCanvas& c, Color band) {
    // 90 × 38: a drum with a barrel pointing right.
    c.fillRoundedRect(30, 12, 60, 14, 4, Paint::linear({0, 12}, {0, 26}, hex(0x6d7480), hex(0x2f333a)));
    c.fillRect(80, 10, 8, 18, hex(0x2f333a));
    c.fillCircle({24, 19}, 19, Paint::radial({18, 13}, 26, hex(0xc9ced6), hex(0x4e545d)));
    c.fillCircle({24, 19}, 7, band);
}

// The sprite goes on a child object so that it can sit away from the parent's origin, as the
// meteor's does.
SpriteRenderer* art(GameObject& parent, const std::string& pictureName, Vec2 at, int order) {
    GameObject* go = parent.world().createObject("art", &parent);
    go->transform().setLocalPosition({at.x, at.y, 0});
    SpriteRenderer* s = go->addComponent<SpriteRenderer>(pictureName);
    s->sortingOrder = order;
    return s;
}

// A projectile's body: kinematic and a trigger while it flies (see Arrow).
void flyingBody(GameObject& root, Vec2 size, float mass) {
    Rigidbody* body = root.addComponent<Rigidbody>();
    body->setKinematic(true);
    body->setMass(mass);
    BoxCollider* box = root.addComponent<BoxCollider>(size);
    box->setTrigger(true);
}

void arrow(GameObject& root) {
    flyingBody(root, {1.2f, 0.16f}, 0.2f);
    Arrow* a = root.addComponent<Arrow>();
    a->speed = 34;
    a->shootClip = AudioClips::find("whoosh");
    a->hitClip = AudioClips::find("hit");
    art(root, "launch/arrow", {}, 6);
    markHazard(root);
}

void blade(GameObject& root) {
    flyingBody(root, {0.8f, 0.3f}, 0.3f);
    ExplodingBlade* b = root.addComponent<ExplodingBlade>();
    b->speed = 26;
    b->triggerForce = 14;
    b->blowForce = 160;
    b->blowRadius = 2.5f;
    b->shakeDuration = 0.3f;
    b->explosionClip = AudioClips::find("explosion");
    b->flyClip = AudioClips::find("whoosh");
    art(root, "launch/blade", {}, 6);
    markHazard(root);
}

void shield(GameObject& root) {
    // flyingBody is not used: the shield has a round collider that is not made a trigger here. Its
    // radius of 0.6 is half the 1.2 picture.
    Rigidbody* body = root.addComponent<Rigidbody>();
    body->setKinematic(true);
    body->setMass(3);
    root.addComponent<CircleCollider>(0.6f);
    CaptainShield* s = root.addComponent<CaptainShield>();
    s->speed = 20;
    s->fDistance = 1.5f;  // out of reach of the hip it knocks away
    s->bDistance = 0.4f;
    art(root, "launch/shield", {}, 6);
}

void meteor(GameObject& root) {
    Rigidbody* body = root.addComponent<Rigidbody>();
    body->setMass(4);
    // The fall starts from a velocity on the body itself; the other projectiles carry a speed in
    // their component instead.
    body->setVelocity({0, -8, 0});
    root.addComponent<CircleCollider>(0.55f);
    Meteor* m = root.addComponent<Meteor>();
    m->blowForce = 180;
    m->blowRadius = 3;
    m->shakeDuration = 0.35f;
    m->explosionClip = AudioClips::find("explosion");
    // The rock is drawn low in its picture, 62 of 96 pixels down, so the picture is raised
    // relative to the collider.
    art(root, "launch/meteor", {0, 0.4f}, 5);
    markHazard(root);
}

}  // namespace

void registerLaunchers() {
    // Lets buildTurret call this for every turret while the pictures and templates are added once.
    static bool done = false;
    if (done)
        return;
    done = true;
    picture("launch/arrow", 1.2f, 0.2f, arrowArt);
    picture("launch/blade", 0.8f, 0.4f, bladeArt);
    picture("launch/shield", 1.2f, 1.2f, shieldArt);
    picture("launch/meteor", 1.5f, 1.5f, meteorArt);
    picture("launch/rack", 4, 0.5f, rackArt);
    for (bool blades : {false, true}) {
        const Color band = blades ? hex(0xff6a1f) : hex(0x3fae5a);
        const std::string kind = blades ? "blade" : "arrow";
        // band is captured by value because the stored function can run after this loop's variable
        // is gone.
        picture("launch/" + kind + "_turret_base", 1.3f, 0.9f,
                [band](VectorCanvas& c) { turretBaseArt(c, band); });
        picture("launch/" + kind + "_turret_gun", 1.4f, 0.6f,
                [band](VectorCanvas& c) { turretGunArt(c, band); });
    }
    Templates::add(kArrowTemplate, arrow);
    Templates::add(kBladeTemplate, blade);
    Templates::add(kShieldTemplate, shield);
    Templates::add(kMeteorTemplate, meteor);
}

void buildTurret(GameObject& root, Turret& turret, bool blades) {
    // Comes first so that the picture and template names used below are registered even if nothing
    // did so earlier.
    registerLaunchers();
    const std::string kind = blades ? "blade" : "arrow";
    turret.arrowPrefab = blades ? kBladeTemplate : kArrowTemplate;
    // Wakes when a part comes within reach: a wide area before, over and behind the stand.
    BoxCollider* reach = root.addComponent<BoxCollider>(Vec2{18, 12});
    // Half the height of 12, so the area spans y from 0 to 12 and x from -9 to 9 about the root.
    reach->setCenter({0, 6});
    reach->setTrigger(true);
    World& world = root.world();
    GameObject* stand = world.createObject("stand", &root);
    stand->transform().setLocalPosition({0, 0.4f, 0});
    stand->addComponent<BoxCollider>(Vec2{1.1f, 0.8f});
    art(*stand, "launch/" + kind + "_turret_base", {0, 0.05f}, 2);
    // The pivot of the gun: its picture and barrel are children, so turning the aimer swings both
    // while the stand stays put.
    GameObject* aimer = world.createObject("aimer", &root);
    aimer->transform().setLocalPosition({0, 1.15f, 0});
    art(*aimer, "launch/" + kind + "_turret_gun", {0.28f, 0}, 3);
    GameObject* barrel = world.createObject("barrel", aimer);
    // The point 1.3 along the aimer's x axis, the way the gun is drawn; with the aimer unturned it
    // is at (1.3, 1.15) from the root.
    barrel->transform().setLocalPosition({1.3f, 0, 0});
    turret.aimer = aimer;
    turret.barrel = barrel;
}

}  // namespace ts::game

/*
 * Builds the six kits as object trees and registers each under its catalogue name as a template.
 * One static table pairs every entry with a lambda that passes a mounting point and tuning numbers
 * to one of three builders: bomb, missile or pinwheel. Each builder puts the kit component, body
 * and collider on the root and hangs pictures, sounds and emitters on children. The catalogue is
 * copied from the same table, so the listed price and the built kit's price agree.
 */
#include "game/content/kits/kits.h"

#include <functional>
#include <string>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/kits/kit_art.h"
#include "game/content/kits/spinner.h"
#include "game/props/bomb.h"
#include "game/props/missile.h"
#include "game/props/pin_wheel.h"

namespace ts::game {
namespace {

// Kits sit behind the torso (sorting 5) and in front of the far limbs (2).
constexpr int kKitOrder = 4;

GameObject* child(GameObject& parent, const char* name, Vec2 at = {}) {
    GameObject* go = parent.world().createObject(name, &parent);
    go->transform().setLocalPosition(Vec3(at, 0));
    return go;
}

// The picture sits on its own child, so it can be offset or turned without moving the collider on
// the root.
SpriteRenderer* sprite(GameObject& parent, const char* name, const std::string& picture, Vec2 at,
                       int order = kKitOrder) {
    SpriteRenderer* s = child(parent, name, at)->addComponent<SpriteRenderer>(picture);
    s->sortingOrder = order;
    return s;
}

AudioSource* voice(GameObject& parent, const char* name) {
    AudioSource* a = child(parent, name)->addComponent<AudioSource>();
    a->setPlayOnAwake(false);
    return a;
}

// Riding on the doll until the launch: a kinematic body that never collides with its doll.
Rigidbody* body(GameObject& root, float mass) {
    Rigidbody* rb = root.addComponent<Rigidbody>();
    rb->setMass(mass);
    // While kinematic, the body ignores gravity and forces, so the mass set above matters only
    // once it turns dynamic.
    rb->setKinematic(true);
    // Continuous collision, so a fast kit doesn't pass through thin colliders between steps.
    rb->setBullet(true);
    rb->setAngularDrag(0.5f);
    return rb;
}

void describe(Kit& kit, const CatalogueEntry& entry, const char* part, Vec3 at, int uses) {
    kit.id = entry.id;
    kit.price = entry.price;
    kit.itemName = entry.itemName;
    kit.partToAttach = part;
    kit.localAttachPosition = at;
    kit.useCount = uses;
}

// A particle stream flowing along the object's up; smoke, sparks, air.
ParticleEmitter* stream(GameObject& at, float rate, float size0, float size1,
                        std::vector<GradientStop> colours) {
    ParticleEmitter* e = at.addComponent<ParticleEmitter>();
    e->rate = rate;
    e->startSize = size0;
    e->endSize = size1;
    e->colorOverLife = std::move(colours);
    // Order 3 by default: behind the kit's pictures, still in front of the far limbs. Callers may
    // override it afterwards, as the fuse does.
    e->sortingOrder = kKitOrder - 1;
    return e;
}

// --- the kinds ------------------------------------------------------------------------------------

struct BombTuning {
    // The table fills this by position, so the field order matters: {"kit/bomb", 0.8f, 38, 45,
    // 3.5f, 0.4f} gives triggerForce 38 and blowRadius 3.5.
    const char* picture;
    float scale;
    float triggerForce, blowForce, blowRadius, shakeDuration;
};

void buildBomb(GameObject& root, const CatalogueEntry& entry, const char* part, Vec3 at,
               const BombTuning& t) {
    Bomb* bomb = root.addComponent<Bomb>();
    describe(*bomb, entry, part, at, 1);
    bomb->triggerForce = t.triggerForce;
    bomb->blowForce = t.blowForce;
    bomb->blowRadius = t.blowRadius;
    bomb->shakeDuration = t.shakeDuration;
    bomb->explosionClip = AudioClips::find("explosion");
    // Mass grows linearly with scale: 1.2 at scale 0.8, 1.95 at 1.3.
    body(root, 1.5f * t.scale);
    // The root itself stays unscaled, so the radius is multiplied here: 0.2 becomes 0.16 at scale
    // 0.8.
    root.addComponent<CircleCollider>(kits::kBombRadius * t.scale);

    GameObject* look = child(root, "look");
    // Only this child carries the scale. Picture and fuse offsets below it stay in scale 1 units,
    // so the fuse tip at x 0.16 lands at 0.128 for scale 0.8.
    look->transform().setLocalScale({t.scale, t.scale, 1});
    sprite(*look, "sprite", t.picture, kits::bombSpriteAt());
    ParticleEmitter* spark =
        stream(*child(*look, "fuseSpark", kits::kFuseTip), 40, 0.06f, 0.01f,
               {{0, Color::hex(0xfff3b0)}, {0.5f, Color::hex(0xffb31a)}, {1, Color::hex(0xd62828, 0)}});
    spark->lifetimeMin = 0.12f;
    spark->lifetimeMax = 0.3f;
    spark->speedMin = 0.4f;
    spark->speedMax = 1.4f;
    spark->spreadAngle = 140;
    spark->gravity = 2;
    spark->sortingOrder = 12;  // the fuse pokes out over the shoulder
}

struct RocketTuning {
    bool heavy;
    // Also filled by position. The flag above picks mass, shape, picture and trail size, while
    // these numbers come straight from the table.
    float launchDuration, launchForce, blowForce, blowRadius, shakeDuration;
};

void buildMissile(GameObject& root, const CatalogueEntry& entry, Vec3 at, const RocketTuning& t) {
    Missile* missile = root.addComponent<Missile>();
    describe(*missile, entry, "Chest", at, 1);
    missile->launchDuration = t.launchDuration;
    missile->launchForce = t.launchForce;
    missile->blowForce = t.blowForce;
    missile->blowRadius = t.blowRadius;
    missile->shakeDuration = t.shakeDuration;
    missile->missileSizzleClip = AudioClips::find("kit/sizzle");
    missile->missileExplosionClip = AudioClips::find("explosion");
    missile->missileSound = voice(root, "missileSound");
    // The capsule spans nozzle to nose. With top 0.5 and bottom -0.3, say, it would be 0.8 long
    // and centred at y 0.1.
    const kits::RocketShape shape = kits::rocketShape(t.heavy);
    body(root, t.heavy ? 3 : 2);
    root.addComponent<CapsuleCollider>(shape.halfWidth, shape.top - shape.bottom)
        ->setCenter({0, (shape.top + shape.bottom) * 0.5f});
    sprite(root, "sprite", t.heavy ? "kit/rocket_heavy" : "kit/rocket", kits::rocketSpriteAt(t.heavy));

    // The trail at the nozzle, lit at the launch: a flame and a column of smoke.
    GameObject* trail = child(root, "trail", {0, shape.bottom});
    // Switched off as a whole: flame and smoke hang below this object, so activating it shows both
    // at once.
    trail->setActive(false);
    GameObject* flame = child(*trail, "flame");
    flame->transform().setLocalScale({t.heavy ? 1.4f : 1.0f, t.heavy ? 1.6f : 1.2f, 1});
    flame->addComponent<SpriteRenderer>("kit/flame")->sortingOrder = kKitOrder - 1;
    flame->transform().setLocalPosition({0, -0.02f, 0});
    GameObject* smokeAt = child(*trail, "smoke", {0, -0.2f});
    smokeAt->transform().setLocalEulerAngles({0, 0, 180});  // streams down out of the nozzle
    // Puffs are born as wide as a frame's travel at a flying doll's speed (some 40 units/s,
    // two thirds of a unit a frame), so the column reads as one.
    ParticleEmitter* smoke =
        stream(*smokeAt, t.heavy ? 200 : 150, t.heavy ? 0.85f : 0.7f, t.heavy ? 2.0f : 1.5f,
               {{0, Color::hex(0xfff1c1, 0.9f)},
                {0.06f, Color::hex(0xe2e2e2, 0.85f)},
                {1, Color::hex(0x8c8c8c, 0)}});
    smoke->lifetimeMin = 0.8f;
    smoke->lifetimeMax = 1.6f;
    smoke->speedMin = 2;
    smoke->speedMax = 4;
    smoke->spreadAngle = 25;
    smoke->radius = 0.12f;
    smoke->gravity = -1.5f;  // smoke rises as it slows
    // Above what the stream can reach: 200 puffs a second living at most 1.6 s make 320 alive, so
    // the cap doesn't thin the column. Raise it along with rate or lifetime.
    smoke->maxParticles = 500;
    missile->trailRenderer = trail;
}

struct PinWheelTuning {
    bool twin;
    int uses;
    float launchDuration, launchForce;
};

// One head of blades at `at`; the fan's blur and blast join the `fan` object.
void pinwheelHead(GameObject& root, GameObject& fan, Vec2 at, const char* blades) {
    // The head hangs on the root, so the blades stay visible while the fan is off. Blur and air
    // hang on the fan and vanish with it. Both use the same `at`, which lines up only because the
    // fan sits at the root's origin.
    GameObject* head = child(root, "head", at);
    SpriteRenderer* s = sprite(*head, "blades", blades, {}, kKitOrder + 8);
    // The spinner goes on the picture's own object, so just the blades turn, not the head.
    Spinner* spin = s->gameObject().addComponent<Spinner>();
    spin->fastWhile = &fan;
    GameObject* blur = child(fan, "blur", at);
    blur->addComponent<SpriteRenderer>("kit/pinwheel_blur")->sortingOrder = kKitOrder + 9;
    // Air starts a little under the hub and is turned half round, because a stream flows along its
    // object's up and this one must blow down.
    GameObject* airAt = child(fan, "air", at + Vec2{0, -0.1f});
    airAt->transform().setLocalEulerAngles({0, 0, 180});
    ParticleEmitter* air = stream(*airAt, 70, 0.25f, 0.7f,
                                  {{0, Color::white().withAlpha(0.7f)}, {1, Color::white().withAlpha(0)}});
    air->lifetimeMin = 0.25f;
    air->lifetimeMax = 0.5f;
    air->speedMin = 4;
    air->speedMax = 7;
    air->spreadAngle = 35;
    air->radius = 0.12f;
}

void buildPinWheel(GameObject& root, const CatalogueEntry& entry, Vec3 at, const PinWheelTuning& t) {
    PinWheel* wheel = root.addComponent<PinWheel>();
    describe(*wheel, entry, "Chest", at, t.uses);
    wheel->launchDuration = t.launchDuration;
    wheel->launchForce = t.launchForce;
    wheel->pinWheelClip = AudioClips::find("kit/whirr");
    wheel->pinWheelSound = voice(root, "pinWheelSound");
    body(root, t.twin ? 1.4f : 1);
    // Covers y -0.05 to 0.35 only. The upper pole and the blades at 0.9 have no collider.
    root.addComponent<BoxCollider>(Vec2{0.08f, 0.4f})->setCenter({0, 0.15f});
    sprite(root, "sprite", "kit/pinwheel_stick", kits::pinwheelStickSpriteAt());

    GameObject* fan = child(root, "fan");
    fan->setActive(false);
    // The spinners watch this same object, so switching it on starts the blast, the blur and the
    // fast turning together.
    wheel->fan = fan;
    const Vec2 top{0, kits::kPoleLength};
    // Twin heads sit at x -0.33 and 0.33 on a crossbar and share one fan, so they can't blow
    // separately.
    if (t.twin) {
        sprite(root, "bar", "kit/pinwheel_bar", top, kKitOrder + 1);
        pinwheelHead(root, *fan, top + Vec2{-kits::kTwinSpread, 0}, "kit/pinwheel_b");
        pinwheelHead(root, *fan, top + Vec2{kits::kTwinSpread, 0}, "kit/pinwheel_b");
    } else {
        pinwheelHead(root, *fan, top, "kit/pinwheel_a");
    }
}

// --- the catalogue -----------------------------------------------------------------------------

struct KitTemplate {
    CatalogueEntry entry;
    std::function<void(GameObject&, const CatalogueEntry&)> build;
};

// Cheap to dear. Bombs go off by themselves on a hard landing; rockets haul the doll
// up and then blow; pinwheels hold it up a while, again and again. The lifts are sized
// so that a full-power launch that uses the kit up still meets the far wall of the
// first level (24 units high) instead of sailing over it.
const std::vector<KitTemplate>& kitTemplates() {
    // Built on the first call and never changed afterwards, so references to its elements stay
    // valid for the rest of the program.
    static const std::vector<KitTemplate> kits = {
        {{"kit0", 0, 400, "Cherry Bomb"},
         [](GameObject& r, const CatalogueEntry& e) {
             buildBomb(r, e, "Hip", {-0.3f, 0.02f, 0}, {"kit/bomb", 0.8f, 38, 45, 3.5f, 0.4f});
         }},
        {{"kit1", 1, 900, "Pinwheel"},
         [](GameObject& r, const CatalogueEntry& e) {
             buildPinWheel(r, e, {-0.1f, 0.1f, 0}, {false, 3, 0.8f, 800});
         }},
        {{"kit2", 2, 1500, "Bottle Rocket"},
         [](GameObject& r, const CatalogueEntry& e) {
             buildMissile(r, e, {-0.15f, 0.16f, 0}, {false, 1.0f, 1200, 45, 4, 0.5f});
         }},
        {{"kit3", 3, 2400, "Big Bertha"},
         [](GameObject& r, const CatalogueEntry& e) {
             buildBomb(r, e, "Chest", {-0.32f, 0.18f, 0}, {"kit/bomb_big", 1.3f, 45, 80, 6, 0.8f});
         }},
        {{"kit4", 4, 3600, "Twin Pinwheel"},
         [](GameObject& r, const CatalogueEntry& e) {
             // Same launchForce as the single pinwheel and a slightly shorter launchDuration; the
             // gain is five uses instead of three.
             buildPinWheel(r, e, {-0.1f, 0.1f, 0}, {true, 5, 0.75f, 800});
         }},
        {{"kit5", 5, 5000, "Sky Hammer"},
         [](GameObject& r, const CatalogueEntry& e) {
             buildMissile(r, e, {-0.18f, 0.16f, 0}, {true, 0.9f, 1700, 70, 6, 0.9f});
         }},
    };
    return kits;
}

}  // namespace

void registerKits() {
    static bool done = false;
    if (done)
        return;
    done = true;
    // The builders look up "kit/sizzle" and "kit/whirr" by name when they run, so the clips must
    // exist before a template is used.
    kits::registerKitArt();
    for (const KitTemplate& k : kitTemplates()) {
        // Capturing by reference is sound only because k names an element of the static table; a
        // local copy of the table would leave it dangling.
        Templates::add(k.entry.templateName, [&k](GameObject& root) { k.build(root, k.entry); });
    }
}

const std::vector<CatalogueEntry>& kitCatalogue() {
    // Copied once, in table order. The ids 0 to 5 match the positions, so keep the two in step
    // when inserting a kit.
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> out;
        for (const KitTemplate& k : kitTemplates())
            out.push_back(k.entry);
        return out;
    }();
    return entries;
}

}  // namespace ts::game

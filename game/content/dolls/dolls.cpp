#include "game/content/dolls/dolls.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/dolls/doll_art.h"
#include "game/content/dolls/doll_effects.h"
#include "game/content/dolls/doll_looks.h"
#include "game/content/props/launchers.h"
#include "game/props/arrow_shower.h"
#include "game/props/exploding_blade_shower.h"
#include "game/props/grappling_hook.h"
#include "game/props/grapplingg.h"
#include "game/props/shield_shower.h"
#include "game/ragdoll/doll.h"
#include "game/ragdoll/doll_anima.h"
#include "game/ragdoll/pose_animator.h"
#include "game/ragdoll/ragdoll_layers.h"

namespace ts::game {
namespace {

using dolls::DollLook;
using dolls::PartKind;

// One body part of the shared skeleton, in the straight standing pose with the feet on y = 0.
struct Bone {
    const char* name;
    const char* parent;  // nullptr: hangs from the doll's root
    Vec2 pivot;          // the joint, in root space
    PartKind kind;
    enum class Shape { Capsule, Circle, Box } shape;
    float radius;  // capsule, circle
    float length;  // capsule: full length; box: width
    Vec2 center;   // of the collider, in the part's units
    JointLimits limits;
    Vec2 bleed;        // bleeding point, in the part's units
    float boneLength;  // how long the bone sprite is drawn
};

constexpr Bone kSkeleton[] = {
    {"Hip",
     nullptr,
     {0, 1.0f},
     PartKind::Hip,
     Bone::Shape::Capsule,
     0.1f,
     0.3f,
     {0, 0},
     {},
     {0, 0.05f},
     0.2f},
    {"Spine",
     "Hip",
     {0, 1.08f},
     PartKind::Spine,
     Bone::Shape::Capsule,
     0.1f,
     0.36f,
     {0, 0.13f},
     {-45, 30},
     {0, 0.26f},
     0.26f},
    {"Chest",
     "Spine",
     {0, 1.34f},
     PartKind::Chest,
     Bone::Shape::Capsule,
     0.14f,
     0.42f,
     {0, 0.165f},
     {-40, 25},
     {0, 0.34f},
     0.34f},
    {"Head",
     "Chest",
     {0, 1.68f},
     PartKind::Head,
     Bone::Shape::Circle,
     0.19f,
     0,
     {0, 0.22f},
     {-50, 40},
     {0, 0.02f},
     0.3f},
    {"RightArm",
     "Chest",
     {0, 1.62f},
     PartKind::Arm,
     Bone::Shape::Capsule,
     0.06f,
     0.4f,
     {0, -0.165f},
     {-75, 175},
     {0, -0.33f},
     0.33f},
    {"RightHand",
     "RightArm",
     {0, 1.29f},
     PartKind::Forearm,
     Bone::Shape::Capsule,
     0.06f,
     0.48f,
     {0, -0.18f},
     {-5, 150},
     {0, -0.3f},
     0.3f},
    {"LeftArm",
     "Chest",
     {0, 1.62f},
     PartKind::Arm,
     Bone::Shape::Capsule,
     0.06f,
     0.4f,
     {0, -0.165f},
     {-75, 175},
     {0, -0.33f},
     0.33f},
    {"LeftHand",
     "LeftArm",
     {0, 1.29f},
     PartKind::Forearm,
     Bone::Shape::Capsule,
     0.06f,
     0.48f,
     {0, -0.18f},
     {-5, 150},
     {0, -0.3f},
     0.3f},
    {"RightLeg",
     "Hip",
     {0, 0.96f},
     PartKind::Thigh,
     Bone::Shape::Capsule,
     0.075f,
     0.56f,
     {0, -0.22f},
     {-40, 130},
     {0, -0.44f},
     0.44f},
    {"RightKnee",
     "RightLeg",
     {0, 0.52f},
     PartKind::Shin,
     Bone::Shape::Capsule,
     0.065f,
     0.52f,
     {0, -0.21f},
     {-150, 2},
     {0, -0.42f},
     0.42f},
    {"LeftLeg",
     "Hip",
     {0, 0.96f},
     PartKind::Thigh,
     Bone::Shape::Capsule,
     0.075f,
     0.56f,
     {0, -0.22f},
     {-40, 130},
     {0, -0.44f},
     0.44f},
    {"LeftKnee",
     "LeftLeg",
     {0, 0.52f},
     PartKind::Shin,
     Bone::Shape::Capsule,
     0.065f,
     0.52f,
     {0, -0.21f},
     {-150, 2},
     {0, -0.42f},
     0.42f},
    {"LeftFoot",
     "LeftKnee",
     {0, 0.1f},
     PartKind::Foot,
     Bone::Shape::Box,
     0,
     0.3f,
     {0.075f, -0.055f},
     {-40, 55},
     {0, 0},
     0.2f},
    {"RightFoot",
     "RightKnee",
     {0, 0.1f},
     PartKind::Foot,
     Bone::Shape::Box,
     0,
     0.3f,
     {0.075f, -0.055f},
     {-40, 55},
     {0, 0},
     0.2f},
};

// Grip points: the hands, the seat and the soles.
struct Grip {
    const char* part;
    Vec2 at;
};
constexpr Grip kGrips[] = {{"RightHand", {0, -0.355f}},
                           {"LeftHand", {0, -0.355f}},
                           {"Hip", {0, -0.1f}},
                           {"RightFoot", {0.08f, -0.06f}},
                           {"LeftFoot", {0.08f, -0.06f}}};

// Launch point behind the hip, and the push along 15° upward, 2.5 units long.
constexpr Vec3 kPushStart{-0.45f, 0.95f, 0};
constexpr Vec3 kPushEnd{-0.45f + 2.415f, 0.95f + 0.647f, 0};

Vec2 pivotOf(const char* name) {
    for (const Bone& b : kSkeleton) {
        if (std::string(b.name) == name)
            return b.pivot;
    }
    return {};
}

GameObject* child(GameObject& parent, const char* name, Vec2 at = {}) {
    GameObject* go = parent.world().createObject(name, &parent);
    go->transform().setLocalPosition(Vec3(at, 0));
    return go;
}

bool isLeft(const char* name) {
    return std::string(name).find("Left") != std::string::npos;
}

// The burning trail of a part: off until something sets the part alight.
void addTrail(GameObject& part) {
    GameObject* holder = child(part, "trail");
    GameObject* fire = child(*holder, "fire");
    fire->setActive(false);
    auto* e = fire->addComponent<ParticleEmitter>();
    e->rate = 45;
    e->lifetimeMin = 0.35f;
    e->lifetimeMax = 0.7f;
    e->speedMin = 0.4f;
    e->speedMax = 1.4f;
    e->spreadAngle = 70;
    e->radius = 0.08f;
    e->gravity = -3;
    e->startSize = 0.24f;
    e->endSize = 0.06f;
    e->colorOverLife = {{0, Color::hex(0xfff2a8)},
                        {0.3f, Color::hex(0xff9f1c)},
                        {0.65f, Color::hex(0xd62828, 0.8f)},
                        {1, Color::hex(0x3a3a3a, 0)}};
    e->sortingOrder = 12;
}

GameObject* buildPart(GameObject& parentObject, const Bone& bone, const DollLook& look, Vec2 parentPivot) {
    const bool left = isLeft(bone.name);
    GameObject* part = child(parentObject, bone.name, bone.pivot - parentPivot);
    part->setLayer(kDollLayer);

    // Children 0 to 3: the sprite, the bone, the bleeding point and the trail.
    const dolls::PartFrame frame = dolls::partFrame(bone.kind);
    GameObject* spriteObject = child(*part, "sprite", frame.center());
    auto* sprite =
        spriteObject->addComponent<SpriteRenderer>(dolls::partPictureName(look.id, bone.kind, left));
    sprite->color = left ? look.alterColor : look.mainColor;
    sprite->sortingOrder = left ? 2 : (std::string(bone.name).find("Right") != std::string::npos ? 10 : 5);
    GameObject* boneObject = child(*part, "bone", bone.center);
    boneObject->transform().setLocalScale({1, bone.boneLength / 0.3f, 1});
    boneObject->addComponent<SpriteRenderer>("doll/bone")->sortingOrder = 30;
    boneObject->setActive(false);
    child(*part, "bleed", bone.bleed);
    addTrail(*part);

    auto* body = part->addComponent<Rigidbody>();
    body->setMass(look.partMass);
    body->setDrag(0.05f);
    body->setAngularDrag(0.8f);
    body->setMaxAngularVelocity(20);
    body->setBullet(true);
    body->setKinematic(true);  // posed until the launch
    Collider* collider = nullptr;
    switch (bone.shape) {
        case Bone::Shape::Capsule:
            collider = part->addComponent<CapsuleCollider>(
                bone.radius, bone.length,
                bone.kind == PartKind::Hip ? CapsuleCollider::Direction::X : CapsuleCollider::Direction::Y);
            break;
        case Bone::Shape::Circle:
            collider = part->addComponent<CircleCollider>(bone.radius);
            break;
        case Bone::Shape::Box:
            collider = part->addComponent<BoxCollider>(Vec2{bone.length, 0.1f});
            break;
    }
    collider->setCenter(bone.center);
    collider->setFriction(1.2f);
    collider->setBounciness(0.12f);
    return part;
}

void addHinge(GameObject& part, const Bone& bone, Rigidbody* to) {
    auto* hinge = part.addComponent<HingeJoint>();
    hinge->setConnectedBody(to);
    hinge->setLimits(bone.limits);
    hinge->setUseLimits(true);
}

AudioSource* voice(GameObject& voices, const char* name, const std::string& clip) {
    GameObject* go = child(voices, name);
    auto* source = go->addComponent<AudioSource>(clip.empty() ? nullptr : AudioClips::find(clip));
    source->setPlayOnAwake(false);
    return source;
}

// The hero dolls that fire a grappling gadget as their power.
constexpr int kRopeHero = 4;
constexpr int kHookHero = 5;

// A rope (hauls the doll along to the right) or a hook (reels it in to where it caught) on
// `chest`, its line hidden until it catches.
void addGrapplingGadget(Doll& doll, GameObject& chest, GameObject& hand, bool rope) {
    GameObject* lineObject = child(doll.gameObject(), rope ? "ropeLine" : "hookLine");
    auto* line = lineObject->addComponent<LineRenderer>();
    line->startWidth = 0.06f;
    line->endWidth = 0.04f;
    line->startColor = line->endColor = rope ? Color::hex(0xf4f1e8) : Color::hex(0x3b3b3b);
    line->sortingOrder = 15;
    if (rope) {
        auto* gadget = chest.addComponent<Grapplingg>();
        gadget->line = line;
        gadget->startPoint = child(hand, "ropeStart", {0, -0.36f});
        doll.grappling = &chest;
    } else {
        chest.addComponent<GrapplingHook>()->line = line;
        doll.grapplingHook = &chest;
    }
}

// Where the shield hero's shield is thrown from: behind and over the doll.
constexpr Vec2 kShieldFrom{-7, 5};

// A hero shower on a trigger area of the hero body: turned over high above the area, so
// that its volleys rain down through it. The power brings the hero body to the hip.
template <class S>
void showerOver(BoxCollider& area, float height, const std::string& prefab, int volleys, float delay,
                float range) {
    GameObject& go = area.gameObject();
    go.transform().setLocalPosition({0, height, 0});
    go.transform().setLocalEulerAngles({0, 0, 180});
    area.setCenter({0, height});  // turned over: the area's middle is on the hero body
    S* shower = go.addComponent<S>();
    shower->arrowPrefab = prefab;
    shower->arrowCount = volleys;
    shower->delayShoot = delay;
    shower->shootRange = range;
}

// The showers of the hero powers (Doll::ZEB_Pow): exploding blades for doll 6, arrows for
// doll 8, the boomerang shield for doll 9.
void heroShowers(Doll& doll, GameObject& root, int id) {
    registerLaunchers();
    if (id == 6)
        showerOver<ExplodingBladeShower>(*doll.explodingBladeShowerCol, 9, kBladeTemplate, 3, 0.25f, 2.5f);
    if (id == 8)
        showerOver<ArrowShower>(*doll.arrowShowerCol, 10, kArrowTemplate, 5, 0.15f, 3);
    if (id == 9) {
        GameObject* go = child(root, "shieldShower", kShieldFrom);
        ShieldShower* shower = go->addComponent<ShieldShower>();
        shower->captainShield = kShieldTemplate;
        shower->shootRange = 0.5f;
        doll.shieldShower = go;
    }
}

void buildDoll(GameObject& root, const DollLook& look) {
    auto* doll = root.addComponent<Doll>();
    root.addComponent<PoseAnimator>();
    root.addComponent<DollAnima>();

    // The skeleton, each part under the one it hangs from.
    std::unordered_map<std::string, GameObject*> built;
    for (const Bone& bone : kSkeleton) {
        GameObject* parentObject = bone.parent ? built.at(bone.parent) : &root;
        GameObject* part = buildPart(*parentObject, bone, look, bone.parent ? pivotOf(bone.parent) : Vec2{});
        if (bone.parent)
            addHinge(*part, bone, parentObject->getComponent<Rigidbody>());
        built[bone.name] = part;
    }
    for (const Grip& grip : kGrips)
        doll->Holders.emplace_back(child(*built.at(grip.part), "grip", grip.at));
    for (const dolls::Decoration& deco : look.decorations) {
        GameObject* go = child(*built.at(deco.part), "costume", deco.at);
        go->setTag("SpecialPart");
        go->transform().setLocalEulerAngles({0, 0, deco.angle});
        go->addComponent<SpriteRenderer>(deco.picture)->sortingOrder = deco.sortingOrder;
    }
    // The custom face, hidden until there is one.
    GameObject* faceHolder = child(*built.at("Head"), "dollCustomFace");
    faceHolder->setTag("SpecialPart");
    GameObject* face = child(*faceHolder, "dollFace", {0.04f, 0.23f});
    doll->dollFace = face->addComponent<SpriteRenderer>();
    doll->dollFace->sortingOrder = 7;
    doll->dollCustomFace = faceHolder;
    faceHolder->setActive(false);

    // The body of the hero powers, with their trigger areas switched off.
    GameObject* zeb = child(root, "ZEB_Body", {0, 1});
    auto* zebBody = zeb->addComponent<Rigidbody>();
    zebBody->setKinematic(true);
    auto* arrows = child(*zeb, "arrowShowerCol")->addComponent<BoxCollider>(Vec2{10, 8});
    arrows->setCenter({4, 2});
    arrows->setTrigger(true);
    arrows->setEnabled(false);
    auto* blades = child(*zeb, "explodingBladeShowerCol")->addComponent<BoxCollider>(Vec2{8, 6});
    blades->setTrigger(true);
    blades->setEnabled(false);
    doll->arrowShowerCol = arrows;
    doll->explodingBladeShowerCol = blades;
    heroShowers(*doll, root, look.id);

    // The grappling heroes carry their gadget on the chest, whose body it pulls the doll by;
    // the line is drawn from the right hand (the rope) or the chest (the hook).
    if (look.id == kRopeHero || look.id == kHookHero)
        addGrapplingGadget(*doll, *built.at("Chest"), *built.at("RightHand"), look.id == kRopeHero);

    // The launch point with its arrow, and the point the push aims at.
    GameObject* pushStart = child(root, "pushStart", kPushStart.xy());
    GameObject* arrow = child(*pushStart, "arrow");
    const Vec3 along = (kPushEnd - kPushStart).normalized();
    arrow->transform().setLocalEulerAngles({0, 0, std::atan2(along.y, along.x) * kRadToDeg});
    arrow->addComponent<SpriteRenderer>("doll/push_arrow")->sortingOrder = 0;
    doll->pushStart = pushStart;
    doll->pushEnd = child(root, "pushEnd", kPushEnd.xy());

    GameObject* voices = child(root, "voices", {0, 1.8f});
    doll->screamClip = AudioClips::find("scream");
    doll->ouchClip = AudioClips::find("ouch");
    doll->skillClip = AudioClips::find("whoosh");
    doll->scream = voice(*voices, "scream", "");
    doll->ouch = voice(*voices, "ouch", "");
    doll->skill = voice(*voices, "skill", "");
    if (!look.idleClip.empty()) {
        doll->idleClip = AudioClips::find(look.idleClip);
        doll->idle = voice(*voices, "idle", "");
    }

    doll->id = look.id;
    doll->price = look.price;
    doll->itemName = look.itemName;
    doll->mainColor = look.mainColor;
    doll->alterColor = look.alterColor;
    doll->oldDoll = look.oldDoll;
    doll->redDoll = look.redDoll;
    doll->partBreakForce = look.partBreakForce;
    doll->partJointBreakForce = look.partJointBreakForce;
    doll->minDamage = look.minDamage;
    doll->pushForce = look.pushForce;
    doll->springForce = look.springForce;
    doll->flyDownPhaseTime = look.flyDownPhaseTime;
    doll->holderBreakForce = look.holderBreakForce;
    doll->groundLayer = Layers::bit(kGroundLayer);
    doll->bloodTearPrefab = "fx/tear_blood";
    doll->dollAudioPrefab = "doll/audio";
}

// The per-part sound holder: child 0 plays the hits, child 1 the bone breaks.
void buildAudioHolder(GameObject& root) {
    for (const char* clip : {"hit", "bone_break"}) {
        GameObject* go = child(root, clip);
        auto* source = go->addComponent<AudioSource>(AudioClips::find(clip));
        source->setPlayOnAwake(false);
        source->setVolume(clip == std::string("hit") ? 0.7f : 1.0f);
    }
}

// A slow, hissing breath inside a helmet.
std::vector<float> breath() {
    using namespace synth;
    Samples out = silence(3.2f);
    for (float at : {0.0f, 1.6f}) {
        Samples in = noise(Noise::White, 0.9f, {0.35f, 0, 1, 0.4f}, 7);
        bandPass(in, 900, 1.5f);
        mix(out, in, 0.35f, at);
        Samples outBreath = noise(Noise::White, 0.7f, {0.1f, 0, 1, 0.45f}, 8);
        bandPass(outBreath, 600, 1.2f);
        mix(out, outBreath, 0.3f, at + 0.9f);
    }
    normalize(out, 0.6f);
    return out;
}

}  // namespace

int dollCount() {
    return static_cast<int>(dolls::dollLooks().size());
}

std::string dollTemplateName(int id) {
    return "doll" + std::to_string(id);
}

void registerDolls() {
    static bool done = false;
    if (done)
        return;
    done = true;
    registerRagdollLayers();
    dolls::registerDollEffects();
    if (!AudioClips::contains("doll/breath"))
        AudioClips::add("doll/breath", breath);
    Templates::add("doll/audio", buildAudioHolder);
    for (const DollLook& look : dolls::dollLooks()) {
        const int id = look.id;
        Templates::add(dollTemplateName(id), [id](GameObject& root) {
            buildDoll(root, dolls::dollLooks()[static_cast<size_t>(id)]);
        });
    }
}

}  // namespace ts::game

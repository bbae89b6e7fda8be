#include "game/content/props/props.h"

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
#include "engine/ui/tweens.h"
#include "game/content/props/launchers.h"
#include "game/content/props/prop_art.h"
#include "game/props/arrow_turret.h"
#include "game/props/blade_turret.h"
#include "game/props/bounce_when_hit.h"
#include "game/props/bouncy.h"
#include "game/props/boxing.h"
#include "game/props/explosive.h"
#include "game/props/piston.h"
#include "game/props/saw.h"
#include "game/props/steam.h"
#include "game/ragdoll/is_visible_by_cam.h"
#include "game/run/game_controller.h"
#include "game/run/level.h"
#include "game/settings/hazard_pattern.h"

namespace ts::game {
namespace {

// Cheapest first; the prices grow with how much a prop can do to a doll.
const std::vector<CatalogueEntry> kProps = {
    {"prop0", 0, 150, "Bouncy Pad"},        {"prop1", 1, 300, "Steam Vent"},
    {"prop2", 2, 500, "Boxing Glove"},      {"prop3", 3, 750, "Bounce Ball"},
    {"prop4", 4, 1000, "Explosive Barrel"}, {"prop5", 5, 1400, "Spinning Saw"},
    {"prop6", 6, 1800, "Crusher"},          {"prop7", 7, 2400, "Saw Arm"},
    {"prop8", 8, 3000, "Barrel Stack"},     {"prop9", 9, 3600, "Arrow Turret"},
    {"prop10", 10, 4400, "Blade Turret"},
};

// A kinematic arm that turns at a steady rate from the start, so what it sweeps is
// hit by a real moving body.
class SpinningArm : public Component {
public:
    float radPerSec = 2;  // counter-clockwise positive

    void start() override {
        if (Rigidbody* body = getComponent<Rigidbody>())
            body->setAngularVelocity(radPerSec);
    }
};

GameObject* child(GameObject* parent, const std::string& name, Vec2 at) {
    GameObject* go = parent->world().createObject(name, parent);
    go->transform().setLocalPosition({at.x, at.y, 0});
    return go;
}

SpriteRenderer* art(GameObject* parent, const std::string& picture, Vec2 at, int order = 1) {
    SpriteRenderer* s = child(parent, "art", at)->addComponent<SpriteRenderer>(picture);
    s->sortingOrder = order;
    return s;
}

// The catalogue fields of the template at `index`, on the prop component at the root.
template <class P = Prop>
P* prop(GameObject& root, size_t index) {
    P* p = root.addComponent<P>();
    p->id = kProps[index].id;
    p->price = kProps[index].price;
    p->itemName = kProps[index].itemName;
    return p;
}

// The saws' and the vent's on-screen test, on a child of `owner`, watching `target`.
IsVisibleByCam* visibilityFlag(GameObject* owner, GameObject* target) {
    IsVisibleByCam* flag = child(owner, "visible", {})->addComponent<IsVisibleByCam>();
    flag->go = target;
    return flag;
}

BounceWhenHit* bounceBack(GameObject* go, float force) {
    BounceWhenHit* b = go->addComponent<BounceWhenHit>();
    b->force = force;
    b->bounceClip = AudioClips::find("hit");
    return b;
}

void bouncyPad(GameObject& root) {
    prop(root, 0);
    GameObject* pad = child(&root, "pad", {0, 0.3f});
    pad->addComponent<BoxCollider>(Vec2{2.4f, 0.5f})->setCenter({0, -0.05f});
    bounceBack(pad, 45);
    art(pad, "prop/pad", {});
}

void steamVent(GameObject& root) {
    Steam* steam = prop<Steam>(root, 1);
    steam->windForce = 40;  // four times gravity: a doll that flies over is lifted high
    BoxCollider* plume = root.addComponent<BoxCollider>(Vec2{1.6f, 7});
    plume->setCenter({0, 4});
    plume->setTrigger(true);
    AudioSource* hiss = child(&root, "steamSound", {0, 0.5f})->addComponent<AudioSource>();
    hiss->setPlayOnAwake(false);
    hiss->setVolume(0.35f);
    steam->steamSound = hiss;
    steam->steamClip = AudioClips::find("whoosh");
    steam->IsVisibleByCam = visibilityFlag(&root, &root);
    GameObject* vent = child(&root, "vent", {0, 0.25f});
    vent->addComponent<BoxCollider>(Vec2{1.8f, 0.5f});
    art(vent, "prop/vent", {}, 3);
    ParticleEmitter* puffs = child(&root, "plume", {0, 0.5f})->addComponent<ParticleEmitter>();
    puffs->rate = 32;
    puffs->lifetimeMin = 1.1f;
    puffs->lifetimeMax = 1.6f;
    puffs->speedMin = 3.5f;
    puffs->speedMax = 5;
    puffs->spreadAngle = 16;
    puffs->radius = 0.3f;
    puffs->startSize = 0.7f;
    puffs->endSize = 1.7f;
    puffs->colorOverLife = {
        {0, Color(1, 1, 1, 0.75f)}, {0.6f, Color(0.95f, 0.97f, 1, 0.45f)}, {1, Color(1, 1, 1, 0)}};
    puffs->pictureName = "prop/puff";
    puffs->sortingOrder = 12;  // over the doll: it tumbles through the steam
}

void boxingGlove(GameObject& root) {
    Boxing* boxing = prop<Boxing>(root, 2);
    boxing->punchForce = 450;  // enough to throw a whole doll, though it lands on one part
    root.addComponent<BoxCollider>(Vec2{1.3f, 1.3f})->setCenter({0, 0.65f});
    art(&root, "prop/glove_box", {0, 0.65f});
    // The punch throws a part away from the glove's spring, which sits under the floor in
    // front of the crate: whatever touches the crate's face is thrown up and back. The glove
    // itself waits low at the crate's foot and comes up in an uppercut.
    GameObject* spring = child(&root, "glove", {0, -0.6f});
    art(spring, "prop/glove", {-0.7f, 0.8f}, 2);
    TweenPosition* swing = spring->addComponent<TweenPosition>(Vec3{0, -0.6f, 0}, Vec3{-0.35f, 0.5f, 0});
    swing->setDuration(0.22f);
    swing->setCurve(TweenCurve::EaseOut);
    swing->setIgnoreTimeScale(false);
    swing->setEnabled(false);
    boxing->glove = swing;
}

void bounceBall(GameObject& root) {
    prop(root, 3);
    GameObject* ball = child(&root, "ball", {0, 0.6f});
    ball->addComponent<CircleCollider>(0.6f);
    Rigidbody* body = ball->addComponent<Rigidbody>();
    body->setMass(2);
    Bouncy* hop = ball->addComponent<Bouncy>();
    hop->rigidbody = body;
    hop->force = 13;  // 6.5 units/s: about 2 units high
    bounceBack(ball, 35);
    art(ball, "prop/ball", {});
}

// A red drum that blows up when hit hard; its centre at `at`.
void barrel(GameObject& parent, Vec2 at) {
    GameObject* go = child(&parent, "barrel", at);
    go->addComponent<BoxCollider>(Vec2{0.85f, 1.3f});
    go->addComponent<Rigidbody>()->setMass(3);
    Explosive* e = go->addComponent<Explosive>();
    e->triggerForce = 8;
    e->blowForce = 220;
    e->blowRadius = 4;
    e->shakeDuration = 0.5f;
    e->explosionClip = AudioClips::find("explosion");
    art(go, "prop/barrel", {});
    markHazard(*go);
}

// The drums are children: a blast takes a drum, and the prop itself stays on its
// placer to be filled with fresh drums at the next game.
void explosiveBarrel(GameObject& root) {
    prop(root, 4);
    barrel(root, {0, 0.66f});
}

void barrelStack(GameObject& root) {
    prop(root, 8);
    barrel(root, {-0.46f, 0.66f});
    barrel(root, {0.46f, 0.66f});
    barrel(root, {0, 1.98f});
}

Saw* saw(GameObject* go, int side, float speed, float torque) {
    Saw* s = go->addComponent<Saw>();
    s->rotateSide = side;
    s->rotateSpeed = speed;
    s->torqueHit = torque;
    s->sawHitClip = AudioClips::find("engine");
    return s;
}

void spinningSaw(GameObject& root) {
    prop(root, 5);
    GameObject* blade = child(&root, "saw", {0, 0.55f});
    blade->addComponent<CircleCollider>(1.05f);
    Saw* s = saw(blade, 0, 540, 260);  // either way round, drawn when placed
    // Under the floor's art: only the top of the blade shows above the slot.
    s->rotator = &art(blade, "prop/saw_blade", {}, 0)->gameObject();
    markHazard(*blade);
    visibilityFlag(blade, blade);
    art(&root, "prop/saw_housing", {0, 0.35f}, 3);  // the blade rises from its slot
}

void crusher(GameObject& root) {
    prop(root, 6);
    art(&root, "prop/crusher_frame", {0, 2.3f}, 0);
    GameObject* arm = child(&root, "piston", {0, 3.55f});
    Piston* piston = arm->addComponent<Piston>();
    piston->amount = 2.9f;  // down to a doll lying on the floor
    piston->time = 0.5f;
    piston->delay = 0.1f;
    piston->random = true;
    GameObject* head = child(arm, "head", {});
    head->addComponent<BoxCollider>(Vec2{1.8f, 0.6f})->setCenter({0, -0.05f});
    Rigidbody* body = head->addComponent<Rigidbody>();
    body->setKinematic(true);
    piston->mover = body;
    art(head, "prop/crusher_head", {}, 3);
    markHazard(*head);
}

void sawArm(GameObject& root) {
    prop(root, 7);
    art(&root, "prop/arm_post", {0, 1.5f});
    GameObject* arm = child(&root, "arm", {0, 2.75f});
    Rigidbody* body = arm->addComponent<Rigidbody>();
    body->setKinematic(true);
    // Counter-clockwise: at the bottom of its sweep the blade runs the way the doll flies.
    arm->addComponent<SpinningArm>()->radPerSec = 2.4f;
    arm->addComponent<CircleCollider>(0.7f)->setCenter({1.9f, 0});
    Saw* s = saw(arm, 1, 720, 220);
    art(arm, "prop/arm", {1.0f, 0}, 2);
    SpriteRenderer* blade = art(arm, "prop/saw_blade", {1.9f, 0}, 3);
    blade->transform().setLocalScale({0.64f, 0.64f, 1});
    s->rotator = &blade->gameObject();
    markHazard(blade->gameObject());
    visibilityFlag(arm, arm);
}

// Ten arrows a run, a few a second.
void arrowTurret(GameObject& root) {
    ArrowTurret* t = prop<ArrowTurret>(root, 9);
    t->arrowCount = ArrowTurret::kArrowsPerReset;
    t->delayShoot = 0.25f;
    buildTurret(root, *t, false);
}

// Fewer, slower shots, each one a blast.
void bladeTurret(GameObject& root) {
    BladeTurret* t = prop<BladeTurret>(root, 10);
    t->arrowCount = 4;
    t->delayShoot = 0.6f;
    buildTurret(root, *t, true);
}

}  // namespace

void registerProps() {
    static bool done = false;
    if (done)
        return;
    done = true;
    registerPropArt();
    registerLaunchers();
    using Builder = void (*)(GameObject&);
    const Builder builders[] = {bouncyPad, steamVent, boxingGlove, bounceBall,  explosiveBarrel, spinningSaw,
                                crusher,   sawArm,    barrelStack, arrowTurret, bladeTurret};
    static_assert(std::size(builders) == 11);
    for (size_t i = 0; i < kProps.size(); ++i)
        Templates::add(kProps[i].templateName, builders[i]);
}

const std::vector<CatalogueEntry>& propCatalogue() {
    return kProps;
}

void fillPropPlacers(GameController& gc, int first) {
    Level* level = gc.currentLevel.get();
    if (!level)
        return;
    const int count = static_cast<int>(kProps.size());
    int next = first;
    for (const Ref<PropPlacer>& p : level->placers) {
        if (PropPlacer* placer = p.get())
            gc.placeProp(kProps[static_cast<size_t>(next++ % count)].id, placer);
    }
}

}  // namespace ts::game

#include "game/content/editor/play_items.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/tweens.h"
#include "game/content/editor/editor_art.h"
#include "game/content/editor/editor_kinds.h"
#include "game/props/bounce_when_hit.h"
#include "game/props/explosive.h"
#include "game/props/saw.h"
#include "game/ragdoll/doll_part.h"
#include "game/ragdoll/ground.h"
#include "game/ragdoll/ragdoll_layers.h"
#include "game/settings/hazard_pattern.h"

namespace ts::game {

void SpikeStrip::onCollisionEnter(const Collision& collision) {
    DollPart* part = collision.gameObject ? collision.gameObject->getComponent<DollPart>() : nullptr;
    if (!part)
        return;
    const Vec3 v = collision.relativeVelocity;
    const float speed = std::sqrt(v.x * v.x + v.y * v.y);
    const Vec3 at = collision.contactCount > 0 ? collision.contact(0).point : part->transform().position();
    part->Damage(baseDamage + static_cast<int>(std::lround(speed * perSpeed)), at);
    if (collision.rigidbody)
        collision.rigidbody->addForce(transform().up() * kick, ForceMode::VelocityChange);
}

void Fling::onCollisionEnter(const Collision& collision) {
    Rigidbody* body = collision.rigidbody;
    if (!body || body->isKinematic())
        return;
    Vec3 along = transform().transformDirection({direction.x, direction.y, 0});
    along.z = 0;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    if (length <= 0)
        return;
    body->setVelocity(along * (speed / length));
}

namespace {

GameObject* child(GameObject* parent, const std::string& name, Vec2 at) {
    GameObject* go = parent->world().createObject(name, parent);
    go->transform().setLocalPosition({at.x, at.y, 0});
    return go;
}

// The kind's box at the twin's own size: the editor's size over the run's factor.
Vec2 twinSize(int kind) {
    const EditorKind& k = editorKinds()[static_cast<size_t>(kind)];
    return k.size / k.runFactor;
}

// The kind's picture stretched over a box of `size` centred on `go`.
GameObject* cover(GameObject* go, int kind, Vec2 size, int order = 1) {
    GameObject* art = child(go, "art", {});
    SpriteRenderer* s = art->addComponent<SpriteRenderer>(editorKindPicture(kind));
    s->sortingOrder = order;
    if (const Picture* p = Pictures::find(editorKindPicture(kind))) {
        const float w = p->width() / p->pixelsPerUnit, h = p->height() / p->pixelsPerUnit;
        art->transform().setLocalScale({size.x / w, size.y / h, 1});
    }
    return art;
}

// Level ground: the layer the doll's parts test for tunnelling, and the marker its ground
// detection and dust read.
void makeGround(GameObject* go) {
    go->setLayer(kGroundLayer);
    go->addComponent<Ground>();
}

void groundBox(GameObject& root, int kind) {
    const Vec2 size = twinSize(kind);
    root.addComponent<BoxCollider>(size);
    makeGround(&root);
    cover(&root, kind, size);
}

void ramp(GameObject& root, int kind) {
    const Vec2 h = twinSize(kind) / 2;
    root.addComponent<PolygonCollider>(std::vector<Vec2>{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}});
    makeGround(&root);
    cover(&root, kind, h * 2);
}

// A prop of the catalogue standing on the bottom of the kind's box.
void onFloor(GameObject& root, int kind, const std::string& prop) {
    GameObject* go = root.world().spawn(prop, &root);
    if (!go) {
        log::warn("editor: the twin of kind ", kind, " needs the prop '", prop, "', which is not there");
        return;
    }
    go->transform().setLocalPosition({0, -twinSize(kind).y / 2, 0});
}

// A whole blade standing free, its hub on the centre, spinning the template's way.
void saw(GameObject& root, int kind) {
    const Vec2 size = twinSize(kind);
    GameObject* blade = child(&root, "blade", {});
    blade->addComponent<CircleCollider>(size.x * 0.45f);  // to the roots of the teeth
    Saw* s = blade->addComponent<Saw>();
    s->rotateSide = editorKinds()[static_cast<size_t>(kind)].sawRotate;
    s->rotateSpeed = 540;
    s->torqueHit = 260;
    s->sawHitClip = AudioClips::find("engine");
    s->rotator = cover(blade, kind, size, 2);
    markHazard(*blade);
}

void spinner(GameObject& root, int kind) {
    const EditorKind& k = editorKinds()[static_cast<size_t>(kind)];
    const Vec2 size = twinSize(kind);
    GameObject* bar = child(&root, "bar", {});
    bar->addComponent<BoxCollider>(size);
    bar->addComponent<Rigidbody>()->setKinematic(true);
    makeGround(bar);
    cover(bar, kind, size, 2);
    // A full turn every 2.5 s of game time, in the template's direction; a run sets the saved one.
    TweenRotation* turn = bar->addComponent<TweenRotation>(k.quatRotate == 1 ? 0.0f : 360.0f,
                                                           k.quatRotate == 1 ? 360.0f : 0.0f);
    turn->setDuration(2.5f);
    turn->setStyle(TweenStyle::Loop);
    turn->setIgnoreTimeScale(false);
}

// A bar turning about its middle at a steady rate, throwing back what it meets.
class SweeperTurn : public Component {
public:
    float radPerSec = 3;
    void start() override {
        if (Rigidbody* body = getComponent<Rigidbody>())
            body->setAngularVelocity(radPerSec);
    }
};

void sweeper(GameObject& root, int kind) {
    const Vec2 size = twinSize(kind);
    GameObject* bar = child(&root, "bar", {});
    bar->addComponent<BoxCollider>(Vec2{size.x, size.y * 0.5f});
    bar->addComponent<Rigidbody>()->setKinematic(true);
    bar->addComponent<SweeperTurn>();
    BounceWhenHit* b = bar->addComponent<BounceWhenHit>();
    b->force = 30;
    b->bounceClip = AudioClips::find("hit");
    cover(bar, kind, size, 2);
}

void trampoline(GameObject& root, int kind) {
    const Vec2 size = twinSize(kind);
    root.addComponent<BoxCollider>(size);
    BounceWhenHit* b = root.addComponent<BounceWhenHit>();
    b->force = 80;  // well over the bouncy pad's 45: a doll goes up out of the view
    b->bounceClip = AudioClips::find("hit");
    cover(&root, kind, size);
}

void bomb(GameObject& root, int kind) {
    const Vec2 size = twinSize(kind);
    root.addComponent<CircleCollider>(size.x / 2);
    // Held where it was placed until something knocks it off.
    root.addComponent<Rigidbody>()->setKinematic(true);
    Explosive* e = root.addComponent<Explosive>();
    e->triggerForce = 6;
    e->blowForce = 260;
    e->blowRadius = 5;
    e->shakeDuration = 0.6f;
    e->explosionClip = AudioClips::find("explosion");
    cover(&root, kind, size);
    markHazard(root);
}

void spikes(GameObject& root, int kind) {
    const Vec2 size = twinSize(kind);
    root.addComponent<BoxCollider>(size);
    makeGround(&root);
    root.addComponent<SpikeStrip>();
    cover(&root, kind, size);
    markHazard(root);
}

void catapult(GameObject& root, int kind) {
    const Vec2 size = twinSize(kind);
    root.addComponent<BoxCollider>(size);
    root.addComponent<Fling>();
    cover(&root, kind, size);
}

}  // namespace

void registerPlayItems() {
    static bool done = false;
    if (done)
        return;
    done = true;
    registerEditorArt();
    registerRagdollLayers();
    using Build = void (*)(GameObject&, int);
    // By kind, in the order of editorKinds(); the props are the catalogue's own.
    static const Build kBuilders[] = {
        groundBox,
        ramp,
        groundBox,
        [](GameObject& r, int k) { onFloor(r, k, "prop0"); },  // bouncy pad
        [](GameObject& r, int k) { onFloor(r, k, "prop1"); },  // steam vent
        [](GameObject& r, int k) { onFloor(r, k, "prop2"); },  // boxing glove
        [](GameObject& r, int k) { onFloor(r, k, "prop3"); },  // bounce ball
        [](GameObject& r, int k) { onFloor(r, k, "prop4"); },  // explosive barrel
        [](GameObject& r, int k) { onFloor(r, k, "prop6"); },  // crusher
        saw,
        [](GameObject& r, int k) { onFloor(r, k, "prop8"); },  // barrel stack
        spinner,
        sweeper,
        trampoline,
        bomb,
        spikes,
        catapult,
    };
    static_assert(std::size(kBuilders) == 17);
    for (int n = 0; n < static_cast<int>(editorKinds().size()) && n < static_cast<int>(std::size(kBuilders));
         ++n) {
        const Build build = kBuilders[n];
        Templates::add(playTemplateName(n), [build, n](GameObject& root) { build(root, n); });
    }
}

}  // namespace ts::game

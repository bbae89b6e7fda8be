/*
 * Turns the vehicle definitions into object templates and catalogue entries. registerVehicles()
 * runs first: it adds the sounds, the pictures and one template per vehicle, and nothing is
 * assembled until a template is used. Then buildVehicle() fits the sound source, the vehicle
 * component of the right kind and the parts with their bodies, colliders, sprites and joints, and
 * last whatever the kind adds to the first part. Pictures are tied to parts by name alone, so
 * registering and building must form the names in the same way.
 */
#include "game/content/vehicles/vehicles.h"

#include <functional>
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
#include "engine/render/sprite_renderer.h"
#include "game/content/vehicles/vehicle_defs.h"
#include "game/props/bouncy_ball.h"
#include "game/props/canon.h"
#include "game/props/explosive.h"
#include "game/props/firework_missile.h"
#include "game/props/ufo.h"
#include "game/props/vehicle.h"

namespace ts::game {
namespace {

using vehicles::Hold;
using vehicles::Kind;
using vehicles::PartDef;
using vehicles::VehicleDef;

std::string templateName(int id) {
    return "vehicle" + std::to_string(id);
}
// For id 3 and part "body" this gives "vehicle3/body"; the rear picture adds "_back" to the part
// name.
std::string pictureName(int id, const std::string& part) {
    return templateName(id) + "/" + part;
}

GameObject* child(GameObject& parent, const char* name, Vec2 at = {}) {
    GameObject* go = parent.world().createObject(name, &parent);
    go->transform().setLocalPosition(Vec3(at, 0));
    return go;
}

// The vehicle component of a kind, with its launch settings, and what that kind fits
// onto the vehicle once its parts are built (given the first part and its pivot).
struct KindBuild {
    Vehicle* vehicle = nullptr;
    // Empty for kinds that add nothing after the parts; buildVehicle() tests it before calling.
    std::function<void(GameObject& first, Vec2 firstPivot)> finish;
};

// Adds exactly one vehicle component. The launch figure goes to a different field for each kind,
// and the wheeled kind falls out of the switch to a plain Vehicle that does not read it.
KindBuild addVehicle(GameObject& root, const VehicleDef& def) {
    switch (def.kind) {
        case Kind::Ball: {
            auto* ball = root.addComponent<BouncyBall>();
            ball->bounceForce = def.launch;
            return {ball, nullptr};
        }
        case Kind::Cannon: {
            auto* canon = root.addComponent<Canon>();
            canon->shootForce = def.launch;
            // The root is held by reference, which is sound because buildVehicle() calls this
            // before it returns.
            return {canon, [canon, &root, seat = def.seat](GameObject&, Vec2) {
                        GameObject* bang = child(root, "shootAudio", seat);
                        canon->shootAudio = bang->addComponent<AudioSource>(AudioClips::find("explosion"));
                        canon->shootAudio->setPlayOnAwake(false);
                    }};
        }
        case Kind::Missile: {
            auto* missile = root.addComponent<FireworkMissile>();
            missile->launchForce = def.launch;
            missile->launchDuration = def.launchTime;
            return {missile,
                    [missile, from = def.thrustFrom, to = def.thrustTo](GameObject& first, Vec2 pivot) {
                        // The push points ride on the rocket, so the thrust turns with it.
                        missile->startpush = child(first, "startpush", from - pivot);
                        missile->endpush = child(first, "endpush", to - pivot);
                        Explosive* blast = child(first, "explo")->addComponent<Explosive>();
                        blast->blowRadius = 5;
                        blast->explodingIronManRocket = true;
                        missile->explo = blast;
                    }};
        }
        case Kind::Ufo: {
            auto* ufo = root.addComponent<UFO>();
            ufo->flyForce = def.launch;
            ufo->flyTime = def.launchTime;
            return {ufo, nullptr};
        }
        case Kind::Wheeled:
            break;
    }
    return {root.addComponent<Vehicle>(), nullptr};
}

// Makes one part under its parent: body, colliders, then sprites. Pivots are in vehicle
// coordinates, so a part at (1.5, 0.2) under a parent at (1, 0.5) gets the local position (0.5,
// -0.3). The joint is left to addJoint().
GameObject* buildPart(GameObject& parentObject, Vec2 parentPivot, const PartDef& part, int id) {
    GameObject* go = child(parentObject, part.name.c_str(), part.pivot - parentPivot);
    auto* body = go->addComponent<Rigidbody>();
    body->setMass(part.mass);
    body->setAngularDrag(part.angularDrag);
    body->setKinematic(true);  // held still until the launch
    for (const vehicles::Solid& s : part.solids) {
        Collider* c = nullptr;
        // A positive radius marks a circle; with zero the outline points are used instead.
        if (s.radius > 0) {
            c = go->addComponent<CircleCollider>(s.radius);
            c->setCenter(s.center - part.pivot);
        } else {
            std::vector<Vec2> local;
            for (Vec2 p : s.points)
                local.push_back(p - part.pivot);
            c = go->addComponent<PolygonCollider>(std::move(local));
        }
        c->setFriction(part.friction);
        c->setBounciness(part.bounciness);
        c->setTrigger(part.trigger);
    }
    const auto addSprite = [&](const vehicles::Look& look, const std::string& picture, int order) {
        const Bounds frame = look ? vehicles::lookFrame(look) : Bounds::none();
        // A part without a look, or whose look paints nothing, gets no sprite object.
        if (frame.empty())
            return;
        GameObject* art = child(*go, "sprite", frame.center() - part.pivot);
        art->addComponent<SpriteRenderer>(picture)->sortingOrder = order;
    };
    addSprite(part.look, pictureName(id, part.name), part.order);
    // Order 0 puts the rear picture below the part's own, which wheel() gives 12 and piece() 11 by
    // default.
    addSprite(part.behind, pictureName(id, part.name + "_back"), 0);
    return go;
}

// Ties a part to its parent's body. A hinge is limited evenly to both sides, so a limit of 6
// allows -6 to 6, while a wheel's hinge gets no limits and can keep turning.
void addJoint(GameObject& go, const PartDef& part, Rigidbody* to) {
    switch (part.hold) {
        case Hold::None:
            return;
        case Hold::Fixed:
            go.addComponent<FixedJoint>()->setConnectedBody(to);
            return;
        case Hold::Hinge: {
            auto* hinge = go.addComponent<HingeJoint>();
            hinge->setConnectedBody(to);
            hinge->setLimits({-part.limit, part.limit});
            hinge->setUseLimits(true);
            return;
        }
        case Hold::Wheel:
            go.addComponent<HingeJoint>()->setConnectedBody(to);
            return;
    }
}

void buildVehicle(GameObject& root, const VehicleDef& def) {
    // The engine sound's source first, so it is live when the vehicle assembles itself.
    root.addComponent<AudioSource>()->setPlayOnAwake(false);
    const KindBuild kind = addVehicle(root, def);
    Vehicle* v = kind.vehicle;
    v->id = def.id;
    v->price = def.price;
    v->itemName = def.itemName;
    v->prefix = def.prefix;
    v->breakForce = def.breakForce;
    v->breakTorque = def.breakTorque;
    v->targetVelocity = def.targetVelocity;
    v->force = def.force;
    v->holdMultiple = def.holdMultiple;
    v->seatOffset = Vec3(def.seat, 0);
    v->vehicleEngine = AudioClips::find("engine");
    v->vehicleRev = AudioClips::find("vehicle/rev");
    v->vehicleAudioPrefab = "vehicle/audio";

    std::unordered_map<std::string, GameObject*> built;
    std::unordered_map<std::string, Vec2> pivots;
    for (const PartDef& part : def.parts) {
        // A parent must stand before its children in the list: at() throws std::out_of_range for a
        // part that is not built yet.
        GameObject* parent = part.parent.empty() ? &root : built.at(part.parent);
        const Vec2 parentPivot = part.parent.empty() ? Vec2{} : pivots.at(part.parent);
        GameObject* go = buildPart(*parent, parentPivot, part, def.id);
        // A part directly under the root gets no joint, whatever its hold says.
        if (!part.parent.empty())
            addJoint(*go, part, parent->getComponent<Rigidbody>());
        built[part.name] = go;
        pivots[part.name] = part.pivot;
    }
    if (kind.finish)
        kind.finish(*built.at(def.parts.front().name), def.parts.front().pivot);
}

// The per-part sound holder: child 0 plays the hits, child 1 the tears.
void buildAudioHolder(GameObject& root) {
    for (const char* clip : {"hit", "crash"}) {
        auto* source = child(root, clip)->addComponent<AudioSource>(AudioClips::find(clip));
        source->setPlayOnAwake(false);
        // The std::string makes this compare the text; two char pointers would compare addresses.
        source->setVolume(clip == std::string("hit") ? 0.6f : 0.9f);
    }
}

// The engine catching: a quick rising snarl with a cough at the start.
std::vector<float> rev() {
    using namespace synth;
    Samples out = sweep(Wave::Saw, 45, 140, 0.9f, {0.02f, 0.2f, 0.8f, 0.35f});
    // The second sweep runs at about half the first one's figures, 22 to 70 against 45 to 140, and
    // is mixed in at half strength.
    mix(out, sweep(Wave::Square, 22, 70, 0.9f, {0.02f, 0.2f, 0.6f, 0.35f}), 0.5f);
    Samples cough = noise(Noise::White, 0.12f, {0.005f, 0.05f, 0.3f, 0.05f}, 17);
    lowPass(cough, 600);
    mix(out, cough, 0.6f);
    lowPass(out, 1500);
    distort(out, 1.6f);
    // Levelled last, because mixing, filtering and distorting all change the peak.
    normalize(out, 0.75f);
    return out;
}

}  // namespace

void registerVehicles() {
    // A second call returns at once, so no template or picture is added twice.
    static bool done = false;
    if (done)
        return;
    done = true;
    if (!AudioClips::contains("vehicle/rev"))
        AudioClips::add("vehicle/rev", rev);
    Templates::add("vehicle/audio", buildAudioHolder);
    for (const VehicleDef& def : vehicles::vehicleDefs()) {
        for (const PartDef& part : def.parts) {
            if (part.look)
                vehicles::registerLook(pictureName(def.id, part.name), part.look);
            if (part.behind)
                vehicles::registerLook(pictureName(def.id, part.name + "_back"), part.behind);
        }
        // Only the id is captured and the definition is looked up again at build time. This needs
        // the list to be indexed by id: id 3 must be element 3.
        const int id = def.id;
        Templates::add(templateName(id), [id](GameObject& root) {
            buildVehicle(root, vehicles::vehicleDefs()[static_cast<size_t>(id)]);
        });
    }
}

// The list is built on the first call and the same one is returned afterwards, so the reference
// stays valid.
const std::vector<CatalogueEntry>& vehicleCatalogue() {
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> list;
        for (const VehicleDef& def : vehicles::vehicleDefs()) {
            list.push_back({templateName(def.id), def.id, def.price, def.itemName});
        }
        return list;
    }();
    return entries;
}

}  // namespace ts::game

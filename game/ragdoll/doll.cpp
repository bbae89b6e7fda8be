/*
 * Runs a ragdoll through its life: awake turns the rigid bodies under it into parts and listens to
 * their events, start colours and configures them, and StartSimulate frees them and grips a
 * vehicle or applies the launch push. During the run, fixedUpdate drives the settle check, then
 * grounding, air and flip scoring, and last CheckState, which picks a behaviour from the fresh
 * grounding result. A change of behaviour resets the joint springs, while update alternates the
 * falling poses and watches the grip. Part events add score and fill the broken and torn lists,
 * which CheckState and Scream read back.
 */
#include "game/ragdoll/doll.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/sound_setting.h"
#include "game/props/grappling_hook.h"
#include "game/props/grapplingg.h"
#include "game/props/shield_shower.h"
#include "game/props/vehicle.h"
#include "game/ragdoll/doll_anima.h"
#include "game/ragdoll/doll_part.h"
#include "game/ragdoll/dont_go_through_things.h"
#include "game/ragdoll/editor_pose_prefixes.h"
#include "game/ragdoll/ground.h"
#include "game/ragdoll/ragdoll_layers.h"
#include "game/run/game_controller.h"
#include "game/run/game_time_manager.h"
#include "game/run/score.h"

namespace ts::game {
namespace {

bool listed(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

void addOnce(std::vector<std::string>& list, const std::string& name) {
    if (!listed(list, name))
        list.push_back(name);
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Spring targets (degrees) of the behaviour poses, by part.
enum PoseColumn { kGroundDefend, kFlyUp, kFlyDownFirst, kFlyDownSecond };
// One row per part, with its columns in PoseColumn order, so the enum and the arrays must change
// together. The two falling columns swap left and right: RightArm goes 130 then 100 while LeftArm
// goes 100 then 130, so alternating them makes the limbs flail. A part without a row, such as
// "Hip", keeps the spring it had.
struct PoseRow {
    const char* part;
    std::array<float, 4> target;
};
constexpr PoseRow kBehaviourPoses[] = {
    {"Spine", {-25, 10, -5, -5}},        {"Chest", {-25, 10, -5, -5}},
    {"Head", {-25, 15, -10, -10}},       {"RightArm", {100, 140, 130, 100}},
    {"RightHand", {30, 60, 45, 55}},     {"LeftArm", {140, 100, 100, 130}},
    {"LeftHand", {60, 30, 55, 45}},      {"RightLeg", {120, -5, 15, 75}},
    {"RightKnee", {-90, -15, -10, -10}}, {"LeftLeg", {120, -20, 75, 15}},
    {"LeftKnee", {-90, -15, -10, -10}},  {"LeftFoot", {0, 0, -15, -15}},
    {"RightFoot", {0, 0, -15, -15}},
};

// A launch push must not set a part spinning faster than its body may turn: the
// physics would otherwise meet the spin with the joints and tear the doll apart
// before the cap applies at the end of the step.
void capSpin(Rigidbody& body) {
    const float w = body.angularVelocity();
    const float cap = body.maxAngularVelocity();
    // copysign keeps the direction of the turn: with a cap of 10, a spin of -14 becomes -10.
    if (std::fabs(w) > cap)
        body.setAngularVelocity(std::copysign(cap, w));
}

}  // namespace

// The torso and head names must match exactly, while "Foot" may stand anywhere in the name, so
// "LeftFoot" and "RightFoot" both get 0.75.
float Doll::getPartDamageMultiplier(const std::string& name) {
    if (name == "Head" || name == "Hip" || name == "Spine" || name == "Chest")
        return 1.25f;
    if (contains(name, "Foot"))
        return 0.75f;
    return 1;
}

// --- assembly and set-up ---------------------------------------------------------------------

void Doll::awake() {
    std::vector<Collider*> partColliders;
    for (Rigidbody* body : gameObject().getComponentsInChildren<Rigidbody>(true)) {
        GameObject& go = body->gameObject();
        // A body skipped here gets no DollPart, no events and no entry in parts, and its collider
        // stays out of the self-collision list below.
        if (go.name() == "ZEB_Body")
            continue;
        // Bodies stay in the x–y plane by construction: the physics is flat.
        DollPart* part = go.addComponent<DollPart>();
        // The handles are kept beside the part because the callbacks capture this: onDestroy needs
        // them to unsubscribe before the doll is gone.
        PartSubscription sub;
        sub.part = part;
        sub.hit = part->OnHit.subscribe([this](int damage, DollPart* p) { OnPartHit(damage, p); });
        sub.bone = part->OnBoneBreak.subscribe([this](int damage, DollPart* p) { OnPartBreak(damage, p); });
        sub.tear = part->OnTear.subscribe([this](DollPart* p) { OnPartTear(p); });
        partEvents_.push_back(sub);
        part->setAudioComponent(world().spawn(dollAudioPrefab, &go));
        go.addComponent<DontGoThroughThings>()->layerMask = groundLayer;
        // Object names are the keys for poses, damage and the torn and broken lists, so they must
        // be unique within a doll; a second body of the same name would replace the first here.
        parts[go.name()] = part;
        if (Collider* c = go.getComponent<Collider>())
            partColliders.push_back(c);
    }
    // A doll's own parts pass through each other; other dolls and everything else they hit.
    Physics& physics = world().system<Physics>();
    // Starting j after i visits each pair once: 14 colliders make 91 calls.
    for (size_t i = 0; i < partColliders.size(); ++i) {
        for (size_t j = i + 1; j < partColliders.size(); ++j)
            physics.ignoreCollision(partColliders[i], partColliders[j]);
    }
    // Without a part named "Hip", hip is not set here, and with no hip body fixedUpdate returns
    // before the settle check and all air and flip scoring.
    if (auto it = parts.find("Hip"); it != parts.end())
        hip = it->second;
    checkGD.clear();
    holderJoints.clear();
    if (!anima)
        anima = getComponent<DollAnima>();
    if (AudioSource* a = ouch.get()) {
        a->setClip(ouchClip);
        a->setVolume(0.5f);
    }
    if (AudioSource* a = scream.get())
        a->setClip(screamClip);
    if (AudioSource* a = idle.get(); a && idleClip) {
        a->setClip(idleClip);
        if (id == 2)
            a->setVolume(0.5f);
    }
}

void Doll::start() {
    gc = GameController::instance();
    if (AudioSource* a = idle.get(); a && idleClip && soundOn()) {
        a->setLoop(true);
        a->play();
    }
    isGrounded = true;
    onVehicle = false;
    // CheckState acts on a change of state, so this is the value the first physics step of the run
    // is compared with.
    state = DOLL_SIMULATE_STATE::RELAX;
    for (const auto& [name, ref] : parts) {
        DollPart* part = ref.get();
        if (!part)
            continue;
        // "Left" is tested first: "LeftArm" gets alterColor and order 2, "RightArm" mainColor and
        // order 10, and a middle part such as "Head" mainColor and order 5.
        const bool left = contains(name, "Left");
        const int order = left ? 2 : (contains(name, "Right") ? 10 : 5);
        part->setPart(this, getPartDamageMultiplier(name), left ? alterColor : mainColor, order,
                      partJointBreakForce, redDoll, oldDoll);
    }
    if (GameTimeManager* time = GameTimeManager::instance()) {
        timeEvent_ = time->OnGameTimeChange.subscribe([this](float scale) { OnGameTimeChange(scale); });
    }
}

// Parts and the time manager may already be gone by now, so both are looked up again before
// unsubscribing. A timeEvent_ of 0 means that start found no manager to subscribe to.
void Doll::onDestroy() {
    for (const PartSubscription& sub : partEvents_) {
        if (DollPart* part = sub.part.get()) {
            part->OnHit.unsubscribe(sub.hit);
            part->OnBoneBreak.unsubscribe(sub.bone);
            part->OnTear.unsubscribe(sub.tear);
        }
    }
    partEvents_.clear();
    if (GameTimeManager* time = GameTimeManager::instance(); time && timeEvent_) {
        time->OnGameTimeChange.unsubscribe(timeEvent_);
    }
    timeEvent_ = 0;
}

// --- derived values ------------------------------------------------------------------------

bool Doll::holdVehicle() const {
    // A joint that is destroyed, disabled or broken does not count, and an empty list gives false,
    // so a doll launched without a vehicle reads as not holding from the start.
    return std::any_of(holderJoints.begin(), holderJoints.end(), [](const Ref<FixedJoint>& j) {
        const FixedJoint* joint = j.get();
        return joint && joint->enabled() && !joint->broken();
    });
}

GameObject* Doll::transformToFollow() const {
    const DollPart* spine = getPart("Spine");
    return spine ? &spine->gameObject() : nullptr;
}

DollPart* Doll::getPart(const std::string& partName) const {
    const auto it = parts.find(partName);
    return it == parts.end() ? nullptr : it->second.get();
}

// Callers rely on true also meaning that gc is set: update, fixedUpdate and settleCheck use it
// afterwards without a null test.
bool Doll::simulating() const {
    const GameController* controller = gc.get();
    return launched_ && controller && controller->State() == GAMESTATE::SIMULATING;
}

// --- poses -------------------------------------------------------------------------------------

void Doll::loadPose(const std::string& prefix, int index) {
    // The comparison must come before savedPrefix is overwritten. A new prefix starts at pose 0
    // whatever index was asked for: with "a" shown, asking for "b" 2 shows "b" 0, and asking for
    // "b" 2 again shows pose 2.
    currentPose = prefix != savedPrefix ? 0 : index;
    savedPrefix = prefix;
    if (DollAnima* a = anima.get())
        a->playPose(prefix, currentPose);
}

void Doll::nextPose() {
    DollAnima* a = anima.get();
    if (!a)
        return;
    ++currentPose;
    // Stepping past the last pose of the prefix wraps to the first.
    if (!a->checkHasPose(savedPrefix, currentPose))
        currentPose = 0;
    a->playPose(savedPrefix, currentPose);
}

void Doll::prevPose() {
    DollAnima* a = anima.get();
    if (!a)
        return;
    --currentPose;
    // Stepping back from 0 gives -1, so the wrap relies on checkHasPose rejecting it; with 4 poses
    // the result is 3.
    if (!a->checkHasPose(savedPrefix, currentPose))
        currentPose = a->getMaxPose(savedPrefix) - 1;
    a->playPose(savedPrefix, currentPose);
}

// Plays the pose without touching currentPose or savedPrefix, so a later nextPose or prevPose
// steps from the pose recorded before this call.
void Doll::nextPoseEditor(int doll) {
    DollAnima* a = anima.get();
    if (!a)
        return;
    Random& random = world().random();
    int index = random.range(0, 3);
    const std::span<const std::string_view> prefixes =
        doll == 0 ? editorPrefixDefault() : editorPrefixPoseNotDefault();
    if (prefixes.empty())
        return;
    // The last entry of the list is never drawn.
    const std::string prefix(
        prefixes[static_cast<size_t>(random.range(0, static_cast<int>(prefixes.size()) - 1))]);
    // The prefix is drawn after the index and may have fewer poses, in which case its first one is
    // used.
    if (!a->checkHasPose(prefix, index))
        index = 0;
    a->playPose(prefix, index);
}

// A null picture hides the custom face holder and leaves the sprite as it was.
void Doll::SetFace(const Picture* image, float aspectRatio) {
    if (GameObject* holder = dollCustomFace.get())
        holder->setActive(image != nullptr);
    SpriteRenderer* face = dollFace.get();
    if (!face || !image)
        return;
    face->setPicture(image);
    // Fit the picture into the face: as tall as the face, as wide as its aspect asks.
    const Vec2 size = face->size();
    // Both sizes are divisors below, so an empty picture must stop here.
    if (size.x <= 0 || size.y <= 0)
        return;
    constexpr float kFaceHeight = 0.3f;
    // For a sprite of size 2 by 4 and an aspect of 0.5, both scales come to 0.075, which makes the
    // face 0.15 wide and 0.3 tall.
    face->transform().setLocalScale({kFaceHeight * aspectRatio / size.x, kFaceHeight / size.y, 1});
}

// --- the launch ---------------------------------------------------------------------------------

void Doll::StartSimulate(float amount, Vehicle* v) {
    if (AudioSource* a = idle.get())
        a->stop();
    // The pose animation has to stop before the parts turn dynamic, or it would compete with the
    // physics for them.
    if (DollAnima* a = anima.get())
        a->disable();
    for (const auto& [name, ref] : parts) {
        DollPart* part = ref.get();
        if (!part)
            continue;
        // Parts are moved directly under the doll before their bodies are freed, so that no part
        // is carried along by another part's transform as the physics moves it.
        part->transform().setParent(&gameObject(), true);
        if (Rigidbody* body = part->rigidbody.get())
            body->setKinematic(false);
    }
    const double now = world().time().time();
    // Must be set before startHoldVehicle, which reads the grip multiplier from it.
    holdingVehicle = v;
    if (v) {
        startHoldVehicle();
        v->startEngine(amount, this);
        onVehicle = true;
    } else {
        AddArrowForce(amount);
        startAirTime = now;
    }
    startSimulateTime = now;
    launched_ = true;
}

// Tries to make one fixed joint per grip point, between the body part that carries the grip and
// the nearest suitable body. A grip whose parent has no rigid body is passed over.
void Doll::startHoldVehicle() {
    Physics& physics = world().system<Physics>();
    // Nearest first: the grip takes the vehicle body closest to the hand, not whatever the query lists first.
    constexpr float kReach[] = {0.25f, 0.5f, 1.0f, 2.0f};
    for (const Ref<GameObject>& ref : Holders) {
        GameObject* grip = ref.get();
        GameObject* partObject = grip ? grip->transform().parent() : nullptr;
        if (!partObject || !partObject->getComponent<Rigidbody>())
            continue;
        Rigidbody* target = nullptr;
        // The circle widens step by step, so a body 0.4 away is missed at 0.25 and taken at 0.5,
        // before anything farther than that is considered. Within one circle the query's order
        // decides.
        for (float reach : kReach) {
            for (Collider* c : physics.overlapCircle(grip->transform().position().xy(), reach)) {
                // A hand or foot held to a wheel would lock the drive: the grip takes the next body.
                if (c->isTrigger() || c->gameObject().getComponent<DollPart>() ||
                    c->transform().isChildOf(gameObject()) || c->gameObject().getComponent<VehicleWheel>()) {
                    continue;
                }
                // The assignment is intended: a collider with no rigid body yields null and the
                // search goes on.
                if ((target = c->attachedRigidbody()))
                    break;
            }
            if (target)
                break;
        }
        // With nothing to hold within 2 units, this grip simply makes no joint; the others are
        // still tried.
        if (!target)
            continue;
        const int multiple = holdingVehicle ? holdingVehicle->holdMultiple : 1;
        FixedJoint* joint = partObject->addComponent<FixedJoint>();
        // The vehicle scales the grip strength: a holderBreakForce of 20000 and a holdMultiple of
        // 2 make a joint that breaks at 40000.
        joint->setBreakForce(holderBreakForce * static_cast<float>(multiple));
        joint->setBreakTorque(holderBreakForce * static_cast<float>(multiple));
        // The grip is a child of the part, so its local position is already in the space of the
        // part that owns the joint.
        joint->setAnchor(grip->transform().localPosition().xy());
        joint->setConnectedBody(target);
        holderJoints.emplace_back(joint);
        onVehicle = true;
    }
}

void Doll::pushParts(const std::vector<Collider*>& colliders, const Vec3& impulse) {
    const GameObject* from = pushStart.get();
    for (Collider* c : colliders) {
        DollPart* part = c->gameObject().getComponent<DollPart>();
        Rigidbody* body = part ? part->rigidbody.get() : nullptr;
        if (!body)
            continue;
        // All parts are pushed at the one launch point, so those whose centre lies off the line of
        // the push also start to turn, which is why the spin is capped right after. Without a
        // launch point the push goes through the body's own position.
        body->addForceAtPosition(impulse, from ? from->transform().position() : body->position(),
                                 ForceMode::Impulse);
        capSpin(*body);
    }
}

void Doll::AddArrowForce(float amount) {
    GameObject* start = pushStart.get();
    const GameObject* end = pushEnd.get();
    if (!start || !end)
        return;
    const std::vector<Collider*> near =
        world().system<Physics>().overlapCircle(start->transform().position().xy(), 2);
    if (near.empty())
        return;
    const float r = world().random().range(0.9f, 1.1f);
    const Vec3 direction = end->transform().position() - start->transform().position();
    // The direction is not normalised, so the distance between the two launch points scales the
    // push as well. With a pushForce of 1000, an amount of 0.8, r at 1 and points 3 apart, the
    // impulse is 3 * 200 = 600 for each collider that belongs to a part.
    pushParts(near, direction * (r * pushForce * amount * 0.25f));
    start->setActive(false);
}

void Doll::AddForceRandom(float amount, const Vec3& posOverlap, const Vec3& direct) {
    const std::vector<Collider*> near = world().system<Physics>().overlapCircle(posOverlap.xy(), 2);
    // Stored before the empty test, so a strike that catches nothing also clears the previous
    // catch, and GetVelocityDollPart then returns false.
    colliderArrayDollPart.assign(near.begin(), near.end());
    if (near.empty())
        return;
    const float r = world().random().range(0.9f, 1.1f);
    pushParts(near, direct * (r * pushForce * amount * 0.25f));
}

void Doll::eject() {
    // The list is not cleared: CheckState takes a non-empty list to mean that the doll rode a
    // vehicle, while holdVehicle turns false at once because the joints are disabled.
    for (const Ref<FixedJoint>& ref : holderJoints) {
        if (FixedJoint* joint = ref.get()) {
            // Let go at once: the component itself goes at the end of the frame.
            joint->setEnabled(false);
            world().destroy(joint);
        }
    }
    if (DollPart* h = hip.get(); h && h->rigidbody)
        h->rigidbody->addForce({0, 450, 0}, ForceMode::Impulse);
}

void Doll::IngnoreCollider(Collider* c) {
    if (!c)
        return;
    Physics& physics = world().system<Physics>();
    for (const auto& [name, ref] : parts) {
        if (DollPart* part = ref.get()) {
            if (Collider* own = part->getComponent<Collider>())
                physics.ignoreCollision(own, c);
        }
    }
}

// Stops linear motion only; the parts keep their spin.
void Doll::NoVelocity() {
    for (const auto& [name, ref] : parts) {
        DollPart* part = ref.get();
        if (Rigidbody* body = part ? part->rigidbody.get() : nullptr)
            body->setVelocity({});
    }
}

bool Doll::GetVelocityDollPart() const {
    if (colliderArrayDollPart.empty())
        return false;
    for (const Ref<Collider>& ref : colliderArrayDollPart) {
        const Collider* c = ref.get();
        // Colliders that are gone or belong to no doll part have no say, so a catch made up of
        // nothing else still gives true.
        if (!c || !c->gameObject().getComponent<DollPart>())
            continue;
        const Rigidbody* body = c->attachedRigidbody();
        if (body && body->velocity().magnitude() >= 7)
            return false;
    }
    return true;
}

// --- hero powers -----------------------------------------------------------------------------

void Doll::ZEB_Pow(int dollId) {
    // Captures this and is called after the gadget lookup, so cases 4 and 5 play the sound even
    // when the gadget is absent.
    auto powerSound = [this] {
        if (AudioSource* a = skill.get(); a && soundOn())
            a->playOneShot(skillClip);
    };
    // A hero gadget is brought along to where the doll is now: its template offset from the
    // doll's root becomes its offset from the hip.
    auto bringAlong = [this](GameObject* gadget) {
        if (gadget && hip)
            gadget->transform().setPosition(hip->transform().position() +
                                            gadget->transform().localPosition());
    };
    switch (dollId) {
        case 4:
            if (GameObject* g = grappling.get()) {
                if (Grapplingg* rope = g->getComponent<Grapplingg>())
                    rope->StartSkill();
            }
            powerSound();
            break;
        case 5:
            if (GameObject* g = grapplingHook.get()) {
                if (GrapplingHook* hook = g->getComponent<GrapplingHook>())
                    hook->StartSkill();
            }
            powerSound();
            break;
        case 6:
        case 8:
            if (BoxCollider* area = (dollId == 6 ? explodingBladeShowerCol : arrowShowerCol).get()) {
                // The parent is moved before the area is enabled, so the trigger does not go live
                // at its old place.
                bringAlong(area->transform().parent());
                area->setEnabled(true);
            }
            break;
        case 9:
            if (ShieldShower* shower = shieldShower ? shieldShower->getComponent<ShieldShower>() : nullptr) {
                bringAlong(shieldShower.get());
                shower->Shoot();
            } else {
                log::info("doll ", id, ": no shield shower to fire");
            }
            break;
        default:
            break;
    }
}

// --- the run -------------------------------------------------------------------------------

void Doll::update() {
    if (!simulating())
        return;
    if (flyingDown) {
        const float dt = world().time().deltaTime();
        // Passing the end restarts the cycle at 0 and drops the remainder. With a cycle of 0.6
        // seconds, the first pose holds for phases below 0.3 and the second from there on; 0.59
        // plus a frame of 0.02 goes back to 0.
        flyDownPhase = flyDownPhase + dt > flyDownPhaseTime ? 0 : flyDownPhase + dt;
        setPoseSprings(flyDownPhase < flyDownPhaseTime * 0.5f ? kFlyDownFirst : kFlyDownSecond, springForce);
    }
    // Runs on every frame of the run without a grip, not just at the moment of letting go, so
    // stopEngine has to bear repeated calls.
    if (!holdVehicle()) {
        if (GameObject* button = gc->ejectButton.get())
            button->setActive(false);
        if (Vehicle* v = holdingVehicle.get())
            v->stopEngine();
    }
}

void Doll::fixedUpdate() {
    if (!simulating())
        return;
    DollPart* h = hip.get();
    Rigidbody* hipBody = h ? h->rigidbody.get() : nullptr;
    if (!hipBody)
        return;
    const double now = world().time().time();
    const float hipSpeed = hipBody->velocity().magnitude();
    settleCheck(now - startSimulateTime, hipSpeed);
    // settleCheck can end the game, and nothing may be scored after that.
    if (!simulating())
        return;  // the run just ended

    checkGD.clear();
    const bool wasGrounded = isGrounded;
    isGrounded = h->CheckForGrounded(checkGD);
    // Leaving the ground restarts both the half-second clock and the count, so the bonus for each
    // jump grows from its first step again.
    if (wasGrounded && !isGrounded) {
        startAirTime = now;
        airCount = 0;
    }
    if (!isGrounded) {
        if (now - startAirTime > 0.5) {
            startAirTime = now;
            // The reward rises with each half-second: 100, 200, 300, so about 1.6 seconds in the
            // air bring 600 in all.
            gc->score.addScore(nearest((airCount + 1) * STICK_AIR_SCORE), SCORE_TYPE::AIR);
            ++airCount;
        }
        // The draw can match only once airCount has reached 2, after about a second in the air.
        // Since startAirTime restarts with each scored half-second, the 0.1 wait applies after
        // each of them too.
        if (now - startAirTime > 0.1 && world().random().range(2, 4) == airCount)
            Scream();
        TotalAirTime += world().time().fixedDeltaTime();
    }
    // Radians per second summed once a step against a full turn in degrees: at 60 steps
    // a second that counts a flip a little before each real turn.
    rotation += hipBody->angularVelocity();
    // The sum is signed, so turning back cancels earlier spin, and a flip counts in either
    // direction. The first flip pays 200, the second 400, the third 600.
    if (std::fabs(rotation) > 360) {
        rotation = 0;
        gc->score.addScore(nearest((TotalFlipCount + 1) * STICK_FLIP_SCORE), SCORE_TYPE::FLIP);
        TotalFlipCount += 1;
    }
    CheckState();
}

// Called on each physics step, so the panel and countdown calls below repeat for as long as their
// condition holds.
void Doll::settleCheck(double sinceLaunch, float hipSpeed) {
    GameController& controller = *gc;
    if (sinceLaunch > 90) {
        controller.endGame();
        return;
    }
    // The first second is left out because a doll that has barely started moving would look
    // settled.
    if (sinceLaunch <= 1)
        return;
    if (hipSpeed < 7) {
        if (!controller.isPressReset && !controller.isPressNoThansk) {
            controller.EnablePanelReset();
        } else if (controller.isPressNoThansk) {
            controller.startCountEndGame();
        } else if (GetVelocityDollPart()) {
            controller.startCountEndGame();
        } else {
            controller.stopCountEndgame();
        }
    } else {
        // A hip at speed 7 or more takes back both the panel and any countdown.
        controller.DisablePanelReset();
        controller.stopCountEndgame();
    }
}

void Doll::Scream() {
    AudioSource* a = scream.get();
    // A torn-off head silences the scream for good; OnPartTear stops one that is already playing.
    if (!a || !allowSound || !soundOn() || a->isPlaying() || listed(listTearedPart, "Head"))
        return;
    a->setVolume(0.7f);
    a->play();
}

void Doll::CheckState() {
    if (!simulating())
        return;
    Physics& physics = world().system<Physics>();
    DollPart* h = hip.get();
    bool vehicleNear = false;
    if (onVehicle && h) {
        for (Collider* c :
             physics.overlapCircle(h->transform().position().xy(), 5, ~Layers::bit(kDollLayer))) {
            const GameObject& o = c->gameObject();
            const GameObject* parent = o.transform().parent();
            // The parent is checked too, so a collider on a direct child of a vehicle part counts
            // as the vehicle.
            if (o.getComponent<VehiclePart>() || (parent && parent->getComponent<VehiclePart>())) {
                vehicleNear = true;
                break;
            }
        }
        // Once more than 5 away, the vehicle never counts as near again this run.
        if (!vehicleNear)
            onVehicle = false;
    }

    DOLL_SIMULATE_STATE next;
    // Tested first, so a doll with a broken or torn head, or a torn chest or spine, goes limp even
    // on a vehicle.
    if (listed(listBreakPart, "Head") || listed(listTearedPart, "Head") || listed(listTearedPart, "Chest") ||
        listed(listTearedPart, "Spine")) {
        next = DOLL_SIMULATE_STATE::RELAX;
    } else if (vehicleNear && (holdVehicle() || !holderJoints.empty())) {
        next = DOLL_SIMULATE_STATE::ON_VEHICLE;
    } else {
        const Rigidbody* hipBody = h ? h->rigidbody.get() : nullptr;
        const Vec3 hipVelocity = hipBody ? hipBody->velocity() : Vec3{};
        const DollPart* head = getPart("Head");
        bool groundNear = false;
        if (head) {
            // Looks half a second ahead along the hip's motion, so the doll braces before it
            // lands. With the head at (0, 10) and a hip velocity of (4, -12), the probe is at (2,
            // 4) and finds ground up to 3.2 away from there.
            const Vec3 probe = head->transform().position() + hipVelocity * 0.5f;
            // The doll's own parts are never ground: leave them to the layer filter.
            const LayerMask notDoll = ~Layers::bit(kDollLayer);
            for (Collider* c : physics.overlapCircle(probe.xy(), 3.2f, notDoll)) {
                if (c->gameObject().getComponent<Ground>()) {
                    groundNear = true;
                    break;
                }
            }
        }
        if (groundNear || isGrounded) {
            next = hipVelocity.magnitude() > relaxVelocity ? DOLL_SIMULATE_STATE::GROUND_DEFEND
                                                           : DOLL_SIMULATE_STATE::RELAX;
        } else {
            // Rising at 3 or less already counts as falling, so the flail starts shortly before
            // the top of the arc.
            next = hipVelocity.y > 3 ? DOLL_SIMULATE_STATE::FLY_UP : DOLL_SIMULATE_STATE::FLY_DOWN;
        }
    }
    // Springs are set on a change alone; repeating it on each step would put flyDownPhase back to
    // 0 and the flail would never reach its second pose.
    if (next != state) {
        state = next;
        updateDollBehavior(next);
    }
}

void Doll::updateDollBehavior(DOLL_SIMULATE_STATE newState) {
    // Cleared for all states first; otherwise update would go on writing falling targets over the
    // springs set below.
    flyingDown = false;
    switch (newState) {
        case DOLL_SIMULATE_STATE::ON_VEHICLE:
            // The limbs stiffen where they are.
            for (const auto& [name, ref] : parts) {
                if (DollPart* part = ref.get())
                    part->SetSpring(springForce * 2, 0);
            }
            break;
        case DOLL_SIMULATE_STATE::RELAX:
            for (const auto& [name, ref] : parts) {
                // With a springForce of 400 this is 300 toward a target of 0, against 800 on a
                // vehicle and 400 in the poses.
                if (DollPart* part = ref.get())
                    part->SetSpring(springForce * 0.75f, 0, 0);
            }
            break;
        case DOLL_SIMULATE_STATE::FLY_DOWN:
            // No spring is set here: update applies the falling pose on its next run.
            flyingDown = true;
            flyDownPhase = 0;
            break;
        case DOLL_SIMULATE_STATE::GROUND_DEFEND:
            setPoseSprings(kGroundDefend, springForce);
            break;
        case DOLL_SIMULATE_STATE::FLY_UP:
            setPoseSprings(kFlyUp, springForce);
            break;
    }
}

// The column must be a PoseColumn value, as it indexes the row directly. Parts that this doll
// lacks are skipped.
void Doll::setPoseSprings(int column, float strength) {
    for (const PoseRow& row : kBehaviourPoses) {
        if (DollPart* part = getPart(row.part))
            part->SetSpring(strength, 0, row.target[static_cast<size_t>(column)]);
    }
}

// --- part events ---------------------------------------------------------------------------

void Doll::OnPartHit(int damage, DollPart* part) {
    const std::string& name = part->gameObject().name();
    // The sound is limited to head and chest, but the damage of a hit on any part is scored below.
    if (soundOn() && allowSound && (name == "Head" || name == "Chest")) {
        if (AudioSource* a = ouch.get())
            a->play();
    }
    if (GameController* controller = gc.get())
        controller->score.addScore(damage, SCORE_TYPE::DAMAGE);
}

void Doll::OnPartBreak(int damage, DollPart* part) {
    if (GameController* controller = gc.get())
        controller->score.addScore(damage, SCORE_TYPE::BONEBREAK);
    // The score above counts on each break event, while the name is listed once.
    addOnce(listBreakPart, part->gameObject().name());
}

void Doll::OnPartTear(DollPart* part) {
    const std::string& name = part->gameObject().name();
    if (name == "Head") {
        if (AudioSource* a = scream.get())
            a->stop();
    }
    // Listed before the points are worked out, so the part counts itself. The first tear with a
    // multiplier of 1.25 gives 1.25 * 75 * 5 = 468.75 before rounding, and later tears are worth
    // more as the list grows.
    addOnce(listTearedPart, name);
    const double points = part->partDamageMulti * 75.0 * static_cast<double>(listTearedPart.size() + 4);
    if (GameController* controller = gc.get())
        controller->score.addScore(nearest(points), SCORE_TYPE::DISMEMBER);
}

// Makes the voice and the part sounds follow slow motion; the idle and skill sources keep their
// pitch.
void Doll::OnGameTimeChange(float timeScale) {
    if (AudioSource* a = scream.get())
        a->setPitch(timeScale);
    if (AudioSource* a = ouch.get())
        a->setPitch(timeScale);
    for (const auto& [name, ref] : parts) {
        if (DollPart* part = ref.get())
            part->ChangePitch(timeScale);
    }
}

}  // namespace ts::game

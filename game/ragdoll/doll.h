#pragma once
// Doll: the stickman ragdoll the player launches. A copy of a doll template: named
// body parts, each a rigid body hinged to its neighbour. Posed, it stands, sits or
// rides in a launch pose with kinematic parts; StartSimulate turns it into a free
// ragdoll that grips the vehicle or is pushed off its launch point. From then on,
// every physics step of the run, it counts air time and flips, feeds the score,
// runs the settle check that ends the run, and picks a behaviour state whose
// joint springs make the limbs brace, reach, flail or go limp. Its parts report
// hits, bone breaks and tears to it.
//
// Lifetime: spawned by the run controller, which destroys it at the next new game
// or doll change. It owns its part objects, their sound holders and the holder
// joints it makes at the launch.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/layers.h"
#include "engine/render/color.h"
#include "game/run/game_state.h"
#include "game/run/instantiate_object.h"

namespace ts {
class AudioSource;
class BoxCollider;
class Collider;
class FixedJoint;
class SpriteRenderer;
struct Picture;
}  // namespace ts

namespace ts::game {

class DollAnima;
class DollPart;
class GameController;
class GroundDetector;
class Vehicle;

class Doll : public InstantiateObject {
public:
    Ref<DollAnima> anima;
    Color mainColor = Color::white();            // template: base colour of the parts not named "Left…"
    Color alterColor = Color::white();           // template: base colour of the "Left…" parts
    std::map<std::string, Ref<DollPart>> parts;  // body parts by object name
    int partBreakForce = 60;                     // template: damage above which a hit breaks a bone
    int partJointBreakForce = 30000;             // template: break force and torque of every part's hinge
    int minDamage = 5;                           // template: damage at or below which a hit is ignored
    float pushForce = 1000;                      // template: strength of the launch push
    std::vector<std::string> listTearedPart;     // parts that lost their joint, each once
    std::vector<std::string> listBreakPart;      // parts with a broken bone, each once
    Ref<DollPart> hip;                           // speed, spin and grounding are measured on it
    Ref<GameObject> pushStart, pushEnd;          // template: launch point, and the point the push aims at
    std::vector<Ref<GameObject>> Holders;        // template: grip points, children of body parts
    Ref<AudioSource> scream, ouch, skill, idle;  // template; idle may be absent
    double startAirTime = 0;                     // game time the current half-second of air time began
    int airCount = 0;                            // half-seconds of the current jump already scored
    float rotation = 0;                          // spin of the hip summed since the last counted flip
    float TotalAirTime = 0;                      // seconds off the ground this run
    float TotalFlipCount = 0;                    // flips this run
    bool isGrounded = false;                     // touching the ground in the last physics step
    bool onVehicle = false;                      // riding the vehicle or close to it
    // Holder joints made at the launch; one that broke or was let go reads empty (or broken).
    std::vector<Ref<FixedJoint>> holderJoints;
    std::vector<Ref<GroundDetector>> checkGD;  // scratch list of the grounding search
    float relaxVelocity = 6;                   // hip speed at or below which a doll near the ground goes limp
    bool flyingDown = false;                   // the falling flail is running
    float flyDownPhase = 0;                    // seconds into the current flail cycle
    float flyDownPhaseTime = 0.6f;             // template: length of one flail cycle, seconds
    float springForce = 400;  // template: base spring of the behaviour poses, torque per radian
    DOLL_SIMULATE_STATE state = DOLL_SIMULATE_STATE::RELAX;
    Ref<GameController> gc;
    int currentPose = 0;
    LayerMask groundLayer = kAllLayers;  // template: what the parts' tunnelling guard tests
    float holderBreakForce = 20000;      // template: break force and torque of the holder joints
    double startSimulateTime = 0;        // game time of the launch
    Ref<Vehicle> holdingVehicle;

    static constexpr float STICK_AIR_SCORE = 100;
    static constexpr float STICK_FLIP_SCORE = 200;

    std::string bloodTearPrefab = "fx/tear_blood";  // template: the spurt at a torn joint
    std::string dollAudioPrefab = "doll/audio";     // per-part sound holder: child 0 hit, child 1 bone break
    std::shared_ptr<const AudioClip> ouchClip, screamClip, skillClip, idleClip;  // template
    bool allowSound = true;                                                      // false silences the doll
    bool redDoll = false;                                                        // template: hits flash white
    bool oldDoll = false;  // template: the part sprites take the base colours at set-up
    std::vector<Ref<Collider>> colliderArrayDollPart;          // what the last lightning strike caught
    std::string savedPrefix;                                   // pose prefix of the shown pose
    Ref<GameObject> dollCustomFace;                            // template: custom face holder
    Ref<SpriteRenderer> dollFace;                              // template: the picture on it
    Ref<BoxCollider> arrowShowerCol, explodingBladeShowerCol;  // template: trigger areas of two powers
    Ref<GameObject> shieldShower, grappling, grapplingHook;    // template: the gadgets of the other powers

    // True while at least one holder joint still holds.
    bool holdVehicle() const;
    // The camera's target: the "Spine" part's object.
    GameObject* transformToFollow() const;

    // Launch: the posed doll becomes a ragdoll; `amount` is the power in [0, 1], `v` the vehicle or none.
    void StartSimulate(float amount, Vehicle* v);
    // Let go of the vehicle and hop up.
    void eject();
    // The lightning strike: pushes the parts within 2 of posOverlap along `direct`.
    void AddForceRandom(float amount, const Vec3& posOverlap, const Vec3& direct);
    void loadPose(const std::string& prefix, int index);
    void nextPose();
    void prevPose();
    // A random pose from the map editor's prefix lists (the plain list for doll 0).
    void nextPoseEditor(int doll);
    // Shows the custom face when there is one; aspectRatio is its width over its height.
    void SetFace(const Picture* image, float aspectRatio);
    void ZEB_Pow(int dollId);
    DollPart* getPart(const std::string& partName) const;
    // Every part's collider ignores collisions with c.
    void IngnoreCollider(Collider* c);
    void NoVelocity();

    void OnPartHit(int damage, DollPart* part);
    void OnPartBreak(int damage, DollPart* part);
    void OnPartTear(DollPart* part);
    void OnGameTimeChange(float timeScale);
    // At least one collider was caught by the lightning strike and every doll part among them is slower
    // than 7.
    bool GetVelocityDollPart() const;

    // 1.25 for "Head", "Hip", "Spine" and "Chest", 0.75 for a "…Foot", 1 otherwise.
    static float getPartDamageMultiplier(const std::string& name);

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    void startHoldVehicle();
    void AddArrowForce(float amount);
    void Scream();
    void CheckState();
    void updateDollBehavior(DOLL_SIMULATE_STATE newState);
    void setPoseSprings(int column, float strength);
    void settleCheck(double sinceLaunch, float hipSpeed);
    bool simulating() const;
    void pushParts(const std::vector<Collider*>& colliders, const Vec3& impulse);

    struct PartSubscription {
        Ref<DollPart> part;
        int hit = 0, bone = 0, tear = 0;
    };
    std::vector<PartSubscription> partEvents_;
    int timeEvent_ = 0;
    bool launched_ = false;  // StartSimulate has run: the doll is a ragdoll
};

}  // namespace ts::game

/*
 * Spins a blade and turns contact with a body into a shove, a twist and, for a doll part, damage.
 * awake() settles the spin direction, which update() uses for the visible turn and slice() for the
 * direction of the force, so the two agree. Both collision callbacks lead to slice(), so a body
 * that stays in contact is pushed and cut again on each report.
 */
#include "game/props/saw.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/props/prop_sound.h"
#include "game/ragdoll/doll_part.h"

namespace ts::game {
namespace {

// Flooring first keeps the remainder between 0 and 1 for negative values too. A tie goes to the
// even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundHalfToEven(double x) {
    const double down = std::floor(x);
    const double rest = x - down;
    if (rest > 0.5)
        return static_cast<int>(down) + 1;
    if (rest < 0.5)
        return static_cast<int>(down);
    const int d = static_cast<int>(down);
    return d % 2 == 0 ? d : d + 1;
}

float sign(int side) {
    return side < 0 ? -1.0f : 1.0f;
}

}  // namespace

int Saw::sliceDamage(float relativeSpeed, float partDamageMulti, int minDamage) {
    // With speed 10, multiplier 0.25 and minimum 2 the sum is 4.5, which rounds to 4.
    return roundHalfToEven(static_cast<double>(std::fabs(relativeSpeed)) * partDamageMulti + minDamage);
}

void Saw::awake() {
    if (rotateSide == 0)
        rotateSide = world().random().range(-1.0f, 1.0f) > 0 ? 1 : -1;
    AudioSource* audio = gameObject().addComponent<AudioSource>();
    audio->setPlayOnAwake(false);
    audio->setVolume(0.1f);
    audio->setClip(sawHitClip);
    sawAudio = audio;
}

void Saw::start() {
    // The flag sits on a child; the blade itself may be the rotator.
    for (GameObject* child : transform().children()) {
        if (IsVisibleByCam* flag = child->getComponentInChildren<IsVisibleByCam>()) {
            visibility_ = flag;
            break;
        }
    }
}

void Saw::update() {
    if (GameObject* blade = rotator.get()) {
        Vec3 euler = blade->transform().localEulerAngles();
        euler.z += rotateSpeed * static_cast<float>(rotateSide) * world().time().deltaTime();
        blade->transform().setLocalEulerAngles(euler);
    }
    followVisibility(sawAudio.get(), visibility_.get());
}

void Saw::onCollisionEnter(const Collision& collision) {
    slice(collision);
}

void Saw::onCollisionStay(const Collision& collision) {
    slice(collision);
}

void Saw::slice(const Collision& collision) {
    Rigidbody* other = collision.rigidbody;
    if (!other || collision.contactCount < 1)
        return;
    const ContactPoint& first = collision.contact(0);
    const Vec3 n = first.normal;
    // The normal turned a quarter clockwise: (0, 1) gives (1, 0), and a side of -1 reverses the
    // push.
    const Vec3 t = Vec3{n.y, -n.x, 0}.normalized();
    const float side = sign(rotateSide);
    other->addForce(t * side * torqueHit);
    other->addTorque(side * torqueHit);
    DollPart* part = collision.gameObject ? collision.gameObject->getComponent<DollPart>() : nullptr;
    if (!part)
        return;
    part->Damage(
        sliceDamage(collision.relativeVelocity.magnitude(), part->partDamageMulti, part->minDamage()),
        first.point);
}

}  // namespace ts::game

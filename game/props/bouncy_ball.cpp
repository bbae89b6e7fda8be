#include "game/props/bouncy_ball.h"

#include "engine/physics/rigidbody.h"
#include "game/props/vehicle_part.h"

namespace ts::game {

void BouncyBall::startEngine(float amount, Doll*) {
    releaseParts();
    if (Rigidbody* body = PartToPush()->rigidbody.get()) {
        const Vec3 kick =
            Vec3{0, 1, 0} + Vec3{1, 0, 0} * 2;  // not normalised: the forward kick is the stronger
        body->addForce(kick * (bounceForce * amount), ForceMode::Impulse);
    }
}

}  // namespace ts::game

/*
 * Carries an item on a doll part, then hands it to the physics at the launch. Attach parents it to
 * the part, and StartSimulate swaps that parenting for a fixed joint kept in joint_, which Detach
 * removes. Derived kits call explode for their blast.
 */
#include "game/props/kit.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/ingame_camera.h"
#include "game/ragdoll/doll.h"
#include "game/ragdoll/doll_part.h"
#include "game/ragdoll/game_particles_manager.h"
#include "game/run/game_controller.h"

namespace ts::game {

void Kit::awake() {
    rigidbody = getComponent<Rigidbody>();
}

void Kit::Attach(Doll* d) {
    DollPart* part = d ? d->getPart(partToAttach) : nullptr;
    if (!part) {
        log::warn("kit '", itemName, "': the doll has no part '", partToAttach, "' to sit on");
        return;
    }
    Transform& t = transform();
    t.setParent(&part->gameObject(), false);
    t.setLocalPosition(localAttachPosition);
    t.setLocalEulerAngles({});
    // Child colliders count too, so no piece of the kit pushes against the doll carrying it.
    for (Collider* c : gameObject().getComponentsInChildren<Collider>())
        d->IngnoreCollider(c);
}

void Kit::StartSimulate(Doll* d) {
    DollPart* part = d ? d->getPart(partToAttach) : nullptr;
    // Unparenting and going dynamic come before the part check, so a kit whose part is not found
    // still falls freely, just without a joint.
    transform().setParent(nullptr, true);
    Rigidbody* body = rigidbody.get();
    if (body)
        body->setKinematic(false);
    Rigidbody* partBody = part ? part->rigidbody.get() : nullptr;
    if (!body || !partBody)
        return;
    // Drops any earlier joint, so a repeated call does not leave two.
    Detach();
    FixedJoint* j = gameObject().addComponent<FixedJoint>();
    j->setConnectedBody(partBody);
    joint_ = j;
}

int Kit::useKit() {
    return 0;
}

void Kit::Detach() {
    if (FixedJoint* j = joint_.get()) {
        j->setEnabled(false);  // lets go at once; the component goes at the end of the frame
        world().destroy(j);
    }
    joint_.reset();
}

// Impulses go out per collider, so a body with two in range gets two. With force 60, a collider's
// object 3 units right and 1 up of the kit gives (180, 60).
void Kit::explode(float radius, float force, float shakeDuration) {
    const Vec3 center = transform().position();
    for (Collider* c : world().system<Physics>().overlapCircle(center.xy(), radius)) {
        if (Rigidbody* body = c->attachedRigidbody()) {
            body->addForce((c->gameObject().transform().position() - center) * force, ForceMode::Impulse);
        }
    }
    const GameController* gc = GameController::instance();
    if (IngameCamera* cam = gc ? gc->iCamera.get() : nullptr)
        cam->Shake(shakeDuration, 1);
    if (GameParticlesManager* particles = GameParticlesManager::instance())
        particles->showExplodeParticle(center);
}

}  // namespace ts::game

/*
 * Steps the Box2D world on behalf of the components and answers spatial queries on it. A fixed
 * step copies moved transforms into bodies, advances the world in sub-steps, writes the resulting
 * poses back, checks joints for breaking and only then calls handlers. Contact callbacks can
 * arrive while Box2D has the world locked, so they just update the table of touching pairs and
 * queue events, which dispatch() delivers later. Queries read the same fixtures through a shared
 * layer and trigger filter, and rays switch to a separate tree of static shapes when no moving
 * collider can match the mask.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics_impl.h"

namespace ts {
namespace {

constexpr float kMaxStep = 1.0f / 60.0f;  // longer steps are split (travel cap, see physics.h)
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// This is the velocity of the centre of mass; the extra speed that spin gives a contact point is
// not included.
Vec3 velocityOf(const b2Body* b) {
    return Vec3(fromB2(b->GetLinearVelocity()));
}

// Where a collider's events go: its own object, and its body's object if that is another one.
template <class F>
void forEachTarget(Collider& c, F&& f) {
    auto sendTo = [&](GameObject& go) {
        const auto& comps = go.components();
        // A handler may add components to this object, so the loop goes by index and reads the
        // size again each round; iterators could be left dangling.
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* comp = comps[i].get();
            if (comp->isActiveAndEnabled())
                f(*comp);
        }
    };
    GameObject& own = c.gameObject();
    sendTo(own);
    // The comparison keeps a collider that sits on its body's own object from getting the event
    // twice.
    if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &own)
        sendTo(rb->gameObject());
}

// An earlier handler in the same dispatch may have destroyed the object, so this is asked just
// before each event is delivered, not when it is queued.
bool alive(const Ref<Collider>& c) {
    return c && !c->gameObject().destroying();
}

}  // namespace

// The angle is the heading of the rotated x axis in the x–y plane: an x axis pointing along (0, 1)
// gives atan2(1, 0), a quarter turn.
b2Transform poseOf(const Transform& t) {
    const Mat3 r = t.worldRotation();
    return b2Transform(toB2(t.position()), b2Rot(std::atan2(r.c[0].y, r.c[0].x)));
}

// --- PhysicsAccess: the Box2D side -------------------------------------------------------

PhysicsAccess::PhysicsAccess(Physics& o) : owner(o), world(b2Vec2(0, -9.81f * kPhysicsScale)) {
    // Entry i is the mask of layers that layer i collides with. The table is kept symmetric, so
    // ShouldCollide() needs to look it up one way only.
    std::fill(std::begin(collides), std::end(collides), kAllLayers);
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
    world.SetAutoClearForces(false);  // forces last the whole fixed step, over every sub-step
    b2BodyDef def;
    // A default body definition is a static body at the origin. It gets no fixtures and serves as
    // the other end of joints that have no connected body.
    groundBody = world.CreateBody(&def);
}

PhysicsAccess::~PhysicsAccess() {
    world.SetContactListener(nullptr);
    world.SetDestructionListener(nullptr);
}

std::uint64_t PhysicsAccess::pairKey(const Collider* a, const Collider* b) {
    // The smaller slot goes in the high half, so both argument orders give the same key: slots 9
    // and 4 become (4 << 32) | 9 either way. Slots must fit in 32 bits, or the halves would run
    // into each other.
    std::uint64_t x = a->slot(), y = b->slot();
    if (x > y)
        std::swap(x, y);
    return (x << 32) | y;
}

// Box2D asks this when it is about to create a contact and again for contacts flagged by
// Refilter(), not at each step. A change to the layer table or the ignored pairs therefore takes
// hold on existing contacts only after a refilter.
bool PhysicsAccess::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider* a = colliderOf(fa);
    const Collider* b = colliderOf(fb);
    const int la = a->gameObject().layer(), lb = b->gameObject().layer();
    if (!(collides[la] & Layers::bit(lb)))
        return false;
    return ignoredPairs.empty() || !ignoredPairs.count(pairKey(a, b));
}

void PhysicsAccess::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* a = colliderOf(fa);
    Collider* b = colliderOf(fb);
    const std::uint64_t key = pairKey(a, b);
    // Two colliders can touch through several fixtures or chain segments at once, each with its
    // own contact. The first contact opens the pair and queues the enter event; later ones only
    // join its list.
    if (auto it = pairIndex.find(key); it != pairIndex.end()) {
        pairs[it->second].contacts.push_back(contact);
        return;
    }
    const bool sensor = fa->IsSensor() || fb->IsSensor();
    pairIndex.emplace(key, pairs.size());
    // The last field marks the pair as begun, which keeps dispatch() from sending a stay in the
    // same fixed step as the enter.
    pairs.push_back({key, a, b, {contact}, sensor, true});

    Event e{sensor ? EventKind::TriggerEnter : EventKind::CollisionEnter, a, b, {}, {}, {}, 0};
    if (!sensor) {
        // Read now, before the solver changes the velocities; by the time the handlers run, the
        // impact would already have been resolved.
        e.velocityA = velocityOf(fa->GetBody());
        e.velocityB = velocityOf(fb->GetBody());
        // World points are worked out here because the contact may have changed or ended before
        // dispatch(). The normal is stored as Box2D gives it, from a to b, and turned round there
        // for a's handlers.
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const int n = contact->GetManifold()->pointCount;
        for (int i = 0; i < n && i < 2; ++i) {
            e.points[static_cast<size_t>(i)] = {Vec3(fromB2(wm.points[i])), Vec3(wm.normal.x, wm.normal.y, 0),
                                                wm.separations[i] / kPhysicsScale};
        }
        e.pointCount = std::min(n, 2);
    }
    events.push_back(e);
}

void PhysicsAccess::EndContact(b2Contact* contact) {
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    auto it = pairIndex.find(pairKey(a, b));
    if (it == pairIndex.end())
        return;
    const size_t index = it->second;
    Pair& p = pairs[index];
    // The pair ends only with its last contact: a polygon of two convex pieces, both touching,
    // sends its exit when the second piece lets go.
    std::erase(p.contacts, contact);
    if (!p.contacts.empty())
        return;
    // Queued before the removal below, since p refers into the vector that is about to change.
    events.push_back({p.sensor ? EventKind::TriggerExit : EventKind::CollisionExit, p.a, p.b, {}, {}, {}, 0});
    pairIndex.erase(it);
    // The last pair fills the gap, so removal does not shift the rest: taking pair 1 out of 5
    // moves pair 4 into slot 1. Its index entry must follow, or its key would point past the end
    // of the vector. The order of pairs is not kept.
    if (index + 1 != pairs.size()) {
        pairs[index] = std::move(pairs.back());
        pairIndex[pairs[index].key] = index;
    }
    pairs.pop_back();
}

// Box2D calls this when destroying a body takes its joints along. Clearing joint_ makes the step
// skip the joint, and since broken_ stays false, it can be built again on a later enable.
void PhysicsAccess::SayGoodbye(b2Joint* joint) {
    auto* j = reinterpret_cast<Joint*>(joint->GetUserData().pointer);
    if (j)
        j->joint_ = nullptr;
}

// Called when a body is destroyed with its fixtures still on it; the collider must not keep
// pointers to them.
void PhysicsAccess::SayGoodbye(b2Fixture* fixture) {
    if (Collider* c = colliderOf(fixture))
        std::erase(c->fixtures_, fixture);
    fixturesChanged();
}

void PhysicsAccess::refilter(Collider* c) {
    // Refilter() flags the existing contacts for a new ShouldCollide() check and touches the
    // proxies, so pairs that are newly allowed to collide are found at the next step.
    for (b2Fixture* f : c->fixtures_)
        f->Refilter();
    fixturesChanged();
}

void PhysicsAccess::refreshStaticIndex() {
    // The tree is rebuilt on demand, by the first ray after fixturesStamp has moved; further rays
    // share it until the stamp moves again.
    if (staticIndexStamp == fixturesStamp)
        return;
    staticIndexStamp = fixturesStamp;
    staticTree = std::make_unique<b2DynamicTree>();
    staticProxies.clear();
    movingLayers = 0;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            const Collider* c = colliderOf(f);
            if (!c)
                continue;
            if (b->GetType() != b2_staticBody) {
                // Collects the layers that have a collider on a non-static body. castRay()
                // compares this with its mask to decide whether the static tree alone can answer.
                movingLayers |= Layers::bit(c->gameObject().layer());
                continue;
            }
            // A chain has one child per segment, and each gets a box of its own, so a long ground
            // line does not become one huge box that nearly all rays enter.
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
                staticProxies.push_back({f, child});
        }
    }
    // Each proxy carries its index into staticProxies.
    for (size_t i = 0; i < staticProxies.size(); ++i) {
        const StaticProxy& sp = staticProxies[i];
        b2AABB box;
        sp.fixture->GetShape()->ComputeAABB(&box, sp.fixture->GetBody()->GetTransform(), sp.child);
        staticTree->CreateProxy(box, reinterpret_cast<void*>(i));
    }
}

void PhysicsAccess::syncBodiesIn(float dt) {
    // Bodies are sorted parents first because writing a parent's pose in syncBodiesOut() carries
    // the transforms below it along. A child written before its parent would be dragged off its
    // own pose.
    if (!bodiesSorted) {
        for (Rigidbody* rb : bodies) {
            int depth = 0;
            for (GameObject* p = rb->transform().parent(); p; p = p->transform().parent())
                ++depth;
            rb->depth_ = depth;
        }
        std::stable_sort(bodies.begin(), bodies.end(),
                         [](const Rigidbody* x, const Rigidbody* y) { return x->depth_ < y->depth_; });
        bodiesSorted = true;
    }
    for (Rigidbody* rb : bodies) {
        b2Body* b = rb->body_;
        if (!b || !b->IsEnabled())
            continue;
        syncPose(*rb);
        if (rb->moveTarget_) {
            // Sets the speed that covers the distance over the whole fixed step, not one sub-step:
            // 0.5 to go in 0.02 s gives 25, and two sub-steps of 0.01 s cover 0.25 each.
            b->SetLinearVelocity((1.0f / dt) * (toB2(rb->targetPosition_) - b->GetPosition()));
        }
        if (rb->rotateTarget_) {
            // Takes the shorter way round: from 350 to 10 degrees the difference of -340 becomes
            // +20.
            float delta = std::remainder(rb->targetAngle_ - b->GetAngle(), 2.0f * b2_pi);
            b->SetAngularVelocity(delta / dt);
        }
    }
    // Static colliders that game code moved are rebuilt where they now stand. Listed
    // first: a rebuild moves the collider to the end of staticColliders.
    std::vector<Collider*> moved;
    for (Collider* c : staticColliders) {
        if (c->transform().version() != c->staticVersion_)
            moved.push_back(c);
    }
    for (Collider* c : moved)
        c->refresh();
}

void PhysicsAccess::syncPose(Rigidbody& rb) {
    b2Body* b = rb.body_;
    const Transform& t = rb.transform();
    // syncBodiesOut() records the version after its own writes, so a different one means that
    // something else has moved the transform since. Without this test the body would be teleported
    // and woken at each step.
    if (!b || t.version() == rb.syncedVersion_)
        return;
    const b2Transform pose = poseOf(t);
    b->SetTransform(pose.p, pose.q.GetAngle());
    // SetTransform() does not wake a body, and one moved while asleep would hang where it was put.
    b->SetAwake(true);
    rb.syncedVersion_ = t.version();
}

void PhysicsAccess::syncBodiesOut() {
    for (Rigidbody* rb : bodies) {
        b2Body* b = rb->body_;
        if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody)
            continue;
        if (rb->moveTarget_ || rb->rotateTarget_) {
            // A kinematic move lasts one step.
            if (rb->moveTarget_)
                b->SetLinearVelocity(b2Vec2_zero);
            if (rb->rotateTarget_)
                b->SetAngularVelocity(0);
            rb->moveTarget_ = rb->rotateTarget_ = false;
        }
        const float w = b->GetAngularVelocity();
        // The cap keeps the direction of spin: -12 with a limit of 7 becomes -7. It comes after
        // the world has stepped, so it bounds the speed the next step starts with.
        if (std::fabs(w) > rb->maxAngularVelocity_)
            b->SetAngularVelocity(std::copysign(rb->maxAngularVelocity_, w));

        const b2Vec2 p = b->GetPosition();
        const float angle = b->GetAngle();
        Transform& t = rb->transform();
        // A body whose own pose did not change still needs writing when a parent body's
        // write just carried its transform along.
        if (p.x == rb->lastPosition_.x && p.y == rb->lastPosition_.y && angle == rb->lastAngle_ &&
            t.version() == rb->syncedVersion_) {
            continue;
        }
        // Unless something else moved the transform since the last write, its depth and
        // planarity are still what that write left, and need no world pose worked out.
        const bool known = t.version() == rb->writtenVersion_;
        // Box2D knows nothing of depth, so z is carried over from the transform.
        const float z = known ? rb->writtenZ_ : t.position().z;
        // A turn about z alone leaves the local z axis at (0, 0, 1). A part flipped half a turn
        // about y has -1 there and takes the other branch, because writing a plain z angle would
        // undo the flip.
        const bool planar = known ? rb->writtenPlanar_ : std::fabs(t.worldRotation().c[2].z - 1.0f) < 1e-6f;
        const Vec3 pos(fromB2(p), z);
        if (planar) {
            t.setPositionAndEuler(pos, {0, 0, angle * kRadToDeg});
        } else {
            // Rotated out of the x–y plane (a mirrored part): turn about z only, from
            // where the transform stands now to the body's angle.
            const Mat3 r = t.worldRotation();
            // Only the difference between the body's angle and the transform's present heading is
            // applied. The turn is multiplied on the left so that it goes about the world's z
            // axis, not the part's own tilted one.
            const float turn = std::remainder(angle - std::atan2(r.c[0].y, r.c[0].x), 2.0f * b2_pi);
            t.setPositionAndRotation(pos, Mat3::fromEuler({0, 0, turn * kRadToDeg}) * r);
        }
        rb->lastPosition_ = {p.x, p.y};
        rb->lastAngle_ = angle;
        // Read after the write, which itself changes the version.
        rb->writtenVersion_ = t.version();
        rb->writtenZ_ = z;
        rb->writtenPlanar_ = planar;
    }
    // A disabled body was not synced: a move made meanwhile teleports it once it is back.
    for (Rigidbody* rb : bodies) {
        // Done in a pass of its own, after all the writes, since a parent's write also changes the
        // versions below it. Recorded too early, such a change would look to syncPose() like a
        // move by game code.
        if (rb->body_ && rb->body_->IsEnabled())
            rb->syncedVersion_ = rb->transform().version();
    }
}

void PhysicsAccess::checkBreaks(float dt) {
    const float invDt = 1.0f / dt;
    for (size_t i = 0; i < joints.size(); ++i) {
        Joint* j = joints[i];
        // Both limits are infinite by default, so ordinary joints are skipped before any reaction
        // is computed.
        if (!j->joint_ || (std::isinf(j->breakForce_) && std::isinf(j->breakTorque_)))
            continue;
        const float force = j->joint_->GetReactionForce(invDt).Length() / kForceToB2;
        const float torque = std::fabs(j->joint_->GetReactionTorque(invDt)) / kTorqueToB2;
        if (force > j->breakForce_ || torque > j->breakTorque_) {
            // The Box2D joint goes at once, but the component stays in the list until dispatch()
            // has told the handlers and destroyed it. The recorded value is the force, even when
            // it was the torque that passed its limit.
            world.DestroyJoint(j->joint_);
            j->joint_ = nullptr;
            j->broken_ = true;
            breaks.push_back({j, force});
        }
    }
}

void PhysicsAccess::step(float dt) {
    // The small slack keeps rounding from adding a sub-step: a ratio of 1.00001 still gives one. A
    // step of 0.02 s is 1.2 times the limit and gives two sub-steps of 0.01 s.
    const int substeps = std::max(1, static_cast<int>(std::ceil(dt / kMaxStep - 1e-4f)));
    const float h = dt / static_cast<float>(substeps);
    // Joint reactions are divided by this, so it has to be the length the solver really ran with,
    // not dt.
    lastStep = h;
    syncBodiesIn(dt);
    // "Began this step" spans the whole fixed step: a pair that begins in any sub-step
    // gets its enter and no stay until the next fixed step.
    for (Pair& p : pairs)
        p.begun = false;
    for (int s = 0; s < substeps; ++s) {
        for (size_t i = 0; i < joints.size(); ++i) {
            if (joints[i]->joint_)
                joints[i]->beforeStep(h);
        }
        world.Step(h, kVelocityIterations, kPositionIterations);
    }
    // Automatic clearing is off, so forces left here would act again in the next fixed step.
    world.ClearForces();
    // Poses are written before dispatch() so that handlers see where the objects now stand, and
    // breaks are checked before it so that onJointBreak comes in the same step.
    syncBodiesOut();
    checkBreaks(h);
    dispatch();
}

void PhysicsAccess::dispatch() {
    // Enter and exit, in the order they happened; handlers may add more events
    // (a destroyed collider ends its contacts), so take the list first.
    std::vector<Event> list = std::move(events);
    // A moved-from vector has unspecified contents; clearing it makes sure that events queued by
    // handlers start a fresh list.
    events.clear();
    for (const Event& e : list) {
        if (!alive(e.a) || !alive(e.b))
            continue;
        Collider& a = *e.a;
        Collider& b = *e.b;
        switch (e.kind) {
            case EventKind::TriggerEnter:
                forEachTarget(a, [&](Component& c) { c.onTriggerEnter(b); });
                forEachTarget(b, [&](Component& c) { c.onTriggerEnter(a); });
                break;
            case EventKind::TriggerExit:
                forEachTarget(a, [&](Component& c) { c.onTriggerExit(b); });
                forEachTarget(b, [&](Component& c) { c.onTriggerExit(a); });
                break;
            case EventKind::CollisionEnter:
            case EventKind::CollisionExit: {
                const bool enter = e.kind == EventKind::CollisionEnter;
                // Each side gets its own view of the same contact. If a moves at 3 and b at -1
                // along x, a is told 4 and b is told -4. Exit events were queued without
                // velocities or points, so theirs are zero and contactCount is 0.
                Collision ca{
                    &a,       &b,          b.attachedRigidbody(), &b.gameObject(), e.velocityA - e.velocityB,
                    e.points, e.pointCount};
                Collision cb{
                    &b,       &a,          a.attachedRigidbody(), &a.gameObject(), e.velocityB - e.velocityA,
                    e.points, e.pointCount};
                // Normals point toward the collider that receives the event; Box2D's go from a to b.
                for (int i = 0; i < ca.contactCount; ++i)
                    ca.points[static_cast<size_t>(i)].normal *= -1.0f;
                if (enter) {
                    forEachTarget(a, [&](Component& c) { c.onCollisionEnter(ca); });
                    forEachTarget(b, [&](Component& c) { c.onCollisionEnter(cb); });
                } else {
                    forEachTarget(a, [&](Component& c) { c.onCollisionExit(ca); });
                    forEachTarget(b, [&](Component& c) { c.onCollisionExit(cb); });
                }
                break;
            }
        }
    }

    // Stay, for every pair still touching that did not begin in this step; a pair
    // at rest (no awake body on either side) says nothing until something wakes it.
    const size_t n = pairs.size();
    // Pairs that handlers add lie past n and wait for the next step; the second test is needed
    // because handlers can also end contacts and shrink the vector.
    for (size_t i = 0; i < n && i < pairs.size(); ++i) {
        if (pairs[i].begun)
            continue;
        // front() is valid because EndContact() removes a pair together with its last contact.
        const b2Contact* first = pairs[i].contacts.front();
        if (!first->GetFixtureA()->GetBody()->IsAwake() && !first->GetFixtureB()->GetBody()->IsAwake())
            continue;
        Ref<Collider> ra = pairs[i].a, rb = pairs[i].b;
        if (!alive(ra) || !alive(rb))
            continue;
        Collider& a = *ra;
        Collider& b = *rb;
        if (pairs[i].sensor) {
            forEachTarget(a, [&](Component& c) { c.onTriggerStay(b); });
            forEachTarget(b, [&](Component& c) { c.onTriggerStay(a); });
            continue;
        }
        // Only the pair's first contact is described, so colliders that touch in several places
        // report at most the two points of that one.
        b2Contact* contact = pairs[i].contacts.front();
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const int count = std::min(contact->GetManifold()->pointCount, 2);
        std::array<ContactPoint, 2> points{};
        // The manifold's normal runs from the contact's fixture A to B; orient it from our a to b.
        const float flip = colliderOf(contact->GetFixtureA()) == &a ? 1.0f : -1.0f;
        for (int k = 0; k < count; ++k) {
            points[static_cast<size_t>(k)] = {Vec3(fromB2(wm.points[k])),
                                              Vec3(wm.normal.x * flip, wm.normal.y * flip, 0),
                                              wm.separations[k] / kPhysicsScale};
        }
        const Vec3 va = velocityOf(contact->GetFixtureA()->GetBody());
        const Vec3 vb = velocityOf(contact->GetFixtureB()->GetBody());
        // va belongs to fixture A's body, which is b's side when flip is -1, so the difference is
        // swapped to stay a minus b. Unlike those of an enter, these velocities are the ones left
        // after the step.
        const Vec3 rel = flip > 0 ? va - vb : vb - va;
        Collision ca{&a, &b, b.attachedRigidbody(), &b.gameObject(), rel, points, count};
        Collision cb{&b, &a, a.attachedRigidbody(), &a.gameObject(), -rel, points, count};
        for (int k = 0; k < count; ++k)
            ca.points[static_cast<size_t>(k)].normal *= -1.0f;
        forEachTarget(a, [&](Component& c) { c.onCollisionStay(ca); });
        forEachTarget(b, [&](Component& c) { c.onCollisionStay(cb); });
    }

    std::vector<Break> broke = std::move(breaks);
    breaks.clear();
    for (const Break& br : broke) {
        // A handler that ran earlier in this dispatch may have destroyed the joint already.
        Joint* j = br.joint.get();
        if (!j)
            continue;
        GameObject& go = j->gameObject();
        const auto& comps = go.components();
        for (size_t i = 0; i < comps.size(); ++i) {
            if (comps[i]->isActiveAndEnabled())
                comps[i]->onJointBreak(br.force);
        }
        // Destroyed only after the handlers have run, so they can still read the joint's settings.
        owner.world().destroy(j);
    }
}

// --- Physics: the public face ----------------------------------------------------------------

Physics::Physics(World& world) : world_(world), impl_(std::make_unique<PhysicsAccess>(*this)) {}

Physics::~Physics() = default;

Vec2 Physics::gravity() const {
    return fromB2(impl_->world.GetGravity());
}

void Physics::setGravity(Vec2 g) {
    impl_->world.SetGravity(toB2(g));
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31)
        return;
    if (ignore) {
        // Both directions are changed to keep the table symmetric: for layers 4 and 5, bit 5 goes
        // from entry 4 and bit 4 from entry 5. Passing the same layer twice stops it colliding
        // with itself.
        impl_->collides[a] &= ~Layers::bit(b);
        impl_->collides[b] &= ~Layers::bit(a);
    } else {
        impl_->collides[a] |= Layers::bit(b);
        impl_->collides[b] |= Layers::bit(a);
    }
    // Existing contacts keep their earlier verdict until refiltered, and fixtures are not indexed
    // by layer, so the whole world is walked.
    for (b2Body* body = impl_->world.GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            f->Refilter();
    }
}

bool Physics::getIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31)
        return false;
    return !(impl_->collides[a] & Layers::bit(b));
}

void Physics::ignoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b)
        return;
    const std::uint64_t key = PhysicsAccess::pairKey(a, b);
    if (ignore) {
        impl_->ignoredPairs.insert(key);
    } else {
        impl_->ignoredPairs.erase(key);
    }
    impl_->refilter(a);
    impl_->refilter(b);
}

bool Physics::isIgnoringCollision(const Collider* a, const Collider* b) const {
    return a && b && impl_->ignoredPairs.count(PhysicsAccess::pairKey(a, b));
}

namespace {

bool passes(const b2Fixture* f, LayerMask mask, QueryTriggers triggers) {
    const Collider* c = colliderOf(f);
    if (!c || !(mask & Layers::bit(c->gameObject().layer())))
        return false;
    // Triggers are sensor fixtures; the Ignore setting drops them.
    return triggers == QueryTriggers::Collide || !f->IsSensor();
}

template <class F>
struct AabbQuery : b2QueryCallback {
    F f;
    explicit AabbQuery(F fn) : f(std::move(fn)) {}
    // Returning false would end the whole query, so the callers' functions return true even for
    // fixtures they reject.
    bool ReportFixture(b2Fixture* fixture) override { return f(fixture); }
};

// A ray through the broad phase that asks the layer filter before it tests a shape, so
// the fixtures a query leaves out (a doll's own parts, for a ray cast from one of them)
// cost a box test and no more. `report` answers as b2RayCastCallback::ReportFixture does:
// -1 to go on as before, 0 to stop, a fraction to clip the ray there.
template <class F>
void castRay(PhysicsAccess& impl, const b2Vec2& p1, const b2Vec2& p2, LayerMask mask, QueryTriggers triggers,
             F report) {
    struct Walker {
        PhysicsAccess& impl;
        bool staticOnly;
        LayerMask mask;
        QueryTriggers triggers;
        F& report;
        float RayCastCallback(const b2RayCastInput& input, std::int32_t proxyId) {
            b2Fixture* f;
            int child;
            // The two trees hold different user data: the static one an index into staticProxies,
            // the broad phase a pointer to Box2D's own proxy.
            if (staticOnly) {
                const auto i = reinterpret_cast<std::uintptr_t>(impl.staticTree->GetUserData(proxyId));
                f = impl.staticProxies[i].fixture;
                child = impl.staticProxies[i].child;
            } else {
                const auto* proxy = static_cast<const b2FixtureProxy*>(
                    impl.world.GetContactManager().m_broadPhase.GetUserData(proxyId));
                f = proxy->fixture;
                child = proxy->childIndex;
            }
            if (!passes(f, mask, triggers))
                return -1.0f;
            b2RayCastOutput out;
            if (!f->RayCast(&out, input, child))
                return -1.0f;
            // Interpolates along the ray: from (0, 0) to (10, 0), a fraction of 0.3 is the point
            // (3, 0).
            const b2Vec2 point = (1.0f - out.fraction) * input.p1 + out.fraction * input.p2;
            return report(f, point, out.normal, out.fraction);
        }
    };
    // Box2D's tree asserts that a ray has some length.
    if (b2DistanceSquared(p1, p2) <= 0)
        return;
    // Must come before movingLayers is read below, since it recomputes that mask. If no layer in
    // the ray's mask has a moving collider, the static tree holds all possible hits.
    impl.refreshStaticIndex();
    Walker walker{impl, (mask & impl.movingLayers) == 0, mask, triggers, report};
    b2RayCastInput input;
    input.p1 = p1;
    input.p2 = p2;
    input.maxFraction = 1.0f;
    if (walker.staticOnly) {
        impl.staticTree->RayCast(&walker, input);
    } else {
        impl.world.GetContactManager().m_broadPhase.RayCast(&walker, input);
    }
}

// Whether a child shape comes within `radius` of `center` (Box2D units), on the
// exact shape: no skin, no padded box.
bool shapeTouchesCircle(const b2Fixture* f, int child, const b2Vec2& center, float radius) {
    const b2Shape* shape = f->GetShape();
    b2DistanceInput in;
    in.proxyA.Set(shape, child);
    b2CircleShape point;
    point.m_radius = 0;
    in.proxyB.Set(&point, 0);
    in.transformA = f->GetBody()->GetTransform();
    in.transformB = b2Transform(center, b2Rot(0));
    // Polygons and chains carry a thin skin as their radius, which this leaves out. For a circle
    // the radius is its real size and is added back below: radius 2 at a centre distance of 4.5
    // touches a query circle of radius 3, as 4.5 <= 5.
    in.useRadii = false;
    b2SimplexCache cache;
    // A count of 0 tells b2Distance() to start afresh; otherwise it would read the uninitialised
    // rest of the cache.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    const float shapeRadius = shape->GetType() == b2Shape::e_circle ? shape->m_radius : 0.0f;
    return out.distance <= radius + shapeRadius;
}

RaycastHit hitOf(const b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float distance) {
    Collider* c = colliderOf(f);
    return {Vec3(fromB2(point)), Vec3(normal.x, normal.y, 0), distance, c, c->attachedRigidbody(),
            &c->gameObject()};
}

}  // namespace

std::vector<Collider*> Physics::overlapCircle(Vec2 center, float radius, LayerMask mask,
                                              QueryTriggers triggers) const {
    std::vector<Collider*> out;
    const b2Vec2 c = toB2(center);
    // A negative radius counts as 0, which leaves a test of the centre point alone.
    const float r = std::max(0.0f, radius) * kPhysicsScale;
    b2AABB box;
    box.lowerBound = c - b2Vec2(r, r);
    box.upperBound = c + b2Vec2(r, r);
    AabbQuery query([&](b2Fixture* f) {
        if (!passes(f, mask, triggers))
            return true;
        Collider* col = colliderOf(f);
        // A collider made of several fixtures is listed once, and its remaining fixtures skip the
        // distance test.
        if (std::find(out.begin(), out.end(), col) != out.end())
            return true;
        const b2Shape* shape = f->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            // For chains, a cheap box test rules out the far segments before the costlier exact
            // distance is computed.
            if (shape->GetChildCount() > 1) {
                b2AABB childBox;
                shape->ComputeAABB(&childBox, f->GetBody()->GetTransform(), child);
                if (!b2TestOverlap(childBox, box))
                    continue;
            }
            if (shapeTouchesCircle(f, child, c, r)) {
                out.push_back(col);
                break;
            }
        }
        return true;
    });
    impl_->world.QueryAABB(&query, box);
    return out;
}

std::optional<RaycastHit> Physics::raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask mask,
                                           QueryTriggers triggers) const {
    const Vec2 dir = direction.normalized();
    // Written as a negation so that a NaN distance is refused as well.
    if (dir.sqrLength() == 0 || !(maxDistance > 0))
        return std::nullopt;
    // The cap keeps the end point finite when the caller passes an infinite distance.
    const float length = std::min(maxDistance, 1e5f);
    const b2Vec2 p1 = toB2(origin), p2 = toB2(origin + dir * length);
    std::optional<RaycastHit> best;
    castRay(*impl_, p1, p2, mask, triggers,
            [&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) -> float {
                // The fraction is of the full ray in game units: 0.25 of a length of 40 is a
                // distance of 10. Overwriting best is right because the ray is clipped at each
                // hit.
                best = hitOf(f, point, normal, fraction * length);
                return fraction;  // clip the ray: only nearer hits from now on
            });
    return best;
}

std::vector<RaycastHit> Physics::raycastAll(Vec2 origin, Vec2 direction, float maxDistance, LayerMask mask,
                                            QueryTriggers triggers) const {
    std::vector<RaycastHit> hits;
    const Vec2 dir = direction.normalized();
    if (dir.sqrLength() == 0 || !(maxDistance > 0))
        return hits;
    const float length = std::min(maxDistance, 1e5f);
    castRay(*impl_, toB2(origin), toB2(origin + dir * length), mask, triggers,
            [&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) -> float {
                RaycastHit h = hitOf(f, point, normal, fraction * length);
                // A ray can cross several pieces of one collider; only the nearest hit on each
                // collider is kept.
                auto same = std::find_if(hits.begin(), hits.end(),
                                         [&](const RaycastHit& o) { return o.collider == h.collider; });
                if (same == hits.end()) {
                    hits.push_back(h);
                } else if (h.distance < same->distance) {
                    *same = h;
                }
                return 1.0f;  // keep going
            });
    // The tree reports hits in no useful order, so they are sorted nearest first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::pointQuery(Vec2 point, LayerMask mask, QueryTriggers triggers) const {
    std::vector<Collider*> out;
    const b2Vec2 p = toB2(point);
    b2AABB box;
    // The tiny box only gathers candidates; TestPoint() decides. Box2D's chains have no inside and
    // fail that test, so edge colliders are not reported.
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    AabbQuery query([&](b2Fixture* f) {
        if (!passes(f, mask, triggers) || !f->TestPoint(p))
            return true;
        Collider* c = colliderOf(f);
        if (std::find(out.begin(), out.end(), c) == out.end())
            out.push_back(c);
        return true;
    });
    impl_->world.QueryAABB(&query, box);
    // The result runs from the lowest z to the highest, and equal depths keep the order in which
    // they were found.
    std::stable_sort(out.begin(), out.end(), [](Collider* a, Collider* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    return out;
}

void Physics::fixedStep(float dt) {
    impl_->step(dt);
    // Counted after the step, so handlers called from it run before the number goes up.
    ++stepCount_;
}

}  // namespace ts

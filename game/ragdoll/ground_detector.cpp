/*
 * Contact events keep touchGround and colliding current, and CheckForGrounded reads them as a
 * graph, going from detector to detector until one touches the ground. The list handed through the
 * search is its memory of visited detectors, so each new question needs an empty list.
 */
#include "game/ragdoll/ground_detector.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "game/ragdoll/ground.h"

namespace ts::game {
namespace {

bool contains(const std::vector<Ref<GroundDetector>>& list, const GroundDetector* gd) {
    return std::any_of(list.begin(), list.end(),
                       [gd](const Ref<GroundDetector>& r) { return r.get() == gd; });
}

}  // namespace

void GroundDetector::start() {
    touchGround = false;
    colliding.reset();
}

void GroundDetector::AddLink(GroundDetector* gd) {
    if (gd && !contains(listNext, gd))
        listNext.emplace_back(gd);
}

bool GroundDetector::CheckForGrounded(std::vector<Ref<GroundDetector>>& listChekedGD) {
    if (contains(listChekedGD, this))
        return false;
    listChekedGD.emplace_back(this);
    if (touchGround)
        return true;
    // The links are tried before the touched detector, and the first grounded one ends the search,
    // so the list then holds only the detectors visited up to there.
    for (size_t i = 0; i < listNext.size(); ++i) {
        GroundDetector* next = listNext[i].get();
        if (next && next->CheckForGrounded(listChekedGD))
            return true;
    }
    GroundDetector* touched = colliding.get();
    return touched && !contains(listChekedGD, touched) && touched->CheckForGrounded(listChekedGD);
}

void GroundDetector::onCollisionEnter(const Collision& collision) {
    // While this detector touches the ground, further contacts are not recorded: the search
    // answers at touchGround before it looks at colliding.
    if (touchGround || !collision.gameObject)
        return;
    GameObject& other = *collision.gameObject;
    touchGround = other.getComponent<Ground>() != nullptr;
    GroundDetector* gd = other.getComponent<GroundDetector>();
    // The object hit may be a piece of a body whose detector sits one level up. With none on
    // either, colliding becomes empty.
    if (!gd && other.transform().parent())
        gd = other.transform().parent()->getComponent<GroundDetector>();
    colliding = gd;
}

void GroundDetector::onCollisionExit(const Collision& collision) {
    colliding.reset();
    if (touchGround && collision.gameObject && collision.gameObject->getComponent<Ground>())
        touchGround = false;
}

}  // namespace ts::game

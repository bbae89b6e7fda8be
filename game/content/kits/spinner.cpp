/*
 * Each update turns the object clockwise by speed times deltaTime, with fmod keeping the angle
 * inside one turn; a null fastWhile means idleSpeed.
 */
#include "game/content/kits/spinner.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace ts::game {

void Spinner::update() {
    const GameObject* fast = fastWhile.get();
    const float speed = fast && fast->activeSelf() ? fastSpeed : idleSpeed;
    Transform& t = transform();
    const Vec3 e = t.localEulerAngles();
    t.setLocalEulerAngles({e.x, e.y, std::fmod(e.z - speed * world().time().deltaTime(), 360.0f)});
}

}  // namespace ts::game

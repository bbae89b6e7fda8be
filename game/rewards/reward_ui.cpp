/*
 * Passes reward art on to the shared picture registry, moving the drawing function instead of
 * copying it.
 */
#include "game/rewards/reward_ui.h"

#include <utility>

#include "engine/render/picture.h"

namespace ts::game {

void addRewardDrawing(const std::string& name, int width, int height,
                      std::function<void(VectorCanvas&)> draw) {
    Pictures::addOnce(name, width, height, std::move(draw));
}

}  // namespace ts::game

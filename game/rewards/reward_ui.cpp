#include "game/rewards/reward_ui.h"

#include <utility>

#include "engine/render/picture.h"

namespace ts::game {

void addRewardDrawing(const std::string& name, int width, int height,
                      std::function<void(VectorCanvas&)> draw) {
    if (Pictures::contains(name))
        return;
    Pictures::Drawing d;
    d.width = width;
    d.height = height;
    d.draw = std::move(draw);
    Pictures::add(name, d);
}

}  // namespace ts::game

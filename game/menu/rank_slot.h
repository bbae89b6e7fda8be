#pragma once
// RankSlot: one row of the rank board — its background ("slotrank0" … for the first three,
// "slotranknormal" below), its place (counted from 1 on screen, red for the first three), a
// medal for the first three, the country's flag, the avatar in its frame, the name and the score.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/color.h"

namespace ts {
class GameObject;
class Label;
class UISprite;
class World;
}  // namespace ts

namespace ts::game {

class RankSlot : public Component {
public:
    static constexpr float kHeight = 104;  // a row, canvas units
    // The place's colours: the first three, and the rest.
    static constexpr Color kTopColor = Color::hex(0xd11a14);  // RGB 209, 26, 20
    static constexpr Color kColor = Color::hex(0x06070c);     // RGB 6, 7, 12

    Ref<UISprite> slotRank, avatar, avatarFrame, country, medalRank;
    Ref<Label> position, playerName, score;
    std::string baseAvatar;  // shown when a row has no avatar

    // `position` counts from 0 (first place). Empty pictures: no frame, no flag, the base avatar.
    void SetRankSlot(int position, const std::string& country, const std::string& playerName, int64_t score,
                     const std::string& avatar, const std::string& avatarFrame);
};

// The row template: a row `width` canvas units wide on a new object `name` below `parent`.
RankSlot* buildRankSlot(World& world, GameObject* parent, const std::string& name, float width);

}  // namespace ts::game

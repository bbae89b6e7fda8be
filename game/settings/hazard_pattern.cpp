/*
 * Swaps the pictures of marked hazards between plain and striped to follow the player's setting.
 * The component compares its sprites' picture names with the setting in each late update, and
 * hatchedPicture() registers a striped copy under the suffixed name, so later calls find it there.
 */
#include "game/settings/hazard_pattern.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/storage.h"
#include "game/settings/settings.h"

namespace ts::game {
namespace {

constexpr float kStripeUnits = 0.12f;

bool isHatched(const std::string& name) {
    return name.ends_with(kHatchedSuffix);
}

}  // namespace

void HazardPattern::lateUpdate() {
    const bool on = settings::hazardPatterns(world().system<Storage>().prefs());
    for (SpriteRenderer* sprite : gameObject().getComponentsInChildren<SpriteRenderer>(true)) {
        const std::string& name = sprite->pictureName();
        // The name tells which state the sprite is in, so a sprite given a new plain picture since
        // the last frame is caught too.
        if (name.empty() || isHatched(name) == on)
            continue;
        sprite->setPicture(on ? hatchedPicture(name)
                              : name.substr(0, name.size() - std::strlen(kHatchedSuffix)));
    }
}

void markHazard(GameObject& hazard) {
    if (!hazard.getComponent<HazardPattern>())
        hazard.addComponent<HazardPattern>();
}

std::string hatchedPicture(const std::string& picture) {
    std::string twin = picture + kHatchedSuffix;
    if (Pictures::contains(twin))
        return twin;
    const Picture* base = Pictures::find(picture);
    if (!base)
        return picture;
    Image image = base->image;
    // At 100 pixels per unit a band is 0.12 × 100 = 12 pixels along a row; tiny pictures get at
    // least 2.
    const int band = std::max(2, static_cast<int>(std::lround(kStripeUnits * base->pixelsPerUnit)));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* px = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            if (px[3] == 0)
                continue;
            // Dark bands near black, light ones halfway to white: the stripes read on any colour.
            const bool dark = ((x + y) / band) % 2 == 0;
            // White becomes 51 or 254 and black 0 or 140, so the result always fits a byte.
            for (int c = 0; c < 3; ++c)
                px[c] = static_cast<std::uint8_t>(dark ? px[c] * 0.2f : px[c] * 0.45f + 140.0f);
        }
    }
    Pictures::addImage(twin, std::move(image), base->pixelsPerUnit);
    return twin;
}

}  // namespace ts::game

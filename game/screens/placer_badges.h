#pragma once
// PlacerBadges: in the prop view the camera frames every placer of the level, and at that
// distance a placed prop is a few pixels wide. Over each placer that holds a prop a round
// badge shows the prop's own picture (the one its row in the prop list shows) at a size
// that reads, with its tail pointing down at the prop. The badge follows the placer on
// screen as the camera moves, keeps out from under the HUD's buttons and pills, and a tap
// on it opens the prop list for that placer, as a tap on the placer does. Badges show
// only in the prop view, and never over an empty placer (its "+" target shows there).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_geometry.h"

namespace ts {
class Button;
class UISprite;
}  // namespace ts

namespace ts::game {

class GameController;
class PropPlacer;

class PlacerBadges : public Component {
public:
    // The badge's disk, canvas units; the tail below it points at the prop.
    static constexpr float kDiameter = 104;
    // Room left between a badge and the HUD or the canvas edge, canvas units.
    static constexpr float kClearance = 10;

    Ref<GameController> gc;  // looked up when unset
    // What the badges keep out from under: every visible widget below these objects (the
    // in-run screen, the coin counter). The badges' own object is left out.
    std::vector<Ref<GameObject>> keepClear;

    // The badge shown for placer `i` of the current level (its object "placerBadge<i>"), or
    // nullptr when there is none yet.
    Button* badge(size_t i) const;
    // The placer the badge `i` stands for in this frame.
    PropPlacer* placerOf(size_t i) const;

    // Where a badge of `rect` goes so that it lies inside `area` and overlaps none of
    // `obstacles`: pushed the shortest way out of each one it meets, in turn. Returns the
    // badge's new rect; when no place is free it ends as near as the pushes got it.
    static UiRect keepOut(UiRect rect, std::span<const UiRect> obstacles, UiRect area);

    void lateUpdate() override;

private:
    struct Badge {
        Ref<Button> button;
        Ref<UISprite> picture;
        Ref<PropPlacer> placer;
        std::string pictureName;  // what `picture` was fitted to
        std::uint64_t pictureSerial = 0;
    };
    Badge& badgeFor(size_t i);
    void hide(size_t i);
    void showProp(Badge& b, int propId);
    std::vector<UiRect> obstacles() const;

    std::vector<Badge> badges_;
};

// The badge's face: a white disk on an orange rim with a tail below (registered once).
inline const std::string kPlacerBadgePicture = "hud/placer_badge";
void registerPlacerBadgePicture();

}  // namespace ts::game

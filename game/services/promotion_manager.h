#pragma once
// PromotionManager: the cross-promotion button, a picture that leads to another game. Remote
// configuration gives it its two links and its size; the picture is downloaded once and decoded
// defensively (a picture that fails leaves the button hidden). The button, `crossPromotion`, sits
// on a canvas of its own above the scenes' screens, in a corner of the screen given by `position`,
// and shows while `canShow` is set and the picture is there. A click opens the link (only an
// http(s) address) and logs "click_cross_promotion".
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/net/fetch.h"

namespace ts {
class Button;
struct Picture;
class UISprite;
}  // namespace ts

namespace ts::game {

// The button's picture, as the picture registry names it.
inline constexpr const char* kCrossPromotionPicture = "services/crossPromotion";
// The largest picture taken for the button, pixels a side, and its file size.
inline constexpr int kMaxPromotionPictureSide = 1024;
inline constexpr std::size_t kMaxPromotionPictureBytes = std::size_t{2} << 20;

class PromotionManager : public Component {
public:
    std::string CrossPromotionUrl;  // where a click leads
    std::string ImageUrl;           // the button's picture
    bool canShow = false;
    float size = 0;    // screen pixels, width and height
    int position = 0;  // corner: 0 top left, 1 bottom left, 2 top right, 3 bottom right

    // The downloaded picture, nullptr until it is there.
    const Picture* TextureLoaded() const;

    // Keeps the links and the size; with both links there, downloads the picture (once for one
    // address). A link that is not an http(s) address is refused with one line: no button.
    void SetData(const std::string& clickUrl, const std::string& imageUrl, float pixels);
    void SetPosition(int corner) { position = corner; }
    void ShowPromotion() { canShow = true; }
    void HidePromotion() { canShow = false; }

    // The button's top-left corner and side on a screen of `screen` pixels (origin top left).
    Vec2 buttonCorner(Vec2 screen) const;
    float buttonSide() const { return 0.75f * size; }

    Ref<Button> button;  // `crossPromotion`
    // A click on the button: logs it and opens the link.
    void OnClick();

    void update() override;

private:
    void takePicture(const FetchResult& r);

    std::unique_ptr<BackgroundFetch> pictureFetch_;
    std::string fetchingFrom_;  // the address pictureFetch_ asks
    std::string loadedFrom_;    // the address of the picture in the registry, "" for none
};

// The promotion's canvas and its button, made (and kept across scenes) on first use.
PromotionManager& buildPromotion(World& world);

}  // namespace ts::game

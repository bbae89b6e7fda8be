/*
 * Downloads the cross-promotion picture and keeps its button shown, sized and placed. SetData()
 * stores the links and starts the fetch, update() polls it and passes the result to takePicture(),
 * and a non-empty loadedFrom_ then marks the registered picture as usable. buildPromotion() wires
 * the button's click to OnClick().
 */
#include "game/services/promotion_manager.h"

#include <algorithm>
#include <span>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/app_info.h"
#include "engine/platform/open_link.h"
#include "engine/render/picture.h"
#include "engine/store/png.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_sprite.h"
#include "game/services/corvel_bridge.h"

namespace ts::game {

namespace {
using namespace std::chrono_literals;
}

// The registry may still hold the picture of an earlier address, so loadedFrom_ decides whether it
// counts as loaded.
const Picture* PromotionManager::TextureLoaded() const {
    return loadedFrom_.empty() ? nullptr : Pictures::find(kCrossPromotionPicture);
}

void PromotionManager::SetData(const std::string& clickUrl, const std::string& imageUrl, float pixels) {
    CrossPromotionUrl = clickUrl;
    ImageUrl = imageUrl;
    size = pixels;
    if (clickUrl.empty() || imageUrl.empty())
        return;  // no promotion configured: no button
    if (!isWebAddress(clickUrl) || !isWebAddress(imageUrl)) {
        log::warn("promotion: its ", isWebAddress(clickUrl) ? "picture" : "link",
                  " is not an http(s) address; the button stays hidden");
        return;
    }
    // Repeating the same address neither restarts a running download nor fetches a loaded picture
    // again. A failed one never sets loadedFrom_, so a later call can try that address again.
    if (loadedFrom_ == imageUrl || (pictureFetch_ && fetchingFrom_ == imageUrl))
        return;  // that picture is here, or on its way
    // Clearing this first hides the old picture until the new one is registered. Replacing
    // pictureFetch_ also drops an unfinished fetch, so its result cannot be taken for the new
    // address.
    loadedFrom_.clear();
    pictureFetch_ =
        std::make_unique<BackgroundFetch>(imageUrl, FetchLimits{5000ms, kMaxPromotionPictureBytes});
    fetchingFrom_ = imageUrl;
}

void PromotionManager::takePicture(const FetchResult& r) {
    const std::string from = std::move(fetchingFrom_);
    if (!r.ok) {
        log::warn("promotion: the picture could not be downloaded (", r.problem,
                  "); the button stays hidden");
        return;
    }
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(r.body.data()), r.body.size());
    const auto side = pngSize(bytes);
    // The dimensions are checked before decoding, because a small compressed file can unpack to a
    // huge image. A side of 1024 passes and 1025 is refused; when no size can be read, decodePng()
    // decides.
    if (side && (side->first > kMaxPromotionPictureSide || side->second > kMaxPromotionPictureSide)) {
        log::warn("promotion: the picture is ", side->first, " x ", side->second, " pixels, larger than ",
                  kMaxPromotionPictureSide, " a side; the button stays hidden");
        return;
    }
    std::string why;
    std::optional<Image> image = decodePng(bytes, &why);
    if (!image || image->width <= 0 || image->height <= 0) {
        log::warn("promotion: the picture is not a PNG we can read (", why, "); the button stays hidden");
        return;
    }
    // The image is registered before loadedFrom_ is set, so TextureLoaded() does not report a
    // picture that failed a check above.
    Pictures::addImage(kCrossPromotionPicture, std::move(*image));
    loadedFrom_ = from;
}

// With size 100 the side is 75, so on a 1920 x 1080 screen position 1 gives (10, 965) and position
// 3 gives (1835, 995). The bottom left corner keeps 40 pixels below the button where the others
// keep 10 from their edges.
Vec2 PromotionManager::buttonCorner(Vec2 screen) const {
    const float side = buttonSide();
    switch (position) {
        case 0:
            return {10, 10};
        case 1:
            return {10, screen.y - side - 40};
        case 2:
            return {screen.x - side - 10, 10};
        case 3:
            return {screen.x - side - 10, screen.y - side - 10};
        default:
            return {0, 0};
    }
}

void PromotionManager::update() {
    if (const std::optional<FetchResult> r = takeWhenDone(pictureFetch_))
        takePicture(*r);
    Button* b = button.get();
    if (!b)
        return;
    const bool show = canShow && TextureLoaded() != nullptr && size > 0;
    if (b->gameObject().activeSelf() != show)
        b->gameObject().setActive(show);
    if (!show)
        return;
    // Screen pixels to canvas units; kept inside the canvas, which is all that is drawn and hit
    // on a screen of another shape than the canvas.
    const Vec2 screen = world().system<Input>().screenSize();
    // A scale of zero or less gives no usable mapping, and the division below needs a positive
    // one.
    const Canvas::Letterbox box = Canvas::letterbox(screen);
    if (box.scale <= 0)
        return;
    // With size 200 the side is 150 pixels, which at a scale of 0.5 becomes 300 canvas units.
    // Capping it at the canvas height keeps the upper bound of the vertical clamp from dropping
    // below 0, which std::clamp requires.
    const float side = std::min(buttonSide() / box.scale, Canvas::kHeight);
    const Vec2 corner = Canvas::outputToCanvas(buttonCorner(screen), screen);
    b->setPivot({0, 0});
    b->setSize({side, side});
    b->setLocalPosition({std::clamp(corner.x, 0.0f, Canvas::kWidth - side),
                         std::clamp(corner.y, 0.0f, Canvas::kHeight - side)});
    if (UISprite* face = b->getComponent<UISprite>()) {
        face->setPivot({0, 0});
        face->setSize({side, side});
    }
}

void PromotionManager::OnClick() {
    CorvelBridge::LogEvent("click_cross_promotion");
    openWebLink(CrossPromotionUrl, "the cross-promotion link");
}

PromotionManager& buildPromotion(World& world) {
    if (PromotionManager* existing = world.findObjectOfType<PromotionManager>(true))
        return *existing;
    GameObject* root = world.createObject("CrossPromotion");
    Canvas* canvas = root->addComponent<Canvas>();
    canvas->setSortingOrder(40);  // above every scene's screens, below the coin counter and dialogs
    PromotionManager* promo = root->addComponent<PromotionManager>();
    // The button is a child object, so hiding it leaves the root, whose PromotionManager must keep
    // updating to show it again, active.
    GameObject* go = world.createObject("crossPromotion", root);
    // The picture is the face in every state: the button only darkens it a little when pressed.
    go->addComponent<UISprite>(kCrossPromotionPicture);
    Button* b = go->addComponent<Button>();
    // The handler holds a Ref and tests it on each click, so a click after the manager is gone
    // does nothing.
    const Ref<PromotionManager> self(promo);
    b->onClick.subscribe([self] {
        if (PromotionManager* p = self.get())
            p->OnClick();
    });
    promo->button = b;
    go->setActive(false);
    world.dontDestroyOnLoad(root);
    return *promo;
}

}  // namespace ts::game

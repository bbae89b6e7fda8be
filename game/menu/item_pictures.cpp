#include "game/menu/item_pictures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_sprite.h"
#include "game/menu/level_pictures.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

// Where the templates are photographed: far outside any level, so nothing else is in shot.
constexpr Vec3 kStudio{-20000, 20000, 0};
// The picture's longer side in pixels (a standing doll's height, a vehicle's length): sharp on
// a 1080-line canvas. The other side follows the item's own shape, so that a card or a row fits
// a long, low vehicle as large as a tall, thin doll.
constexpr int kTallest = 260, kLongest = 300, kShortestSide = 48;
// Empty space kept around the item, as a share of its larger side.
constexpr float kMargin = 0.08f;

}  // namespace

Bounds spriteBounds(GameObject& root) {
    Bounds b = Bounds::none();
    for (SpriteRenderer* s : root.getComponentsInChildren<SpriteRenderer>()) {
        const Bounds sb = s->bounds();
        if (sb.empty())
            continue;
        b.encapsulate(sb.min);
        b.encapsulate(sb.max);
    }
    return b;
}

std::string itemPictureName(SHOP_TYPE t, int id) {
    const char* word = nullptr;
    switch (t) {
        case SHOP_TYPE::DOLL:
            word = "doll";
            break;
        case SHOP_TYPE::VEHICLE:
            word = "vehicle";
            break;
        case SHOP_TYPE::KIT:
            word = "kit";
            break;
        case SHOP_TYPE::PROP:
            word = "prop";
            break;
        default:
            return "";
    }
    return word + std::to_string(id);
}

std::string ensureItemPicture(World& world, SHOP_TYPE t, const CatalogueEntry& entry) {
    // Templates found to draw nothing are not built again on every visit of a list.
    static std::set<std::string> blank;
    const std::string name = itemPictureName(t, entry.id);
    if (name.empty() || Pictures::contains(name) || blank.contains(entry.templateName))
        return name;
    GameObject* item = world.spawn(entry.templateName, kStudio, Vec3{});
    if (!item)
        return name;
    // A doll's launch arrow is no part of its look.
    if (Doll* doll = item->getComponent<Doll>()) {
        if (GameObject* push = doll->pushStart.get())
            push->setActive(false);
    }
    const Bounds b = spriteBounds(*item);
    if (b.empty()) {
        log::warn("item picture '", name, "': template '", entry.templateName, "' draws nothing");
        blank.insert(entry.templateName);
        world.destroy(item);
        return name;
    }
    // The camera stays on an inactive object: it renders on request but never joins the frame.
    GameObject* studio = world.createObject("itemPictureCamera");
    studio->setActive(false);
    Camera* camera = studio->addComponent<Camera>();
    camera->backgroundColor = Color::clear();
    const Vec2 size{std::max(b.size().x, 0.01f), std::max(b.size().y, 0.01f)};
    const float shape = size.x / size.y;
    const int width =
        shape >= 1 ? kLongest : std::max(kShortestSide, static_cast<int>(std::lround(kTallest * shape)));
    const int height =
        shape >= 1 ? std::max(kShortestSide, static_cast<int>(std::lround(kLongest / shape))) : kTallest;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float halfHeight = std::max(size.y, size.x / aspect) * (0.5f + kMargin);
    camera->orthographicSize = halfHeight;
    const Vec2 c = b.center();
    studio->transform().setPosition({c.x, c.y, kStudio.z - 10});
    Pictures::addImage(name, camera->renderToImage(width, height));
    // Destruction waits for the end of the frame: hidden at once, the item stays out of the
    // next picture taken in this frame.
    item->setActive(false);
    world.destroy(item);
    world.destroy(studio);
    return name;
}

bool ensureNamedPicture(World& world, const std::string& name) {
    if (Pictures::contains(name))
        return true;
    // The type word, then the id in decimal ("vehicle-1" included).
    const size_t digits = name.find_first_of("-0123456789");
    if (digits == std::string::npos)
        return false;
    int id = 0;
    const char* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(name.data() + digits, end, id);
    if (ec != std::errc() || ptr != end)
        return false;
    const std::string word = name.substr(0, digits);
    SHOP_TYPE type = SHOP_TYPE::NONE;
    for (const SHOP_TYPE t : {SHOP_TYPE::DOLL, SHOP_TYPE::VEHICLE, SHOP_TYPE::KIT, SHOP_TYPE::PROP})
        type = itemPictureName(t, id) == name ? t : type;
    if (type == SHOP_TYPE::NONE && (word.empty() || word == "level"))
        type = SHOP_TYPE::LEVEL;
    const GameFlowData* flow = GameFlowData::instance();
    const CataloguePool* pool = flow ? flow->pool(type) : nullptr;
    const CatalogueEntry* entry = pool ? getPrefab(*pool, id) : nullptr;
    if (!entry)
        return false;
    if (type == SHOP_TYPE::LEVEL)
        ensureLevelPicture(world, *entry);
    else
        ensureItemPicture(world, type, *entry);
    return Pictures::contains(name);
}

void showItemPicture(UISprite& sprite, SHOP_TYPE t, int id, Vec2 box) {
    sprite.setPictureName(itemPictureName(t, id));
    const Picture* p = Pictures::contains(sprite.pictureName()) ? sprite.picture() : nullptr;
    sprite.gameObject().setActive(p != nullptr);
    if (p && p->width() > 0 && p->height() > 0) {
        const float w = static_cast<float>(p->width()), h = static_cast<float>(p->height());
        const float k = std::min(1.0f, std::min(box.x / w, box.y / h));
        sprite.setSize({w * k, h * k});
    }
}

}  // namespace ts::game

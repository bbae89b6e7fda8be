#include "game/menu/level_pictures.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "game/menu/item_pictures.h"
#include "game/run/game_flow_data.h"
#include "game/run/level.h"

namespace ts::game {
namespace {

// Where the levels are photographed: far outside any level, so nothing else is in shot.
constexpr Vec3 kStudio{20000, 20000, 0};
// The size of the tally's frame for it.
constexpr int kPictureWidth = 400, kPictureHeight = 260;
// The sky the run's camera clears to, for levels that bring no sky of their own.
constexpr Color kSky = Color::hex(0x9ad8f5);
// Shown below the floor's top, so the picture stands on a strip of ground.
constexpr float kBelowFloor = 1.5f;
// Units of level across the picture: at least enough for the launch and the first piece after
// it, at most as many as leave the pieces large enough to tell apart.
constexpr float kLeastWidth = 36, kMostWidth = 84;
// Room kept right of the last piece in shot.
constexpr float kAfter = 3;
// The first piece after the launch is shown as far as this from the launch block's edge.
constexpr float kFirstReach = 64;
// Of a long first piece (a track running on), this much shows.
constexpr float kFirstShown = 24;
// Pieces starting this close past the doll belong to the launch (steps down from its block).
constexpr float kLaunchArea = 12;
// The share of the picture's height the tallest piece in shot may reach; sky above it.
constexpr float kContentShare = 0.7f;

// The boxes of the objects, joined where they touch: the planks of one curve, the steps of one
// flight of stairs, a spinner and its post each come out as one.
std::vector<Bounds> joined(std::vector<Bounds> boxes) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < boxes.size() && !merged; ++j) {
                if (!boxes[i].intersects(boxes[j]))
                    continue;
                boxes[i].encapsulate(boxes[j].min);
                boxes[i].encapsulate(boxes[j].max);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
    return boxes;
}

// The width of level the picture shows from the launch block's edge at `left`, the doll standing
// at `launch`: the launch with what stands about it, and the first piece beyond (the start of it
// when it runs on) as far as kFirstReach. Wider only when a piece in shot stands taller than
// kContentShare of the picture's height. A low level gets a narrow picture, so its pieces come out large. The
// pieces are in the level's own coordinates, the floor's top at 0.
float framedWidth(const std::vector<Bounds>& pieces, float left, float launch, float aspect) {
    const std::vector<Bounds> shapes = joined(pieces);
    float reach = left;
    for (const Bounds& b : shapes) {
        if (b.min.x <= launch + kLaunchArea)
            reach = std::max(reach, b.max.x + kAfter);
    }
    float first = 1e9f, beyond = left;
    for (const Bounds& b : shapes) {
        if (b.min.x > launch + kLaunchArea && b.min.x < first) {
            first = b.min.x;
            beyond = std::min(b.max.x, b.min.x + kFirstShown) + kAfter;
        }
    }
    // A first piece far off shows only in part, at the picture's edge; one farther still not at all.
    if (first + kAfter <= left + kFirstReach)
        reach = std::max(reach, std::min(beyond, left + kFirstReach));
    float width = std::clamp(reach - left, kLeastWidth, kMostWidth);
    // Widening can bring a taller piece into shot, so a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        float top = 0;
        for (const Bounds& b : shapes) {
            if (b.max.x >= left && b.min.x <= left + width)
                top = std::max(top, b.max.y);
        }
        width = std::clamp((top + kBelowFloor) / kContentShare * aspect, width, kMostWidth);
    }
    return width;
}

}  // namespace

std::string levelPictureName(int id) {
    return "level" + std::to_string(id);
}

std::string ensureLevelPicture(World& world, const CatalogueEntry& entry) {
    const std::string name = levelPictureName(entry.id);
    if (Pictures::contains(name))
        return name;
    GameObject* root = world.spawn(entry.templateName, kStudio, Vec3{});
    Level* level = root ? root->getComponent<Level>() : nullptr;
    if (!level) {
        log::warn("level picture '", name, "': template '", entry.templateName, "' builds no level");
        if (root)
            world.destroy(root);
        return "";
    }
    // From the launch (the leftmost overview point) rightwards, framed on the level's own pieces
    // standing on the floor.
    float left = 1e9f;
    for (const Ref<GameObject>& p : level->points) {
        if (p)
            left = std::min(left, p->transform().localPosition().x);
    }
    if (left > 1e8f)
        left = 0;
    float launch = left;
    for (const Ref<GameObject>& spawn : {level->noVehicleSpawn, level->vehicleSpawn}) {
        if (spawn)
            launch = std::max(launch, spawn->transform().localPosition().x);
    }
    std::vector<Bounds> pieces;
    for (const Ref<GameObject>& p : level->pieces) {
        if (!p)
            continue;
        Bounds b = spriteBounds(*p);
        if (b.empty())
            continue;
        // Photographed away from the origin: back to the level's own coordinates.
        const Vec2 studio{kStudio.x, kStudio.y};
        pieces.push_back({b.min - studio, b.max - studio});
    }
    const float aspect = static_cast<float>(kPictureWidth) / kPictureHeight;
    const float width = framedWidth(pieces, left, launch, aspect);
    const float halfHeight = width / aspect / 2;
    const Vec2 centre{left + width / 2, -kBelowFloor + halfHeight};

    // The camera stays on an inactive object: it renders on request but never joins the frame.
    GameObject* studio = world.createObject("levelPictureCamera");
    studio->setActive(false);
    Camera* camera = studio->addComponent<Camera>();
    camera->backgroundColor = kSky;
    camera->orthographicSize = std::max(halfHeight, 0.01f);
    studio->transform().setPosition({kStudio.x + centre.x, kStudio.y + centre.y, kStudio.z - 10});
    const Image image = camera->renderToImage(kPictureWidth, kPictureHeight);
    // Both names show the one image.
    Pictures::addImage(name, image);
    Pictures::addAlias(std::to_string(entry.id), name);
    // Destruction waits for the end of the frame: hidden at once, the level stays out of the
    // next picture taken in this frame.
    root->setActive(false);
    world.destroy(root);
    world.destroy(studio);
    return name;
}

void LevelPicturePrefetch::update() {
    if (++frames_ <= kSettleFrames)
        return;
    // The rows list the levels of price 0 or more; the training field draws its own picture.
    const GameFlowData* flow = GameFlowData::instance();
    while (flow && next_ < flow->levelList.size()) {
        const CatalogueEntry& entry = flow->levelList[next_++];
        if (entry.price < 0 || Pictures::contains(levelPictureName(entry.id)))
            continue;
        ensureLevelPicture(world(), entry);
        return;
    }
    // Every picture is there: nothing more to do a frame.
    done_ = true;
    setEnabled(false);
}

}  // namespace ts::game

#include "game/menu/level_pictures.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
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
// Shown below the floor's top, so the picture stands on ground.
constexpr float kBelowFloor = 4;
// Units of level across the picture at most.
constexpr float kMostWidth = 84;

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
    // From the left of the overview points (the launch) as far to the right as makes a
    // picture in which the pieces can still be told apart, standing on the floor.
    float left = 1e9f, right = -1e9f;
    for (const Ref<GameObject>& p : level->points) {
        if (!p)
            continue;
        left = std::min(left, p->transform().localPosition().x);
        right = std::max(right, p->transform().localPosition().x);
    }
    if (left > right)
        left = right = 0;
    const float width = std::clamp(right - left, 10.0f, kMostWidth);
    const float aspect = static_cast<float>(kPictureWidth) / kPictureHeight;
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
    if (done_ || ++frames_ <= kSettleFrames)
        return;
    const GameFlowData* flow = GameFlowData::instance();
    if (!flow) {
        done_ = true;
        return;
    }
    // The rows list the levels of price 0 or more; the training field draws its own picture.
    while (next_ < flow->levelList.size()) {
        const CatalogueEntry& entry = flow->levelList[next_++];
        if (entry.price < 0 || Pictures::contains(levelPictureName(entry.id)))
            continue;
        ensureLevelPicture(world(), entry);
        return;
    }
    done_ = true;
}

}  // namespace ts::game

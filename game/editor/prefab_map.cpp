/*
 * Spawns a custom map's saved objects into the run and keeps hold of them, so the next build can
 * clear them away. LoadPrefabInMap empties the old build, reads the records and passes each live
 * one to the static buildObject, which picks the play-mode template and applies position, angles,
 * scale and spin; the results collect in `maps` until DeleteMap. The ground under them comes from
 * buildCustomMapLevel, which describes the map area as a LevelData for the ordinary level builder.
 * The other components share no state with that path.
 */
#include "game/editor/prefab_map.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/app_info.h"
#include "engine/store/storage.h"
#include "engine/ui/tweens.h"
#include "game/content/editor/editor_kinds.h"
#include "game/content/levels/level_builder.h"
#include "game/content/levels/level_data.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/props/saw.h"
#include "game/run/game_data.h"
#include "game/run/level.h"

namespace ts::game {
namespace {

// Shapes are read from the transform when a collider is enabled: after a scale the copy's
// colliders are built again at their new size.
void refreshColliders(GameObject& go) {
    for (Collider* c : go.getComponentsInChildren<Collider>(true))
        c->refresh();
}

}  // namespace

Vec3 PrefabMap::runScale(int kind, Vec3 saved) {
    // A kind outside the table keeps its saved scale, as the factor falls back to 1. All three
    // axes are multiplied: a saved (2, 2, 1) with a factor of 0.5 gives (1, 1, 0.5).
    const bool known = kind >= 0 && kind < static_cast<int>(editorKinds().size());
    const float factor = known ? editorKinds()[static_cast<size_t>(kind)].runFactor : 1;
    return saved * factor;
}

GameObject* PrefabMap::buildObject(GameObject& parent, const ObjectMapInfo& record) {
    const std::string name = playTemplateName(record.idClassified);
    if (!Templates::contains(name))
        return nullptr;
    GameObject* go = parent.world().spawn(name, &parent);
    if (!go)
        return nullptr;
    // The position is set in world space, the angles and scale relative to `parent`, so a turned
    // or scaled parent would alter those two.
    go->transform().setPosition(record.posObject);
    go->transform().setLocalEulerAngles(record.rotObject);
    go->transform().setLocalScale(runScale(record.idClassified, record.scaleObject));
    if (record.idClassified == kSawKind) {
        if (Saw* saw = go->getComponentInChildren<Saw>(true))
            saw->rotateSide = record.sawRotate;
    } else if (record.idClassified == kLoopKind) {
        if (TweenRotation* turn = go->getComponentInChildren<TweenRotation>(true)) {
            turn->setEnabled(true);
            turn->setStyle(TweenStyle::Loop);
            // Only 1 turns from 0 up to 360; any other saved value, −1 included, runs from 360
            // down to 0. Both ends are set before the rewind, so the tween starts from the new
            // one.
            turn->setFrom(record.quatRotate == 1 ? 0.0f : 360.0f);
            turn->setTo(record.quatRotate == 1 ? 360.0f : 0.0f);
            turn->resetToBeginning();
            turn->playForward();
        }
    }
    refreshColliders(*go);
    return go;
}

void PrefabMap::LoadPrefabInMap(int id) {
    DeleteMap();
    const std::vector<ObjectMapInfo> records =
        GameDataEditorMode::GetLevelEditorMap(world().system<Storage>().data(), id);
    int skipped = 0;
    for (const ObjectMapInfo& record : records) {
        if (!record.isExist)
            continue;
        if (GameObject* go = buildObject(gameObject(), record))
            maps.push_back(go);
        else
            ++skipped;
    }
    if (skipped > 0) {
        log::warn("custom map ", id, ": ", skipped,
                  " object(s) of a kind this game cannot build are left out of the run");
    }
}

void PrefabMap::DeleteMap() {
    for (const Ref<GameObject>& ref : maps) {
        if (GameObject* go = ref.get()) {
            // Out of the physics at once: the next build stands where this one stood.
            go->setActive(false);
            world().destroy(go);
        }
    }
    maps.clear();
}

// Unlike buildObject, this applies `scale` as given, without a kind's runFactor, and the copy is
// not entered in `maps`, so DeleteMap does not remove it.
GameObject* PrefabMap::InstancePrefab(int id, Vec3 position, Vec3 scale, Vec3 rotate) {
    if (id < 0 || id >= static_cast<int>(listItems.size())) {
        log::warn("custom map: no template ", id, " to place (there are ", listItems.size(), ")");
        return nullptr;
    }
    GameObject* go = world().spawn(listItems[static_cast<size_t>(id)], &gameObject());
    if (!go)
        return nullptr;
    go->transform().setPosition(position);
    go->transform().setLocalScale(scale);
    go->transform().setLocalEulerAngles(rotate);
    refreshColliders(*go);
    return go;
}

void buildCustomMapLevel(GameObject& root) {
    LevelData d;
    d.file = "custom map";
    d.id = -1;
    d.name = "Custom Map";
    d.theme = "meadow";
    const EditorMapArea& a = kEditorMapArea;
    // The floor reaches 40 past each end: an area from −100 to 100 gets a floor from −140 to 140,
    // with the ends still at ±100.
    d.floorFrom = a.xMin - 40;
    d.floorTo = a.xMax + 40;
    d.leftEnd = a.xMin;
    d.rightEnd = a.xMax;
    d.endHeight = a.yMax;
    // The doll and its vehicle start where the map says (posDoll); these are for the rest.
    d.noVehicleSpawn = {0, a.floorY + 1};
    d.vehicleSpawn = {0, a.floorY + 1};
    d.view = {{a.xMin, a.yMax}, {a.xMax, a.floorY}};
    d.xBound = {a.xMin, a.xMax};
    d.yBound = {a.floorY + 5, a.yMax};
    buildLevel(root, d);
}

void GameEditorInGame::awake() {
    if (GameObject* go = simulate.get())
        go->setActive(GameData::gameMode != GameMode::EDITOR);
}

void BuildMap::build() {
    vertices.clear();
    triangles.clear();
    uv.clear();
    for (int x = 0; x < mapSizeX; ++x) {
        for (int y = 0; y < mapSizeY; ++y) {
            // Index of this square's first vertex, read before its four are added. Squares share
            // no vertices: with mapSizeY 4, the square x = 1, y = 2 starts at (1 · 4 + 2) · 4 =
            // 24, and its triangles are 24, 25, 26 and 24, 26, 27.
            const int q = static_cast<int>(vertices.size());
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            vertices.insert(vertices.end(),
                            {{fx, fy, 0}, {fx + 1, fy, 0}, {fx + 1, fy + 1, 0}, {fx, fy + 1, 0}});
            triangles.insert(triangles.end(), {q, q + 1, q + 2, q, q + 2, q + 3});
            uv.insert(uv.end(), {{0, 0}, {0.25f, 0}, {0.25f, 0.25f}, {0, 0.25f}});
        }
    }
}

void AutoGenerateMap::generate() {
    for (const Ref<GameObject>& ref : itemList) {
        if (GameObject* go = ref.get())
            world().destroy(go);
    }
    itemList.clear();
    for (std::size_t i = 0; i < spawnPositions.size() && i < items.size(); ++i) {
        GameObject* at = spawnPositions[i].get();
        if (!at)
            continue;
        for (int j = 0; j < 4; ++j) {
            GameObject* go = world().spawn(items[i], at);
            if (!go)
                break;
            // Drawn anew for each copy and multiplied by j, so copy 0 stands on the spawn point;
            // with a distance of 10, copy 1 lands 30 to 50 along and copy 2 60 to 100.
            const float r = world().random().range(20.0f, 40.0f);
            go->transform().setLocalPosition({(distance + r) * static_cast<float>(j), 0, 0});
            go->transform().setLocalEulerAngles({});
            go->transform().setLocalScale({7.5f, 7.5f, 1});
            itemList.push_back(go);
        }
    }
}

void AutoGenerateMap::update() {
    if (world().system<AppInfo>().dev && world().system<Input>().getKeyDown(keyFromName("Space")))
        generate();
}

}  // namespace ts::game

#pragma once
// Playing a custom map. PrefabMap, in the gameplay scene, keeps the one level that stands for
// every custom map (the floor along y = 0 across the map area, its end walls, spawn points and
// bounds) and builds the saved objects of a map into the run from their play-mode twins
// "Item/Item" + kind. GameEditorInGame hides what only normal levels show; BuildMap is a tiled
// grid mesh; AutoGenerateMap lays rows of copies (a building toy).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ts::game {

class Level;
struct ObjectMapInfo;

class PrefabMap : public Component {
public:
    Ref<Level> level;                    // the custom-map level, built with the scene
    std::vector<Ref<GameObject>> maps;   // the objects of the current build
    std::vector<std::string> listItems;  // templates of InstancePrefab, by id

    // Builds map `level`'s saved objects afresh: the previous build goes, tombstones are skipped,
    // and so are records of a kind that has no twin (one log line for them all).
    void LoadPrefabInMap(int level);
    // Destroys the objects of the current build.
    void DeleteMap();
    // A copy of listItems[id] at a world position, with a local scale and local Euler angles;
    // nullptr (logged) for an id out of the list or a template that is not there.
    GameObject* InstancePrefab(int id, Vec3 position, Vec3 scale, Vec3 rotate);

    // The twin's local scale in a run for a saved scale: the kind's runFactor times it.
    static Vec3 runScale(int kind, Vec3 saved);
    // Builds one saved object as a child of `parent`: position, angles, scale and spin. nullptr
    // when the kind has no twin.
    static GameObject* buildObject(GameObject& parent, const ObjectMapInfo& record);
};

// Builds the custom-map level onto `root`: a Level whose floor runs along y = 0 across the map
// area with a wall at each end, its bounds the map area's.
void buildCustomMapLevel(GameObject& root);

// Shows `simulate` in normal levels and hides it on a custom map.
class GameEditorInGame : public Component {
public:
    Ref<GameObject> simulate;
    void awake() override;
};

// A mesh of mapSizeX × mapSizeY unit squares, x the outer and y the inner loop, each mapping the
// lower-left sixteenth of its texture.
class BuildMap : public Component {
public:
    int mapSizeX = 4, mapSizeY = 4;
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<Vec2> uv;

    void build();
    void awake() override { build(); }
};

// Rows of copies: four of items[i] along each spawn point, spaced by `distance` and a random 20
// to 40, at a scale of 7.5. With development shortcuts on, Space lays them anew.
class AutoGenerateMap : public Component {
public:
    std::vector<Ref<GameObject>> spawnPositions;
    std::vector<std::string> items;
    std::vector<Ref<GameObject>> itemList;
    float distance = 10;

    void generate();
    void start() override { generate(); }
    void update() override;
};

}  // namespace ts::game

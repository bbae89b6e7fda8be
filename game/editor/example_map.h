#pragma once
// ExampleMap and LoadExampleMap: the example maps a player finds on first opening the editor.
//
// LoadExampleMap (in the editor scene), when the scene starts and "Example Map" is not 1: writes 1,
// then builds each example as a copy (an ExampleMap holding spawned editor objects and the doll),
// which writes itself into the map files as it is created; the copies go 0.1 s later.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/editor/example_maps.h"

namespace ts::game {

class ObjectChildren;

class ExampleMap : public Component {
public:
    std::vector<Ref<ObjectChildren>> listObjectChildren;  // in order; the doll (kind −1) among them
    std::string nameMap;
    std::int32_t idLevelCurrent = 0;  // the id it was written under

    // Writes the map record under "Level Editor Current", the objects (numbered 1, 2, 3 … past the
    // doll) by read-back, and raises "Level Editor Current".
    void awake() override;
};

class LoadExampleMap : public Component {
public:
    static constexpr float kCopyLifetime = 0.1f;  // seconds before the copies go

    // The designs to write; exampleMaps() unless set.
    std::vector<ExampleMapData> maps;
    bool useDefaultMaps = true;
    std::vector<Ref<GameObject>> copies;  // the spawned copies, until they go

    void start() override;

    // A copy of one design: the doll at its start, then its objects with their transforms.
    GameObject* buildCopy(const ExampleMapData& design);
};

}  // namespace ts::game

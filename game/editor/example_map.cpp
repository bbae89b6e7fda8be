/*
 * Turns each example design into a saved map by building it in the scene and letting the built
 * object record itself. LoadExampleMap::start runs once per prefs store and calls buildCopy for
 * each design. buildCopy spawns the doll and the objects and lists them on a new ExampleMap, whose
 * awake writes the map record, then the object file, then raises the shared level counter. With
 * the counter at 1, the first design becomes map 1 and the second map 2.
 */
#include "game/editor/example_map.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "game/content/editor/editor_kinds.h"
#include "game/editor/object_children.h"
#include "game/editor/ui_gird_level.h"

namespace ts::game {

void ExampleMap::awake() {
    Storage& storage = world().system<Storage>();
    const DataFolder& folder = storage.data();
    idLevelCurrent = GameDataEditorMode::levelCurrent(storage.prefs());

    // buildCopy lists the doll first, so the front entry gives the start position. With an empty
    // list the record keeps its default start and camera.
    LevelEditor record;
    record.id = idLevelCurrent;
    record.isDelete = false;
    record.canPlay = true;
    record.name = nameMap;
    record.bestScore = 0;
    record.doll = ObjectDoll::Doll0;
    if (!listObjectChildren.empty() && listObjectChildren.front()) {
        record.posDoll = listObjectChildren.front()->gameObject().transform().position();
        record.posCamera = {record.posDoll.x, record.posDoll.y, -10};
    }
    GameDataEditorMode::WriteLevelEditor(folder, record);

    std::vector<ObjectMapInfo> objects;
    std::int32_t n = 1;
    for (const Ref<ObjectChildren>& entry : listObjectChildren) {
        ObjectChildren* o = entry.get();
        // The doll is skipped and n moves on only for recorded objects, so the numbers have no
        // gaps: doll, A, B gives A number 1 and B number 2.
        if (!o || o->idObject == -1)
            continue;
        o->idObjectInMap = n;
        objects.push_back(RecordOf(*o, n));
        ++n;
    }
    // The same bytes as one write per object, in one write.
    GameDataEditorMode::WriteLevelMapEditor(folder, objects, idLevelCurrent);
    GameDataEditorMode::setLevelCurrent(storage.prefs(), idLevelCurrent + 1);
}

GameObject* LoadExampleMap::buildCopy(const ExampleMapData& design) {
    World& w = world();
    // awake reads nameMap and listObjectChildren, so it has to run after both are filled. The
    // scope therefore covers the whole build.
    World::BuildScope scope(w);
    GameObject* root = w.createObject("ExampleMap " + design.name, &gameObject());
    ExampleMap* map = root->addComponent<ExampleMap>();
    map->nameMap = design.name;
    // Template 0 matches the Doll0 that awake writes into the record.
    if (GameObject* doll = w.spawn(editorDollTemplateName(0), root)) {
        doll->transform().setPosition(design.posDoll);
        if (ObjectChildren* o = doll->getComponent<ObjectChildren>())
            map->listObjectChildren.emplace_back(o);
    }
    for (const ExampleObject& e : design.objects) {
        // Designs set directly in maps need not have come through the parser, so the kind is
        // checked again before it is used to pick a template.
        if (e.kind < 0 || e.kind >= static_cast<int>(editorKinds().size())) {
            log::warn("example map \"", design.name, "\": kind ", e.kind,
                      " is not a placeable kind; left out");
            continue;
        }
        GameObject* go = w.spawn(editorTemplateName(e.kind), root);
        ObjectChildren* o = go ? go->getComponent<ObjectChildren>() : nullptr;
        if (!o)
            continue;
        go->transform().setPosition(e.pos);
        go->transform().setLocalEulerAngles(e.rot);
        if (GameObject* body = o->childrenScale.get())
            setBodyScale(*body, e.scale);
        o->sawRotateHs = e.sawRotate;
        o->quatRotateHs = e.quatRotate;
        map->listObjectChildren.emplace_back(o);
    }
    return root;
}

void LoadExampleMap::start() {
    Storage& storage = world().system<Storage>();
    if (GameDataEditorMode::isLoadMapExample(storage.prefs()) == 1)
        return;
    // Raised before the build, so the next scene start returns above and does not add the same
    // maps again under new ids.
    GameDataEditorMode::setLoadMapExample(storage.prefs(), 1);
    const std::vector<ExampleMapData>& designs = useDefaultMaps ? exampleMaps() : maps;
    for (const ExampleMapData& design : designs) {
        GameObject* copy = buildCopy(design);
        copies.emplace_back(copy);
        world().destroy(copy, kCopyLifetime);
    }
    // The grid listed the maps as the scene opened, before these were written.
    if (UIGirdLevel* grid = UIGirdLevel::instance(); grid && grid->gameObject().activeInHierarchy())
        grid->ShowGrid();
}

}  // namespace ts::game

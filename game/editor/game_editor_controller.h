#pragma once
// GameEditorController: the one controller of the editor scene. It opens a saved map into the
// scene (the doll and every placed object), creates, duplicates and deletes objects, swaps the
// map's doll, flips the spin of saws and spinners, keeps track of the selection and of which
// editor buttons it allows, and saves the map: its objects, its list record and its thumbnail.
// Everything it stores goes through GameDataEditorMode.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts {
class DataFolder;
}

namespace ts::game {

class UIMainGame;
class ObjectChildren;

class GameEditorController : public Component {
public:
    // The first controller of the scene.
    static GameEditorController* instate() { return instance_.get(); }

    // Set in the scene.
    Ref<GameObject> centePoint;          // where new objects go (its world position: the view's centre)
    Ref<GameObject> levelParent;         // parent of every placed object and of the doll
    std::vector<std::string> items;      // placeable templates by kind (idClassified)
    std::vector<std::string> list_doll;  // editor doll templates by doll id 0…6
    Ref<GameObject> mainCamera;          // moved to the map's posCamera when a map opens
    Ref<GameObject> bg;                  // the backdrop shown for the thumbnail capture
    Ref<UIMainGame> uiMainGame;
    float boundXMin = 0, boundXMax = 0, boundYmin = 0, boundYMax = 0;  // thumbnail rectangle, grows

    // Run-time state.
    std::vector<Ref<GameObject>> dolls;        // the map's doll, at index 0
    std::vector<Ref<GameObject>> map_current;  // placed objects, in load or creation order
    std::int32_t idLevelCurrent = 0;
    std::int64_t bestScore = 0;
    std::string nameLevelCurrent;
    std::int32_t number_object_in_map = 0;
    std::int32_t id_next_object = 0;
    std::int32_t id_active_object = 0;  // 0: nothing or the doll selected

    void LoadLevelCurrent(std::int32_t idLevel, const std::string& name, std::int64_t score);
    void CreatItem(int id);
    void DuplicateItem();
    void DeleteItem();
    void RotateItem();
    void AddDoll(int id);
    void SaveGame();
    bool GetFlagCollider() const;
    void DisableMask(std::int32_t idObject);
    void ActiveMask(std::int32_t idObject);
    void ClickObject(std::int32_t idObject);
    void ActiveBtn(bool active);
    void ActiveBtnRotate(bool active);
    void SaveDataMap();
    void SaveDataLevel();
    void SreenShotLevel();
    void SetActiveIdObject(std::int32_t id) { id_active_object = id; }
    const std::string& nameMap() const { return nameLevelCurrent; }
    void SetNameMap(const std::string& name) { nameLevelCurrent = name; }

    // Widens the thumbnail rectangle by every placed object's extent; it never shrinks.
    void BoundLevel();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // Reopens the map a run left for the level list.
    void LoadLevelEditor();
    // Takes a destroyed object's (or doll's) name out of every placed object's overlap list.
    void forgetOverlaps(const std::string& name);
    const DataFolder& folder() const;
    Vec3 centre() const;
    // The first placed object of id `id` (and its place in map_current).
    ObjectChildren* placed(std::int32_t id, size_t* index = nullptr) const;
    // The selected placed object: none while nothing or the doll is selected.
    ObjectChildren* selectedObject(size_t* index = nullptr) const;
    ObjectChildren* doll() const;
    GameObject* spawnUnder(const std::string& templateName);
    // Replaces the doll by a copy of doll `id` standing at `at`.
    void spawnDoll(int id, const Vec3& at);
    // Selection callbacks on an object's mover (the doll's both go on OnClick).
    void listen(ObjectChildren& o, bool doll);
    // Adds a freshly spawned copy of `kind` as the next object, selected.
    ObjectChildren* place(GameObject& go, int kind);

    inline static SceneSingleton<GameEditorController> instance_;
};

}  // namespace ts::game

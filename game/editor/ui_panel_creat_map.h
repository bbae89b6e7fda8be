#pragma once
// UIPanelCreatMap: the create-map panel — the tab of placeable items and dolls, and the save,
// duplicate, delete and rotate buttons.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts::game {

class UIPanelCreatMap : public Component {
public:
    static UIPanelCreatMap* instance() { return instance_.get(); }

    Ref<GameObject> btnRotate, btnDuplicate, btnDelete;

    void SetBtnDuplicateAndDelete(bool active);
    void SetBtnRotate(bool active);

    void awake() override;
    void onDestroy() override;

private:
    inline static SceneSingleton<UIPanelCreatMap> instance_;
};

}  // namespace ts::game

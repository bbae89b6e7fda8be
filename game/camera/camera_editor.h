#pragma once
// CameraEditor: the map editor's three camera objects, shown and hidden together.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts::game {

class CameraEditor : public Component {
public:
    static CameraEditor* instance() { return instance_.get(); }

    Ref<GameObject> cam1, cam2, cam3;

    // Shows (true) or hides all three.
    void SetCam(bool flag);

    void awake() override;
    void onDestroy() override;

private:
    inline static SceneSingleton<CameraEditor> instance_;
};

}  // namespace ts::game

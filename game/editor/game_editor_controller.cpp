#include "game/editor/game_editor_controller.h"

namespace ts::game {

// The interface comes first so the screens can be built against it; the work follows.
void GameEditorController::awake() {
    instance_.claim(this);
}
void GameEditorController::onDestroy() {
    instance_.release(this);
}
void GameEditorController::LoadLevelCurrent(std::int32_t, const std::string&, std::int64_t) {}
void GameEditorController::CreatItem(int) {}
void GameEditorController::DuplicateItem() {}
void GameEditorController::DeleteItem() {}
void GameEditorController::RotateItem() {}
void GameEditorController::AddDoll(int) {}
void GameEditorController::SaveGame() {}
bool GameEditorController::GetFlagCollider() const {
    return false;
}
void GameEditorController::DisableMask(std::int32_t) {}
void GameEditorController::ActiveMask(std::int32_t) {}
void GameEditorController::ClickObject(std::int32_t) {}
void GameEditorController::ActiveBtn(bool) {}
void GameEditorController::ActiveBtnRotate(bool) {}
void GameEditorController::SaveDataMap() {}
void GameEditorController::SaveDataLevel() {}
void GameEditorController::SreenShotLevel() {}
void GameEditorController::LoadLevelEditor() {}

}  // namespace ts::game

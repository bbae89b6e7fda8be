#pragma once
// PauseUIController: marks the pause screen. It has no behaviour of its own: the
// screen's buttons call the run controller (resumeGame, toMenu, toLevels).
#include "engine/core/component.h"

namespace ts::game {

class PauseUIController : public Component {};

}  // namespace ts::game

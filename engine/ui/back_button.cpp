/*
 * Turns a back key into a tap on a button, with the pointer deciding which buttons can be reached.
 */
#include "engine/ui/back_button.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_pointer.h"

namespace ts {

bool pressBack(World& world) {
    UiPointer& pointer = world.system<UiPointer>();
    for (BackButton* back : world.findObjectsOfType<BackButton>()) {
        Button* button = back->gameObject().getComponent<Button>();
        // The search ends at the first reachable button whatever keyTap returns, so one press taps
        // at most one.
        if (button && pointer.reachable(*button))
            return pointer.keyTap(*button);
    }
    return false;
}

void BackKeys::update() {
    const Input& input = world().system<Input>();
    static const KeyCode escape = keyFromName("Escape");
    // A selected text field holds back Escape only; the controller's B still goes through.
    const bool key = input.getKeyDown(escape) && !TextInput::anyTextInputSelected(world());
    if (key || input.getPadButtonDown(PadButton::B))
        pressBack(world());
}

}  // namespace ts

/*
 * Puts two markers on the editor button, a padlock and a tilted text tag, and stores them in the
 * menu controller. The padlock shows at first and the tag is hidden; ShowLockEditor() swaps them,
 * so buildEditorMarkers() has to run first for it to have markers to switch.
 */
#include "game/menu/menu_editor_markers.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/menu/menu_ui_controller.h"
#include "game/run/game_flow_data.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

const std::string kPadlockPicture = "menu/padlock";
constexpr float kPadlockSide = 76;
constexpr Vec2 kTag{190, 56};

// A closed padlock, white on a dark disc, 96 × 96.
void drawPadlock(VectorCanvas& c) {
    c.fillCircle({48, 48}, 46, Color::white());
    c.fillCircle({48, 48}, 40, ui::kFrame);
    // The arc ends at x 48 ± 13, that is 35 and 61, where the two lines carry the shackle down to
    // y 46. The body is drawn afterwards from y 44 and covers their ends.
    c.strokePolyline(VectorCanvas::arc({48, 40}, {13, 14}, 180, 360, 12), 7, Color::white());
    c.strokeLine({35, 40}, {35, 46}, 7, Color::white());
    c.strokeLine({61, 40}, {61, 46}, 7, Color::white());
    c.fillRoundedRect(27, 44, 42, 30, 6, ui::kGold);
    c.fillCircle({48, 56}, 5, ui::kFrame);
    c.fillRect(46, 56, 4, 10, ui::kFrame);
}

}  // namespace

void MenuUIController::ShowLockEditor() {
    show(labelLockEditor, false);
    show(lableUnlockEditor, true);
}

void buildEditorMarkers(World& world, Button* editorButton, MenuUIController* menu) {
    // The picture is shared by name, so building the markers again reuses the drawing already
    // registered.
    if (!Pictures::contains(kPadlockPicture)) {
        Pictures::Drawing d;
        d.width = d.height = 96;
        d.draw = drawPadlock;
        Pictures::add(kPadlockPicture, d);
    }
    GameObject* b = &editorButton->gameObject();
    const UISprite* face = b->getComponent<UISprite>();
    // Half the size leads from the button's centre to its edge, and negative y points up: a 200 by
    // 100 face gives {100, 50} and puts the padlock at {82, -36}. The face's size is preferred,
    // with the button's own as the fallback.
    const Vec2 corner = (face ? face->size() : editorButton->size()) * 0.5f;
    // Both sit on the button's top-right corner, clear of its caption, and take no taps of their own.
    UISprite* padlock =
        ui::icon(world, b, "labelLockEditor", kPadlockPicture, {corner.x - 18, -corner.y + 14}, kPadlockSide);
    menu->labelLockEditor = &padlock->gameObject();

    UISprite* tag = ui::widget<UISprite>(world, b, "lableUnlockEditor", {corner.x - 24, -corner.y - 10}, kTag,
                                         ui::theme::kRowPicture, UISprite::Type::Sliced);
    tag->setColor(ui::kGreen);
    tag->gameObject().transform().setLocalEulerAngles({0, 0, -8});
    // A child of the tag, so it tilts and hides together with it.
    ui::caption(world, &tag->gameObject(), "lableUnlockEditorText", {0, -2}, kTag - Vec2{24, 8}, 32,
                selectedText("menu_editorfree"));
    tag->gameObject().setActive(false);
    menu->lableUnlockEditor = &tag->gameObject();
}

}  // namespace ts::game

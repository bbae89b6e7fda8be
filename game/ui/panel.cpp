/*
 * Builds two kinds of dialog on one base: a veil over the canvas with a panel as its child. The
 * veil's active flag is the only open or closed state; open() sets it, and click handlers on the
 * close, yes and no buttons clear it. Both builders start with veiledPanel, which returns the
 * dialog already hidden, then put a column inside the panel for the content. Callers keep the
 * returned pointers and subscribe to the buttons for anything beyond hiding.
 */
#include "game/ui/panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/back_button.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/canvas.h"
#include "game/ui/kit_art.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game::ui {
namespace {

// What veiledPanel hands to both builders: the object to show or hide, and the face that the other
// pieces are attached to.
struct Veiled {
    GameObject* veil;
    UISprite* panel;
};

// A hidden veil over the whole canvas with a shadowed cream panel in its middle.
Veiled veiledPanel(World& world, GameObject* parent, const std::string& name, Vec2 size) {
    // The close button's cross has to be registered before a panel asks for it by name.
    registerKitArt();
    // Positions are relative to the parent, so the parent's own place on the canvas is subtracted
    // to keep the veil central. A parent at (100, 50) gets a veil at the canvas centre less (100,
    // 50). Only the parent's offset is undone, so this relies on it being neither scaled nor
    // turned. Without a parent the offset is zero.
    const Vec2 origin = parent ? objectCanvasMatrix(*parent).apply({0, 0}) : Vec2{};
    UISprite* veil = widget<UISprite>(world, parent, name, theme::kCanvas * 0.5f - origin, theme::kCanvas);
    veil->setColor(kVeil);
    veil->setRaycastTarget(true);  // nothing behind it takes taps
    GameObject* v = &veil->gameObject();
    widget<UISprite>(world, v, name + "Shadow", {0, theme::kShadowDrop},
                     size + Vec2{theme::kShadowSpread, theme::kShadowSpread}, theme::kShadowPicture,
                     UISprite::Type::Sliced)
        ->setColor(Color(0, 0, 0, 0.5f));
    UISprite* panel = widget<UISprite>(world, v, name + "Panel", {0, 0}, size, theme::kPanelPicture,
                                       UISprite::Type::Sliced);
    panel->setColor(kCream);
    v->setActive(false);
    return {v, panel};
}

// Clicking `button` hides `what`.
void hides(Button* button, GameObject* what) {
    // The handler holds a Ref and looks it up at each click, so a click after the object is gone
    // does nothing. Being a subscription, it leaves room for the caller's own handlers on the same
    // button.
    const Ref<GameObject> target(what);
    button->onClick.subscribe([target] {
        if (GameObject* g = target.get())
            g->setActive(false);
    });
}

// A column filling `panel` inside `padding`, its top `top` canvas units below the panel's top.
BoxLayout* contentColumn(World& world, UISprite* panel, const std::string& name, float top) {
    const Vec2 s = panel->size();
    const float p = theme::kPanelPadding;
    BoxLayout* column =
        widget<ColumnBox>(world, &panel->gameObject(), name, {0, top / 2}, {s.x - 2 * p, s.y - top - p});
    column->setGap(theme::kGap);
    return column;
}

}  // namespace

// Nothing is rebuilt on opening: the same widgets come back as they were when the veil was hidden.
void TitledPanel::open() const {
    veil->setActive(true);
}

void Confirmation::open() const {
    veil->setActive(true);
}

TitledPanel titledPanel(World& world, GameObject* parent, const std::string& name, const std::string& title,
                        Vec2 size, const std::string& closeName) {
    const Veiled v = veiledPanel(world, parent, name, size);
    GameObject* p = &v.panel->gameObject();

    // At least one close button's diameter stays free at either end of the ribbon, however narrow
    // the panel is.
    const float ribbonWidth = std::min(size.x * theme::kRibbonShare, size.x - 2 * theme::kCloseDiameter);
    UISprite* ribbon =
        widget<UISprite>(world, p, name + "Ribbon", {0, -size.y / 2}, {ribbonWidth, theme::kRibbonHeight},
                         theme::kRibbonPicture, UISprite::Type::Sliced);
    ribbon->setColor(kOrange);
    ribbon->setGradient(Color::white(), Color(0.88f, 0.88f, 0.88f, 1));
    Label* t =
        caption(world, &ribbon->gameObject(), name + "Title", {0, -4},
                {ribbonWidth - 2 * theme::kRowPadding, theme::kRibbonHeight - 16}, theme::kTitleText, title);
    t->setMinFontSize(theme::kMinText);
    t->setMaxLines(1);

    // A panel sits centred on the canvas. A large one's corner meets the coin counter: its close
    // button moves down the panel's edge until it clears the counter.
    const float corner = theme::kCloseInset, radius = theme::kCloseDiameter / 2;
    // The centre of the close button and the panel's top edge, in canvas coordinates, to compare
    // with the counter's rectangle.
    const float closeX = theme::kCanvas.x / 2 + size.x / 2 - corner;
    const float top = theme::kCanvas.y / 2 - size.y / 2;
    float down = corner;
    // Only a button whose right edge passes the counter's left edge has to move. Its upper edge
    // then lies half a gap below the counter. For example, with the counter's bottom at 90, a gap
    // of 20, a radius of 30 and the panel's top at 40, down is 90 + 10 + 30 - 40 = 90. The max
    // keeps the normal inset when the panel already starts lower.
    if (closeX + radius > theme::kCoinCounter.x)
        down = std::max(corner, theme::kCoinCounter.bottom() + theme::kGap / 2 + radius - top);
    Button* close = faceButton(world, p, closeName, {size.x / 2 - corner, -size.y / 2 + down},
                               {theme::kCloseDiameter, theme::kCloseDiameter}, theme::kRoundPicture, kGrey);
    icon(world, &close->gameObject(), closeName + "Icon", theme::kClosePicture, {0, -2},
         theme::kCloseDiameter * 0.5f);
    hides(close, v.veil);
    close->gameObject().addComponent<BackButton>();  // back (Escape, B) closes the panel

    // The content starts below the ribbon's lower half.
    BoxLayout* content =
        contentColumn(world, v.panel, name + "Content", theme::kRibbonHeight / 2 + theme::kGap);
    // The content column is handed over empty and has not been laid out here, since its children
    // come from the caller.
    return {v.veil, v.panel, t, close, content};
}

Confirmation confirmation(World& world, GameObject* parent, const std::string& name,
                          const std::string& question, const std::string& yesName, const std::string& noName,
                          const std::string& yesCaption, const std::string& noCaption) {
    const Veiled v = veiledPanel(world, parent, name, theme::kConfirmation);
    BoxLayout* column = contentColumn(world, v.panel, name + "Content", theme::kPanelPadding);
    column->setJustify(BoxLayout::Align::Center);
    // Set before the question's box is measured below, because that sum reads the gap back from
    // the column.
    column->setGap(theme::kGap * 2);
    GameObject* c = &column->gameObject();

    // The question takes the height left by the buttons and one gap: a column 300 high with
    // buttons of 80 and a gap of 40 leaves 180.
    const Vec2 box{column->size().x, column->size().y - theme::kButton.y - column->gap()};
    Label* q = widget<Label>(world, c, name + "Question", {0, 0}, box, question, theme::kBodyText);
    q->setColor(kInk);
    q->setBold(true);
    q->setFitToBox(true);
    q->setMaxLines(3);
    q->setMinFontSize(theme::kMinText);

    // Built without a size: fitting to its content makes the row as wide as its two buttons, so
    // the column can centre them as a pair.
    RowBox* answers = widget<RowBox>(world, c, name + "Answers", {0, 0}, {});
    answers->setGap(theme::kButtonGap);
    answers->setFitContent(true);
    GameObject* a = &answers->gameObject();
    Button* yes = button(world, a, yesName, {0, 0}, theme::kButton, yesCaption, theme::kButtonPicture, kGreen,
                         theme::kButtonText);
    Button* no = button(world, a, noName, {0, 0}, theme::kButton, noCaption, theme::kButtonPicture, kGrey,
                        theme::kButtonText);
    // Both answers merely hide the question. What "yes" leads to is up to the caller's own
    // subscription.
    hides(yes, v.veil);
    hides(no, v.veil);
    no->gameObject().addComponent<BackButton>();  // back answers "no"
    // Done last, once the question and the answers are both in the column.
    column->layout();
    return {v.veil, q, yes, no};
}

}  // namespace ts::game::ui

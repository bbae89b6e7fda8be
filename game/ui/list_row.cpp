/*
 * Builds one list row from nested widgets: the coloured stripe holds a row box, which holds the
 * caption and a second row box for the row's ending. Widths are worked out first, so that caption,
 * gap and right part together fill the space between the paddings. The caller gets pointers to the
 * pieces and may add more to the right part.
 */
#include "game/ui/list_row.h"

#include "engine/core/game_object.h"
#include "engine/ui/box_layout.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game::ui {

ListRow listRow(World& world, GameObject* parent, const std::string& name, int index, float width,
                const std::string& text, const std::string& figure, float rightWidth) {
    const float h = theme::kRowHeight, pad = theme::kRowPadding;
    UISprite* row =
        widget<UISprite>(world, parent, name, {0, 0}, {width, h}, theme::kRowPicture, UISprite::Type::Sliced);
    row->setColor(index % 2 == 0 ? kStripe : kCream);
    GameObject* r = &row->gameObject();

    // Caption and right part share the row as a row box of two, inside the row's padding.
    RowBox* parts = widget<RowBox>(world, r, name + "Parts", {0, 0}, {width, h});
    parts->setPadding({pad, 0, pad, 0});
    parts->setGap(theme::kRowGap);
    GameObject* p = &parts->gameObject();
    // The caption gets what is left: with width 1000 and rightWidth 260, that is 740 less both
    // paddings and the gap. A rightWidth that uses up the row leaves it no room.
    const float captionWidth = width - 2 * pad - theme::kRowGap - rightWidth;
    Label* c = widget<Label>(world, p, name + "Caption", {0, 0}, {captionWidth, h}, text, theme::kBodyText);
    c->setColor(kInk);
    c->setAlignment(TextAlign::Left);
    c->setFitToBox(true);
    c->setMaxLines(1);
    c->setMinFontSize(theme::kMinText);

    RowBox* right = widget<RowBox>(world, p, name + "Right", {0, 0}, {rightWidth, h});
    right->setJustify(BoxLayout::Align::End);
    right->setGap(theme::kRowGap);
    Label* f = nullptr;
    if (!figure.empty()) {
        // The figure's box is as wide as the whole right part, so right-aligned figures end at the
        // same place in rows of equal width.
        f = widget<Label>(world, &right->gameObject(), name + "Figure", {0, 0}, {rightWidth, h}, figure,
                          theme::kFigureText);
        f->setColor(kInk);
        f->setBold(true);
        f->setAlignment(TextAlign::Right);
        f->setFitToBox(true);
        f->setMaxLines(1);
    }
    parts->layout();
    return {row, c, right, f};
}

}  // namespace ts::game::ui

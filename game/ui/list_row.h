#pragma once
// ListRow: a striped row of a list — a caption on the left and, on the right, a row box for
// whatever the row ends in (a figure, a price button, a badge). Rows alternate between two
// stripes by their index, so a column of them reads as a table.
#include <string>

namespace ts {
class BoxLayout;
class GameObject;
class Label;
class UISprite;
class World;
}  // namespace ts

namespace ts::game::ui {

struct ListRow {
    UISprite* row;     // NAME: the stripe
    Label* caption;    // NAME + "Caption": fitted into the room the right part leaves
    BoxLayout* right;  // NAME + "Right": a row box packed against the right edge
    Label* figure;     // NAME + "Figure" in the right part, bold; nullptr when built without one
};

// Row number `index` (0 first) of a list `width` canvas units wide. A non-empty `figure` puts a
// bold figure in the right part, which is `rightWidth` canvas units wide.
ListRow listRow(World& world, GameObject* parent, const std::string& name, int index, float width,
                const std::string& caption, const std::string& figure = {}, float rightWidth = 260);

}  // namespace ts::game::ui

#pragma once
// TabBar: a row of tabs of which one is selected at a time. The selected tab is tinted orange
// and stands a little taller; the others are blue. Tapping a tab selects it and raises onSelect
// with its index; tapping the selected one again does nothing.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace ts {
class BoxLayout;
class Button;
class GameObject;
class World;
}  // namespace ts

namespace ts::game::ui {

class TabBar : public Component {
public:
    std::vector<Ref<Button>> tabs;  // in order, left to right
    // Raised with the index of a newly selected tab.
    Event<int> onSelect;

    int selected() const { return selected_; }
    // Selects tab `index` and gives every tab its look; raises onSelect when it changed.
    // An index out of range logs and keeps the selection.
    void select(int index);

private:
    void restyle();
    int selected_ = -1;
};

struct Tab {
    std::string name;     // the tab's object, e.g. "tabDolls"
    std::string caption;  // its text, e.g. "Dolls"
};

// A tab bar `name` below `parent` (a row box; the tabs are its children) with tab `selected` chosen.
TabBar* tabBar(World& world, GameObject* parent, const std::string& name, const std::vector<Tab>& tabs,
               int selected = 0);

}  // namespace ts::game::ui

/*
 * Builds a row of buttons of which one is selected, shown by its colour and height. A click goes
 * through the bar's select(), which checks the index, stores it, restyles the tabs and then
 * reports the change through onSelect. The bar is a component on the row's own object and holds
 * its tabs in the order given, so an index means the same in both.
 */
#include "game/ui/tab_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/box_layout.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game::ui {

void TabBar::select(int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size())) {
        log::warn("tab bar '", gameObject().name(), "': no tab ", index, ", tab ", selected_,
                  " stays selected");
        return;
    }
    // Selecting the current tab again restyles but reports nothing. Listeners run last, when the
    // bar already shows the new tab.
    const bool changed = index != selected_;
    selected_ = index;
    restyle();
    if (changed)
        onSelect(index);
}

void TabBar::restyle() {
    for (size_t i = 0; i < tabs.size(); ++i) {
        Button* b = tabs[i].get();
        UISprite* face = b ? b->target() : nullptr;
        // A tab whose button or face is gone is skipped, and the others keep their indices.
        if (!face)
            continue;
        const bool on = static_cast<int>(i) == selected_;
        face->setColor(on ? kOrange : kBlue);
        // The selected tab stands taller; the row aligns tabs on their lower edge.
        face->setSize(on ? theme::kTab + Vec2{0, theme::kTabGap} : theme::kTab);
    }
}

TabBar* tabBar(World& world, GameObject* parent, const std::string& name, const std::vector<Tab>& tabs,
               int selected) {
    RowBox* row = widget<RowBox>(world, parent, name, {0, 0}, {});
    row->setGap(theme::kTabGap);
    row->setAlign(BoxLayout::Align::End);
    row->setFitContent(true);
    GameObject* r = &row->gameObject();
    TabBar* bar = r->addComponent<TabBar>();
    for (size_t i = 0; i < tabs.size(); ++i) {
        Button* b = faceButton(world, r, tabs[i].name, {0, 0}, theme::kTab, theme::kButtonPicture, kBlue);
        Label* l = caption(world, &b->gameObject(), tabs[i].name + "Label", {0, -4},
                           theme::kTab - Vec2{2 * theme::kTabGap, 16}, theme::kTabText, tabs[i].caption);
        l->setMinFontSize(theme::kMinText);
        bar->tabs.push_back(b);
        // Each handler keeps its own copy of the index and a Ref to the bar, so a click after the
        // bar is gone does nothing.
        const Ref<TabBar> self(bar);
        const int index = static_cast<int>(i);
        b->onClick.subscribe([self, index] {
            if (TabBar* t = self.get())
                t->select(index);
        });
    }
    // Comes after the loop because select() refuses an index beyond the tabs added so far. No
    // caller has the bar yet, so none can hear this first selection. The row is laid out
    // afterwards, with the selected tab at its taller size.
    bar->select(selected);
    row->layout();
    return bar;
}

}  // namespace ts::game::ui

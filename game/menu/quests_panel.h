#pragma once
// QuestsPanel: the menu's quests — the titled panel "showQuests" with a scrolling column of
// mission cards (PanelMission), one for every listed level (price 0 or more) whose unlock
// mission is not None, in the order of the level list, each headed by the level's name and
// picture. The cards are built afresh each time the panel opens, so they show the missions'
// progress of the moment; the cards of the last opening go.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class GameObject;
class Grid;
class Label;
class ScrollView;
class World;
}  // namespace ts

namespace ts::game {

class PanelMission;
namespace ui {
struct TitledPanel;
}

class QuestsPanel : public Component {
public:
    Ref<GameObject> showQuests;  // the titled panel's veil
    Ref<ScrollView> questScrollview;
    Ref<Grid> questGrid;
    Ref<Label> questsEmpty;  // shows while no level has a mission
    std::vector<Ref<PanelMission>> questCards;
    float cardWidth = 0;  // canvas units

    // Replaces the cards with one per level with a mission, and scrolls back to the top.
    void buildCards();
};

// Builds the hidden quests panel under `canvasRoot`, titled `title`, its close button named
// `closeName`, and returns it; the panel's QuestsPanel sits on its veil.
ui::TitledPanel buildQuestsPanel(World& world, GameObject* canvasRoot, const std::string& title,
                                 const std::string& closeName);

}  // namespace ts::game

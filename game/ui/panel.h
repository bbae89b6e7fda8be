#pragma once
// The kit's panels: a titled panel (a veil over the whole screen, a cream panel with a ribbon
// title astride its top edge and a round close button on its corner, and a column box for the
// content) and a confirmation (a question with yes and no buttons on a smaller panel). Both are
// built hidden; open() shows them. Every piece is an object named after the panel: NAME is the
// veil, NAME + "Panel", "Title", "Content"; the close, yes and no buttons take the names given.
#include <string>

#include "engine/core/math.h"

namespace ts {
class BoxLayout;
class Button;
class GameObject;
class Label;
class UISprite;
class World;
}  // namespace ts

namespace ts::game::ui {

struct TitledPanel {
    GameObject* veil;    // NAME: the whole panel; inactive while closed
    UISprite* panel;     // NAME + "Panel": the cream face
    Label* title;        // NAME + "Title", on the ribbon NAME + "Ribbon"
    Button* close;       // hides the veil when clicked (subscribe for more)
    BoxLayout* content;  // NAME + "Content": a column filling the panel inside its padding
    void open() const;
};

// A hidden titled panel `size` canvas units over `parent`, centred on the canvas wherever the
// parent is; its close button is named `closeName` (e.g. "HideLevelPanel").
TitledPanel titledPanel(World& world, GameObject* parent, const std::string& name, const std::string& title,
                        Vec2 size, const std::string& closeName);

struct Confirmation {
    GameObject* veil;  // NAME; inactive while closed
    Label* question;   // NAME + "Question"
    Button* yes;       // both buttons close it; subscribe to act on the answer
    Button* no;
    void open() const;
};

// A hidden yes/no question over the canvas, its buttons named `yesName` and `noName`.
Confirmation confirmation(World& world, GameObject* parent, const std::string& name,
                          const std::string& question, const std::string& yesName, const std::string& noName,
                          const std::string& yesCaption = "Yes", const std::string& noCaption = "No");

}  // namespace ts::game::ui

#pragma once
// The map editor's placeable kinds, one table for both sides of a custom map: the editor's
// template of kind n (what the player places, moves, turns and scales) and its play-mode twin
// "Item/Item" + n (what a run builds from the saved record). The index of a kind in the table is
// its `idClassified`; the table never reorders, because saved maps refer to kinds by index.
//
// Both sides are the same size in the world: the editor's body at scale 1 measures `size`; the
// twin is built `runFactor` times smaller, and a run multiplies the saved scale by `runFactor`.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/editor/game_data_editor_mode.h"

namespace ts::game {

struct EditorKind {
    std::string name;       // object name of a placed copy; contains none of the editor's interface
                            // words ("Item", "Stickman", "Scale", "Rotate", "Button_" …)
    std::string caption;    // language-pack key of the item tab's caption
    ObjectMap objectMap;    // what the player may do to it, and what a save restores
    Vec2 size;              // world units of the editor body at scale 1
    float runFactor = 1;    // the run's local scale = runFactor × saved scale
    bool isGround = false;  // scales along one axis only, without an upper limit
    bool isScaleX = true;   // with isGround: the axis (x, else y)
    float maxScale = 3;     // without isGround: the largest scale reached by growing
    int bonus = 0;          // 1, 2 or 3 for the three bonus items; 0 for the others
    int sawRotate = 0;      // the template's starting spin direction (saw kinds), ±1
    int quatRotate = 0;     // the template's starting looping-rotation direction, ±1
};

// Kind 0 is the ground block (×10 in the run), 1 the ramp (×3), 9 the saw, 11 the looping
// rotation; the three bonus items are among the last kinds.
const std::vector<EditorKind>& editorKinds();
constexpr int kSawKind = 9;
constexpr int kLoopKind = 11;
// The editor's dolls, ObjectDoll 0…6.
constexpr int kEditorDollCount = 7;

// The play-mode template of kind n: "Item/Item" + n.
std::string playTemplateName(int kind);
// The editor template of kind n and the editor doll d.
std::string editorTemplateName(int kind);
std::string editorDollTemplateName(int doll);
// The picture of kind n on the item tab (and on the editor body); of editor doll d.
std::string editorKindPicture(int kind);
std::string editorDollPicture(int doll);

// The ground both sides share: a floor along y = 0 across the map area, which the editor draws
// behind the objects and the custom-map level builds for the run.
struct EditorMapArea {
    float xMin = -60, xMax = 260;  // world units
    float yMin = -20, yMax = 100;
    float floorY = 0;
};
constexpr EditorMapArea kEditorMapArea{};

}  // namespace ts::game

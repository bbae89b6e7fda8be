#pragma once
// The map editor's pictures, all drawn here: one per placeable kind ("editor/kind" + n, the item
// tab's icon and the body the editor shows, as big as the kind's box at 64 pixels a unit), one
// per editor doll ("editor/dollpic" + d, the doll in its own colours) and one per example map
// ("ImageExample/" + its name, the map drawn from its own objects).
#include <string>

#include "engine/render/color.h"

namespace ts::game {

struct ExampleMapData;

void registerEditorArt();

// The colour a kind is drawn in on a map's picture.
Color editorKindColor(int kind);

// Registers the picture of one example map under "ImageExample/" + its name.
void registerExamplePicture(const ExampleMapData& map);

}  // namespace ts::game

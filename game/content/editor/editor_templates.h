#pragma once
// The editor's templates: one per placeable kind (editorTemplateName(n)) and one per editor doll
// (editorDollTemplateName(d)). Registered with the other content at start-up.
//
// A placed object's tree, world units at scale 1:
//
//   <kind name>            root: ObjectChildren, CheckCollision, DragObjectMove, a body without
//     Pivot                gravity (so its trigger meets the others')   scale pivot holder
//       <kind name>        scalable body: the trigger volume (kind size), the tinted box, the
//                          kind's picture, the mask, the corner markers and the handle anchors
//     Handles              shown while selected: HandleRotate, HandleScale (on the outline)
//
// Handles sit on their own physics layer that meets nothing, so they never count as overlaps.
#include <string>
#include <vector>

#include "game/content/editor/editor_kinds.h"

namespace ts::game {

// The physics layer of the editor's handles.
inline constexpr int kEditorHandleLayer = 12;
// World units of a handle's grab radius: about 20 pixels at the editor's usual view.
inline constexpr float kHandleRadius = 1.1f;

void registerEditorTemplates();

// The template names by kind and by doll id, in order: what the editor controller spawns.
std::vector<std::string> editorItemTemplates();
std::vector<std::string> editorDollTemplates();

}  // namespace ts::game

#pragma once
// The UI as scripts and tests see it: widgets found by name or path, and a JSON
// picture of every widget.
//
// Names and paths. A name is an object's name. A path "a/b/c" names objects from
// parent to child and may start at any object, not only at a root: it matches
// every object whose path from its root ends in a/b/c ("panel/play" finds
// "menu/panel/play"); a leading '/' anchors it at a root ("/menu/panel/play").
// Of the widgets that match, the first in draw order wins — canvases by sorting
// order, then depth-first hierarchy order — among the visible ones only, unless
// hidden ones are asked for.
//
// dumpUi: a JSON array, one entry per widget of every canvas in draw order,
// hidden ones included:
//   {"name": "play", "path": "menu/panel/play", "type": "Button", "visible": true,
//    "rect": [x, y, w, h], "text": ""}
// rect is the widget's bounding box in canvas units (1920×1080, top-left, y down);
// text is what a Label or TextInput shows — for other widgets, the text of a
// Label or TextInput on the same object, else "".
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/json.h"

namespace ts {

class Widget;

Widget* findWidget(World& world, const std::string& nameOrPath, bool includeHidden = false);
// The object's names from its root down, joined by '/'.
std::string objectPath(const GameObject& object);
// The text an object shows: its widget's, or that of a Label or TextInput beside it.
std::string widgetText(const Widget& widget);
Json dumpUi(World& world);
// Every visible label whose text, as last drawn, runs past its box (one line each: its path, the
// text, the room it took and the box), in draw order. Labels sized by their text have no box.
std::vector<std::string> labelsPastTheirBoxes(World& world);
// Where a tap on the widget lands: the centre of its canvas rect, in screen
// pixels (Input's origin bottom-left), for feeding pointer events.
Vec2 tapPoint(World& world, const Widget& widget);

}  // namespace ts

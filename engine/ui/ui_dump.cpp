/*
 * Flattens the widgets of a world's canvases into one draw-ordered list and answers queries from
 * it: finding a widget, dumping them as JSON, and listing labels too big for their boxes.
 * allNodes() builds that list afresh for each call, hidden widgets included, so the callers filter
 * by visibility themselves. Paths come from objectPath(), which the search and both reports share.
 */
#include "engine/ui/ui_dump.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace ts {
namespace {

// Every widget of every canvas (live or not), in draw order.
std::vector<UiNode> allNodes(World& world) {
    std::vector<Canvas*> canvases = world.findObjectsOfType<Canvas>(true);
    // Stable, so canvases of equal sorting order stay in the order they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    std::vector<UiNode> out;
    for (const Canvas* c : canvases) {
        const std::vector<UiNode> nodes = c->nodes(true);
        out.insert(out.end(), nodes.begin(), nodes.end());
    }
    return out;
}

bool matches(const GameObject& object, const std::string& w) {
    if (w.find('/') == std::string::npos)
        return object.name() == w;
    const std::string path = objectPath(object);
    // The name holds a '/' by now, so it isn't empty and front() is valid.
    if (w.front() == '/')
        return path == w.substr(1);
    // "panel/play" is compared with "menu/panel/play" from index 5, and index 4 must be a '/';
    // without that last test "sidepanel/play" would match too.
    return path == w || (path.size() > w.size() && path.compare(path.size() - w.size(), w.size(), w) == 0 &&
                         path[path.size() - w.size() - 1] == '/');
}

double rounded(float v) {
    return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

}  // namespace

std::string objectPath(const GameObject& object) {
    std::string path = object.name();
    // Climbs from the object to its root, putting each parent's name in front.
    for (const GameObject* g = object.transform().parent(); g; g = g->transform().parent()) {
        path = g->name() + "/" + path;
    }
    return path;
}

std::string widgetText(const Widget& widget) {
    // The widget's own text wins; otherwise the first text found on its object is used, so a
    // button reports the label beside it.
    std::string text = widget.displayText();
    if (!text.empty())
        return text;
    for (const Widget* w : widget.gameObject().getComponents<Widget>()) {
        if (w == &widget)
            continue;
        text = w->displayText();
        if (!text.empty())
            return text;
    }
    return "";
}

Widget* findWidget(World& world, const std::string& nameOrPath, bool includeHidden) {
    // An empty name would otherwise match an object that has no name.
    if (nameOrPath.empty())
        return nullptr;
    for (const UiNode& n : allNodes(world)) {
        if ((n.visible || includeHidden) && matches(n.widget->gameObject(), nameOrPath))
            return n.widget;
    }
    return nullptr;
}

Json dumpUi(World& world) {
    Json out = Json::array();
    for (const UiNode& n : allNodes(world)) {
        const Widget& w = *n.widget;
        // The matrix takes the widget's own rect to canvas units, and the result is rounded to
        // hundredths.
        const UiRect r = n.matrix.mapRect(w.localRect());
        out.push_back({{"name", w.gameObject().name()},
                       {"path", objectPath(w.gameObject())},
                       {"type", w.typeName()},
                       {"visible", n.visible},
                       {"rect", {rounded(r.x), rounded(r.y), rounded(r.w), rounded(r.h)}},
                       {"text", widgetText(w)}});
    }
    return out;
}

std::vector<std::string> labelsPastTheirBoxes(World& world) {
    // Text pictures are whole output pixels with a little room for the glyphs' overhang: a label
    // runs past its box only by more than that.
    constexpr float kSlack = 2;
    std::vector<std::string> out;
    for (const UiNode& n : allNodes(world)) {
        const auto* label = dynamic_cast<const Label*>(n.widget);
        if (!n.visible || !label || label->text().empty())
            continue;
        const Vec2 box = label->size(), drawn = label->drawnSize();
        // A box with a side of 0 or less counts as sized by its text and is skipped. For a 100x40
        // box, 102x42 still passes, while 103 wide or 43 high is reported.
        if (box.x <= 0 || box.y <= 0 || (drawn.x <= box.x + kSlack && drawn.y <= box.y + kSlack))
            continue;
        auto whole = [](Vec2 v) {
            return std::to_string(static_cast<int>(std::lround(v.x))) + "x" +
                   std::to_string(static_cast<int>(std::lround(v.y)));
        };
        out.push_back(objectPath(label->gameObject()) + ": \"" + label->text() + "\" takes " + whole(drawn) +
                      " in a " + whole(box) + " box");
    }
    return out;
}

Vec2 tapPoint(World& world, const Widget& widget) {
    // The canvas centre is converted with the screen size Input holds, so the point fits the
    // pointer events fed to that same Input.
    return Canvas::canvasToScreen(widget.canvasRect().center(), world.system<Input>().screenSize());
}

}  // namespace ts

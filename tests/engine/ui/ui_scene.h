#pragma once
// Test helpers for the UI: a world with one canvas and a pointer driven through
// Input events, the way the platform and the script driver feed it.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace ts::test {

inline constexpr double kUiFrame = 1.0 / 60.0;

struct UiScene {
    World world;
    Input& input = world.system<Input>();
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;

    explicit UiScene(Vec2 screen = {Canvas::kWidth, Canvas::kHeight}) {
        input.setScreenSize(screen);
        root = world.createObject("ui");
        canvas = root->addComponent<Canvas>();
    }

    // An object holding a widget of type W at a local position, with a size.
    template <class W, class... Args>
    W* add(const std::string& name, GameObject* parent, Vec2 position, Vec2 size, Args&&... args) {
        GameObject* g = world.createObject(name, parent ? parent : root);
        g->transform().setLocalPosition({position, 0});
        W* w = g->addComponent<W>(std::forward<Args>(args)...);
        w->setSize(size);
        return w;
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.frame(kUiFrame);
    }
    void pointer(InputEvent::Type type, Vec2 canvasPoint) {
        InputEvent e;
        e.type = type;
        e.position = Canvas::canvasToScreen(canvasPoint, input.screenSize());
        input.feed(e);
    }
    // Each takes effect in the next frame, which runs.
    void press(Vec2 p) {
        pointer(InputEvent::Type::PointerMove, p);
        pointer(InputEvent::Type::PointerDown, p);
        frames();
    }
    void move(Vec2 p) {
        pointer(InputEvent::Type::PointerMove, p);
        frames();
    }
    void release(Vec2 p) {
        pointer(InputEvent::Type::PointerUp, p);
        frames();
    }
    void tap(Vec2 p) {
        press(p);
        release(p);
    }
    void key(const std::string& name) {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.key = keyFromName(name);
        input.feed(e);
        frames();
        e.type = InputEvent::Type::KeyUp;
        input.feed(e);
        frames();
    }
    void type(const std::string& text) {
        InputEvent e;
        e.type = InputEvent::Type::Text;
        e.text = text;
        input.feed(e);
        frames();
    }
};

}  // namespace ts::test

// The map editor's camera hand and its zoom slider: pan limits from the background,
// the clamps, pinches, the wheel, drags that begin on editor objects.
#include "game/camera/pinch_and_zoom.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_sprite.h"
#include "game/camera/camera_zoom.h"

namespace ts::game {
namespace {

constexpr float kDt = 1.0f / 60;

// A 100 × 50 map at the origin, seen by a camera of size 10 (36 pixels a unit at 1280 × 720).
struct Editor {
    World world;
    Camera* camera = nullptr;
    PinchAndZoom* hand = nullptr;
    Editor() {
        Pictures::addImage("test/map_bg", Image{1000, 500, std::vector<uint8_t>(1000 * 500 * 4)}, 10);
        GameObject* bg = world.createObject("bg");
        SpriteRenderer* sprite = bg->addComponent<SpriteRenderer>("test/map_bg");
        GameObject* cam = world.createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        camera = cam->addComponent<Camera>();
        camera->orthographicSize = 10;
        GameObject* go = world.createObject("PinchAndZoom");
        go->transform().setPosition({0, 0, -10});
        World::BuildScope scope(world);
        hand = go->addComponent<PinchAndZoom>();
        hand->bg = sprite;
        hand->cameraMain = camera;
    }
    void feed(InputEvent::Type type, Vec2 at, int finger = 0) {
        InputEvent e;
        e.type = type;
        e.position = at;
        e.finger = finger;
        world.system<Input>().feed(e);
    }
    void wheel(float notches) {
        InputEvent e;
        e.type = InputEvent::Type::Wheel;
        e.wheel = notches;
        world.system<Input>().feed(e);
    }
    void frame() { world.runFrames(1, kDt); }
};

TEST(PinchAndZoom, PanLimitsComeFromTheBackgroundAndTheLowerLimitWins) {
    Editor e;
    EXPECT_EQ(PinchAndZoom::instance(), e.hand);
    EXPECT_FLOAT_EQ(e.hand->minXmap, -40);  // 100 / 2.5
    EXPECT_FLOAT_EQ(e.hand->maxXmap, 40);
    EXPECT_FLOAT_EQ(e.hand->minYmap, -20);  // 50 / 2.5
    EXPECT_FLOAT_EQ(e.hand->maxYmap, 20);
    struct Case {
        Vec3 position;
        float size, aspect;
        Vec2 expected;
    };
    const Case cases[] = {
        {{10, 5, 3}, 5, 2, {10, 5}},      // inside: only the depth changes
        {{50, -30, 0}, 5, 2, {30, -15}},  // past the right and bottom limits
        {{-50, 30, 0}, 5, 2, {-30, 15}},  // past the left and top limits
        {{-5, -5, 0}, 30, 2, {20, 10}},   // a view wider than the map: pinned left and bottom
        {{50, 50, 0}, 30, 2, {20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.y << " size " << c.size);
        EXPECT_EQ(e.hand->clampCamera(c.position, c.size, c.aspect), (Vec3{c.expected.x, c.expected.y, -10}));
    }
}

TEST(PinchAndZoom, PinchesAndTheWheelZoomWithinTheirLimits) {
    Editor e;
    e.camera->orthographicSize = 100;
    e.feed(InputEvent::Type::TouchDown, {600, 360}, 1);
    e.feed(InputEvent::Type::TouchDown, {700, 360}, 2);
    e.frame();
    EXPECT_FLOAT_EQ(e.camera->orthographicSize, 100) << "fingers just down have not moved";
    e.feed(InputEvent::Type::TouchMove, {550, 360}, 1);
    e.feed(InputEvent::Type::TouchMove, {750, 360}, 2);  // 100 px → 200 px apart
    e.frame();
    EXPECT_FLOAT_EQ(e.camera->orthographicSize, 70);
    e.feed(InputEvent::Type::TouchMove, {600, 360}, 1);
    e.feed(InputEvent::Type::TouchMove, {700, 360}, 2);  // together again: out by 30
    e.frame();
    EXPECT_FLOAT_EQ(e.camera->orthographicSize, 100);
    e.camera->orthographicSize = 20;
    e.feed(InputEvent::Type::TouchMove, {500, 360}, 1);
    e.feed(InputEvent::Type::TouchMove, {800, 360}, 2);
    e.frame();
    EXPECT_FLOAT_EQ(e.camera->orthographicSize, 1) << "never below zoomOutMin";
    e.feed(InputEvent::Type::TouchUp, {500, 360}, 1);
    e.feed(InputEvent::Type::TouchUp, {800, 360}, 2);
    e.frame();
    e.frame();

    e.camera->orthographicSize = 50;
    e.wheel(2);
    e.frame();
    EXPECT_FLOAT_EQ(e.camera->orthographicSize, 30);
    e.wheel(-30);
    e.frame();
    EXPECT_FLOAT_EQ(e.camera->orthographicSize, 200) << "never above zoomOutMax";
}

TEST(PinchAndZoom, ADragPansUnlessItBeganOnAnEditorObject) {
    Editor e;
    // Drag left by 90 pixels (2.5 units): the view follows the hand the other way.
    e.feed(InputEvent::Type::PointerDown, {640, 360});
    e.frame();
    e.feed(InputEvent::Type::PointerMove, {550, 360});
    e.frame();
    e.frame();  // held still: the grabbed point stays under the pointer
    EXPECT_NEAR(e.camera->transform().position().x, 2.5f, 1e-4f);
    EXPECT_EQ(e.camera->transform().position().z, -10);
    e.feed(InputEvent::Type::PointerUp, {550, 360});
    e.frame();
    EXPECT_FALSE(e.hand->isDrag);

    // A press on a placed item, or on a name that only contains another word, decides the drag.
    struct Case {
        const char* name;
        bool drags;
    };
    for (const Case c : {Case{"Item3", true}, Case{"Button_Rotate", true}, Case{"Stone", false}}) {
        SCOPED_TRACE(c.name);
        e.camera->transform().setPosition({0, 0, -10});
        GameObject* thing = e.world.createObject(c.name);
        thing->addComponent<BoxCollider>(Vec2{2, 2});
        e.feed(InputEvent::Type::PointerDown, {640, 360});
        e.frame();
        EXPECT_EQ(e.hand->isDrag, c.drags);
        e.feed(InputEvent::Type::PointerMove, {550, 360});
        e.frame();
        EXPECT_NEAR(e.camera->transform().position().x, c.drags ? 0 : 2.5f, 1e-4f);
        e.feed(InputEvent::Type::PointerUp, {550, 360});
        e.frame();
        e.world.destroy(thing);
        e.frame();
    }
}

TEST(PinchAndZoom, NothingMovesWhileSwitchedOffOrAPanelIsShown) {
    Editor e;
    GameObject* panel = e.world.createObject("panelName");
    e.hand->panelName = panel;
    for (bool zoomOn : {false, true}) {
        e.hand->isZoom = zoomOn;
        panel->setActive(zoomOn);  // on: blocked by the panel instead
        e.wheel(1);
        e.frame();
        EXPECT_FLOAT_EQ(e.camera->orthographicSize, 10);
    }
}

TEST(PinchAndZoom, ADragThatBeginsOnTheInterfaceNeverPans) {
    Editor e;
    // A panel of the interface over the middle of the screen (canvas 1920 × 1080 over 1280 × 720).
    GameObject* ui = e.world.createObject("ui");
    ui->addComponent<Canvas>();
    GameObject* panel = e.world.createObject("panel", ui);
    panel->transform().setLocalPosition({960, 540, 0});
    UISprite* sprite = panel->addComponent<UISprite>();
    sprite->setSize({600, 600});
    sprite->setRaycastTarget(true);
    e.frame();
    e.feed(InputEvent::Type::PointerMove, {640, 360});
    e.feed(InputEvent::Type::PointerDown, {640, 360});
    e.frame();
    e.feed(InputEvent::Type::PointerMove, {550, 360});
    e.frame();
    EXPECT_NEAR(e.camera->transform().position().x, 0, 1e-4f) << "the press belongs to the panel";
    e.feed(InputEvent::Type::PointerUp, {550, 360});
    e.frame();
}

// A zoom slider on a canvas: 800 × 60 canvas units at the bottom middle of the screen.
struct ZoomSlider {
    Editor e;
    Slider* slider = nullptr;
    CameraZoom* zoom = nullptr;
    ZoomSlider() {
        e.world.destroy(&e.hand->gameObject());
        GameObject* ui = e.world.createObject("ui");
        ui->addComponent<Canvas>();
        GameObject* go = e.world.createObject("Zoom_Camera", ui);
        go->transform().setLocalPosition({960, 1000, 0});
        slider = go->addComponent<Slider>();
        slider->setSize({800, 60});
        zoom = go->addComponent<CameraZoom>();
        zoom->zoom = slider;
        e.frame();
    }
};

TEST(CameraZoom, TheSliderSetsTheCameraWhileDraggedAndFollowsItOtherwise) {
    EXPECT_FLOAT_EQ(CameraZoom::sizeFor(0.5f), 120);
    EXPECT_FLOAT_EQ(CameraZoom::sizeFor(0), 40);
    EXPECT_FLOAT_EQ(CameraZoom::sizeFor(1), 200);
    CameraZoom plain;
    EXPECT_FLOAT_EQ(plain.valueFor(120), 0.5f);
    EXPECT_FLOAT_EQ(plain.valueFor(40), 0);

    ZoomSlider z;
    z.e.camera->orthographicSize = 120;
    z.e.frame();
    EXPECT_FLOAT_EQ(z.slider->value(), 0.5f);
    EXPECT_FLOAT_EQ(z.e.camera->orthographicSize, 120);
    // A quarter of the way along the slider (canvas x 760 of 560…1360); screen y counts up.
    const Vec2 quarter = Canvas::canvasToScreen({760, 1000}, {1280, 720});
    z.e.feed(InputEvent::Type::PointerMove, quarter);
    z.e.feed(InputEvent::Type::PointerDown, quarter);
    z.e.frame();
    z.e.frame();
    EXPECT_NEAR(z.e.camera->orthographicSize, 80, 0.5f);
    z.e.feed(InputEvent::Type::PointerUp, quarter);
    z.e.frame();
}

TEST(CameraZoom, AButtonHeldAwayFromTheSliderLeavesTheWheelsZoomAlone) {
    ZoomSlider z;
    z.e.camera->orthographicSize = 12;  // zoomed in by the wheel, below the slider's 40
    z.e.frame();
    z.e.feed(InputEvent::Type::PointerMove, {640, 200});
    z.e.feed(InputEvent::Type::PointerDown, {640, 200});  // a drag on the map, far from the slider
    z.e.frame();
    z.e.frame();
    EXPECT_FLOAT_EQ(z.e.camera->orthographicSize, 12);
    z.e.feed(InputEvent::Type::PointerUp, {640, 200});
    z.e.frame();
}

}  // namespace
}  // namespace ts::game

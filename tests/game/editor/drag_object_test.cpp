// Pointer manipulation in the editor: the pick, selecting and deselecting, dragging with the grab
// offset, turning by the rotate handle, the scale limits, and presses through the doll.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_sprite.h"
#include "game/camera/pinch_and_zoom.h"
#include "game/editor/drag_object_move.h"
#include "game/editor/drag_object_rotate.h"
#include "game/editor/drag_object_scale.h"
#include "game/editor/editor_pointer.h"
#include "tests/game/editor/editor_world.h"

namespace ts::game {
namespace {

TEST(EditorPointer, ThePickIsTheLastHitNoFartherThanTheFirst) {
    struct Case {
        std::vector<float> distances;  // of each hit's object from the pointer, in hit order
        int pick;
    };
    const Case cases[] = {
        {{2, 1}, 1},        // the later one is nearer
        {{1, 2}, 0},        // the later one is farther
        {{1, 1}, 1},        // as close: the later one
        {{1, 3, 0.5f}, 2},  // each is held against the first, not the nearest so far
        {{1, 0.5f, 1}, 2}, {{3}, 0},
    };
    for (const Case& c : cases) {
        World world{1};
        std::vector<Collider*> hits;
        for (float d : c.distances) {
            GameObject* go = world.createObject("Thing");
            go->transform().setPosition({d, 0, 0});
            hits.push_back(go->addComponent<BoxCollider>());
        }
        EXPECT_EQ(EditorPointer::pickIndex(hits, {0, 0, 0}), c.pick);
    }
    EXPECT_EQ(EditorPointer::pickIndex({}, {}), -1);
}

// A map with the doll at the origin and objects placed where a test puts them.
struct Editing : test::EditorWorld {
    Editing() {
        controller->LoadLevelCurrent(1, "Test", 0);
        frames();
    }
    ObjectChildren& place(int kind, Vec3 at) {
        controller->CreatItem(kind);
        ObjectChildren& o = object(controller->map_current.size() - 1);
        o.gameObject().transform().setPosition(at);
        controller->DisableMask(-1);
        frames();
        return o;
    }
    // Where a handle of the selected object is grabbed: the middle of its grab circle.
    Vec3 grip(ObjectChildren& o, const std::string& name) {
        GameObject* h = o.gameObject().transform().find("Handles/" + name);
        const Collider* c = h->getComponent<Collider>();
        return {(c->bounds().min + c->bounds().max) / 2, 0};
    }
};

TEST(DragObjectMove, APressSelectsWhatItHitsEmptySpaceDeselectsAndTheInterfaceIsLeftAlone) {
    Editing e;
    ObjectChildren& barrel = e.place(7, {0, 5, 0});
    e.press({0, 5, 0});
    e.release({0, 5, 0});
    EXPECT_EQ(e.controller->id_active_object, barrel.idObjectInMap);
    EXPECT_TRUE(barrel.objectCollision->isSelect);
    EXPECT_TRUE(barrel.objectMove->spriteMask->enabled());
    EXPECT_TRUE(e.btnDelete->activeSelf());

    e.press({-12, 8, 0});  // nothing there
    e.release({-12, 8, 0});
    EXPECT_FALSE(barrel.objectCollision->isSelect);
    EXPECT_FALSE(barrel.objectMove->spriteMask->enabled());
    EXPECT_FALSE(e.btnDelete->activeSelf());
    EXPECT_FALSE(e.btnRotate->activeSelf());

    // A button of the scene lying over the barrel, and a widget of the interface: neither press
    // selects or moves it.
    GameObject* button = e.world.createObject("Button_Tab");
    button->transform().setPosition({0, 5, -1});
    button->addComponent<BoxCollider>(Vec2{1, 1})->setTrigger(true);
    e.press({0, 5, 0});
    e.move({3, 5, 0});
    e.release({3, 5, 0});
    EXPECT_EQ(barrel.posParent(), (Vec3{0, 5, 0}));
    EXPECT_FALSE(barrel.objectCollision->isSelect);
    e.world.destroy(button);

    GameObject* ui = e.world.createObject("ui");
    ui->addComponent<Canvas>();
    GameObject* panel = e.world.createObject("panel", ui);
    panel->transform().setLocalPosition({960, 540 - 5 * 54, 0});  // over (0, 5): 54 canvas units a unit
    UISprite* sprite = panel->addComponent<UISprite>();
    sprite->setSize({200, 200});
    sprite->setRaycastTarget(true);
    e.frames();
    e.press({0, 5, 0});
    e.move({3, 5, 0});
    e.release({3, 5, 0});
    EXPECT_EQ(barrel.posParent(), (Vec3{0, 5, 0}));
    EXPECT_FALSE(barrel.objectCollision->isSelect);
}

TEST(DragObjectMove, ADragKeepsTheGrabOffsetPutsZAtZeroAndHoldsTheCameraStill) {
    Editing e;
    GameObject* hand = e.world.createObject("PinchAndZoom");
    hand->addComponent<PinchAndZoom>();
    ObjectChildren& kegs = e.place(10, {4, 5, 0.5f});
    e.press({4.5f, 5.25f, 0});
    EXPECT_FALSE(PinchAndZoom::instance()->isZoom);
    e.move({8, 2, 0});
    e.move({9, 1, 0});
    EXPECT_NEAR(kegs.posParent().x, 8.5f, 1e-3f);
    EXPECT_NEAR(kegs.posParent().y, 0.75f, 1e-3f);
    EXPECT_EQ(kegs.posParent().z, 0);
    e.release({9, 1, 0});
    EXPECT_TRUE(PinchAndZoom::instance()->isZoom);
    e.move({-5, -5, 0});
    EXPECT_NEAR(kegs.posParent().x, 8.5f, 1e-3f) << "let go";
}

TEST(DragObjectRotate, TheHandleTurnsAtSeventyDegreesASecondWithTheMotionAndNotBelowTheDeadZone) {
    Editing e;
    ObjectChildren& pad = e.place(3, {0, 6, 0});  // a bouncy pad turns, it does not scale
    e.press({0, 6, 0});
    e.release({0, 6, 0});
    const Vec3 grip = e.grip(pad, "HandleRotate");
    e.press(grip);
    EXPECT_FALSE(pad.objectMove->enabled()) << "the object holds still while its handle turns";
    const auto angle = [&] { return pad.rotateParent().z; };
    e.frames(5);  // held still
    EXPECT_FLOAT_EQ(angle(), 0);

    // Round the pivot (the handle stands right above it), counter-clockwise then clockwise.
    const Vec3 c{0, 6, 0};
    const float r = (grip - c).magnitude();
    const auto round = [&](int i) { return c + Vec3{-std::sin(i * 0.1f) * r, std::cos(i * 0.1f) * r, 0}; };
    for (int i = 1; i <= 10; ++i)
        e.move(round(i));
    EXPECT_NEAR(angle(), 10 * 70.0f / 60, 0.01f);
    for (int i = 9; i >= -10; --i)
        e.move(round(i));
    EXPECT_NEAR(std::remainder(angle(), 360.0f), -10 * 70.0f / 60, 0.01f);
    EXPECT_EQ(pad.posParent(), c) << "turned about its own middle";

    const float before = angle();
    Vec3 p = round(-10);
    for (int i = 0; i < 5; ++i) {  // 0.05 units a frame: within the dead zone
        p.x += 0.05f;
        e.move(p);
    }
    EXPECT_FLOAT_EQ(angle(), before);
    e.release(p);
    EXPECT_TRUE(pad.objectMove->enabled());
}

TEST(DragObjectScale, OthersScaleBothAxesBetweenOneAndTheirLimitTheGroundOneAxisWithout) {
    struct Case {
        int kind;
        bool ground;
    };
    for (const Case c : {Case{6, false}, Case{0, true}}) {
        SCOPED_TRACE(c.kind);
        Editing e;
        ObjectChildren& o = e.place(c.kind, {0, 6, 0});
        e.press({0, 6, 0});
        e.release({0, 6, 0});
        const Vec3 grip = e.grip(o, "HandleScale");
        const Vec3 outward = (grip - Vec3{0, 6, 0}).normalized();
        e.press(grip);
        EXPECT_FALSE(o.objectMove->enabled());
        e.frames(3);  // held still on the handle
        EXPECT_EQ(o.scaleObject(), Vec3::one());
        // Towards the middle: it is at 1 already and shrinks no further.
        e.move(grip - outward * 0.5f);
        e.frames(3);
        EXPECT_EQ(o.scaleObject(), Vec3::one());
        // Held beyond the handle it grows every frame, until its handle reaches the pointer.
        e.move(grip + outward * 20);
        e.frames(300);
        const Vec3 s = o.scaleObject();
        if (c.ground) {
            EXPECT_GT(s.x, 3.5f) << "no upper limit";
            EXPECT_EQ(s.y, 1);
        } else {
            EXPECT_GE(s.x, 3);
            EXPECT_EQ(s.x, s.y);
            e.frames(10);
            EXPECT_EQ(o.scaleObject(), s) << "grows no more once past maxScale";
        }
        EXPECT_EQ(s.z, 1);
        e.release(grip);
        EXPECT_TRUE(o.objectMove->enabled());
        EXPECT_EQ(o.posParent(), (Vec3{0, 6, 0})) << "scaled about its middle";
        // The thumbnail's extent grows with it.
        EXPECT_GT(o.boundXmax(), c.ground ? 15.0f : 2.0f);
    }
}

TEST(CheckCollisonDoll, APressWhereTheDollAndObjectsOverlapGoesToAnObjectTheSelectedFirst) {
    Editing e;
    ObjectChildren& barrel = e.place(7, {0.2f, 0.8f, -0.5f});  // nearer the viewer: the first hit
    ObjectChildren& kegs = e.place(10, {0.4f, 0.8f, 0});
    for (bool selectKegs : {false, true}) {
        SCOPED_TRACE(selectKegs);
        e.controller->DisableMask(-1);
        kegs.objectCollision->isSelect = selectKegs;
        e.press({0, 0.8f, 0});
        ObjectChildren& expected = selectKegs ? kegs : barrel;
        EXPECT_EQ(e.controller->id_active_object, expected.idObjectInMap);
        EXPECT_TRUE(expected.objectMove->isBeingHeld);
        EXPECT_FALSE(e.doll().objectMove->isBeingHeld);
        EXPECT_FALSE((selectKegs ? barrel : kegs).objectMove->isBeingHeld) << "one grab per press";
        e.release({0, 0.8f, 0});
        EXPECT_FALSE(expected.objectMove->isBeingHeld);
    }
    // Where only the doll is (its head, above both objects), the doll is grabbed, and the object
    // buttons go.
    e.press({0, 2.0f, 0});
    EXPECT_EQ(e.controller->id_active_object, 0);
    EXPECT_TRUE(e.doll().objectMove->isBeingHeld);
    EXPECT_FALSE(e.btnDelete->activeSelf());
    e.release({0, 2.0f, 0});
}

}  // namespace
}  // namespace ts::game

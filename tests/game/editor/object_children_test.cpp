// Placed objects: restore by manipulation kind, read-back and its fallbacks, spin flips, and the
// overlap lists with their mask colours.
#include "game/editor/object_children.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/tweens.h"
#include "game/content/editor/editor_kinds.h"
#include "game/props/saw.h"
#include "tests/game/editor/editor_world.h"

namespace ts::game {
namespace {

// A hand-made object with every part, each at a template value a restore must change or keep.
struct Parts {
    // The initialisers depend on the order of the members: the world must exist before it can
    // create the root, and the root before it can take the component.
    World world{1};
    GameObject* root = world.createObject("Thing");
    ObjectChildren* o = root->addComponent<ObjectChildren>();
    Saw* saw = nullptr;
    TweenRotation* spin = nullptr;
    // Each template value differs from the one in savedRecord, so a check can tell a restored
    // field from a kept one: the pivot is (9, 9, 0) here and (3, 0, 0) there.
    static constexpr Vec3 kTemplatePoint{7, 7, 0}, kTemplatePivot{9, 9, 0}, kTemplateScale{2, 2, 1},
        kTemplateAngles{0, 0, 15};
    // The parts hang in a chain of root, pivot, body and six points, with both spins on the body.
    // Pivot, scale and points are local values, so moving the root leaves them as they are.
    Parts() {
        root->transform().setLocalEulerAngles(kTemplateAngles);
        GameObject* pivot = world.createObject("Pivot", root);
        pivot->transform().setLocalPosition(kTemplatePivot);
        GameObject* body = world.createObject("Body", pivot);
        body->transform().setLocalScale(kTemplateScale);
        o->parent = root;
        o->parentScale = pivot;
        o->childrenScale = body;
        for (size_t i = 0; i < 6; ++i) {
            // The slots count from 0 but the names, like posChild(n), count from 1: child[0] is
            // Point1.
            o->child[i] = world.createObject("Point" + std::to_string(i + 1), body);
            o->child[i]->transform().setLocalPosition(kTemplatePoint);
        }
        saw = body->addComponent<Saw>();
        saw->rotateSide = 1;
        o->saw = saw;
        spin = body->addComponent<TweenRotation>(0.0f, 360.0f);
        o->quatRotate = spin;
        o->sawRotateHs = o->quatRotateHs = 1;
    }
};

// Point n is saved at (n, 1, 0), so a restore that is off by one gives a wrong x. Both spins are
// -1 against the template's 1.
ObjectMapInfo savedRecord(ObjectMap kind) {
    ObjectMapInfo r;
    r.objectmap = kind;
    r.posObject = {1, 2, 0};
    r.rotObject = {0, 0, 30};
    r.posParent = {3, 0, 0};
    for (size_t i = 0; i < 6; ++i)
        r.posChild[i] = {static_cast<float>(i + 1), 1, 0};
    r.scaleObject = {4, 5, 1};
    r.sawRotate = -1;
    r.quatRotate = -1;
    return r;
}

TEST(ObjectChildren, EachManipulationKindRestoresItsOwnFieldsAndKeepsTheTemplatesOthers) {
    struct Case {
        ObjectMap kind;
        bool angles, pivot, points14, points56, scale, spins;
    };
    // The position is restored for every kind, the rest by this table. It is not a plain sum of
    // scale and rotate: points 5 and 6 go with rotating, and the spins come back only for
    // ONLY_SCALE, not for BOTH_SCALE_ROTATE.
    const Case cases[] = {
        {ObjectMap::NONE_SCALE_ROTATE, false, false, false, false, false, false},
        {ObjectMap::ONLY_SCALE, false, true, true, false, true, true},
        {ObjectMap::ONLY_ROTATE, true, true, false, true, false, false},
        {ObjectMap::BOTH_SCALE_ROTATE, true, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Parts p;
        const ObjectMapInfo r = savedRecord(c.kind);
        p.o->Restore(r);
        EXPECT_EQ(p.root->transform().position(), r.posObject);
        EXPECT_EQ(p.o->rotateParent(), c.angles ? r.rotObject : Parts::kTemplateAngles);
        EXPECT_EQ(p.o->posParentScale(), c.pivot ? r.posParent : Parts::kTemplatePivot);
        for (int n = 1; n <= 6; ++n) {
            const bool restored = n <= 4 ? c.points14 : c.points56;
            EXPECT_EQ(p.o->posChild(n),
                      restored ? r.posChild[static_cast<size_t>(n - 1)] : Parts::kTemplatePoint)
                << "point " << n;
        }
        EXPECT_EQ(p.o->scaleObject(), c.scale ? r.scaleObject : Parts::kTemplateScale);
        EXPECT_EQ(p.saw->rotateSide, c.spins ? -1 : 1);
        EXPECT_EQ(p.o->sawRotateHs, c.spins ? -1 : 1);
        EXPECT_EQ(p.o->quatRotateHs, c.spins ? -1 : 1);
        // A saved spin of -1 turns the tween round, from 0 to 360 into 360 to 0, and it must still
        // loop.
        if (c.spins) {
            EXPECT_EQ(p.spin->from(), 360);
            EXPECT_EQ(p.spin->to(), 0);
            EXPECT_EQ(p.spin->style(), TweenStyle::Loop);
        }
    }
}

TEST(ObjectChildren, ReadBackFillsEveryFieldAndFallsBackWhereAPartIsMissing) {
    Parts p;
    p.o->Restore(savedRecord(ObjectMap::BOTH_SCALE_ROTATE));
    // The id comes from the argument and not from the component, and the record is marked as live.
    const ObjectMapInfo full = RecordOf(*p.o, 5);
    EXPECT_EQ(full.idObject, 5);
    EXPECT_TRUE(full.isExist);
    EXPECT_EQ(full.posObject, (Vec3{1, 2, 0}));
    EXPECT_EQ(full.rotObject, (Vec3{0, 0, 30}));
    EXPECT_EQ(full.scaleObject, (Vec3{4, 5, 1}));
    EXPECT_EQ(full.posChild[5], (Vec3{6, 1, 0}));
    // The record restored above had -1, but BOTH_SCALE_ROTATE does not restore spins, so what is
    // read back is the template's own 1.
    EXPECT_EQ(full.sawRotate, 1);

    // A template with a root only: zero points and pivot, scale (1, 1, 1); a restore skips the rest.
    World world{1};
    GameObject* root = world.createObject("Bare");
    ObjectChildren* bare = root->addComponent<ObjectChildren>();
    bare->parent = root;
    bare->Restore(savedRecord(ObjectMap::BOTH_SCALE_ROTATE));
    ObjectMapInfo r;
    SetTransformObject(r, *bare);
    EXPECT_EQ(r.posObject, (Vec3{1, 2, 0}));
    // The scale falls back to one and not to zero, since a zero scale would shrink the object to
    // nothing when restored.
    EXPECT_EQ(r.scaleObject, Vec3::one());
    EXPECT_EQ(r.posParent, Vec3{});
    for (const Vec3& point : r.posChild)
        EXPECT_EQ(point, Vec3{});
}

// SetRotateQuat(1) gives a known start of 0 to 360. Each flip swaps the ends and the sign of the
// saved direction together, so two flips cancel out.
TEST(ObjectChildren, FlippingASpinTwiceBringsTweenAndSavedDirectionBack) {
    Parts p;
    p.o->SetRotateQuat(1);
    p.o->RotateQuat();
    EXPECT_EQ(p.spin->from(), 360);
    EXPECT_EQ(p.spin->to(), 0);
    EXPECT_EQ(p.o->quatRotateHs, -1);
    p.o->RotateQuat();
    EXPECT_EQ(p.spin->from(), 0);
    EXPECT_EQ(p.spin->to(), 360);
    EXPECT_EQ(p.o->quatRotateHs, 1);

    p.o->RotateSaw();
    EXPECT_EQ(p.saw->rotateSide, -1);
    EXPECT_EQ(p.o->sawRotateHs, -1);
}

TEST(ObjectChildren, BoundsComeFromTheCornerMarkersAsTheBodyIsScaled) {
    test::EditorWorld e;
    e.controller->LoadLevelCurrent(1, "Bounds", 0);
    e.controller->CreatItem(kSawKind);  // 2.4 × 2.4 at the centre point
    ObjectChildren& saw = e.object(0);
    // Half the body is 1.2. Doubled in x that is 2.4, so x runs from 10 - 2.4 = 7.6 to 12.4; y is
    // unscaled and runs from 5 - 1.2 = 3.8 to 6.2. No frame runs in between, so the bounds must
    // follow the transforms at once.
    setBodyScale(*saw.childrenScale, {2, 1, 1});
    saw.gameObject().transform().setPosition({10, 5, 0});
    EXPECT_NEAR(saw.boundXmin(), 7.6f, 1e-4f);
    EXPECT_NEAR(saw.boundXmax(), 12.4f, 1e-4f);
    EXPECT_NEAR(saw.boundYmin(), 3.8f, 1e-4f);
    EXPECT_NEAR(saw.boundYmax(), 6.2f, 1e-4f);
}

TEST(CheckCollision, OverlapsShowRedOnBothAndClearWhenDraggedApartOrDeleted) {
    test::EditorWorld e;
    e.controller->LoadLevelCurrent(1, "Overlaps", 0);
    e.controller->CreatItem(7);  // two barrels, one over the other, away from the doll
    e.controller->CreatItem(7);
    e.object(0).gameObject().transform().setPosition({20, 0, 0});
    e.object(1).gameObject().transform().setPosition({20.3f, 0, 0});
    // With neither barrel selected, a mask that shows afterwards can only be there because of the
    // overlap.
    e.controller->DisableMask(-1);
    // The overlap lists change as frames run, so each move in this test is followed by some before
    // the lists are read.
    e.frames(2);
    for (size_t i : {0u, 1u}) {
        EXPECT_EQ(e.tracker(i).listCollision, std::vector<std::string>{"Barrel"});
        EXPECT_TRUE(e.tracker(i).spriteMask->enabled()) << "red also when not selected";
        EXPECT_EQ(e.tracker(i).spriteMask->color, CheckCollision::kOverlapColor);
    }
    EXPECT_TRUE(e.controller->GetFlagCollider());

    // The second is the selected one; dragged away, both turn green and only it stays shown.
    e.tracker(1).isSelect = true;
    e.object(1).gameObject().transform().setPosition({30, 0, 0});
    e.frames(2);
    for (size_t i : {0u, 1u}) {
        EXPECT_TRUE(e.tracker(i).listCollision.empty());
        EXPECT_EQ(e.tracker(i).spriteMask->color, CheckCollision::kFreeColor);
    }
    // Free of overlaps, a mask shows only while its object is selected: the first barrel's goes
    // out and the second's stays, now in the free colour.
    EXPECT_FALSE(e.tracker(0).spriteMask->enabled());
    EXPECT_TRUE(e.tracker(1).spriteMask->enabled());
    EXPECT_FALSE(e.controller->GetFlagCollider());

    // Back together, then one deleted: the other stops showing red.
    e.object(1).gameObject().transform().setPosition({20.3f, 0, 0});
    e.frames(2);
    ASSERT_TRUE(e.controller->GetFlagCollider());
    e.controller->id_active_object = e.object(1).idObjectInMap;
    // The deleted barrel has to come off the other's list too. A name left there would keep the
    // mask red and GetFlagCollider true with nothing to drag apart.
    e.controller->DeleteItem();
    e.frames(2);
    ASSERT_EQ(e.controller->map_current.size(), 1u);
    EXPECT_TRUE(e.tracker(0).listCollision.empty());
    EXPECT_FALSE(e.tracker(0).spriteMask->enabled());
    EXPECT_FALSE(e.controller->GetFlagCollider());
}

// Touching is not overlapping: a platform on its tower, and a doll standing on the platform (the
// doll stands on its origin), leave the map playable; only a real run-in shows red.
TEST(CheckCollision, ObjectsThatOnlyTouchDoNotOverlap) {
    test::EditorWorld e;
    e.controller->LoadLevelCurrent(1, "Tower", 0);
    e.controller->CreatItem(2);  // a wall, 1 × 8
    e.controller->CreatItem(0);  // a block, 10 × 1
    // The wall, 8 high around y 4, ends at y 8, and the block, 1 high around 8.5, begins there, so
    // they share just an edge. The doll's origin at 9.02 is a hair above the block's top at 9.
    e.object(0).gameObject().transform().setPosition({30, 4, 0});
    e.object(1).gameObject().transform().setPosition({30, 8.5f, 0});
    GameObject* doll = e.controller->dolls.at(0).get();
    ASSERT_TRUE(doll);
    doll->transform().setPosition({28, 9.02f, 0});
    e.controller->DisableMask(-1);
    e.frames(2);
    EXPECT_FALSE(e.controller->GetFlagCollider());

    // Around y 8 the block reaches down to 7.5, half a unit into the wall, which is a real
    // overlap.
    e.object(1).gameObject().transform().setPosition({30, 8, 0});  // the block sunk into the wall
    e.frames(2);
    EXPECT_TRUE(e.controller->GetFlagCollider());
}

// The list holds one entry for each overlap, so two barrels give the same name twice. Parting from
// one must take off a single entry, or the object would look free while still over the other. Part
// of a name is enough: "Barr" passes over "Ramp" and removes the first "Barrel".
TEST(CheckCollision, ARemovalByNameTakesTheFirstEntryThatContainsIt) {
    World world{1};
    GameObject* go = world.createObject("Thing");
    CheckCollision* c = go->addComponent<CheckCollision>();
    c->listCollision = {"Ramp", "Barrel", "Barrel"};
    c->RemoveNameCheckMask("Barr");
    EXPECT_EQ(c->listCollision, (std::vector<std::string>{"Ramp", "Barrel"}));
    c->RemoveNameCheckMask("Saw");
    EXPECT_EQ(c->listCollision.size(), 2u) << "no match, no change";
}

}  // namespace
}  // namespace ts::game

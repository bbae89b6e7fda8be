// The small followers and the editor's camera switch: where each one puts its object.
#include "game/camera/followers.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/camera/camera_editor.h"

namespace ts::game {
namespace {

// The creeping distance in the camera follower's test is worked out from this step, so the same
// value must be passed to runFrames there.
constexpr float kDt = 1.0f / 60;

TEST(Followers, EachPlacesItsObjectByItsTarget) {
    World world;
    GameObject* target = world.createObject("target");
    target->transform().setPosition({10, 4, 3});
    // Generic because the followers are separate types that each have a target field. It sets the
    // target and hands back the transform to check after the frame.
    auto follower = [&](auto* component) {
        component->target = target;
        return &component->gameObject().transform();
    };
    ZEB_FollowTarget* offsetFollow = world.createObject("follow")->addComponent<ZEB_FollowTarget>();
    offsetFollow->worldPosition = {0, 2, -1};
    CameraDemoPack* raised = world.createObject("raised")->addComponent<CameraDemoPack>();
    raised->modY = true;
    CameraDemoPack* level = world.createObject("level")->addComponent<CameraDemoPack>();
    struct Case {
        Transform* t;
        Vec3 expected;
    };
    // Filling the table also connects each follower, so it has to come before the frame runs. The
    // first adds its offset: (10, 4, 3) + (0, 2, -1) = (10, 6, 2). Both CameraDemoPack objects end
    // at z -10, although the target is at z 3.
    const Case cases[] = {
        {follower(offsetFollow), {10, 6, 2}},
        {follower(raised), {10, 24, -10}},  // yModValue 20 above, 10 back
        {follower(level), {10, 4, -10}},
        {follower(world.createObject("test")->addComponent<ts::game::Test>()), {10, 4, 3}},
    };
    world.runFrames(1, kDt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t->gameObject().name());
        EXPECT_EQ(c.t->position(), c.expected);
    }
    CameraDemoPack* lost = world.createObject("lost")->addComponent<CameraDemoPack>();
    // Away from the origin, so that staying put differs from being reset to zero.
    lost->transform().setPosition({1, 1, 1});
    world.runFrames(1, kDt);
    EXPECT_EQ(lost->transform().position(), (Vec3{1, 1, 1})) << "no target: it stays";
}

TEST(Followers, TheCamFollowerJumpsThenCreepsOnlyWhenFarOff) {
    World world;
    GameObject* target = world.createObject("target");
    target->transform().setPosition({10, 0, 3});
    ZEB_CamFollower* cam = world.createObject("cam")->addComponent<ZEB_CamFollower>();
    cam->target = target;
    cam->z = -10;
    cam->offset = {0, 1, 0};
    world.runFrames(1, kDt);
    // The jump takes the target's exact position: neither the offset nor the follower's own z of
    // -10 is applied yet.
    EXPECT_EQ(cam->transform().position(), (Vec3{10, 0, 3})) << "jumps to the target when first active";

    target->transform().setPosition({14, 0, 3});  // 4 away: within minDis
    world.runFrames(1, kDt);
    EXPECT_EQ(cam->transform().position(), (Vec3{10, 0, 3}));

    // The distance is measured from where the camera still stands, at x 10, since the move to 14
    // did not draw it along.
    target->transform().setPosition({20, 0, 3});  // 10 away: creeps toward target + offset
    world.runFrames(1, kDt);
    const Vec3 goal{20, 1, 3};
    // The length of the step is fixed at 0.125 units a second, however far the goal is: about
    // 0.002 in this frame. The direction is normalized, so nearly all of it goes into x.
    const Vec3 step = (goal - Vec3{10, 0, 3}).normalized() * (0.125f * kDt);
    const Vec3 at = cam->transform().position();
    // The tolerance is far smaller than the step, even in y where it is about 0.0002, so a camera
    // that stood still would fail.
    EXPECT_NEAR(at.x, 10 + step.x, 1e-5f);
    EXPECT_NEAR(at.y, step.y, 1e-5f);
    // z is replaced after the step, so it is exactly -10 and not something between 3 and -10.
    EXPECT_EQ(at.z, -10) << "then takes its own depth";
}

TEST(CameraEditor, SetCamShowsAndHidesTheThreeCamerasTogether) {
    World world;
    CameraEditor* editor = world.createObject("CameraEditor")->addComponent<CameraEditor>();
    // The instance is set as soon as the component is added; no frame has run yet.
    EXPECT_EQ(CameraEditor::instance(), editor);
    GameObject* cams[] = {world.createObject("cam1"), world.createObject("cam2"), world.createObject("cam3")};
    editor->cam1 = cams[0];
    editor->cam2 = cams[1];
    editor->cam3 = cams[2];
    // Off and then on, so the second pass has to undo the first and SetCam is shown to work both
    // ways.
    for (bool flag : {false, true}) {
        editor->SetCam(flag);
        for (const GameObject* c : cams)
            EXPECT_EQ(c->activeSelf(), flag) << c->name();
    }
}

}  // namespace
}  // namespace ts::game

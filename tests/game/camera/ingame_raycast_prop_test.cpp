// A tap in the prop view: the placer under the finger opens its prop list, a tap on
// nothing opens nothing, and the ray reaches 100 units along the view.
#include "game/camera/ingame_raycast_prop.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/store/storage.h"
#include "game/camera/ingame_camera.h"
#include "game/content/catalogue.h"
#include "game/game.h"
#include "game/menu/ingame_shop_ui.h"
#include "game/run/game_controller.h"
#include "game/run/level.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

constexpr float kDt = 1.0f / 60;

struct PropView {
    World world{5};
    GameController* gc = nullptr;
    Camera* camera = nullptr;
    IngameRaycastProp* tap = nullptr;
    PropView() {
        gc = test::openGameplay(world);
        gc->selectProps();
        world.runFrames(30, kDt);  // the view settles on the placers
        camera = Camera::main(world);
        tap = world.findObjectOfType<IngameRaycastProp>();
    }
    // Points the pointer at a world point and taps there.
    const PropPlacer* tapAt(Vec2 at) {
        InputEvent e;
        e.type = InputEvent::Type::PointerMove;
        const Vec3 screen = camera->worldToScreenPoint({at.x, at.y, 0});
        e.position = screen.xy();
        world.system<Input>().feed(e);
        world.runFrames(1, kDt);
        gc->ingameShopUI->placerProccessing.reset();
        tap->InteractScreen();
        return gc->ingameShopUI->placerProccessing.get();
    }
};

TEST(IngameRaycastProp, ATapPicksThePlacerUnderThePointerAndNothingElse) {
    PropView v;
    ASSERT_NE(v.tap, nullptr);
    const Level* level = v.gc->currentLevel.get();
    ASSERT_NE(level, nullptr);
    ASSERT_GE(level->placers.size(), 2u);
    for (const Ref<PropPlacer>& p : level->placers) {
        const Vec3 at = p->transform().position();
        EXPECT_EQ(v.tapAt({at.x, at.y + 1}), p.get()) << p->gameObject().name();
    }
    const Vec3 first = level->placers[0]->transform().position();
    EXPECT_EQ(v.tapAt({first.x, first.y + 40}), nullptr) << "the sky above it";
}

TEST(IngameRaycastProp, TheRayReachesAHundredUnitsFromTheView) {
    PropView v;
    PropPlacer* placer = v.gc->currentLevel->placers[0].get();
    const float cameraZ = v.camera->transform().position().z;
    for (const auto& [z, picked] : {std::pair{cameraZ + 99.0f, true}, std::pair{cameraZ + 101.0f, false}}) {
        SCOPED_TRACE(z);
        Vec3 at = placer->transform().position();
        at.z = z;
        placer->transform().setPosition(at);
        EXPECT_EQ(v.tapAt({at.x, at.y + 1}) == placer, picked);
    }
}

}  // namespace
}  // namespace ts::game

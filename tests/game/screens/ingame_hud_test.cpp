// The HUD and the tally as built: every caption fitted to a box keeps inside it, at no less
// than the smallest size, in every language the game ships.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "game/screens/endgame_ui_controller.h"
#include "game/screens/ingame_multilang.h"
#include "game/screens/ingame_ui_controller.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

void activateAll(GameObject& go) {
    go.setActive(true);
    for (GameObject* child : go.transform().children())
        activateAll(*child);
}

TEST(IngameHud, EveryFittedCaptionKeepsInsideItsBoxInEveryLanguage) {
    for (const char* language : {"en", "ru", "de", "es", "it", "zh"}) {
        SCOPED_TRACE(language);
        World world{5};
        GameController* gc = test::openGameplay(world);
        ASSERT_TRUE(gc && gc->UIs);
        IngameUIController* hud = gc->UIs->getComponent<IngameUIController>();
        GameFlowData* flow = GameFlowData::instance();
        flow->selectedLangpack = flow->packFor(language);
        hud->iMultilang->ChangeLanguage(flow->selectedLangpack);
        // Every screen and dialog at once: they overlap, but each label fits on its own.
        activateAll(*gc->UIs);
        hud->endgameController->show(123456, 1000, 2000, 3000, 4000, 5000, 6000);  // fills the badge
        activateAll(*gc->UIs);
        world.system<Renderer>().capture(1920, 1080);  // a canvas unit an output pixel

        int fitted = 0;
        for (const Label* l : gc->UIs->getComponentsInChildren<Label>(true)) {
            if (!l->fitToBox() || l->size().x <= 0 || l->size().y <= 0 || l->text().empty())
                continue;
            ++fitted;
            const TextFit& f = l->fitted();
            EXPECT_TRUE(f.fits) << l->gameObject().name() << " \"" << l->text() << "\"";
            EXPECT_GE(f.fontSize, std::min(l->fontSize(), l->minFontSize())) << l->gameObject().name();
        }
        EXPECT_GT(fitted, 20);  // the tiles, the pause buttons, the tally's rows and the badge
    }
}

// The score, the best and the coin counter sit over the world wherever the camera looks: hexagons,
// clouds and hills must not show through them.
TEST(IngameHud, TheTopPillsHideTheWorldBehindThem) {
    World world{5};
    GameController* gc = test::openGameplay(world);
    ASSERT_TRUE(gc && gc->UIs);
    int pills = 0;
    for (const UISprite* s : world.findObjectsOfType<UISprite>(true)) {
        const std::string& name = s->gameObject().name();
        if (name != "lbScorePill" && name != "lbBestPill" && name != "coin")
            continue;
        ++pills;
        EXPECT_GE(s->color().a, 0.88f) << name;
    }
    EXPECT_EQ(pills, 3);
}

}  // namespace
}  // namespace ts::game

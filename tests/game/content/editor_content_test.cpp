// The editor's own content: a caption in the language packs and a picture for every kind, as big
// as the kind's box, and a picture for each of the seven editor dolls.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/templates.h"
#include "engine/render/picture.h"
#include "game/content/catalogue.h"
#include "game/content/editor/editor_kinds.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

TEST(EditorContent, EveryKindHasItsCaptionItsPictureAndItsTwin) {
    registerCatalogueContent();
    const Json en = loadLanguagePack(contentFolder() / "lang" / "en.json");
    for (int n = 0; n < static_cast<int>(editorKinds().size()); ++n) {
        const EditorKind& kind = editorKinds()[static_cast<size_t>(n)];
        EXPECT_TRUE(en.contains(kind.caption)) << kind.caption;
        const Picture* p = Pictures::find(editorKindPicture(n));
        ASSERT_TRUE(p) << n;
        EXPECT_NEAR(p->width() / p->pixelsPerUnit, kind.size.x, 0.05f) << n;
        EXPECT_NEAR(p->height() / p->pixelsPerUnit, kind.size.y, 0.05f) << n;
        EXPECT_TRUE(Templates::contains(playTemplateName(n))) << n;
    }
    for (int d = 0; d <= 6; ++d) {
        const Picture* p = Pictures::find(editorDollPicture(d));
        ASSERT_TRUE(p) << d;
        // Drawn: some pixel is not clear.
        bool drawn = false;
        for (std::size_t i = 3; i < p->image.rgba.size() && !drawn; i += 4)
            drawn = p->image.rgba[i] > 0;
        EXPECT_TRUE(drawn) << d;
    }
}

}  // namespace
}  // namespace ts::game

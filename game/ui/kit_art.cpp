#include "game/ui/kit_art.h"

#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "game/menu/shop_art.h"
#include "game/ui/theme.h"

namespace ts::game::ui {

void registerKitArt() {
    static bool done = false;
    if (done)
        return;
    done = true;
    registerShopArt();  // the coin
    Pictures::Drawing cross;
    cross.width = cross.height = 128;
    cross.draw = [](VectorCanvas& c) {
        c.strokeLine({34, 34}, {94, 94}, 18, Color::white());
        c.strokeLine({94, 34}, {34, 94}, 18, Color::white());
    };
    Pictures::add(theme::kClosePicture, cross);
}

}  // namespace ts::game::ui

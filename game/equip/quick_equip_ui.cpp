// The quick-equip panels of the run scene, their preview cameras and their art: the slot list
// (four slots side by side, each a picture with its use and edit buttons) and the pack editor
// (the preview on the left, the doll, vehicle and kit cards on tabs to the right, Save below).
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/widget.h"
#include "game/camera/camera_picture.h"
#include "game/camera/followers.h"
#include "game/equip/quick_equip.h"
#include "game/menu/shop_art.h"
#include "game/run/game_flow_data.h"
#include "game/services/take_screen_shot.h"
#include "game/ui/palette.h"
#include "game/ui/panel.h"
#include "game/ui/tab_bar.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

// Slot cards are 270 wide on a 300 step, which leaves a 30 gap between neighbours; the panel's
// width and the row's start both come from the step.
constexpr Vec2 kSlotCard{270, 430};
constexpr float kSlotStep = 300;
// Item cards are 150 square on a 166 step, so 16 stays free between them. Five columns take 5 ×
// 166 = 830, the width buildEditor lays its tabs and popup out by.
constexpr Vec2 kItemCard{150, 150};
constexpr float kItemStep = 166;
constexpr int kItemColumns = 5;
constexpr Vec2 kPreview{520, 520};
// The stage colours, one per slot; drawSlotDefault wraps its index by this array's length, written
// there as a plain 4, so the two change together.
const Color kSlotBack[] = {Color::hex(0x5aa9e6), Color::hex(0x7ccf6a), Color::hex(0xf2a65a),
                           Color::hex(0xb48be0)};

// A slot without a saved picture: a stage of its own colour, a stickman outline and the number.
void drawSlotDefault(VectorCanvas& c, int n) {
    // n counts from 1: slot 1 takes entry 0 and slot 4 entry 3. An n below 1 would index before
    // the array.
    const Color back = kSlotBack[(n - 1) % 4];
    // The backdrop fades to 70 % opacity at the bottom. The paler band below covers y 150 to 200
    // as a floor, and the stickman's legs end exactly on its upper edge.
    c.fillRoundedRect(0, 0, 200, 200, 24, Paint::linear({0, 0}, {0, 200}, back, back.withAlpha(0.7f)));
    c.fillRect(0, 150, 200, 50, Color(1, 1, 1, 0.22f));
    const Color ink(1, 1, 1, 0.85f);
    c.strokeCircle({100, 52}, 18, 7, ink);
    c.strokeLine({100, 70}, {100, 118}, 8, ink);
    c.strokeLine({100, 84}, {70, 104}, 7, ink);
    c.strokeLine({100, 84}, {132, 70}, 7, ink);
    c.strokeLine({100, 118}, {78, 150}, 7, ink);
    c.strokeLine({100, 118}, {124, 150}, 7, ink);
    // The slot's number in a white disc, lower right.
    c.fillCircle({160, 160}, 28, Color::white());
    c.strokeCircle({160, 160}, 28, 3, back);
    const float x = 160, y = 160;
    const Color num = back;
    // Each digit is drawn as strokes round the disc's centre (x, y), with y growing downwards, so
    // y - 15 is the top. Any n other than 1, 2 or 3 is drawn as a 4; a fifth slot would need a
    // case of its own.
    switch (n) {
        case 1:
            c.strokeLine({x, y - 15}, {x, y + 15}, 7, num);
            c.strokeLine({x - 8, y - 8}, {x, y - 15}, 6, num);
            break;
        case 2:
            // The arc from 180 to 360 degrees runs over the top and ends at (x + 10, y - 6), where
            // the slanted stroke takes over.
            c.strokePolyline(VectorCanvas::arc({x, y - 6}, {10, 9}, 180, 360), 6, num);
            c.strokeLine({x + 10, y - 6}, {x - 10, y + 14}, 6, num);
            c.strokeLine({x - 10, y + 14}, {x + 11, y + 14}, 6, num);
            break;
        case 3: {
            // A flat top, a slant to the middle, and a bowl open to the left.
            std::vector<Vec2> three = {{x - 9, y - 15}, {x + 9, y - 15}, {x - 1, y - 3}};
            // Twelve points, 20 degrees apart. At -80 the bowl starts near (x + 1.7, y - 2.9),
            // next to the slant's end at (x - 1, y - 3), so the polyline joins without a visible
            // step; it swings right to x + 10 at 0 degrees and ends at the lower left at 140.
            for (int a = -80; a <= 140; a += 20) {
                const float r = static_cast<float>(a) * 3.14159f / 180;
                three.push_back({x + 10 * std::cos(r), y + 6 + 9 * std::sin(r)});
            }
            c.strokePolyline(three, 6, num);
            break;
        }
        default:
            c.strokeLine({x + 5, y - 15}, {x - 11, y + 6}, 6, num);
            c.strokeLine({x - 11, y + 6}, {x + 12, y + 6}, 6, num);
            c.strokeLine({x + 5, y - 8}, {x + 5, y + 15}, 6, num);
            break;
    }
}

// The lock over an item not owned: a shaded disc with a padlock.
void drawLockBadge(VectorCanvas& c) {
    c.fillCircle({48, 48}, 44, Color(0.1f, 0.12f, 0.18f, 0.78f));
    c.strokeCircle({48, 48}, 43, 3, Color(1, 1, 1, 0.35f));
    // The shackle's arc ends at x 35 and 61 on y 40, where the two legs begin. The legs run to y
    // 46 and the body starts at 45, so the body has to be painted after them to cover their ends.
    c.strokePolyline(VectorCanvas::arc({48, 40}, {13, 14}, 180, 360), 7, Color::hex(0xe3e7ef));
    c.strokeLine({35, 40}, {35, 46}, 7, Color::hex(0xe3e7ef));
    c.strokeLine({61, 40}, {61, 46}, 7, Color::hex(0xe3e7ef));
    c.fillRoundedRect(28, 45, 40, 32, 7,
                      Paint::linear({0, 45}, {0, 77}, Color::hex(0xffd45c), Color::hex(0xe39a1c)));
    c.fillCircle({48, 58}, 5, Color::hex(0x6b4a10));
    c.fillRoundedRect(46, 59, 4, 10, 2, Color::hex(0x6b4a10));
}

// The quick-equip button: a stickman beside a coat hanger.
void drawEquipIcon(VectorCanvas& c) {
    const Color w = Color::white();
    // The hook sweeps 240 degrees from the left over the top to the lower right, which leaves it
    // open at the lower left. The neck starts at y 31, the lowest point of the same circle (22 +
    // 9).
    c.strokePolyline(VectorCanvas::arc({40, 22}, {9, 9}, 180, 420), 6, w);
    c.strokeLine({40, 31}, {40, 40}, 6, w);
    const std::vector<Vec2> hanger = {{8, 62}, {40, 40}, {72, 62}};
    c.strokePolyline(hanger, 6, w, true);
    c.strokeCircle({90, 30}, 11, 6, w);
    c.strokeLine({90, 41}, {90, 80}, 7, w);
    c.strokeLine({90, 52}, {74, 66}, 6, w);
    c.strokeLine({90, 52}, {106, 66}, 6, w);
    c.strokeLine({90, 80}, {78, 110}, 6, w);
    c.strokeLine({90, 80}, {102, 110}, 6, w);
    const std::vector<Vec2> tick = {{18, 82}, {34, 98}, {62, 72}};
    c.strokePolyline(tick, 8, Color::hex(0x8fe07a));
}

void registerEquipArt() {
    // One name stands for the whole set, since all the pictures are added together in this call;
    // building the panels again then registers nothing twice.
    if (Pictures::contains("equip/lock"))
        return;
    for (int n = 1; n <= ZEB_QuickEquip::kSlots; ++n) {
        // n is captured by value, because the picture keeps the drawing function after the loop
        // variable is gone. The names have to match those buildSlotList puts in sList.
        Pictures::add("equip/slot" + std::to_string(n),
                      {200, 200, 100, 0, 0, 0, 0, [n](VectorCanvas& c) { drawSlotDefault(c, n); }});
    }
    Pictures::add("equip/lock", {96, 96, 100, 0, 0, 0, 0, drawLockBadge});
    Pictures::add("equip/icon", {120, 120, 100, 0, 0, 0, 0, drawEquipIcon});
}

// C is deduced from both the target and the method, so the method must be declared in the target's
// own class; one inherited from a base would not compile here.
template <class C>
void onClick(Button* b, C* target, void (C::*op)()) {
    // The handler holds a Ref instead of the raw pointer and looks it up at each click, so a click
    // after the target is gone does nothing.
    const Ref<C> self(target);
    b->onClick.subscribe([self, op] {
        if (C* t = self.get())
            (t->*op)();
    });
}

// A hidden preview camera following the preview doll.
CameraDemoPack* previewCamera(World& world, const std::string& name, float size) {
    GameObject* go = world.createObject(name);
    Camera* cam = go->addComponent<Camera>();
    cam->orthographicSize = size;
    cam->backgroundColor = Color::hex(0x9ad8f5);
    cam->setEnabled(false);  // it draws on request only, never over the run's view
    CameraDemoPack* follow = go->addComponent<CameraDemoPack>();
    follow->modY = true;
    // A starting height offset that suits cdp1; buildEditor lowers it to 0.1 for cdp2 after this
    // returns.
    follow->yModValue = 0.4f;
    return follow;
}

// The buttons of a card call its own slot component, and the slot reaches the editor through
// slot->equip, so each slot acts with its own id.
void buildSlotList(World& world, GameObject* root, ZEB_QuickEquip& equip) {
    // The width is 4 × 300 + 80 = 1280, so it follows kSlots and kSlotStep.
    const ui::TitledPanel tp =
        ui::titledPanel(world, root, "equip1Panel", equipText("quickequip", "Quick equip"),
                        {kSlotStep * ZEB_QuickEquip::kSlots + 80, 640}, "HideEquip1");
    equip.equip1Panel = tp.veil;
    GameObject* panel = &tp.panel->gameObject();
    // Centres the row on the panel: with four slots the first card stands at -300 × 3 / 2 = -450
    // and the others at -150, 150 and 450.
    const float x0 = -kSlotStep * (ZEB_QuickEquip::kSlots - 1) / 2;
    for (int n = 1; n <= ZEB_QuickEquip::kSlots; ++n) {
        const std::string name = "slot" + std::to_string(n);
        UISprite* card = ui::widget<UISprite>(world, panel, name, {x0 + kSlotStep * (n - 1), 40}, kSlotCard,
                                              skin::kPill, UISprite::Type::Sliced);
        card->setColor(ui::kStripe);
        GameObject* c = &card->gameObject();
        ZEB_QuickEquipSlot* slot = c->addComponent<ZEB_QuickEquipSlot>();
        slot->id = n;
        slot->equip = &equip;
        // Every slot gets the full list of default pictures, not just its own; the choice is made
        // later by the slot's id.
        for (int d = 1; d <= ZEB_QuickEquip::kSlots; ++d)
            slot->sList.push_back("equip/slot" + std::to_string(d));
        // The frame is 216 and the picture 200, which leaves an 8-unit border on each side. The
        // picture is the frame's child, so moving the frame moves both.
        UISprite* frame = ui::widget<UISprite>(world, c, name + "Frame", {0, -90}, {216, 216}, skin::kPill,
                                               UISprite::Type::Sliced);
        frame->setColor(ui::kFrame);
        slot->img = ui::widget<UISprite>(world, &frame->gameObject(), name + "Img", {0, 0}, {200, 200});
        ui::label(world, c, name + "Name", {0, 48}, equipText("equipslot", "Slot {0}", n), 36)->setBold(true);
        Button* use = ui::button(world, c, "OnUseButton", {0, 118}, {230, 76}, equipText("equipuse", "Use"),
                                 skin::kButton, ui::kGreen, 34);
        onClick(use, slot, &ZEB_QuickEquipSlot::OnUseButton);
        Button* fix = ui::button(world, c, "OnFixButton", {0, 202}, {230, 76}, equipText("equipedit", "Edit"),
                                 skin::kButton, ui::kBlue, 34);
        onClick(fix, slot, &ZEB_QuickEquipSlot::OnFixButton);
    }
}

// One card per item of the pool, and for vehicles and kits the empty choice first.
Grid* itemGrid(World& world, GameObject* parent, const std::string& name, KIND kind, ZEB_QuickEquip& equip) {
    Grid* grid = ui::widget<Grid>(world, parent, name, {0, 0}, {0, 0});
    grid->setCellSize(kItemStep, kItemStep);
    grid->setMaxPerLine(kItemColumns);
    std::vector<int> ids;
    // Id -1 means "none" in the pack. Dolls get no such card, so the doll tab offers no way to
    // choose an empty doll.
    if (kind != KIND::doll)
        ids.push_back(-1);
    // The pool is read once, while the panels are built. Without flow data or a pool the grid
    // still gets built, with just the empty card for vehicles and kits and no card at all for
    // dolls.
    if (const GameFlowData* flow = GameFlowData::instance()) {
        if (const CataloguePool* pool = flow->pool(shopTypeOf(kind))) {
            for (const CatalogueEntry& e : *pool)
                ids.push_back(e.id);
        }
    }
    for (int id : ids) {
        const std::string item = itemString(shopTypeOf(kind), id);
        Button* b =
            ui::faceButton(world, &grid->gameObject(), item, {0, 0}, kItemCard, skin::kButton, ui::kStage);
        GameObject* card = &b->gameObject();
        ZEB_DemoPackItem* it = card->addComponent<ZEB_DemoPackItem>();
        it->kind = kind;
        it->st = shopTypeOf(kind);
        it->id = id;
        it->itemString = item;
        it->itemButton = b;
        it->equip = &equip;
        it->itemSprite =
            ui::widget<UISprite>(world, card, "itemSprite", {0, -4}, ZEB_DemoPackItem::kPictureBox);
        // The ring is 162 square, 6 beyond the card on each side; on a 166 step, rings on
        // neighbouring cards would still be 4 apart.
        UISprite* mark = ui::widget<UISprite>(world, card, "markGo", {0, 0}, kItemCard + Vec2{12, 12},
                                              skin::kOutline, UISprite::Type::Sliced);
        mark->setColor(ui::kGreen);
        mark->gameObject().setActive(false);
        it->markGo = &mark->gameObject();
        // The lock sits 30 in from the card's upper right corner, at (45, -45); at 56 across it
        // reaches to 73, inside the card's half width of 75.
        it->lockGo =
            &ui::icon(world, card, "lockGo", "equip/lock", {kItemCard.x / 2 - 30, -kItemCard.y / 2 + 30}, 56)
                 ->gameObject();
        onClick(b, it, &ZEB_DemoPackItem::OnSelectButton);
        it->refreshLock();  // its picture comes when its tab first shows it
    }
    // The cards are all created at (0, 0), so the grid has to lay them out once the last one is
    // in.
    grid->reposition();
    return grid;
}

// Positions count from the panel's centre with y growing downwards, and most of them derive from
// the preview's place and size: changing kPreview also moves the Save button, the tabs, the cards
// and the popup.
void buildEditor(World& world, GameObject* root, ZEB_QuickEquip& equip) {
    const Vec2 size{1560, 860};
    // The title starts empty because it depends on the slot being edited; the label is kept in
    // editTitle so that it can be filled in later.
    const ui::TitledPanel tp = ui::titledPanel(world, root, "equip2Panel", "", size, "HideEquip2");
    equip.equip2Panel = tp.veil;
    equip.editTitle = tp.title;
    onClick(tp.close, &equip, &ZEB_QuickEquip::HideEquip2);
    GameObject* panel = &tp.panel->gameObject();
    equip.alertParent = panel;

    // The preview, left.
    const Vec2 previewAt{-size.x / 2 + 60 + kPreview.x / 2, -30};
    UISprite* frame = ui::widget<UISprite>(world, panel, "equipPreviewFrame", previewAt,
                                           kPreview + Vec2{20, 20}, skin::kPill, UISprite::Type::Sliced);
    frame->setColor(ui::kFrame);
    UISprite* view = ui::widget<UISprite>(world, &frame->gameObject(), "equipPreview", {0, 0}, kPreview);
    Label* hint =
        ui::caption(world, &frame->gameObject(), "equipHint", {0, kPreview.y / 2 - 56}, {kPreview.x - 60, 84},
                    32, equipText("equippick", "Pick a doll, then its vehicle and kit"));
    equip.hint = &hint->gameObject();
    // Save is centred under the preview at y = -30 + 260 + 90 = 320. It covers 270 to 370, below
    // the frame's lower edge at 240 and above the panel's at 430.
    Button* save = ui::button(world, panel, "OnSaveButton", {previewAt.x, previewAt.y + kPreview.y / 2 + 90},
                              {360, 100}, equipText("equipsave", "Save"), skin::kButton, ui::kGreen, 42);
    onClick(save, &equip, &ZEB_QuickEquip::OnSaveButton);

    // The item cards, right, one tab per kind.
    const float right = previewAt.x + kPreview.x / 2 + 60;
    const float cardsWidth = kItemStep * kItemColumns;
    // Centred under the card area, at (275, 320) in the panel's units; this replaces the field's
    // default and relies on alertParent being this panel.
    equip.alertAt = {right + cardsWidth / 2, size.y / 2 - 110};
    ui::TabBar* tabs = ui::tabBar(world, panel, "equipTabs",
                                  {{"equipTabDoll", equipText("doll", "Doll")},
                                   {"equipTabVehicle", equipText("vehicle", "Vehicle")},
                                   {"equipTabKit", equipText("kit", "Kit")}});
    tabs->getComponent<Widget>()->setLocalPosition({right + cardsWidth / 2, -size.y / 2 + 130});
    const Vec2 gridAt{right + kItemStep / 2, -size.y / 2 + 260};
    std::vector<Ref<GameObject>> grids;
    const struct {
        const char* name;
        KIND kind;
    } kinds[] = {{"equipDolls", KIND::doll}, {"equipVehicles", KIND::vehicle}, {"equipKits", KIND::kit}};
    // The order here has to match the tabs' order above, as the tab bar reports a bare index that
    // is used to pick the grid.
    for (const auto& k : kinds) {
        Grid* g = itemGrid(world, panel, k.name, k.kind, equip);
        g->setLocalPosition(gridAt);
        grids.push_back(&g->gameObject());
    }
    // Leaves the doll grid as the one shown at the start.
    for (size_t i = 1; i < grids.size(); ++i)
        grids[i]->setActive(false);
    // The list of Refs is copied into the handler, since the local vector ends with this function.
    // Index 1, for example, shows the vehicles and hides the other two; a grid that is gone is
    // skipped.
    tabs->onSelect.subscribe([grids](int index) {
        for (size_t i = 0; i < grids.size(); ++i) {
            if (GameObject* g = grids[i].get())
                g->setActive(static_cast<int>(i) == index);
        }
    });

    // The preview cameras: cdp1 draws into the view, cdp2 frames the slot's square picture.
    CameraDemoPack* cdp1 = previewCamera(world, "cdp1", 2.8f);
    // The camera itself stays disabled, so CameraPicture is what links it to the view widget,
    // through the picture named here.
    CameraPicture* picture = cdp1->gameObject().addComponent<CameraPicture>();
    picture->cam = cdp1->gameObject().getComponent<Camera>();
    picture->view = view;
    picture->pictureName = "equip/preview";
    // The smaller size, 2.1 against 2.8, frames the doll more tightly, which suits the small slot
    // picture.
    CameraDemoPack* cdp2 = previewCamera(world, "cdp2", 2.1f);
    cdp2->yModValue = 0.1f;
    equip.cdp1 = cdp1;
    equip.cdp2 = cdp2;
    TakeScreenShot* shot = world.createObject("TakeScreenShot")->addComponent<TakeScreenShot>();
    // The capturer uses cdp2's camera, so the saved picture has its own framing and not the one
    // seen in the editor.
    shot->cam = cdp2->gameObject().getComponent<Camera>();
}

}  // namespace

ZEB_QuickEquip* buildQuickEquip(World& world, GameObject* canvasRoot, GameObject* showButton) {
    // Both sets of art are registered before the panels, whose widgets refer to the pictures by
    // name.
    registerShopArt();  // the empty choice's picture
    registerEquipArt();
    // The editor has to exist before the panels: they store their parts in its fields and bind
    // their buttons to it.
    ZEB_QuickEquip* equip = world.createObject("ZEB_QuickEquip")->addComponent<ZEB_QuickEquip>();
    buildSlotList(world, canvasRoot, *equip);
    buildEditor(world, canvasRoot, *equip);
    // With no button, or an object without a Button component, the panels are still built and
    // returned, and the caller has to open the slot list through ShowEquip1 itself.
    if (showButton) {
        if (Button* b = showButton->getComponent<Button>())
            onClick(b, equip, &ZEB_QuickEquip::ShowEquip1);
    }
    return equip;
}

}  // namespace ts::game

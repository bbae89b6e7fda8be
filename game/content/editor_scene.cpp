/*
 * Builds the map editor's scene in two steps, the world objects first and then the screens over
 * them. The world step parks weak references to three components in one static slot, and the UI
 * step reads them to connect the screens and then empties the slot, so the steps must run in that
 * order for the same world. Each screen function creates its widgets, adds the component that
 * reacts to them and fills that component's fields with the widgets. Button presses go through a
 * small binding helper that does nothing once the target component is gone. The backdrop pictures
 * and the tab arrow are drawn in code and registered once per process.
 */
#include "game/content/editor_scene.h"

#include <string>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_canvas.h"
#include "engine/ui/back_button.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_sprite.h"
#include "game/camera/camera_zoom.h"
#include "game/camera/pinch_and_zoom.h"
#include "game/content/catalogue.h"
#include "game/content/editor/editor_kinds.h"
#include "game/editor/dragger.h"
#include "game/editor/dragger_scroll_rect.h"
#include "game/editor/example_map.h"
#include "game/editor/game_editor_controller.h"
#include "game/editor/ui_gird_level.h"
#include "game/editor/ui_level_game.h"
#include "game/editor/ui_main_game.h"
#include "game/editor/ui_panel_bonus_item.h"
#include "game/editor/ui_panel_creat_map.h"
#include "game/editor/ui_panel_map_name.h"
#include "game/editor/ui_panel_name.h"
#include "game/menu/shop_art.h"
#include "game/run/game_flow_data.h"
#include "game/run/sound_manager.h"
#include "game/services/screenshot_handle.h"
#include "game/ui/kit_art.h"
#include "game/ui/palette.h"
#include "game/ui/panel.h"
#include "game/ui/theme.h"
#include "game/ui/toast.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

namespace theme = ui::theme;

constexpr Color kSky = Color::hex(0x9ad8f5);
constexpr const char* kBackdropPicture = "editor/backdrop";
constexpr const char* kThumbnailBackdropPicture = "editor/thumbnailBackdrop";
constexpr const char* kTabArrowPicture = "editor/tabArrow";
// Backdrop pixels per world unit: the map area's 320 × 120 units are 1600 × 600 pixels.
constexpr float kBackdropPixelsPerUnit = 5;
constexpr float kGridScale = 0.6f;  // the map grid's cards are drawn at this size
constexpr Vec2 kListSize{290, 880};
// Height of one row in the tab's lists. Buttons are drawn 14 shorter, at 156, which leaves that
// gap between neighbours.
constexpr float kItemCell = 170;

// --- art ----------------------------------------------------------------------------------------

// The map area: sky, and the ground below the floor line. The editor's own backdrop adds a faint
// grid every 10 units and the map's edges; a thumbnail shows the map as a run would, without them.
void drawMapArea(VectorCanvas& c, bool editorMarks) {
    // Picture y grows downwards while world y grows upwards, so heights are measured from yMax.
    // The floor line is therefore (yMax - floorY) times 5 pixels below the top edge.
    const EditorMapArea& a = kEditorMapArea;
    const float w = (a.xMax - a.xMin) * kBackdropPixelsPerUnit;
    const float h = (a.yMax - a.yMin) * kBackdropPixelsPerUnit;
    const float floorPx = (a.yMax - a.floorY) * kBackdropPixelsPerUnit;
    c.fillRect(0, 0, w, floorPx,
               Paint::linear({0, 0}, {0, floorPx}, Color::hex(0x8fd0f2), Color::hex(0xd6f0fb)));
    const Color line = Color(1, 1, 1, 0.35f);
    // With editorMarks false the loop condition fails at once and no line is drawn. Otherwise the
    // lines are 50 pixels apart, so a 1600 pixel wide area gets 33 of them, at 0, 50 and so on up
    // to 1600.
    for (float x = 0; editorMarks && x <= w; x += 10 * kBackdropPixelsPerUnit)
        c.strokeLine({x, 0}, {x, floorPx}, 1.5f, line);
    // Counted upwards from the floor and not down from the top, so that one line lies on the floor
    // and the others mark whole tens of units above it, whatever the height of the sky.
    for (float y = floorPx; editorMarks && y >= 0; y -= 10 * kBackdropPixelsPerUnit)
        c.strokeLine({0, y}, {w, y}, 1.5f, line);
    // The ground is filled after the grid, and the two floor strips after the ground, because each
    // later shape covers part of an earlier one.
    c.fillRect(0, floorPx, w, h - floorPx,
               Paint::linear({0, floorPx}, {0, h}, Color::hex(0x7a5a3a), Color::hex(0x4e3823)));
    c.fillRect(0, floorPx, w, 6, Color::hex(0x5cb83c));
    // Drawn from 2 pixels above the floor to 1 below it, so it overlaps the upper edge of the
    // green strip and must come after it.
    c.fillRect(0, floorPx - 2, w, 3, Color::hex(0x3f8a2a));
    // The map's edges, so the player sees where the map ends.
    if (editorMarks)
        c.strokeRoundedRect(2, 2, w - 4, h - 4, 8, 4, Color(1, 1, 1, 0.7f));
}

void drawTabArrow(VectorCanvas& c) {
    // A triangle pointing right, its tip at x 50 in a picture 64 pixels square.
    const std::vector<Vec2> arrow = {{18, 10}, {50, 32}, {18, 54}};
    c.fillPolygon(arrow, Color::white());
}

// Local to this file through the unnamed namespace, and so a different function from the
// registerEditorArt that play_items.cpp calls.
void registerEditorArt() {
    // The flag lasts as long as the process, not the world: loading the scene a second time finds
    // the pictures already registered.
    static bool done = false;
    if (done)
        return;
    done = true;
    ui::registerKitArt();
    registerShopArt();
    registerLevelCard();
    const EditorMapArea& a = kEditorMapArea;
    Pictures::Drawing backdrop;
    // Pixels per unit is used both for the picture's size and for its density, so the sprite
    // measures exactly the map area in world units: 1600 pixels at 5 per unit are 320 units.
    backdrop.width = static_cast<int>((a.xMax - a.xMin) * kBackdropPixelsPerUnit);
    backdrop.height = static_cast<int>((a.yMax - a.yMin) * kBackdropPixelsPerUnit);
    backdrop.pixelsPerUnit = kBackdropPixelsPerUnit;
    backdrop.draw = [](VectorCanvas& c) { drawMapArea(c, true); };
    Pictures::add(kBackdropPicture, backdrop);
    // Only the drawing function changes. Size and density stay the same, so the thumbnail version
    // covers the editor's backdrop exactly when both stand at the same position.
    backdrop.draw = [](VectorCanvas& c) { drawMapArea(c, false); };
    Pictures::add(kThumbnailBackdropPicture, backdrop);
    Pictures::Drawing arrow;
    arrow.width = arrow.height = 64;
    arrow.draw = drawTabArrow;
    Pictures::add(kTabArrowPicture, arrow);
}

// Keeps its object at the centre of the main camera's view: where new objects go.
class ViewCentre : public Component {
public:
    void lateUpdate() override {
        // Without a main camera the object stays where it was last put.
        if (const Camera* cam = Camera::main(world())) {
            const Vec3 at = cam->transform().position();
            // Only x and y follow the camera. The camera stands at z -10, and its depth must not
            // be passed on: from its starting place at {8, 12, -10} this point lies at {8, 12, 0}.
            transform().setPosition({at.x, at.y, 0});
        }
    }
};

// Connects a button's click to an operation on a component. The button must exist, as it is used
// without a test. The operation is stored by value, so it may capture loop counters by value, but
// not references to locals of the function that builds the screen.
template <class C, class F>
void bind(Button* button, C* component, F op) {
    // The click handler keeps a Ref and looks the component up on each press, so a press that
    // comes after the component has gone is ignored and does not follow a dead pointer.
    const Ref<C> self(component);
    button->onClick.subscribe([self, op] {
        if (C* c = self.get())
            op(*c);
    });
}

// --- the world ----------------------------------------------------------------------------------

// Built by the world step, wired by the UI step.
struct EditorWorld {
    Ref<PinchAndZoom> pinch;
    Ref<GameEditorController> controller;
    Ref<ScreenshotHandle> screenshot;
};
EditorWorld& built() {
    // One slot for the whole process. A second world step before the first one's UI step would
    // overwrite the references, and the first world would be left unconnected.
    static EditorWorld w;
    return w;
}

void buildWorld(World& world) {
    registerEditorArt();
    ensureAppObjects(world);
    const EditorMapArea& a = kEditorMapArea;

    // The backdrop first: the pan limits are read from it when the camera hand wakes.
    GameObject* backdrop = world.createObject("MapBackdrop");
    // The middle of the map area, since the picture is as large as the area. At z 5 it lies
    // farther from the camera, which is at z -10, than objects at z 0.
    backdrop->transform().setPosition({(a.xMin + a.xMax) / 2, (a.yMin + a.yMax) / 2, 5});
    SpriteRenderer* bgSprite = backdrop->addComponent<SpriteRenderer>(kBackdropPicture);
    bgSprite->sortingOrder = -100;
    // Shown over it only while a thumbnail is taken.
    GameObject* thumbnailBackdrop = world.createObject("thumbnailBackdrop");
    thumbnailBackdrop->transform().setPosition(backdrop->transform().position());
    // One above the backdrop's -100, so it hides the grid lines and edges when switched on but
    // still lies behind sprites with an ordinary sorting order.
    thumbnailBackdrop->addComponent<SpriteRenderer>(kThumbnailBackdropPicture)->sortingOrder = -99;
    thumbnailBackdrop->setActive(false);

    GameObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({8, 12, -10});
    Camera* camera = cam->addComponent<Camera>();
    camera->orthographicSize = 12;  // a doll and a block read at a glance; the wheel and pinch zoom out
    camera->backgroundColor = kSky;
    PinchAndZoom* pinch = cam->addComponent<PinchAndZoom>();
    // The hand gets the backdrop's sprite and not numbers, so resizing the map area also moves the
    // pan limits.
    pinch->bg = bgSprite;
    pinch->cameraMain = camera;
    pinch->zoomOutMin = 5;

    GameObject* levelParent = world.createObject("levelParent");
    GameObject* centre = world.createObject("centePoint");
    centre->addComponent<ViewCentre>();

    GameObject* sounds = world.createObject("SoundManager");
    SoundManager* sound = sounds->addComponent<SoundManager>();
    AudioSource* click = sounds->addComponent<AudioSource>();
    // The source is there for the sound manager to play through, so it must stay silent when the
    // scene starts.
    click->setPlayOnAwake(false);
    sound->source = click;

    GameObject* root = world.createObject("GameEditorController");
    GameEditorController* controller = root->addComponent<GameEditorController>();
    controller->centePoint = centre;
    controller->levelParent = levelParent;
    // items and list_doll: the controller takes every kind and every editor doll.
    controller->mainCamera = cam;
    // The controller and the screenshot component below share this one object. Replace it in both
    // places or not at all.
    controller->bg = thumbnailBackdrop;
    // The floor about the doll's start: what a thumbnail of a map shows at the least.
    controller->boundXMin = -6;
    // Together with the other three bounds this gives a region 24 units wide, from -6 to 18, and
    // 14 high, from -2 to 12.
    controller->boundXMax = 18;
    controller->boundYmin = -2;
    controller->boundYMax = 12;
    // The thumbnails are taken through the main camera, without the interface.
    ScreenshotHandle* shot = root->addComponent<ScreenshotHandle>();
    shot->myCamera = camera;
    shot->bg = thumbnailBackdrop;
    // On a first visit the example maps are written before the grid lists the maps.
    world.createObject("LoadExampleMap")->addComponent<LoadExampleMap>();
    // Must come after the three components exist. Their remaining fields, which point at screens,
    // are filled by buildUi.
    built() = {pinch, controller, shot};
}

// --- the screens --------------------------------------------------------------------------------

GameObject* screen(World& world, GameObject* parent, const std::string& name, bool blocks) {
    // A canvas-sized invisible sprite that serves as the root of a screen. Being clear it shows
    // nothing by itself, and the blocks argument decides whether it still catches presses on its
    // empty areas: the grid passes true, the map-building panel false, because the map under it
    // has to stay reachable.
    UISprite* s = ui::widget<UISprite>(world, parent, name, {0, 0}, theme::kCanvas);
    s->setColor(Color::clear());
    s->setRaycastTarget(blocks);
    return &s->gameObject();
}

// The grid's component and the object that shows or hides its screen, passed on together because
// the name panel needs both.
struct GridParts {
    UIGirdLevel* grid;
    GameObject* panel;
};

GridParts buildGrid(World& world, GameObject* root) {
    GameObject* panel = screen(world, root, "panelGridLevel", true);
    // screen() leaves its sprite clear, so the colour has to be set before the gradient can be
    // seen.
    UISprite* back = panel->getComponent<UISprite>();
    back->setColor(Color::white());
    back->setGradient(Color::hex(0x5aa9e6), Color::hex(0x2f6fb5));
    UIGirdLevel* grid = panel->addComponent<UIGirdLevel>();

    // The list first, the header over it.
    const float top = 150;
    // The holder sits 400 below the canvas's top edge, and the list's pivot is placed to match, so
    // that the content's origin is there while the list still begins 150 below the top.
    const float originY = 400;
    GameObject* viewHolder = world.createObject("gridView", panel);
    viewHolder->transform().setLocalPosition({0, originY - theme::kCanvas.y / 2, 0});
    DraggerScrollRect* view =
        ui::widget<DraggerScrollRect>(world, viewHolder, "draggerScrollRect", {0, 0},
                                      {theme::kCanvas.x / kGridScale, (theme::kCanvas.y - top) / kGridScale});
    // The pivot's y is the share of the list that lies above the holder: 400 - 150 = 250 units out
    // of the visible height. Changing top or originY keeps the list under the header only because
    // both enter this formula. The size above is divided by kGridScale and the scale below
    // multiplies it back, so the list fills the full width and the height left under the header.
    view->setPivot({0.5f, (originY - top) / (theme::kCanvas.y - top)});
    view->transform().setLocalScale({kGridScale, kGridScale, 1});
    // Two nested objects: the outer one is what the list scrolls, the inner one holds the cards
    // and the closing label.
    GameObject* content = world.createObject("listLevelPos", &view->gameObject());
    GameObject* cards = world.createObject("grid", content);
    view->rectList = content;
    Label* final =
        ui::label(world, cards, "finalList", {0, 0}, selectedText("editor_finallist"), 60, Color::white());
    grid->grid = cards;
    grid->listLevelPos = content;
    grid->finalList = &final->gameObject();
    grid->draggerScrollRect = view;
    grid->pos_x = 0;

    // The bar covers the top 140 units, and the list starts at 150, so the two do not meet. It
    // takes presses, which keeps them from cards scrolled up behind it.
    UISprite* bar = ui::widget<UISprite>(world, panel, "gridHeader", {0, -theme::kCanvas.y / 2 + 70},
                                         {theme::kCanvas.x, 140});
    bar->setColor(Color::hex(0x1f4f8a, 0.85f));
    bar->setRaycastTarget(true);
    // The title keeps to the middle of the bar, clear of the new-map button on its right.
    Label* title = ui::caption(world, panel, "labelTitle", {0, -theme::kCanvas.y / 2 + 70}, {400, 100}, 64,
                               selectedText("editor_mymaps"));
    grid->labelTitle = &title->gameObject();
    Button* backButton =
        ui::button(world, panel, "OnClickBack", {-theme::kCanvas.x / 2 + 150, -theme::kCanvas.y / 2 + 70},
                   {240, 100}, selectedText("editor_back"), skin::kButton, ui::kGrey);
    bind(backButton, grid, [](UIGirdLevel& g) { g.OnClickBack(); });
    // Measured from the right edge, the button reaches from 730 to 390, the coin icon from 365 to
    // 295 and the amount from 280 to 80. Moving or widening one of them has to respect those gaps.
    Button* newButton =
        ui::button(world, panel, "OnClickNewLevel", {theme::kCanvas.x / 2 - 560, -theme::kCanvas.y / 2 + 70},
                   {340, 100}, selectedText("editor_newmap"), skin::kButton, ui::kGreen);
    bind(newButton, grid, [](UIGirdLevel& g) { g.OnClickNewLevel(); });
    ui::icon(world, panel, "coinIcon", theme::kCoinPicture,
             {theme::kCanvas.x / 2 - 330, -theme::kCanvas.y / 2 + 70}, 70);
    Label* coin = ui::caption(world, panel, "coin", {theme::kCanvas.x / 2 - 180, -theme::kCanvas.y / 2 + 70},
                              {200, 80}, 52, "0");
    grid->coin = coin;
    grid->toast = ui::toast(world, panel, "exportToast", {0, theme::kCanvas.y / 2 - 90}, 1100);
    return {grid, panel};
}

// The name panel and the grid refer to each other: the panel gets the grid's component and screen,
// and the grid gets the panel's root. The panel's link to the map-building screen is missing here,
// because that screen is built later, and buildUi fills it in.
GameObject* buildNamePanel(World& world, GameObject* root, GridParts grid) {
    const ui::TitledPanel p = ui::titledPanel(world, root, "panelNameLevel", selectedText("editor_namemap"),
                                              {1000, 560}, "OnClickExitButton");
    UIPanelName* name = p.veil->addComponent<UIPanelName>();
    GameObject* content = &p.content->gameObject();
    const float width = p.content->size().x;
    TextInput* input = ui::widget<TextInput>(world, content, "inputField", {0, 0}, {width, 110});
    input->setPlaceholder(selectedText("editor_nameplaceholder"));
    input->setFontSize(theme::kBodyText);
    // Caps what the player can type at 40 characters.
    input->setMaxLength(40);
    name->inputField = input;
    name->uIGirdLevel = grid.grid;
    name->panelGridLevel = grid.panel;
    grid.grid->panelNameLevel = p.veil;
    RowBox* buttons = ui::widget<RowBox>(world, content, "nameButtonRow", {0, 0}, {width, theme::kButton.y});
    buttons->setGap(theme::kButtonGap);
    buttons->setJustify(BoxLayout::Align::Center);
    Button* yes = ui::button(world, &buttons->gameObject(), "OnClickYesButton", {0, 0}, theme::kButton,
                             selectedText("yes"), skin::kButton, ui::kGreen);
    bind(yes, name, [](UIPanelName& n) { n.OnClickYesButton(); });
    Button* no = ui::button(world, &buttons->gameObject(), "OnClickNoButton", {0, 0}, theme::kButton,
                            selectedText("no"), skin::kButton, ui::kGrey);
    bind(no, name, [](UIPanelName& n) { n.OnClickNoButton(); });
    bind(p.close, name, [](UIPanelName& n) { n.OnClickExitButton(); });
    // The veil is the root of the whole popup and carries its component, so switching it on or off
    // takes the dimming and the contents along.
    return p.veil;
}

// Builds the popup for a saved map. It needs the name panel to exist already, since its component
// is given that panel along with its own widgets.
GameObject* buildMapNamePanel(World& world, GameObject* root, GameObject* namePanel) {
    const ui::TitledPanel p = ui::titledPanel(world, root, "panelMapName", selectedText("editor_saved"),
                                              {1200, 520}, "OnClickExit");
    UIPanelMapName* saved = p.veil->addComponent<UIPanelMapName>();
    GameObject* content = &p.content->gameObject();
    const float width = p.content->size().x;
    Label* name = ui::label(world, content, "nameMap", {0, 0}, "", 60);
    name->setBold(true);
    saved->nameMap = name;
    Label* warning =
        ui::label(world, content, "warningLabel", {0, 0}, selectedText("editor_overlap"), 38, ui::kRed);
    warning->setSize({width, 110});
    warning->setFitToBox(true);
    warning->setAlignment(TextAlign::Center);
    saved->warningLabel = &warning->gameObject();
    RowBox* buttons = ui::widget<RowBox>(world, content, "mapNameButtons", {0, 0}, {width, theme::kButton.y});
    buttons->setGap(theme::kRowGap * 3);
    buttons->setJustify(BoxLayout::Align::Center);
    const Vec2 size{300, theme::kButton.y};
    GameObject* row = &buttons->gameObject();
    Button* playButton = ui::button(world, row, "OnClickPlay", {0, 0}, size, selectedText("editor_play"),
                                    skin::kButton, ui::kGreen);
    bind(playButton, saved, [](UIPanelMapName& s) { s.OnClickPlay(); });
    saved->btnPlay = &playButton->gameObject();
    Button* nonePlay = ui::button(world, row, "btnNonePlay", {0, 0}, size, selectedText("editor_play"),
                                  skin::kButton, ui::kGrey);
    nonePlay->setIsEnabled(false);
    nonePlay->target()->setAlpha(0.6f);
    saved->btnNonePlay = &nonePlay->gameObject();
    Button* rename = ui::button(world, row, "OnClickRename", {0, 0}, size, selectedText("editor_rename"),
                                skin::kButton, ui::kBlue);
    bind(rename, saved, [](UIPanelMapName& s) { s.OnClickRename(); });
    Button* menu = ui::button(world, row, "OnClickMainMenu", {0, 0}, size, selectedText("editor_mainmenu"),
                              skin::kButton, ui::kOrange);
    bind(menu, saved, [](UIPanelMapName& s) { s.OnClickMainMenu(); });
    bind(p.close, saved, [](UIPanelMapName& s) { s.OnClickExit(); });
    saved->panelName = namePanel;
    saved->tween_scale_panel = &p.panel->gameObject();
    saved->tween_scale_name = &name->gameObject();
    return p.veil;
}

// One bonus item's lock and watch button over a picture: the lock takes the presses meant for
// what lies under it.
struct BonusOverlay {
    GameObject* lock;
    GameObject* reward;
};
// The watch button is a sibling of the lock and not its child, so each can be hidden alone. It is
// created second, so it lies over the lock and receives its own presses. Offsets are shares of the
// size so that the same code fits a list button and a popup tile: at a height of 320 the button
// sits about 90 below the centre and the lock icon about 38 above it.
BonusOverlay bonusOverlay(World& world, GameObject* parent, const std::string& lockName,
                          const std::string& rewardName, Vec2 at, Vec2 size) {
    UISprite* lock = ui::widget<UISprite>(world, parent, lockName, at, size);
    lock->setPictureName(skin::kPanel);
    lock->setType(UISprite::Type::Sliced);
    lock->setColor(Color(0.1f, 0.12f, 0.18f, 0.72f));
    lock->setRaycastTarget(true);
    ui::icon(world, &lock->gameObject(), lockName + "Icon", "shop/lock", {0, -size.y * 0.12f}, size.y * 0.4f);
    Button* reward =
        ui::button(world, parent, rewardName, {at.x, at.y + size.y * 0.28f}, {size.x * 0.82f, 54},
                   selectedText("editor_watch"), skin::kButton, ui::kOrange, 30);
    return {&lock->gameObject(), &reward->gameObject()};
}

// A list of the tab: a dark backing (its right edge on the object's origin) with a scrolled
// column of buttons in it.
GameObject* tabList(World& world, GameObject* anchor, const std::string& name, Vec2 size, float contentHeight,
                    GameObject*& column) {
    // Two objects come out of this function: the backing is returned, for the caller to slide, and
    // the scrolled column is handed back through the last parameter, for the caller to fill with
    // buttons.
    UISprite* backing = ui::widget<UISprite>(world, anchor, name, {0, 0}, size);
    backing->setPivot({1, 0.5f});
    backing->setPictureName(skin::kPanel);
    backing->setType(UISprite::Type::Sliced);
    backing->setColor(Color::hex(0x23324a, 0.88f));
    // Presses that fall between the buttons stop here and do not reach the map behind the list.
    backing->setRaycastTarget(true);
    // The backing's origin is on its right edge, so its middle is half a width to the left. The
    // view is 10 smaller on every side: 270 by 860 for a list of 290 by 880.
    ScrollView* view = ui::widget<ScrollView>(world, &backing->gameObject(), name + "View", {-size.x / 2, 0},
                                              {size.x - 20, size.y - 20});
    view->setMovement(ScrollView::Movement::Vertical);
    // The drag component is given the same view it sits on.
    view->gameObject().addComponent<Dragger>()->list = view;
    column = world.createObject(name + "Content", &view->gameObject());
    UISprite* room = column->addComponent<UISprite>();
    room->setColor(Color::clear());
    room->setSize({size.x - 20, contentHeight});
    // With the pivot on the top edge and the position at the view's top, 430 above its middle,
    // children can be placed by their distance down from the start of the list.
    room->setPivot({0.5f, 0});
    room->setLocalPosition({0, -(size.y - 20) / 2});
    return &backing->gameObject();
}

// Both panels passed in must be finished: the saved-map popup becomes a field of this screen, and
// the bonus popup is written to for each locked item.
GameObject* buildCreateMap(World& world, GameObject* root, GameObject* mapNamePanel,
                           UIPanelBonusItem* popup) {
    GameObject* panel = screen(world, root, "panelCreateMap", false);
    UIPanelCreatMap* create = panel->addComponent<UIPanelCreatMap>();
    create->panelRealize = mapNamePanel;
    const float left = -theme::kCanvas.x / 2;
    const float midY = 20;

    // The three anchors the tab's parts slide from: each list's right edge, the tab's left edge.
    GameObject* stickAnchor = world.createObject("stickmanAnchor", panel);
    stickAnchor->transform().setLocalPosition({left + 400, midY, 0});
    GameObject* itemAnchor = world.createObject("itemAnchor", panel);
    itemAnchor->transform().setLocalPosition({left + 220, midY, 0});
    GameObject* tabAnchor = world.createObject("tabAnchor", panel);
    tabAnchor->transform().setLocalPosition({left + 890, midY, 0});

    const std::vector<EditorKind>& kinds = editorKinds();
    const int dolls = kEditorDollCount;
    GameObject* stickColumn = nullptr;
    GameObject* stick =
        tabList(world, stickAnchor, "listStickman", kListSize, dolls * kItemCell + 20, stickColumn);
    stick->transform().setLocalPosition({create->pos_stick_1, 0, 0});
    for (int d = 0; d < dolls; ++d) {
        // Row d is centred at 20 + 170 * (d + 0.5), so the first button has its middle at 105 and
        // spans 27 to 183. The content height, 170 per row plus 20, leaves 7 below the last one.
        Button* b = ui::faceButton(world, stickColumn, "AddDoll" + std::to_string(d),
                                   {0, 20 + kItemCell * (d + 0.5f)}, {230, kItemCell - 14}, skin::kButton,
                                   Color::hex(0xe6eefb));
        ui::icon(world, &b->gameObject(), "picture", editorDollPicture(d), {0, 0}, kItemCell - 34);
        bind(b, create, [d](UIPanelCreatMap& c) { c.OnClickStickman(d); });
    }
    GameObject* itemColumn = nullptr;
    GameObject* items = tabList(world, itemAnchor, "listItem", kListSize,
                                static_cast<float>(kinds.size()) * kItemCell + 20, itemColumn);
    items->transform().setLocalPosition({create->pos_item_1, 0, 0});
    for (int n = 0; n < static_cast<int>(kinds.size()); ++n) {
        const Vec2 at{0, 20 + kItemCell * (n + 0.5f)};
        const Vec2 size{230, kItemCell - 14};
        Button* b = ui::faceButton(world, itemColumn, "CreatItem" + std::to_string(n), at, size,
                                   skin::kButton, Color::hex(0xe6eefb));
        // The caption takes two lines where a name needs them (Russian's, German's).
        ui::icon(world, &b->gameObject(), "picture", editorKindPicture(n), {0, -24}, kItemCell - 84);
        // Measured from the button's middle, the caption's box runs from 17 to 75, just inside the
        // lower edge at 78, and the picture above it from -67 to 19. A larger picture would run
        // into the text.
        Label* caption = ui::label(world, &b->gameObject(), "caption", {0, size.y / 2 - 32},
                                   selectedText(kinds[n].caption), 26);
        caption->setSize({size.x - 16, 58});
        caption->setFitToBox(true);
        bind(b, create, [n](UIPanelCreatMap& c) { c.OnClickItem(n); });
        if (const int bonus = kinds[n].bonus; bonus > 0) {
            // Siblings after the button, so they lie over it and take its presses.
            const std::string num = std::to_string(bonus);
            const BonusOverlay o =
                bonusOverlay(world, itemColumn, "Lock" + num + "Creat", "Reward" + num + "Creat", at, size);
            // Bonus numbers start at 1 and 0 means that the item is free, hence the index one
            // lower. This screen and the popup hold the same two objects, so either can reach the
            // locks in the list. A new bonus number must fit the arrays of both components.
            create->lock[bonus - 1] = o.lock;
            create->reward[bonus - 1] = o.reward;
            popup->LockCreat[bonus - 1] = o.lock;
            popup->RewardCreat[bonus - 1] = o.reward;
            // The watch button in the list answers to this screen, while the one on the popup's
            // tile answers to the popup. Both pass the bonus number, not the kind's index.
            bind(o.reward->getComponent<Button>(), create,
                 [bonus](UIPanelCreatMap& c) { c.OnClickRewardItem(bonus); });
        }
    }
    create->listStickman = stick;
    create->listItem = items;

    Button* tab =
        ui::faceButton(world, tabAnchor, "OnClickBtnTab", {0, 0}, {96, 220}, skin::kButton, ui::kOrange);
    // With the pivot on its left edge, the tab's x is where that edge lies.
    tab->setPivot({0, 0.5f});
    // Cancels the anchor's offset of 890, so the tab starts flush with the canvas's left edge.
    tab->transform().setLocalPosition({-890, 0, 0});
    // The tab's origin is on its left edge, so half its width of 96 centres the arrow.
    UISprite* arrow = ui::icon(world, &tab->gameObject(), "tabIcon", kTabArrowPicture, {48, 0}, 64);
    create->btnTab = &tab->gameObject();
    create->tabIcon = &arrow->gameObject();
    bind(tab, create, [](UIPanelCreatMap& c) { c.OnClickBtnTab(); });

    // The buttons at the bottom right: save always, the others while something is selected.
    const float bottom = theme::kCanvas.y / 2 - 80;
    const float right = theme::kCanvas.x / 2;
    const Vec2 size{230, 110};
    // The four buttons stand 250 apart and are 230 wide, which leaves 20 between them. They are
    // counted from the right edge, so save keeps its place when the others are hidden.
    Button* save = ui::button(world, panel, "OnClickBtnRealize", {right - 150, bottom}, size,
                              selectedText("editor_save"), skin::kButton, ui::kGreen);
    bind(save, create, [](UIPanelCreatMap& c) { c.OnClickBtnRealize(); });
    Button* rotate = ui::button(world, panel, "OnClickRotate", {right - 400, bottom}, size,
                                selectedText("editor_rotate"), skin::kButton, ui::kBlue);
    bind(rotate, create, [](UIPanelCreatMap& c) { c.OnClickRotate(); });
    Button* duplicate = ui::button(world, panel, "OnClicBtnDuplicate", {right - 650, bottom}, size,
                                   selectedText("editor_duplicate"), skin::kButton, ui::kBlue);
    bind(duplicate, create, [](UIPanelCreatMap& c) { c.OnClicBtnDuplicate(); });
    Button* remove = ui::button(world, panel, "OnClickBtnDelete", {right - 900, bottom}, size,
                                selectedText("editor_delete"), skin::kButton, ui::kRed);
    bind(remove, create, [](UIPanelCreatMap& c) { c.OnClickBtnDelete(); });
    create->btnRotate = &rotate->gameObject();
    create->btnDuplicate = &duplicate->gameObject();
    create->btnDelete = &remove->gameObject();
    // Nothing is selected when the screen is built, so the three start hidden. Their objects have
    // already been handed to the component, which can switch them on later.
    rotate->gameObject().setActive(false);
    duplicate->gameObject().setActive(false);
    remove->gameObject().setActive(false);

    // The zoom slider up the right edge.
    Slider* slider = ui::widget<Slider>(world, panel, "Zoom_Camera", {right - 70, -60}, {56, 520});
    slider->setDirection(Slider::Direction::BottomToTop);
    UISprite* track = ui::widget<UISprite>(world, &slider->gameObject(), "zoomTrack", {0, 0}, {20, 520});
    track->setPictureName(skin::kPill);
    track->setType(UISprite::Type::Sliced);
    track->setColor(Color::hex(0x23324a, 0.75f));
    UISprite* thumb = ui::widget<UISprite>(world, &slider->gameObject(), "zoomThumb", {0, 0}, {64, 64});
    thumb->setPictureName(skin::kCircle);
    thumb->setColor(ui::kOrange);
    // The thumb must be a child of the slider and be handed over here, otherwise it would be just
    // a picture lying on the track.
    slider->setThumb(&thumb->gameObject());
    CameraZoom* zoom = panel->addComponent<CameraZoom>();
    zoom->zoom = slider;
    return panel;
}

// Builds one tile for each kind that has a bonus number, in a row under the hint. It runs before
// buildCreateMap, which adds the list's locks to the component returned here.
UIPanelBonusItem* buildBonusPopup(World& world, GameObject* root) {
    const ui::TitledPanel p = ui::titledPanel(world, root, "panelBonusItem", selectedText("editor_bonus"),
                                              {1200, 660}, "OnClickBtnExit");
    UIPanelBonusItem* popup = p.veil->addComponent<UIPanelBonusItem>();
    GameObject* content = &p.content->gameObject();
    const float width = p.content->size().x;
    Label* hint = ui::label(world, content, "bonusHint", {0, 0}, selectedText("editor_bonushint"), 36);
    hint->setSize({width, 60});
    hint->setFitToBox(true);
    hint->setAlignment(TextAlign::Center);
    UISprite* holder = ui::widget<UISprite>(world, content, "bonusTiles", {0, 0}, {width, 330});
    holder->setColor(Color::clear());
    const std::vector<EditorKind>& kinds = editorKinds();
    const Vec2 tile{300, 320};
    for (int n = 0; n < static_cast<int>(kinds.size()); ++n) {
        const int bonus = kinds[n].bonus;
        if (bonus == 0)
            continue;
        // Places tiles by bonus number, not by their order among the kinds: 1 goes to -340, 2 to
        // the middle and 3 to 340. The row is balanced only for the numbers 1 to 3.
        const Vec2 at{(bonus - 2) * (tile.x + 40), 0};
        UISprite* stage =
            ui::widget<UISprite>(world, &holder->gameObject(), "bonusTile" + std::to_string(bonus), at, tile);
        stage->setPictureName(skin::kPanel);
        stage->setType(UISprite::Type::Sliced);
        stage->setColor(ui::kStage);
        ui::icon(world, &stage->gameObject(), "picture", editorKindPicture(n), {0, -40}, 180);
        // Below its tile, clear of the lock that covers the tile until the item is unlocked.
        Label* caption = ui::label(world, &holder->gameObject(), "caption" + std::to_string(bonus),
                                   {at.x, tile.y / 2 + 34}, selectedText(kinds[n].caption), 34);
        caption->setSize({tile.x - 20, 44});
        caption->setFitToBox(true);
        const std::string num = std::to_string(bonus);
        // Created after the tile in the same holder and with the same place and size, so the lock
        // covers the tile completely.
        const BonusOverlay o =
            bonusOverlay(world, &holder->gameObject(), "Lock" + num, "Reward" + num, at, tile);
        popup->Lock[bonus - 1] = o.lock;
        popup->Reward[bonus - 1] = o.reward;
        bind(o.reward->getComponent<Button>(), popup,
             [bonus](UIPanelBonusItem& b) { b.OnClickRewardItem(bonus); });
    }
    bind(p.close, popup, [](UIPanelBonusItem& b) { b.OnClickBtnExit(); });
    return popup;
}

void buildUi(World& world) {
    GameObject* root = world.createObject("editorUI");
    root->addComponent<Canvas>();
    GameObject* screens = world.createObject("screens", root);
    // Moves the origin to the middle of the canvas. The screens below it are laid out from there,
    // with -kCanvas.x / 2 as the left edge and -kCanvas.y / 2 as the top.
    screens->transform().setLocalPosition({theme::kCanvas.x / 2, theme::kCanvas.y / 2, 0});
    UIMainGame* main = root->addComponent<UIMainGame>();
    root->addComponent<BackKeys>();  // Escape and B answer the question on top

    // Drawn in this order: the create-map panel under the grid, the popups over both.
    UIPanelBonusItem* popup = nullptr;
    // The map-building panel must be drawn under the grid but can only be built after the popups
    // it refers to. This empty holder takes its place in the drawing order now, and the panel is
    // put into it later.
    GameObject* createHolder = world.createObject("createHolder", screens);
    const GridParts grid = buildGrid(world, screens);
    GameObject* namePanel = buildNamePanel(world, root, grid);
    GameObject* mapNamePanel = buildMapNamePanel(world, root, namePanel);
    popup = buildBonusPopup(world, root);
    GameObject* create = buildCreateMap(world, createHolder, mapNamePanel, popup);
    // Hidden only once it is complete, leaving the map grid as the screen in front.
    create->setActive(false);
    // The last link of the circle: the name panel was built before this screen existed.
    namePanel->getComponent<UIPanelName>()->panelCreatMap = create;

    main->panelGridLevel = grid.panel;
    main->panelCreateMap = create;
    main->panelBonusItem = &popup->gameObject();
    main->panelName = namePanel;
    main->panelMapName = mapNamePanel;

    // Each reference is tested, so if the world step did not run first these links are left out
    // silently and the pan hand, the controller and the screenshots lack their screens.
    if (PinchAndZoom* pinch = built().pinch.get()) {
        pinch->panelGridLevel = grid.panel;
        pinch->panelMapName = mapNamePanel;
        pinch->panelName = namePanel;
    }
    if (GameEditorController* controller = built().controller.get())
        controller->uiMainGame = main;
    if (ScreenshotHandle* shot = built().screenshot.get())
        shot->canvas = root;
    // Empties the slot so that a later load cannot pick up components of this world.
    built() = {};
}

}  // namespace

void registerEditorScene() {
    // The order of the builders matters: buildUi reads what buildWorld left in built().
    Scenes::add("gameplayeditormode", std::vector<Scenes::Builder>{buildWorld, buildUi});
}

}  // namespace ts::game

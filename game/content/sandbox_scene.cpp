/*
 * Builds a scene for trying out the engine: physics bodies, a set of UI widgets and a window onto
 * the menu's physics demo. registerSandbox registers the pictures, the demo and the scene's two
 * builders. buildWorld has to come before buildUi, which searches the world for the demo camera
 * made in the first step. After that the scene runs on callbacks, which count taps, greet the
 * typed name and drop new bodies.
 */
#include "game/content/sandbox_scene.h"

#include <string>

#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_sprite.h"
#include "game/camera/camera_picture.h"
#include "game/camera/followers.h"
#include "game/content/menu_demo.h"
#include "game/content/sandbox_art.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

using ui::label;
using ui::widget;

// Fixes the picture and the colour, so every button in this scene looks the same.
Button* button(World& world, GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
               const std::string& caption) {
    return ui::button(world, parent, name, position, size, caption, "sandbox_button", Color::white());
}

// Makes a loose one-unit body at a world position: a crate, or a lighter, bouncy ball when `round`
// is set. The collider matches the picture's size, so a change to one needs the other. The
// starting stack and the drop button both use it.
GameObject* body(World& world, const std::string& name, Vec2 at, bool round) {
    GameObject* go = world.createObject(name);
    go->transform().setPosition({at.x, at.y, 0});
    Rigidbody* rb = go->addComponent<Rigidbody>();
    rb->setMass(round ? 0.6f : 1.0f);
    if (round) {
        go->addComponent<CircleCollider>(0.5f)->setBounciness(0.45f);
    } else {
        go->addComponent<BoxCollider>(Vec2{1, 1});
    }
    go->addComponent<SpriteRenderer>(round ? "sandbox_ball" : "sandbox_crate")->sortingOrder = 2;
    return go;
}

// Counts taps on its button into its label.
class TapCounter : public Component {
public:
    // Both widgets must exist before the counter is added, since it is given them here and
    // subscribes to the button in awake.
    TapCounter(Button* button, Label* label) : button_(button), label_(label) {}
    void awake() override {
        // The handler keeps `this`, so the counter has to live as long as the button can be
        // clicked; buildUi puts it on the panel that is the button's parent. The label is looked
        // up at each tap, and if it is gone the tap is neither shown nor counted.
        button_->onClick.subscribe([this] {
            if (Label* l = label_.get())
                l->setText(std::to_string(++taps_));
        });
    }

private:
    Ref<Button> button_;
    Ref<Label> label_;
    int taps_ = 0;
};

void buildWorld(World& world) {
    GameObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 3.5f, -10});
    Camera* camera = cam->addComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::hex(0x8fd3f4);

    GameObject* ground = world.createObject("ground");
    // Half a unit down, a floor one unit thick has its top at y = 0, so the first crate, centred
    // at 0.5, starts right on it.
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<BoxCollider>(Vec2{40, 1});
    GameObject* art = world.createObject("groundArt", ground);
    // The picture is 2 units high and its centre ends up at y = -1, so the grass starts at 0,
    // level with the collider's top. The scale of 5 widens its 8 units to the floor's 40.
    art->transform().setLocalPosition({0, -0.5f, 0});
    art->transform().setLocalScale({5, 1, 1});
    art->addComponent<SpriteRenderer>("sandbox_ground")->sortingOrder = 1;

    // A little stack to knock about, a ball and a hinged plank.
    for (int i = 0; i < 4; ++i)
        body(world, "crate" + std::to_string(i), {-4.0f + 0.1f * i, 0.5f + 1.02f * i}, false);
    // The top crate is centred at (-3.7, 3.56), so the ball comes down on its right half rather
    // than squarely in the middle.
    body(world, "ball", {-3.2f, 7.5f}, true);
    GameObject* plank = world.createObject("plank");
    plank->transform().setPosition({3.5f, 3.0f, 0});
    plank->addComponent<Rigidbody>()->setMass(2);
    plank->addComponent<BoxCollider>(Vec2{3, 0.3f});
    // The picture sits on a child so that the scale, which squeezes the square crate into a 3 ×
    // 0.3 plank, leaves the body, collider and joint alone.
    GameObject* plankArt = world.createObject("plankArt", plank);
    plankArt->transform().setLocalScale({3, 0.3f, 1});
    plankArt->addComponent<SpriteRenderer>("sandbox_crate")->sortingOrder = 2;
    HingeJoint* pin = plank->addComponent<HingeJoint>();
    // The plank reaches 1.5 to each side of its centre, so the pin is 0.1 in from the left end, at
    // (2.1, 3.0) in the world.
    pin->setAnchor({-1.4f, 0});
    // Without the spring the plank would simply swing down and hang from its pin.
    pin->setUseSpring(true);
    pin->setSpring({40, 2, 0});

    // The main menu's physics demo, far off to the side, seen through a window of the UI.
    buildMenuDemo(world, 1000, 15);
}

// Widgets placed on the root use canvas positions; those inside a panel are offset from its
// centre, with y growing downwards, so -95 is above the middle and 80 below it.
void buildUi(World& world) {
    GameObject* root = world.createObject("sandboxUI");
    root->addComponent<Canvas>();

    label(world, root, "title", {960, 70}, "Tumblestick sandbox", 64)->setBold(true);

    // Taps.
    UISprite* tapPanel = widget<UISprite>(world, root, "tapPanel", {230, 300}, {380, 300}, "sandbox_panel",
                                          UISprite::Type::Sliced);
    label(world, &tapPanel->gameObject(), "tapCaption", {0, -95}, "Taps", 40);
    Label* count = label(world, &tapPanel->gameObject(), "tapCount", {0, -25}, "0", 72);
    count->setBold(true);
    Button* tap = button(world, &tapPanel->gameObject(), "tapButton", {0, 80}, {300, 110}, "Tap me");
    // Added last, as it needs both the button and the label.
    tapPanel->gameObject().addComponent<TapCounter>(tap, count);

    // A panel that swings to and fro.
    UISprite* swing = widget<UISprite>(world, root, "tweenPanel", {760, 960}, {340, 120}, "sandbox_panel",
                                       UISprite::Type::Sliced);
    label(world, &swing->gameObject(), "tweenCaption", {0, -4}, "Tweened", 44);
    // The start equals the position the panel was created at, so it does not jump when the tween
    // begins. Only x changes, by 400 each way.
    TweenPosition* slide =
        swing->gameObject().addComponent<TweenPosition>(Vec3{760, 960, 0}, Vec3{1160, 960, 0});
    slide->setDuration(1.6f);
    slide->setCurve(TweenCurve::EaseInOut);
    slide->setStyle(TweenStyle::PingPong);

    // A scrolling list.
    UISprite* listPanel = widget<UISprite>(world, root, "listPanel", {1690, 470}, {380, 640}, "sandbox_panel",
                                           UISprite::Type::Sliced);
    ScrollView* scroll =
        widget<ScrollView>(world, &listPanel->gameObject(), "scrollList", {0, 0}, {340, 600});
    scroll->setMovement(ScrollView::Movement::Vertical);
    GameObject* content = world.createObject("scrollContent", &scroll->gameObject());
    // The view is 600 high, so its top edge is at -300 and the list's origin lies 50 below it.
    content->transform().setLocalPosition({0, -250, 0});
    Grid* grid = content->addComponent<Grid>();
    // Cells are 10 larger than the 310 × 80 rows both ways, which leaves the gaps. Twenty of them
    // take 1800 in height against a view of 600, so there is plenty to scroll.
    grid->setCellSize(320, 90);
    grid->setMaxPerLine(1);
    grid->setArrangement(Grid::Arrangement::Horizontal);  // rows of one: a column
    for (int i = 1; i <= 20; ++i) {
        UISprite* row = widget<UISprite>(world, content, "row" + std::to_string(i), {0, 0}, {310, 80},
                                         "sandbox_field", UISprite::Type::Sliced);
        row->setColor(i % 2 ? Color::hex(0xfff4d6) : Color::hex(0xe3f1ff));
        label(world, &row->gameObject(), "rowLabel" + std::to_string(i), {0, 0}, "Row " + std::to_string(i),
              36);
    }
    scroll->setContent(content);

    // A name field that greets back.
    UISprite* namePanel = widget<UISprite>(world, root, "namePanel", {230, 680}, {380, 250}, "sandbox_panel",
                                           UISprite::Type::Sliced);
    widget<UISprite>(world, &namePanel->gameObject(), "nameField", {0, -40}, {320, 80}, "sandbox_field",
                     UISprite::Type::Sliced);
    TextInput* input = widget<TextInput>(world, &namePanel->gameObject(), "nameInput", {0, -40}, {320, 80});
    input->setPlaceholder("Your name");
    input->setMaxLength(16);
    Label* echo = label(world, &namePanel->gameObject(), "nameEcho", {0, 60}, "Hello!", 40);
    // The handler holds a Ref instead of the bare pointer, so it can tell when the label is gone
    // and do nothing.
    Ref<Label> echoRef = echo;
    // Typing Ann shows "Hello, Ann!"; clearing the field brings back the plain greeting.
    input->onChange.subscribe([echoRef](const std::string& value) {
        if (Label* l = echoRef.get())
            l->setText(value.empty() ? "Hello!" : "Hello, " + value + "!");
    });

    // A window onto the menu's physics demo.
    UISprite* demoFrame = widget<UISprite>(world, root, "menuDemoFrame", {960, 290}, {520, 300},
                                           "sandbox_panel", UISprite::Type::Sliced);
    UISprite* demoView =
        widget<UISprite>(world, &demoFrame->gameObject(), "menuDemoView", {0, 0}, {480, 260});
    // The world built in the step before has not woken yet: find its demo camera.
    if (const CameraDemoPack* demoCamera = world.findObjectOfType<CameraDemoPack>(true)) {
        // Joins the demo's camera to the view inside the frame. If no demo camera is found, this
        // is left out and the frame stays without a live picture.
        CameraPicture* picture = demoFrame->gameObject().addComponent<CameraPicture>();
        picture->cam = demoCamera->getComponent<Camera>();
        picture->view = demoView;
        picture->pictureName = "sandbox/menu_demo";
    }

    // Drop another crate.
    Button* drop = button(world, root, "dropCrate", {1690, 900}, {380, 110}, "Drop a crate");
    // The handler runs long after this function has returned, so it keeps a pointer to the world.
    // The button belongs to that same world.
    World* w = &world;
    // The count of drops lives inside the handler, which is why it has to be mutable.
    drop->onClick.subscribe([w, dropped = 0]() mutable {
        // Names run dropped1, dropped2 and so on. Each body starts at a height of 9, up to 2 units
        // left or right of the middle, and about three in ten are balls.
        body(*w, "dropped" + std::to_string(++dropped), {w->random().range(-2.0f, 2.0f), 9.0f},
             w->random().value() < 0.3f);
    });
}

}  // namespace

// To be called before the "sandbox" scene is opened, since its builders use the pictures and the
// menu demo registered here.
void registerSandbox() {
    registerSandboxArt();
    registerMenuDemo();
    Scenes::add("sandbox", std::vector<Scenes::Builder>{buildWorld, buildUi});
}

}  // namespace ts::game

/*
 * Registers the builder scene: its drawn pictures, a flag template and the function that assembles
 * its objects. The pieces are joined by name, so a picture or template name used while building
 * must match one registered in registerBuilderArt. buildBuilder creates the camera and sprites
 * first, because the stretch tool is then given references to them, and the Reset button in turn
 * needs the tool. Pressing Reset loads the scene again under the name registered at the end.
 */
#include "game/content/builder_scene.h"

#include <string>

#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_canvas.h"
#include "engine/ui/canvas.h"
#include "game/camera/mouse_point_follow.h"
#include "game/editor/prefab_map.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

void registerBuilderArt() {
    // 100 pixels a unit: the arrow is 1 × 2 units, the square 1 × 1, the ground 4 × 1.
    Pictures::add("builder/arrow", {100, 200, 100, 0, 0, 0, 0, [](VectorCanvas& c) {
                                        const Color ink = Color::hex(0xe8533a);
                                        // The shaft begins at y 70, inside the head, which reaches
                                        // down to 80, so the two join without a gap.
                                        c.fillRect(38, 70, 24, 126, ink);
                                        const Vec2 head[] = {{50, 4}, {96, 80}, {4, 80}};
                                        c.fillPolygon(head, ink);
                                    }});
    Pictures::add("builder/square", {100, 100, 100, 0, 0, 0, 0, [](VectorCanvas& c) {
                                         c.fillRect(0, 0, 100, 100, Color::hex(0x3a7be8));
                                         c.strokeRoundedRect(4, 4, 92, 92, 2, 8, Color::hex(0x1d3f7a));
                                     }});
    // A little marker flag, 0.04 units tall: the rows of copies show it 7.5 times larger.
    Pictures::add("builder/flag", {40, 40, 1000, 0, 0, 0, 0, [](VectorCanvas& c) {
                                       c.fillRect(4, 0, 4, 40, Color::hex(0x444444));
                                       const Vec2 cloth[] = {{8, 2}, {38, 10}, {8, 18}};
                                       c.fillPolygon(cloth, Color::hex(0xf5c518));
                                   }});
    // The template and its picture share one name but live in separate registries; the row
    // generator below asks for the template.
    Templates::add("builder/flag",
                   [](GameObject& root) { root.addComponent<SpriteRenderer>("builder/flag"); });
    Pictures::add("builder/ground", {400, 100, 100, 0, 0, 0, 0, [](VectorCanvas& c) {
                                         c.fillRect(0, 0, 400, 100, Color::hex(0x8a5a33));
                                         c.fillRect(0, 0, 400, 18, Color::hex(0x5fb64a));
                                     }});
}

// Creates a scene object that shows one registered picture; a higher order is meant to draw over a
// lower one, as with arrow, square and ground below.
GameObject* sprite(World& world, const std::string& name, Vec3 at, Vec3 scale, const std::string& picture,
                   int order) {
    GameObject* go = world.createObject(name);
    go->transform().setPosition(at);
    go->transform().setLocalScale(scale);
    go->addComponent<SpriteRenderer>(picture)->sortingOrder = order;
    return go;
}

void buildBuilder(World& world) {
    GameObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 1.5f, -10});
    Camera* camera = cam->addComponent<Camera>();
    // The size is half the view's height, so the camera at y 1.5 shows y from -3.5 to 6.5, which
    // takes in the ground's full depth.
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::hex(0xbfe6f7);

    // The picture is 4 × 1 units, so the scale makes the ground 20 wide, from y -3 to -2. The
    // square, 1 unit tall around -1.5, stands exactly on it.
    GameObject* ground = sprite(world, "ground", {0, -2.5f, 0}, {5, 1, 1}, "builder/ground", 0);
    GameObject* square = sprite(world, "Square", {0, -1.5f, 0}, {1, 1, 1}, "builder/square", 1);
    // Directly above the ground's centre, which makes the stretch axis vertical: only the
    // pointer's height relative to y 1 counts, not how far it is to the side.
    GameObject* arrow = sprite(world, "arrow", {0, 1, 0}, {0.5f, 0.5f, 1}, "builder/arrow", 2);

    GameObject* tool = world.createObject("MousePointFollow");
    MousePointFollow* follow = tool->addComponent<MousePointFollow>();
    // The tool depends on all three references: without the arrow or the ground its stretch is 0,
    // and without the square its update does nothing.
    follow->arrow = arrow;
    follow->ground = ground;
    follow->Square = square;

    // A row of flags along the ground, laid anew on Space with development shortcuts on.
    GameObject* rows = world.createObject("AutoGenerateMap");
    GameObject* start = world.createObject("row0", rows);
    // A flag shows 0.04 × 7.5 = 0.3 units tall, so a centre at -1.85 puts its foot at -2, the
    // ground's top.
    start->transform().setPosition({-4, -1.85f, 0});
    AutoGenerateMap* generator = rows->addComponent<AutoGenerateMap>();
    generator->spawnPositions = {start};
    generator->items = {"builder/flag"};
    generator->distance = 0;

    GameObject* ui = world.createObject("builderUI");
    ui->addComponent<Canvas>();
    ui::label(world, ui, "title", {800, 70}, "Hold above the arrow to stretch, below to shrink", 40)
        ->setBold(true);
    Button* reset =
        ui::button(world, ui, "Reset", {1700, 980}, {320, 110}, "Reset", "sandbox_button", Color::white());
    // The handler holds a Ref, not the bare pointer, so it can check that the tool still exists
    // when the button is clicked.
    Ref<MousePointFollow> stretch = follow;
    reset->onClick.subscribe([stretch] {
        if (MousePointFollow* f = stretch.get())
            f->Reset();
    });
}

}  // namespace

// Has to run before anything loads "builder" by name. The objects are not made here; buildBuilder
// is only handed over for the scene's loading.
void registerBuilderScene() {
    registerBuilderArt();
    Scenes::add("builder", buildBuilder);
}

}  // namespace ts::game

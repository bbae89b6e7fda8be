#include "game/content/levels/first_level.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_canvas.h"
#include "game/props/random_hexagon.h"
#include "game/props/tornado_anchor_point.h"
#include "game/ragdoll/ground.h"
#include "game/ragdoll/ragdoll_layers.h"
#include "game/run/level.h"

namespace ts::game {
namespace {

constexpr float kPixelsPerUnit = 64;

void registerArt() {
    // Turf over soil, tiling left to right.
    Pictures::add("level/turf", {256, 128, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                                     c.fillRect(0, 0, 256, 128,
                                                Paint::linear({0, 0}, {0, 128}, Color::hex(0x9a6a43),
                                                              Color::hex(0x6b4529)));
                                     for (int i = 0; i < 9; ++i) {
                                         c.fillEllipse({14.0f + 29 * i, 60.0f + (i % 3) * 18}, {7, 4},
                                                       Color::hex(0x5a3920));
                                     }
                                     c.fillRect(0, 0, 256, 22,
                                                Paint::linear({0, 0}, {0, 22}, Color::hex(0x8fe36a),
                                                              Color::hex(0x4fb840)));
                                     for (int x = 0; x < 256; x += 16) c.fillCircle({x + 8.0f, 22}, 8, Color::hex(0x4fb840));
                                 }});
    // Soil below the turf.
    Pictures::add("level/turf_fill", {256, 128, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                                          c.fillRect(0, 0, 256, 128,
                                                     Paint::linear({0, 0}, {0, 128}, Color::hex(0x6b4529),
                                                                   Color::hex(0x55361f)));
                                          for (int i = 0; i < 7; ++i) {
                                              c.fillEllipse({20.0f + 36 * i, 30.0f + (i % 3) * 30}, {8, 5},
                                                            Color::hex(0x4a2f1b));
                                          }
                                      }});
    // The deep earth under the floor, darkening with depth; stretched, so no specks.
    Pictures::add("level/bedrock", {16, 256, 16, 0, 0, 0, 0, [](VectorCanvas& c) {
                                       c.fillRect(0, 0, 16, 256,
                                                  Paint::linear({0, 0}, {0, 256}, Color::hex(0x55361f),
                                                                Color::hex(0x2e1d10)));
                                   }});
    // Cut stone blocks for the cliff and the stairs.
    Pictures::add("level/stone", {128, 128, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                                      c.fillRect(0, 0, 128, 128, Color::hex(0x8d8f99));
                                      const Color mortar = Color::hex(0x6d6f78);
                                      for (float y : {0.0f, 64.0f}) {
                                          const float shift = y > 0 ? 32 : 0;
                                          c.fillRoundedRect(3 + shift, y + 3, 58, 58, 6, Color::hex(0xa9abb5));
                                          c.fillRoundedRect(67 + shift - (shift > 0 ? 128 : 0), y + 3, 58, 58, 6,
                                                            Color::hex(0x9c9ea8));
                                          if (shift > 0) c.fillRoundedRect(3 + shift + 64, y + 3, 58, 58, 6, Color::hex(0xa3a5af));
                                      }
                                      c.strokeRoundedRect(1, 1, 126, 126, 4, 2, mortar);
                                  }});
    Pictures::add("level/stone_fill", {128, 128, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                                           c.fillRect(0, 0, 128, 128, Color::hex(0x7d7f89));
                                           c.fillRoundedRect(3, 3, 58, 58, 6, Color::hex(0x9597a1));
                                           c.fillRoundedRect(67, 3, 58, 58, 6, Color::hex(0x8c8e98));
                                           c.fillRoundedRect(35, 67, 58, 58, 6, Color::hex(0x9193a0));
                                           c.fillRoundedRect(-29, 67, 58, 58, 6, Color::hex(0x8a8c96));
                                           c.fillRoundedRect(99, 67, 58, 58, 6, Color::hex(0x8a8c96));
                                       }});
    // A wooden kicker: a wedge rising to the right.
    Pictures::add("level/ramp", {256, 128, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                                     const Vec2 wedge[] = {{0, 128}, {256, 128}, {256, 0}};
                                     c.fillPolygon(wedge, Paint::linear({0, 0}, {0, 128}, Color::hex(0xe0a35a),
                                                                          Color::hex(0xa8692d)));
                                     for (float x = 40; x < 256; x += 48) {
                                         c.strokeLine({x, 128}, {x, 128 - x / 2}, 4, Color::hex(0x7a4a1f));
                                     }
                                     c.strokeLine({0, 128}, {256, 0}, 8, Color::hex(0x6b3f1d));
                                 }});
    // A soft cloud.
    Pictures::add("level/cloud", {256, 128, 48, 0, 0, 0, 0, [](VectorCanvas& c) {
                                      const Color white(1, 1, 1, 0.92f);
                                      c.fillEllipse({128, 84}, {112, 34}, white);
                                      c.fillCircle({90, 66}, 40, white);
                                      c.fillCircle({150, 54}, 50, white);
                                      c.fillCircle({196, 76}, 30, white);
                                  }});
    // A hexagonal stone block, hanging in the air as an obstacle.
    Pictures::add("level/hexagon", {128, 128, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                                        const auto ring = [](float r) {
                                            std::vector<Vec2> pts;
                                            for (int i = 0; i < 6; ++i) {
                                                const float a = i * std::numbers::pi_v<float> / 3;
                                                pts.push_back({64 + r * std::cos(a), 64 + r * std::sin(a)});
                                            }
                                            return pts;
                                        };
                                        c.fillPolygon(ring(64), Paint::linear({0, 0}, {0, 128}, Color::hex(0x8b7fb8),
                                                                              Color::hex(0x4d4478)));
                                        c.fillPolygon(ring(50), Paint::linear({0, 14}, {0, 114}, Color::hex(0xb3a8dc),
                                                                              Color::hex(0x6c62a0)));
                                        c.strokePolyline(ring(62), 3, Color::hex(0x342d57), true);
                                        c.fillCircle({50, 46}, 9, Color(1, 1, 1, 0.35f));
                                    }});
    // A whirl of wind: the spinning heart of a tornado.
    Pictures::add("level/whirl", {192, 192, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                                      for (int arm = 0; arm < 3; ++arm) {
                                          std::vector<Vec2> spiral;
                                          for (int k = 0; k <= 40; ++k) {
                                              const float t = k / 40.0f;
                                              const float a = arm * 2.0944f + t * 4.5f;
                                              const float r = 10 + 82 * t;
                                              spiral.push_back({96 + r * std::cos(a), 96 + r * std::sin(a)});
                                          }
                                          c.strokePolyline(spiral, 11, Color(0.55f, 0.7f, 0.95f, 0.6f));
                                          c.strokePolyline(spiral, 3, Color(1, 1, 1, 0.8f));
                                      }
                                      c.fillCircle({96, 96}, 14, Color(1, 1, 1, 0.7f));
                                  }});
    // Far hills, drawn behind everything.
    Pictures::add("level/hills", {1024, 256, 16, 0, 0, 0, 0, [](VectorCanvas& c) {
                                      c.scale({2, 2});
                                      std::vector<Vec2> hill = {{0, 128}};
                                      for (int i = 0; i <= 16; ++i) {
                                          const float x = 32.0f * i;
                                          hill.push_back({x, 60 + 30 * std::sin(i * 1.3f) + 12 * std::cos(i * 2.9f)});
                                      }
                                      hill.push_back({512, 128});
                                      // Pale, as far hills are in the haze.
                                      c.fillPolygon(hill, Paint::linear({0, 20}, {0, 128}, Color::hex(0xc3e8c8),
                                                                         Color::hex(0xa9dcb4)));
                                  }});
}

// A solid block: collider on the object, the picture tiled over it at its own size
// (stretched a little so whole tiles fit).
GameObject* block(World& world, GameObject* parent, const std::string& name, Vec2 center, Vec2 size,
                  const std::string& picture) {
    GameObject* go = world.createObject(name, parent);
    go->transform().setLocalPosition({center.x, center.y, 0});
    go->setLayer(kGroundLayer);
    go->addComponent<BoxCollider>(size);
    go->addComponent<Ground>();
    const Picture* pic = Pictures::find(picture);
    const float tw = pic ? pic->width() / pic->pixelsPerUnit : 1, th = pic ? pic->height() / pic->pixelsPerUnit : 1;
    const int nx = std::max(1, static_cast<int>(std::lround(size.x / tw)));
    const int ny = std::max(1, static_cast<int>(std::lround(size.y / th)));
    const Vec2 tile{size.x / nx, size.y / ny};
    for (int y = 0; y < ny; ++y) {
        for (int x = 0; x < nx; ++x) {
            GameObject* art = world.createObject(name + "Art", go);
            art->transform().setLocalPosition(
                {-size.x / 2 + tile.x * (x + 0.5f), size.y / 2 - tile.y * (y + 0.5f), 0});
            art->transform().setLocalScale({tile.x / tw * 1.002f, tile.y / th * 1.002f, 1});
            // Below the top row, soil and stone show without their crest.
            art->addComponent<SpriteRenderer>(y == 0 ? picture : picture + "_fill")->sortingOrder = 1;
        }
    }
    return go;
}

GameObject* point(World& world, GameObject* parent, const std::string& name, Vec2 at) {
    GameObject* go = world.createObject(name, parent);
    go->transform().setLocalPosition({at.x, at.y, 0});
    return go;
}

// A prop placer standing on the floor at x: hidden during a run, shown (and tapped) in
// the prop view. The prop put on it stands where it stands.
void propPlacer(World& world, GameObject* parent, int index, float x) {
    GameObject* go = point(world, parent, "propPlacer" + std::to_string(index), {x, 0});
    go->addComponent<PropPlacer>();
    BoxCollider* tapArea = go->addComponent<BoxCollider>(Vec2{5, 5});
    tapArea->setCenter({0, 2.5f});
    tapArea->setTrigger(true);
    GameObject* art = world.createObject("propPlacerArt", go);
    art->transform().setLocalPosition({0, 2.5f, 0});
    art->addComponent<SpriteRenderer>("prop/placer")->sortingOrder = 0;
}

// One of the three groups of floating hexagons the run scatters over the play area at
// every game. The group sits at the level's origin, so its children's places are the
// level's own coordinates.
void hexagonGroup(World& world, GameObject* parent, int index, float radius, int count) {
    GameObject* group = world.createObject("hexaLevel" + std::to_string(index), parent);
    group->addComponent<RandomHexagon>();
    std::vector<Vec2> corners;
    for (int i = 0; i < 6; ++i) {
        const float a = i * std::numbers::pi_v<float> / 3;
        corners.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    for (int i = 0; i < count; ++i) {
        GameObject* h = world.createObject("hexagon", group);
        // Until the first scatter they wait in a row far above the play area.
        h->transform().setLocalPosition({10.0f * i, 200.0f + 10 * index, 0});
        h->setLayer(kGroundLayer);
        h->addComponent<PolygonCollider>(corners);
        h->addComponent<Ground>();
        GameObject* art = world.createObject("hexagonArt", h);
        art->transform().setLocalScale({radius, radius, 1});
        art->addComponent<SpriteRenderer>("level/hexagon")->sortingOrder = 1;
    }
}

void buildFirstLevel(GameObject& root) {
    World& world = root.world();
    Level* level = root.addComponent<Level>();
    level->levelID = 0;
    level->price = 0;
    level->levelName = "Cliffside";
    // Where scattered hazards may go: past the launch cliff and the stairs, above the
    // props on the floor, short of the far wall.
    level->xBound = {2, 142};
    level->yBound = {5.5f, 26};
    level->specialUnlock.missionType = MissionType::Score;
    level->specialUnlock.amount = 3000;
    level->specialUnlock.requireTime = 1;
    level->specialUnlock.unlockTypeFirst = SHOP_TYPE::COIN;
    level->specialUnlock.unlockSIDFirst = 500;

    GameObject* hills = world.createObject("hills", &root);
    hills->transform().setLocalPosition({18, 4, 20});
    hills->transform().setLocalScale({1.6f, 1.2f, 1});
    hills->addComponent<SpriteRenderer>("level/hills")->sortingOrder = -10;

    // Clouds at every height the doll reaches, so a flight always has something passing by.
    for (int i = 0; i < 40; ++i) {
        GameObject* cloud = world.createObject("cloud", &root);
        const float x = -30.0f + 5.0f * static_cast<float>(i) + 3.0f * std::sin(i * 7.1f);
        const float y = 14.0f + std::fmod(i * 7.3f, 34.0f);  // above the launch, up to where flights peak
        cloud->transform().setLocalPosition({x, y, 15});
        const float size = 0.7f + 0.5f * std::fabs(std::sin(i * 2.3f));
        cloud->transform().setLocalScale({size, size, 1});
        cloud->addComponent<SpriteRenderer>("level/cloud")->sortingOrder = -5;
    }

    // The floor, the cliff and the stairs down from it.
    // It runs on past the end walls, so a wide view never shows where the world stops.
    block(world, &root, "ground", {60, -2}, {260, 4}, "level/turf");
    // However far the camera zooms out, the floor goes down out of sight.
    GameObject* deep = world.createObject("bedrock", &root);
    // It reaches up under the floor's last row, drawn behind it, so no seam shows.
    deep->transform().setLocalPosition({60, -3.5f - 30, 0});
    deep->transform().setLocalScale({260, 60.0f / 16, 1});
    deep->addComponent<SpriteRenderer>("level/bedrock")->sortingOrder = 0;
    block(world, &root, "cliff", {-16, 4}, {12, 8}, "level/stone");
    for (int i = 0; i < 6; ++i) {
        const float top = 8 - 1.25f * (i + 1);
        block(world, &root, "step" + std::to_string(i), {-9 + 1.5f * i, top / 2}, {1.5f, top}, "level/stone");
    }
    // A kicker ramp, a low wall to clip, and high walls at both ends keep the doll in play.
    GameObject* ramp = world.createObject("ramp", &root);
    ramp->transform().setLocalPosition({16, 0, 0});
    ramp->setLayer(kGroundLayer);
    ramp->addComponent<PolygonCollider>(std::vector<Vec2>{{-4, 0}, {4, 0}, {4, 2.5f}});
    ramp->addComponent<Ground>();
    GameObject* rampArt = world.createObject("rampArt", ramp);
    rampArt->transform().setLocalPosition({0, 1.25f, 0});
    rampArt->transform().setLocalScale({2, 1.25f, 1});
    rampArt->addComponent<SpriteRenderer>("level/ramp")->sortingOrder = 1;
    block(world, &root, "lowWall", {44, 1}, {2, 2}, "level/stone");
    // Tall enough that a doll lifted by a rocket or a fan cannot sail over the end.
    block(world, &root, "farWall", {151, 24}, {6, 48}, "level/stone");
    block(world, &root, "backWall", {-25, 24}, {6, 48}, "level/stone");

    // Three spots for props along the floor, where launches come down and slide.
    propPlacer(world, &root, 0, 70);
    propPlacer(world, &root, 1, 100);
    propPlacer(world, &root, 2, 126);
    hexagonGroup(world, &root, 1, 0.8f, 3);
    hexagonGroup(world, &root, 2, 1.2f, 3);
    hexagonGroup(world, &root, 3, 1.7f, 2);

    // A whirl of wind high over the ramp.
    GameObject* whirl = point(world, &root, "tornadoAnchor", {30, 22});
    TornadoAnchorPoint* anchor = whirl->addComponent<TornadoAnchorPoint>();
    anchor->rotateSpeed = 240;
    anchor->suctionForce = 6;
    anchor->point = point(world, whirl, "point", {});
    whirl->transform().setLocalScale({1.6f, 1.6f, 1});
    SpriteRenderer* swirl = whirl->addComponent<SpriteRenderer>("level/whirl");
    swirl->sortingOrder = -4;
    swirl->color = Color::hex(0xcfe3ff);

    level->noVehicleSpawn = point(world, &root, "noVehicleSpawn", {-11.5f, 8.02f});
    level->vehicleSpawn = point(world, &root, "vehicleSpawn", {-16, 8.02f});
    level->points = {point(world, &root, "viewLeft", {-22, 14}), point(world, &root, "viewRight", {148, -1})};
}

}  // namespace

void registerFirstLevel() {
    registerRagdollLayers();
    registerArt();
    Templates::add("level0", buildFirstLevel);
}

}  // namespace ts::game

#include "game/content/levels/level_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/path/path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/levels/level_art.h"
#include "game/content/levels/level_blink.h"
#include "game/content/levels/level_data.h"
#include "game/content/levels/level_mover.h"
#include "game/content/props/launchers.h"
#include "game/props/arrow_shower.h"
#include "game/props/exploding_blade_shower.h"
#include "game/props/meteor_shower.h"
#include "game/props/random_hexagon.h"
#include "game/props/tornado_anchor_point.h"
#include "game/ragdoll/circle_doll_part.h"
#include "game/ragdoll/fire_doll_part.h"
#include "game/ragdoll/ground.h"
#include "game/ragdoll/laser_doll_part.h"
#include "game/ragdoll/path_doll_follow.h"
#include "game/ragdoll/ragdoll_layers.h"
#include "game/run/level.h"
#include "game/settings/hazard_pattern.h"

namespace ts::game {
namespace {

// Depth of the floor's slab under its top, below any pit.
constexpr float kFloorDepth = 4;

GameObject* point(World& world, GameObject* parent, const std::string& name, Vec2 at) {
    GameObject* go = world.createObject(name, parent);
    go->transform().setLocalPosition({at.x, at.y, 0});
    return go;
}

SpriteRenderer* sprite(World& world, GameObject* parent, const std::string& name, const std::string& picture,
                       Vec3 at, Vec2 scale, int order) {
    GameObject* go = world.createObject(name, parent);
    go->transform().setLocalPosition(at);
    go->transform().setLocalScale({scale.x, scale.y, 1});
    SpriteRenderer* r = go->addComponent<SpriteRenderer>(picture);
    r->sortingOrder = order;
    return r;
}

// Marks an object as level ground: the Ground layer, which the doll's parts test for
// tunnelling, and the marker that raises dust.
void makeGround(GameObject* go) {
    go->setLayer(kGroundLayer);
    go->addComponent<Ground>();
}

// A solid block: collider on the object, the picture tiled over it at its own size
// (stretched a little so whole tiles fit).
GameObject* block(World& world, GameObject* parent, const std::string& name, Vec2 center, Vec2 size,
                  const std::string& picture) {
    GameObject* go = point(world, parent, name, center);
    go->addComponent<BoxCollider>(size);
    makeGround(go);
    const Picture* pic = Pictures::find(picture);
    const float tw = pic ? pic->width() / pic->pixelsPerUnit : 1,
                th = pic ? pic->height() / pic->pixelsPerUnit : 1;
    const int nx = std::max(1, static_cast<int>(std::lround(size.x / tw)));
    const int ny = std::max(1, static_cast<int>(std::lround(size.y / th)));
    const Vec2 tile{size.x / nx, size.y / ny};
    for (int y = 0; y < ny; ++y) {
        for (int x = 0; x < nx; ++x) {
            // Below the top row, soil and stone show without their crest.
            sprite(world, go, name + "Art", y == 0 ? picture : picture + "_fill",
                   {-size.x / 2 + tile.x * (x + 0.5f), size.y / 2 - tile.y * (y + 0.5f), 0},
                   {tile.x / tw * 1.002f, tile.y / th * 1.002f}, 1);
        }
    }
    return go;
}

std::string materialPicture(const std::string& material) {
    return "level/" + material;
}

// A kinematic body on a block: moved by its LevelMover, pushing what it meets.
LevelMover* makeMoving(GameObject* go) {
    Rigidbody* body = go->addComponent<Rigidbody>();
    body->setKinematic(true);
    return go->addComponent<LevelMover>();
}

// The sky, the far hills and the clouds, from the theme.
void dress(World& world, GameObject& root, const LevelData& d) {
    const LevelTheme& theme = levelTheme(d.theme);
    const float width = d.rightEnd - d.leftEnd;
    if (!theme.sky.empty()) {
        // 4 × 16 units of picture, stretched well past the level every way.
        sprite(world, &root, "sky", theme.sky, {(d.floorFrom + d.floorTo) / 2, 30, 30},
               {(d.floorTo - d.floorFrom + 600) / 4, 220.0f / 16}, -20);
    }
    for (float x = d.leftEnd + 43; x < d.rightEnd; x += 150) {
        sprite(world, &root, "hills", "level/hills", {x, 4, 20}, {1.6f, 1.2f}, -10)->color = theme.hills;
    }
    const int stars = static_cast<int>(std::lround(theme.starCount * (width + 80) / 200));
    for (int i = 0; i < stars; ++i) {
        const float x = d.leftEnd - 40 + std::fmod(i * 37.3f, width + 80);
        const float y = 8 + std::fmod(i * 13.7f, 60.0f);
        const float size = 0.5f + 0.5f * std::fabs(std::sin(i * 1.7f));
        sprite(world, &root, "star", "level/star", {x, y, 25}, {size, size}, -15);
    }
    // Clouds at every height the doll reaches, so a flight always has something passing by.
    const int clouds = static_cast<int>(std::lround(theme.cloudCount * (width + 24) / 200));
    const float spacing = 200.0f / static_cast<float>(std::max(1, theme.cloudCount));
    for (int i = 0; i < clouds; ++i) {
        const float x = d.leftEnd - 5 + spacing * static_cast<float>(i) + 3.0f * std::sin(i * 7.1f);
        const float y = 14.0f + std::fmod(i * 7.3f, 34.0f);  // above the launch, up to where flights peak
        const float size = 0.7f + 0.5f * std::fabs(std::sin(i * 2.3f));
        sprite(world, &root, "cloud", "level/cloud", {x, y, 15}, {size, size}, -5)->color = theme.clouds;
    }
}

// The floor from one end of the level to the other, cut by the pits; the deep earth under it
// and the end walls on it.
void floor(World& world, GameObject& root, const LevelData& d) {
    std::vector<const LevelPiece*> pits;
    float deepest = 0;
    for (const LevelPiece& p : d.pieces) {
        if (p.kind != LevelPiece::Kind::Pit)
            continue;
        pits.push_back(&p);
        deepest = std::max(deepest, p.height);
    }
    std::sort(pits.begin(), pits.end(),
              [](const LevelPiece* a, const LevelPiece* b) { return a->from < b->from; });
    const float slab = kFloorDepth + deepest;
    const std::string picture = materialPicture(d.floorMaterial);
    float from = d.floorFrom;
    int part = 0;
    auto solid = [&](float a, float b) {
        if (b - a <= 0)
            return;
        block(world, &root, part++ ? "ground" + std::to_string(part - 1) : "ground", {(a + b) / 2, -slab / 2},
              {b - a, slab}, picture);
    };
    for (const LevelPiece* pit : pits) {
        solid(from, pit->from);
        // The pit's own floor, as deep below the top as the pit goes.
        block(world, &root, "pitFloor", {(pit->from + pit->to) / 2, -pit->height - (slab - pit->height) / 2},
              {pit->to - pit->from, slab - pit->height}, picture);
        from = std::max(from, pit->to);
    }
    solid(from, d.floorTo);
    // However far the camera zooms out, the floor goes down out of sight. Drawn behind the
    // floor from its top down, it is the earth a pit is dug in, and no seam shows under the
    // floor's last row.
    const float deep = slab + 60;
    sprite(world, &root, "bedrock", "level/bedrock", {(d.floorFrom + d.floorTo) / 2, -deep / 2, 0},
           {d.floorTo - d.floorFrom, deep / 16}, 0);
}

// Tall enough that a doll lifted by a rocket or a fan cannot sail over the end.
void endWalls(World& world, GameObject& root, const LevelData& d) {
    block(world, &root, "farWall", {d.rightEnd, d.endHeight / 2}, {6, d.endHeight}, "level/stone");
    block(world, &root, "backWall", {d.leftEnd, d.endHeight / 2}, {6, d.endHeight}, "level/stone");
}

void ramp(World& world, GameObject& root, const LevelPiece& p, const std::string& name) {
    GameObject* go = point(world, &root, name, p.at);
    const float w = p.width / 2;
    go->addComponent<PolygonCollider>(p.facingLeft ? std::vector<Vec2>{{-w, 0}, {w, 0}, {-w, p.height}}
                                                   : std::vector<Vec2>{{-w, 0}, {w, 0}, {w, p.height}});
    makeGround(go);
    // The picture is 4 × 2 units, rising to the right.
    sprite(world, go, name + "Art", "level/ramp", {0, p.height / 2, 0}, {p.width / 4, p.height / 2}, 1)
        ->flipX = p.facingLeft;
}

void stairs(World& world, GameObject& root, const LevelPiece& p, const std::string& name) {
    for (int i = 0; i < p.steps; ++i) {
        const float x0 = p.at.x + p.run * static_cast<float>(i);
        const float top = p.at.y - p.rise * static_cast<float>(i + 1);
        if (top - p.base <= 0)
            break;
        block(world, &root, name + "_" + std::to_string(i), {x0 + p.run / 2, (top + p.base) / 2},
              {std::fabs(p.run), top - p.base}, materialPicture(p.material));
    }
}

// A chain of planks, one for each segment, overlapping at the joins so nothing slips through.
void curve(World& world, GameObject& root, const LevelPiece& p, const std::string& name) {
    const std::string picture = materialPicture(p.material);
    const Picture* pic = Pictures::find(picture);
    const Vec2 tile =
        pic ? Vec2{pic->width() / pic->pixelsPerUnit, pic->height() / pic->pixelsPerUnit} : Vec2{1, 1};
    for (std::size_t i = 0; i + 1 < p.points.size(); ++i) {
        const Vec2 a = p.points[i], b = p.points[i + 1];
        const Vec2 along = b - a;
        const float length = std::hypot(along.x, along.y) + p.thickness;
        if (length <= p.thickness)
            continue;
        GameObject* go = point(world, &root, name + "_" + std::to_string(i), (a + b) / 2);
        go->transform().setLocalEulerAngles({0, 0, std::atan2(along.y, along.x) * kRadToDeg});
        go->addComponent<BoxCollider>(Vec2{length, p.thickness});
        makeGround(go);
        sprite(world, go, name + "Art", picture, {}, {length / tile.x, p.thickness / tile.y}, 1);
    }
}

// The tornado: a round trigger volume that pulls a doll in (CircleDollPart), and the whirl
// spinning at its heart, which holds the point the parts are drawn to.
void tornado(World& world, GameObject& root, const LevelPiece& p, const std::string& name) {
    GameObject* go = point(world, &root, name, p.at);
    go->addComponent<CircleCollider>(1.4f * p.scale)->setTrigger(true);
    go->addComponent<CircleDollPart>()->suctionForce = p.suction;
    GameObject* whirl = point(world, go, "tornadoAnchor", {});
    TornadoAnchorPoint* anchor = whirl->addComponent<TornadoAnchorPoint>();
    anchor->rotateSpeed = p.speed;
    anchor->suctionForce = p.suction;
    anchor->point = point(world, whirl, "point", {});
    whirl->transform().setLocalScale({p.scale, p.scale, 1});
    SpriteRenderer* swirl = whirl->addComponent<SpriteRenderer>("level/whirl");
    swirl->sortingOrder = -4;
    swirl->color = Color::hex(0xcfe3ff);
    markHazard(*go);
}

// A fire pit standing on `at`: the stone bowl, the flames over it and, as tall as they are,
// the trigger volume that sets a doll's spine burning.
void fire(World& world, GameObject& root, const LevelPiece& p, const std::string& name) {
    GameObject* go = point(world, &root, name, p.at);
    BoxCollider* volume = go->addComponent<BoxCollider>(Vec2{p.width, p.height});
    volume->setCenter({0, p.height / 2});
    volume->setTrigger(true);
    go->addComponent<FireDollPart>();
    // The flames picture is 2 × 2 units, its foot at the bottom; the bowl 2 × 0.75.
    sprite(world, go, name + "Flames", "level/flames", {0, p.height / 2, 0}, {p.width / 2, p.height / 2}, 2);
    sprite(world, go, name + "Pit", "level/fire_pit", {0, 0.3f, 0}, {p.width / 2 * 1.1f, 1}, 3);
    markHazard(*go);
}

// A laser: the emitter at `at` and its beam to `beamTo`, a thin trigger volume that hurts
// every doll part it touches; with `blink` the beam goes off and on again.
void laser(World& world, GameObject& root, const LevelPiece& p, const std::string& name) {
    GameObject* go = point(world, &root, name, p.at);
    const Vec2 along = p.beamTo - p.at;
    const float length = along.length();
    const float degrees = std::atan2(along.y, along.x) * kRadToDeg;
    GameObject* beam = point(world, go, name + "Beam", along / 2);
    beam->transform().setLocalEulerAngles({0, 0, degrees});
    beam->addComponent<BoxCollider>(Vec2{length, 0.3f})->setTrigger(true);
    beam->addComponent<LaserDollPart>();
    // The beam picture is 1 × 0.25 units.
    sprite(world, beam, name + "BeamArt", "level/laser_beam", {}, {length, 1.6f}, 2);
    SpriteRenderer* emitter = sprite(world, go, name + "Emitter", "level/laser_emitter", {}, {1, 1}, 3);
    emitter->transform().setLocalEulerAngles({0, 0, degrees});
    markHazard(*go);
    if (p.blink.x > 0 && p.blink.y > 0) {
        LevelBlink* blink = go->addComponent<LevelBlink>();
        blink->target = beam;
        blink->on = p.blink.x;
        blink->off = p.blink.y;
    }
}

// A prop of the catalogue riding a path: the rail drawn along the path, and the prop on a
// kinematic carrier that a PathDollFollow moves, so it pushes what it meets.
void pathHazard(World& world, GameObject& root, const LevelPiece& p, const std::string& name,
                const std::string& file) {
    GameObject* rail = point(world, &root, name + "Path", {});
    PathCreator* creator = rail->addComponent<PathCreator>();
    creator->path.setPoints(p.points);
    const Path& path = creator->path;
    const int ties = std::max(1, static_cast<int>(std::ceil(path.length())));
    for (int i = 0; i < ties; ++i) {
        const float d0 = path.length() * i / ties, d1 = path.length() * (i + 1) / ties;
        const Vec2 a = path.pointAtDistance(d0, EndOfPathInstruction::Stop),
                   b = path.pointAtDistance(d1, EndOfPathInstruction::Stop);
        const Vec2 mid = (a + b) / 2;
        SpriteRenderer* tie = sprite(world, rail, name + "Rail", "level/metal_fill", {mid.x, mid.y, 0},
                                     {((b - a).length() + 0.05f) / 2, 0.18f / 2}, -1);
        tie->transform().setLocalEulerAngles({0, 0, std::atan2(b.y - a.y, b.x - a.x) * kRadToDeg});
    }
    GameObject* carrier = point(world, &root, name, p.points.front());
    carrier->addComponent<Rigidbody>()->setKinematic(true);
    PathDollFollow* follow = carrier->addComponent<PathDollFollow>();
    follow->speed = p.speed;
    follow->endOfPathInstruction = p.pathEnd;
    follow->SetPath(creator);
    GameObject* prop = world.spawn(p.templateName, carrier);
    if (!prop) {
        log::warn("levels: ", file, ": no template '", p.templateName, "'; the piece rides empty");
        return;
    }
    prop->transform().setLocalPosition({});
}

// A shower standing at `at`, turned by `angle`: its trigger area lies along its up, where
// its volleys fly.
template <class S>
void shower(World& world, GameObject& root, const LevelPiece& p, const std::string& prefab) {
    registerLaunchers();
    GameObject* go = point(world, &root, "shower", p.at);
    go->transform().setLocalEulerAngles({0, 0, p.angle});
    BoxCollider* area = go->addComponent<BoxCollider>(p.area);
    area->setCenter({0, p.area.y / 2});
    area->setTrigger(true);
    // The rack the shots leave from, as wide as the line they leave along.
    sprite(world, go, "showerArt", "launch/rack", {}, {(2 * p.range + 1) / 4, 1}, 1);
    S* s = go->addComponent<S>();
    s->arrowPrefab = prefab;
    s->arrowCount = p.volleys;
    s->delayShoot = p.delay;
    s->shootRange = p.range;
}

void meteors(World& world, GameObject& root, const LevelPiece& p) {
    registerLaunchers();
    MeteorShower* m = point(world, &root, "meteorShower", p.at)->addComponent<MeteorShower>();
    m->meteorPrefab = kMeteorTemplate;
    m->boundLeft = p.from;
    m->boundRight = p.to;
    m->numSpawn = p.timers;
}

void piece(World& world, GameObject& root, const LevelPiece& p, std::size_t index, const std::string& file) {
    const std::string name = "piece" + std::to_string(index);
    switch (p.kind) {
        case LevelPiece::Kind::Block:
            block(world, &root, name, p.at, p.size, materialPicture(p.material));
            break;
        case LevelPiece::Kind::Wall:
            block(world, &root, name, {p.x, p.height / 2}, {p.width, p.height}, materialPicture(p.material));
            break;
        case LevelPiece::Kind::Ramp:
            ramp(world, root, p, name);
            break;
        case LevelPiece::Kind::Stairs:
            stairs(world, root, p, name);
            break;
        case LevelPiece::Kind::Curve:
            curve(world, root, p, name);
            break;
        case LevelPiece::Kind::Pit:
            break;  // cut into the floor
        case LevelPiece::Kind::Mover: {
            LevelMover* mover =
                makeMoving(block(world, &root, name, p.at, p.size, materialPicture(p.material)));
            mover->travel = p.travel;
            mover->period = p.period;
            break;
        }
        case LevelPiece::Kind::Spinner: {
            GameObject* bar =
                block(world, &root, name, p.at, {p.length, p.thickness}, materialPicture(p.material));
            makeMoving(bar)->spinDegreesPerSecond = p.speed;
            // The post it turns on, behind it, and the hub in front.
            const float postHeight = std::max(p.at.y, 0.5f);
            sprite(world, &root, name + "Post", "level/metal_fill", {p.at.x, p.at.y - postHeight / 2, 0},
                   {0.5f / 2, postHeight / 2}, 0);
            sprite(world, &root, name + "Hub", "level/hub", {p.at.x, p.at.y, 0}, {p.thickness, p.thickness},
                   2);
            break;
        }
        case LevelPiece::Kind::Prop: {
            GameObject* prop = world.spawn(p.templateName, &root);
            if (!prop) {
                log::warn("levels: ", file, ": no template '", p.templateName, "'; the piece is left out");
                break;
            }
            prop->transform().setLocalPosition({p.at.x, p.at.y, 0});
            prop->transform().setLocalEulerAngles({0, 0, p.angle});
            break;
        }
        case LevelPiece::Kind::Tornado:
            tornado(world, root, p, name);
            break;
        case LevelPiece::Kind::Fire:
            fire(world, root, p, name);
            break;
        case LevelPiece::Kind::Laser:
            laser(world, root, p, name);
            break;
        case LevelPiece::Kind::PathHazard:
            pathHazard(world, root, p, name, file);
            break;
        case LevelPiece::Kind::ArrowShower:
            shower<ArrowShower>(world, root, p, kArrowTemplate);
            break;
        case LevelPiece::Kind::BladeShower:
            shower<ExplodingBladeShower>(world, root, p, kBladeTemplate);
            break;
        case LevelPiece::Kind::Meteors:
            meteors(world, root, p);
            break;
    }
}

// A prop placer standing at `at`: its target and tap area show in the prop view only, the
// target only while no prop stands there. The prop put on it stands where it stands.
void propPlacer(World& world, GameObject& root, int index, Vec2 at) {
    GameObject* go = point(world, &root, "propPlacer" + std::to_string(index), at);
    PropPlacer* placer = go->addComponent<PropPlacer>();
    BoxCollider* tapArea = go->addComponent<BoxCollider>(Vec2{5, 5});
    tapArea->setCenter({0, 2.5f});
    tapArea->setTrigger(true);
    placer->tapArea = tapArea;
    placer->marker =
        &sprite(world, go, "propPlacerArt", "prop/placer", {0, 2.5f, 0}, {1, 1}, 0)->gameObject();
}

// One of the groups of floating hexagons the run scatters over the play area at every game.
// The group sits at the level's origin, so its children's places are the level's own
// coordinates.
void hexagonGroup(World& world, GameObject& root, int index, float radius, int count) {
    GameObject* group = world.createObject("hexaLevel" + std::to_string(index), &root);
    group->addComponent<RandomHexagon>();
    std::vector<Vec2> corners;
    for (int i = 0; i < 6; ++i) {
        const float a = i * std::numbers::pi_v<float> / 3;
        corners.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    for (int i = 0; i < count; ++i) {
        // Until the first scatter they wait in a row far above the play area.
        GameObject* h = point(world, group, "hexagon", {10.0f * i, 200.0f + 10 * index});
        h->addComponent<PolygonCollider>(corners);
        makeGround(h);
        sprite(world, h, "hexagonArt", "level/hexagon", {}, {radius, radius}, 1);
    }
}

}  // namespace

void buildLevel(GameObject& root, const LevelData& d) {
    World& world = root.world();
    registerRagdollLayers();
    registerLevelArt();
    Level* level = root.addComponent<Level>();
    level->levelID = d.id;
    level->price = d.price;
    level->levelName = d.name;
    level->xBound = d.xBound;
    level->yBound = d.yBound;
    level->specialUnlock = d.mission;

    dress(world, root, d);
    floor(world, root, d);
    // The ground first, the hazards last, whatever order the file lists them in.
    const auto isHazard = [](const LevelPiece& p) {
        switch (p.kind) {
            case LevelPiece::Kind::Prop:
            case LevelPiece::Kind::Tornado:
            case LevelPiece::Kind::Fire:
            case LevelPiece::Kind::Laser:
            case LevelPiece::Kind::PathHazard:
            case LevelPiece::Kind::ArrowShower:
            case LevelPiece::Kind::BladeShower:
            case LevelPiece::Kind::Meteors:
                return true;
            default:
                return false;
        }
    };
    // Every object a piece adds below the root is one of the level's own pieces.
    const auto build = [&](std::size_t i) {
        const std::size_t before = root.transform().children().size();
        piece(world, root, d.pieces[i], i, d.file);
        const std::vector<GameObject*>& children = root.transform().children();
        for (std::size_t c = before; c < children.size(); ++c)
            level->pieces.push_back(children[c]);
    };
    for (std::size_t i = 0; i < d.pieces.size(); ++i) {
        if (!isHazard(d.pieces[i]))
            build(i);
    }
    endWalls(world, root, d);
    for (std::size_t i = 0; i < d.placers.size(); ++i)
        propPlacer(world, root, static_cast<int>(i), d.placers[i]);
    for (std::size_t i = 0; i < d.hexagons.size(); ++i) {
        hexagonGroup(world, root, static_cast<int>(i) + 1, d.hexagons[i].radius, d.hexagons[i].count);
    }
    for (std::size_t i = 0; i < d.pieces.size(); ++i) {
        if (isHazard(d.pieces[i]))
            build(i);
    }
    level->noVehicleSpawn = point(world, &root, "noVehicleSpawn", d.noVehicleSpawn);
    level->vehicleSpawn = point(world, &root, "vehicleSpawn", d.vehicleSpawn);
    for (std::size_t i = 0; i < d.view.size(); ++i) {
        level->points.push_back(point(world, &root, "view" + std::to_string(i), d.view[i]));
    }
}

}  // namespace ts::game

// The hazard pieces of a level file: fire pits, lasers, hazards riding a path, and the
// tornado's trigger volume; how they are read and refused, and what the levels build of them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/content/catalogue.h"
#include "game/content/levels/level_data.h"
#include "game/content/levels/levels.h"
#include "game/game.h"
#include "game/props/saw.h"
#include "game/props/tornado_anchor_point.h"
#include "game/ragdoll/circle_doll_part.h"
#include "game/ragdoll/fire_doll_part.h"
#include "game/ragdoll/laser_doll_part.h"
#include "game/ragdoll/path_doll_follow.h"
#include "game/run/level.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

// A small level whose last piece is `piece`.
std::string levelWith(const std::string& piece) {
    // The text stops inside the "pieces" list and the return closes it, so `piece` must be one
    // whole JSON object without a comma. The block before it is pieces[0], which makes the piece
    // under test pieces[1], the index the refusals below look for.
    return R"({"id": 5, "name": "Yard", "price": 0,
  "spawn": {"noVehicle": [0, 4.02], "vehicle": [-3, 4.02]},
  "view": [[-10, 10], [60, -1]], "xBound": [5, 50], "yBound": [4, 20],
  "floor": {"span": [-40, 100], "ends": [-12, 70]},
  "mission": {"missionType": "Play", "amount": 0, "requireTime": 3,
              "unlockTypeFirst": "COIN", "unlockSIDFirst": 200, "unlockTypeSecond": "NONE", "unlockSIDSecond": 0},
  "pieces": [{"kind": "block", "at": [-3, 2], "size": [8, 4]}, )" +
           piece + "]}";
}

TEST(HazardPieces, AreReadWithTheirDefaults) {
    // A piece that does not parse fails the test with its own text and gives back a blank
    // LevelPiece, so the checks that follow report wrong values instead of reading an empty
    // optional.
    const auto only = [](const std::string& piece) {
        const std::optional<LevelData> d = parseLevel(levelWith(piece), "level_test.json");
        EXPECT_TRUE(d) << piece;
        return d ? d->pieces.back() : LevelPiece{};
    };
    // Only the place is written here, so the width of 3 and the height of 2.5 must come from the
    // reader.
    const LevelPiece fire = only(R"({"kind": "fire", "at": [20, 0]})");
    EXPECT_EQ(fire.kind, LevelPiece::Kind::Fire);
    EXPECT_EQ(fire.width, 3);
    EXPECT_EQ(fire.height, 2.5f);

    const LevelPiece laser = only(R"({"kind": "laser", "at": [20, 10], "to": [20, 0], "blink": [2, 1]})");
    EXPECT_EQ(laser.kind, LevelPiece::Kind::Laser);
    EXPECT_EQ(laser.beamTo, (Vec2{20, 0}));
    EXPECT_EQ(laser.blink, (Vec2{2, 1}));
    // Leaving "blink" out gives a pair of zeros, a value the reader refuses when a file spells it
    // out: a written pair has to lie within 0.1 to 600.
    EXPECT_EQ(only(R"({"kind": "laser", "at": [20, 10], "to": [30, 10]})").blink, (Vec2{0, 0}));

    // Neither "speed" nor "end" is given, so 4 and Reverse are the defaults; the last check shows
    // that a written "end" replaces the second of them.
    const LevelPiece rider =
        only(R"({"kind": "pathHazard", "template": "prop5", "path": [[0, 5], [10, 5]]})");
    EXPECT_EQ(rider.kind, LevelPiece::Kind::PathHazard);
    EXPECT_EQ(rider.points.size(), 2u);
    EXPECT_EQ(rider.speed, 4);
    EXPECT_EQ(rider.pathEnd, EndOfPathInstruction::Reverse);
    EXPECT_EQ(only(R"({"kind": "pathHazard", "template": "prop5", "path": [[0, 5], [10, 5]], "end": "loop"})")
                  .pathEnd,
              EndOfPathInstruction::Loop);
}

TEST(HazardPieces, ABadFieldIsRefusedNamingFileAndField) {
    // The game's content is registered before any file is read, because the last case turns on a
    // template name that is not among the known ones.
    registerAll();
    struct Case {
        std::string piece, line;
    };
    // Each piece has one thing wrong with it, and `line` is a fragment of the warning, not the
    // whole of it. Keep to a single fault per row, since the loop below accepts exactly one logged
    // line.
    const Case cases[] = {
        {R"({"kind": "fire", "at": [20, 0], "width": 0})", "\"pieces[1].width\" must be a number from 0.05"},
        {R"({"kind": "fire", "at": [20, 0], "to": [1, 1]})", "\"pieces[1].to\" is not a field of a fire"},
        {R"({"kind": "laser", "at": [20, 10]})", "\"pieces[1].to\" is missing"},
        {R"({"kind": "laser", "at": [20, 10], "to": [20, 10]})",
         "\"pieces[1].to\" must not be where the beam starts"},
        {R"({"kind": "laser", "at": [20, 10], "to": [20, 0], "blink": [0, 1]})",
         "\"pieces[1].blink\" must be a pair of numbers from 0.1 to 600"},
        {R"({"kind": "pathHazard", "template": "prop5", "path": [[0, 5]]})",
         "\"pieces[1].path\" must be a list of at least 2 pairs"},
        {R"({"kind": "pathHazard", "template": "prop5", "path": [[0, 5], [1, 5]], "end": "bounce"})",
         "\"pieces[1].end\" must be one of loop, reverse, stop"},
        {R"({"kind": "pathHazard", "template": "prop5", "path": [[0, 5], [1, 5]], "speed": 0})",
         "\"pieces[1].speed\" must be a number from 0.1 to 100"},
        {R"({"kind": "pathHazard", "template": "prop99", "path": [[0, 5], [1, 5]]})",
         "\"pieces[1].template\" names no template"},
    };
    for (const Case& c : cases) {
        // The process id keeps test programs running side by side out of each other's folder.
        // Within this process the path is the same for each case, so it has to be emptied before
        // the next one.
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("hazard_pieces_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and the file closed before loadLevels opens it.
        std::ofstream(folder / "level_bad.json") << levelWith(c.piece);
        ts::test::LogCapture log(LogLevel::Warning);
        EXPECT_TRUE(loadLevels(folder).empty()) << c.piece;
        // Removed before the ASSERT below, which leaves the test at once when it fails and would
        // otherwise leave the folder behind.
        std::filesystem::remove_all(folder);
        ASSERT_EQ(log.lines.size(), 1u) << c.piece;
        EXPECT_NE(log.lines[0].find("level_bad.json"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.line), std::string::npos) << c.piece << ": " << log.lines[0];
    }
}

// The committed level of that id, spawned on its own.
GameObject* spawnLevel(World& world, int id) {
    // Registering here lets a test that spawns a level run alone or in any order. An id the
    // catalogue does not hold gives nullptr, which callers check before using the level.
    registerAll();
    const CatalogueEntry* entry = getPrefab(levelCatalogue(), id);
    return entry ? world.spawn(entry->templateName, Vec3{}, Vec3{}) : nullptr;
}

TEST(HazardPieces, TheLevelsBuildTriggerVolumesThatHurtTheDoll) {
    World world{5};
    // The tornado of the first level, the fire pits of the quarry and the steam works, the
    // lasers of the piston row.
    struct Case {
        int level;
        std::size_t tornadoes, fires, lasers;
    };
    // The zeros count as much as the ones: level 0 must hold a tornado and also no fire pit and no
    // laser.
    for (const Case c : {Case{0, 1, 0, 0}, Case{10, 0, 1, 0}, Case{12, 0, 1, 0}, Case{17, 0, 0, 2}}) {
        GameObject* root = spawnLevel(world, c.level);
        ASSERT_NE(root, nullptr) << c.level;
        world.frame(1.0 / 60);
        // The pointer argument is there for its type alone, from which T is deduced; callers pass
        // a null one and it is never read. Besides counting the parts, the lambda checks that each
        // has a trigger collider on its own object.
        const auto volumes = [&]<class T>(T*) {
            const std::vector<T*> found = root->getComponentsInChildren<T>();
            for (T* t : found) {
                // `template` is required because the type of `t` depends on T; without it the `<`
                // would be read as a comparison.
                const Collider* volume = t->template getComponent<Collider>();
                EXPECT_TRUE(volume && volume->isTrigger()) << c.level;
            }
            return found.size();
        };
        EXPECT_EQ(volumes(static_cast<CircleDollPart*>(nullptr)), c.tornadoes) << c.level;
        EXPECT_EQ(volumes(static_cast<FireDollPart*>(nullptr)), c.fires) << c.level;
        EXPECT_EQ(volumes(static_cast<LaserDollPart*>(nullptr)), c.lasers) << c.level;
        for (CircleDollPart* t : root->getComponentsInChildren<CircleDollPart>()) {
            ASSERT_TRUE(t->anchor) << "the tornado found its anchor";
            EXPECT_TRUE(t->anchor->point);
        }
        // The cases share one world, so each level is destroyed and a frame run before the next
        // one is spawned.
        world.destroy(root);
        world.frame(1.0 / 60);
    }
}

TEST(HazardPieces, TheLevelsResetBringsABlownAwayTornadoBack) {
    World world{5};
    GameObject* root = spawnLevel(world, 0);
    ASSERT_NE(root, nullptr);
    world.frame(1.0 / 60);
    CircleDollPart* tornado = root->getComponentInChildren<CircleDollPart>();
    ASSERT_NE(tornado, nullptr);
    tornado->gameObject().setActive(false);  // the way it goes, six seconds after a touch
    // No frame runs between the reset and the check, so the tornado must be active again by the
    // time ResetLevel returns.
    root->getComponent<Level>()->ResetLevel();
    EXPECT_TRUE(tornado->gameObject().activeSelf());
}

TEST(HazardPieces, ABlinkingBeamGoesOffAndOnAndARiderTravelsItsPath) {
    World world{5};
    GameObject* piston = spawnLevel(world, 17);
    GameObject* mill = spawnLevel(world, 11);
    ASSERT_TRUE(piston && mill);
    // The objects are collected up front because their active state is what gets read later, at
    // moments when a beam may be off.
    std::vector<GameObject*> beams;
    for (LaserDollPart* l : piston->getComponentsInChildren<LaserDollPart>(true))
        beams.push_back(&l->gameObject());
    ASSERT_EQ(beams.size(), 2u);
    const std::vector<PathDollFollow*> riders = mill->getComponentsInChildren<PathDollFollow>();
    ASSERT_EQ(riders.size(), 1u);
    PathDollFollow* rider = riders[0];
    ASSERT_TRUE(rider->pathCreator);
    EXPECT_NE(rider->getComponent<Rigidbody>(), nullptr);
    EXPECT_NE(rider->gameObject().getComponentInChildren<Saw>(), nullptr);  // the saw rides along

    // Both levels live in one world and share its clock: these 150 frames and the 60 below add up
    // to the 3.5 s that the rider's distance is worked out from.
    world.runFrames(60 * 2 + 30, 1.0 / 60);  // 2.5 s: the second beam is off, the first steady
    EXPECT_TRUE(beams[0]->activeSelf());
    EXPECT_FALSE(beams[1]->activeSelf());
    world.runFrames(60, 1.0 / 60);  // 3.5 s: on again
    EXPECT_TRUE(beams[1]->activeSelf());

    // 3.5 s at 5 units a second: 17.5 along a path a little over 21 long.
    const Path& path = rider->pathCreator->path;
    // With more than 20 units of path, 17.5 falls short of the end, so the rider has not turned
    // back yet and plain speed times time holds.
    EXPECT_GT(path.length(), 20);
    // One frame moves the rider 5 / 60, about 0.083, so 0.2 leaves room for a difference of two
    // frames in when it started.
    EXPECT_NEAR(rider->distanceTravelled, 17.5f, 0.2f);
    // The expected place is taken from the nominal 17.5 and not from distanceTravelled, so a rider
    // that counts its distance without moving along the path still fails.
    const Vec2 expected = path.pointAtDistance(17.5f, EndOfPathInstruction::Reverse);
    const Vec3 at = rider->transform().position();
    EXPECT_NEAR(at.x, expected.x, 0.2f);
    EXPECT_NEAR(at.y, expected.y, 0.2f);
}

}  // namespace
}  // namespace ts::game

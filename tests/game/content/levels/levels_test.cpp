// The levels as data: the loader's refusals, and every committed level — it loads, its
// doll and vehicle start on ground with nothing solid in the way, and a full-power run
// from it ends with the doll still inside the level.
#include "game/content/levels/levels.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/storage.h"
#include "game/content/catalogue.h"
#include "game/content/levels/level_builder.h"
#include "game/content/levels/level_data.h"
#include "game/data/player_persistent_data.h"
#include "game/game.h"
#include "game/menu/level_pictures.h"
#include "game/props/arrow_shower.h"
#include "game/props/exploding_blade_shower.h"
#include "game/props/meteor_shower.h"
#include "game/ragdoll/doll.h"
#include "game/ragdoll/doll_part.h"
#include "game/ragdoll/ragdoll_layers.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "game/run/level.h"
#include "tests/game/gameplay_world.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

// Warnings and errors only.
struct LogCapture : ts::test::LogCapture {
    LogCapture() : ts::test::LogCapture(LogLevel::Warning) {}
};

// A small level that loads; the cases below break one thing in it.
const char* kGoodLevel = R"({
  "id": 5, "name": "Test Yard", "price": 100,
  "spawn": {"noVehicle": [0, 4.02], "vehicle": [-3, 4.02]},
  "view": [[-10, 10], [60, -1]], "xBound": [5, 50], "yBound": [4, 20],
  "floor": {"span": [-40, 100], "ends": [-12, 70]},
  "mission": {"missionType": "Play", "amount": 0, "requireTime": 3,
              "unlockTypeFirst": "COIN", "unlockSIDFirst": 200, "unlockTypeSecond": "NONE", "unlockSIDSecond": 0},
  "pieces": [{"kind": "block", "at": [-3, 2], "size": [8, 4]}, {"kind": "prop", "template": "prop0", "at": [30, 0]}]
})";

// Changes the first match only, in a copy, so the caller's text stays whole. A fragment that is
// not found fails the test: otherwise the unchanged, good level would be loaded as if it were the
// broken one.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

// A scratch folder that lives as long as the object. The path depends on the process id alone, so
// two of these alive at once in one process would share a folder, and the first to go would delete
// the other's files.
struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("levels_test_" + std::to_string(::getpid()));
    Folder() { std::filesystem::create_directories(path); }
    // Cleaning up in the destructor also covers an ASSERT that returns from the test early.
    ~Folder() { std::filesystem::remove_all(path); }
    // The temporary stream is closed at the end of the statement, so the file is complete when the
    // loader reads it.
    void write(const std::string& name, const std::string& text) const { std::ofstream(path / name) << text; }
};

// A broken file and what the one warning about it must say.
struct Refusal {
    // `what` labels the case in failure messages, `text` is the whole content of the file, and
    // `line` is a fragment the warning must contain.
    std::string what, text, line;
};

// Each broken file, next to a good one, is left out with one warning naming it and `line`;
// the good one still loads.
void expectRefused(const std::vector<Refusal>& cases) {
    // ASSERT returns from this function only. A failure there skips the remaining cases of the
    // list, and the calling test carries on after the call.
    for (const Refusal& c : cases) {
        // Made anew for each case, so a file from the case before cannot add a level or a warning.
        Folder folder;
        folder.write("level_bad.json", c.text);
        // Most broken texts keep the id 5 of kGoodLevel. Giving the good file 6 avoids a clash
        // over the id, and shows that the level which survived is this one.
        folder.write("level_good.json", replaced(kGoodLevel, "\"id\": 5", "\"id\": 6"));
        // Capturing starts once the files are written and just before the load, so the single line
        // counted below comes from loadLevels.
        LogCapture log;
        const std::vector<LevelData> levels = loadLevels(folder.path);
        ASSERT_EQ(levels.size(), 1u) << c.what;
        EXPECT_EQ(levels[0].id, 6) << c.what;
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        // The warning gives the file as content/levels/ and its name, even though it was read from
        // a temporary folder.
        EXPECT_NE(log.lines[0].find("content/levels/level_bad.json"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.line), std::string::npos) << c.what << ": " << log.lines[0];
    }
}

TEST(LevelLoader, ABrokenFileGivesOneLineNamingFileAndFieldAndIsLeftOut) {
    registerAll();
    const std::string good = kGoodLevel;
    // Nearly all texts are the good level with one fragment swapped, so nothing else in them can
    // cause the refusal. In the paths, pieces[0] is the block and pieces[1] the prop. The missing
    // mission field is made by renaming it to "x", which is itself unknown; with one line allowed
    // per file, the missing field is the fault that must be reported.
    const std::vector<Refusal> cases = {
        {"bad JSON", "{\"id\": 1,", "levels: content/levels/level_bad.json"},
        {"not an object", "[1, 2]", "content/levels/level_bad.json: must hold one JSON object"},
        {"missing id", replaced(good, "\"id\": 5,", ""), "\"id\" is missing"},
        {"spawn point not a pair", replaced(good, "[0, 4.02]", "[0]"),
         "\"spawn.noVehicle\" must be a pair of numbers"},
        {"name not a text", replaced(good, "\"Test Yard\"", "7"), "\"name\" must be a text"},
        {"price not whole", replaced(good, "\"price\": 100", "\"price\": 1.5"),
         "\"price\" must be a whole number"},
        {"bounds the wrong way", replaced(good, "[5, 50]", "[50, 5]"), "\"xBound\" must be [min, max]"},
        {"unknown mission type", replaced(good, "\"Play\"", "\"Juggle\""),
         "\"mission.missionType\" must be one of"},
        {"unknown reward kind", replaced(good, "\"COIN\"", "\"COINS\""),
         "\"mission.unlockTypeFirst\" must be one of"},
        {"mission field missing", replaced(good, "\"unlockSIDSecond\": 0", "\"x\": 0"),
         "\"mission.unlockSIDSecond\" is missing"},
        {"piece of no kind", replaced(good, "\"kind\": \"block\"", "\"kind\": \"cloud\""),
         "\"pieces[0].kind\" must be one of"},
        {"piece size not a pair", replaced(good, "[8, 4]", "8"),
         "\"pieces[0].size\" must be a pair of numbers"},
        {"unknown material", replaced(good, "\"size\": [8, 4]", "\"size\": [8, 4], \"material\": \"cheese\""),
         "\"pieces[0].material\" must be one of"},
        {"prop of no template", replaced(good, "\"prop0\"", "\"prop99\""),
         "\"pieces[1].template\" names no template"},
        {"end walls off the floor", replaced(good, "[-12, 70]", "[-12, 120]"),
         "\"floor.ends\" must stand on"},
        // A misspelt optional field would otherwise leave its default in place unnoticed.
        {"unknown level field", replaced(good, "\"price\": 100,", "\"price\": 100, \"hexagon\": [[1, 2]],"),
         "\"hexagon\" is not a field of a level"},
        {"unknown spawn field",
         replaced(good, "\"vehicle\": [-3, 4.02]}", "\"vehicle\": [-3, 4.02], \"vehicel\": [0, 0]}"),
         "\"spawn.vehicel\" is not a field of \"spawn\""},
        {"unknown floor field",
         replaced(good, "\"ends\": [-12, 70]}", "\"ends\": [-12, 70], \"endheight\": 30}"),
         "\"floor.endheight\" is not a field of \"floor\""},
        {"unknown mission field", replaced(good, "\"requireTime\": 3,", "\"requireTime\": 3, \"reward\": 9,"),
         "\"mission.reward\" is not a field of a mission"},
        {"misspelt piece field",
         replaced(good, "\"size\": [8, 4]", "\"size\": [8, 4], \"matrial\": \"wood\""),
         "\"pieces[0].matrial\" is not a field of a block"},
        {"another kind's field",
         replaced(good, "\"at\": [30, 0]}", "\"at\": [30, 0], \"material\": \"wood\"}"),
         "\"pieces[1].material\" is not a field of a prop"},
    };
    expectRefused(cases);
}

// Numbers past float's range, shapes too large or too thin for the physics, and counts that
// would build millions of parts are refused with the field's range, before anything is built.
TEST(LevelLoader, ANumberOutsideItsRangeIsRefusedNamingTheRange) {
    registerAll();
    const std::string good = kGoodLevel;
    // Has to match the block in kGoodLevel character for character, or replaced() finds nothing to
    // swap.
    const std::string block = R"({"kind": "block", "at": [-3, 2], "size": [8, 4]})";
    // Puts the piece under test in the block's place, which is why the messages below name
    // pieces[0].
    const auto piece = [&](const std::string& p) { return replaced(good, block, p); };
    // The values fail in different ways. 1e39 is beyond float's largest, about 3.4e38, while 1e38
    // fits in a float and is stopped by the field's range alone. 18446744073709551615 is 2^64 - 1,
    // past a signed 64-bit integer. Others, such as 100000 segments, are ordinary numbers that are
    // merely too many to build. Where a row leaves the range out of `line`, it checks just the
    // start of the message.
    const std::vector<Refusal> cases = {
        {"place past float's range", replaced(good, "[0, 4.02]", "[1e39, 4.02]"),
         "\"spawn.noVehicle\" must be a pair of numbers from -5000 to 5000"},
        {"floor of astronomic span", replaced(good, "[-40, 100]", "[-1e38, 1e38]"),
         "\"floor.span\" must be a pair of numbers from -5000 to 5000"},
        {"huge block", replaced(good, "[8, 4]", "[1e30, 4]"),
         "\"pieces[0].size\" must be a pair of numbers from 0.05 to 250"},
        {"block too thin to solve", replaced(good, "[8, 4]", "[1e-30, 4]"),
         "\"pieces[0].size\" must be a pair of numbers from 0.05 to 250"},
        {"arc of a trillion planks",
         piece(
             R"({"kind": "arc", "center": [0, 8], "radius": 6, "fromAngle": 0, "toAngle": 90, "segments": 1e12})"),
         "\"pieces[0].segments\" must be a whole number"},
        {"arc of too many planks",
         piece(
             R"({"kind": "arc", "center": [0, 8], "radius": 6, "fromAngle": 0, "toAngle": 90, "segments": 100000})"),
         "\"pieces[0].segments\" must be a whole number from 2 to 256"},
        {"spinner past any speed", piece(R"({"kind": "spinner", "at": [0, 8], "speed": 1e20})"),
         "\"pieces[0].speed\" must be a number from -3600 to 3600"},
        {"mover with no time to move",
         piece(R"({"kind": "mover", "at": [0, 8], "travel": [4, 0], "period": 1e-9})"),
         "\"pieces[0].period\" must be a number from 0.1 to 600"},
        {"stairs without end", piece(R"({"kind": "stairs", "from": [0, 8], "steps": 2000000000})"),
         "\"pieces[0].steps\" must be a whole number from 1 to 200"},
        {"prop turned past float's range",
         replaced(good, "\"at\": [30, 0]}", "\"at\": [30, 0], \"angle\": 1e39}"),
         "\"pieces[1].angle\" must be a number from -3600 to 3600"},
        {"a billion hexagons",
         replaced(good, "\"price\": 100,", "\"price\": 100, \"hexagons\": [[1, 1000000000]],"),
         "\"hexagons[0][1]\" must be a whole number from 0 to 100"},
        {"hexagon count not whole",
         replaced(good, "\"price\": 100,", "\"price\": 100, \"hexagons\": [[1, 1e39]],"),
         "\"hexagons[0][1]\" must be a whole number"},
        // 2^32 + 6 would wrap to the id of the good file as an int.
        {"id past int's range", replaced(good, "\"id\": 5", "\"id\": 4294967302"),
         "\"id\" must be a whole number from 0 to 1000000"},
        {"price past int64's range", replaced(good, "\"price\": 100", "\"price\": 18446744073709551615"),
         "\"price\" must be a whole number from 0 to 1000000000"},
        {"mission asked no times", replaced(good, "\"requireTime\": 3", "\"requireTime\": 0"),
         "\"mission.requireTime\" must be a whole number from 1 to 1000000"},
        {"shower of endless volleys", piece(R"({"kind": "arrowShower", "at": [0, 8], "volleys": 100000})"),
         "\"pieces[0].volleys\" must be a whole number from 1 to 100"},
        {"shower with no time between volleys", piece(R"({"kind": "bladeShower", "at": [0, 8], "delay": 0})"),
         "\"pieces[0].delay\" must be a number from 0.01 to 60"},
        {"meteors over no span", piece(R"({"kind": "meteors", "at": [0, 40], "from": 5, "to": 5})"),
         "\"pieces[0].to\" must be past \"from\""},
        {"meteors on a thousand timers", piece(R"({"kind": "meteors", "at": [0, 40], "timers": 1000})"),
         "\"pieces[0].timers\" must be a whole number from 1 to 20"},
    };
    expectRefused(cases);
}

// Showers and meteors are built with the file's values, the shower's trigger along its up.
TEST(LevelLoader, ShowerAndMeteorPiecesAreBuiltWithTheirValues) {
    registerAll();
    const std::string block = R"({"kind": "block", "at": [-3, 2], "size": [8, 4]})";
    // The block is put back in front of the new pieces, so this swap inserts three pieces between
    // the block and the prop and takes nothing away.
    const std::string text = replaced(
        kGoodLevel, block,
        block +
            R"(, {"kind": "arrowShower", "at": [20, 14], "angle": 180, "volleys": 4, "delay": 0.5, "range": 3,
                  "area": [5, 14]}, {"kind": "bladeShower", "at": [30, 0]},
                  {"kind": "meteors", "at": [10, 40], "from": -6, "to": 30, "timers": 3})");
    // parseLevel works on the text directly, so no folder is needed; the second argument is just
    // the file name it is given.
    const std::optional<LevelData> d = parseLevel(text, "level_test.json");
    ASSERT_TRUE(d);
    World world;
    GameObject* root = world.createObject("level");
    // The level is built under a bare object and no frame is run, so the checks see the values as
    // the builder set them, before any shower has had time to act.
    buildLevel(*root, *d);
    const std::vector<ArrowShower*> arrows = world.findObjectsOfType<ArrowShower>();
    ASSERT_EQ(arrows.size(), 1u);
    const ArrowShower& a = *arrows[0];
    // The file's "volleys" ends up in arrowCount, "delay" in delayShoot and "range" in shootRange.
    EXPECT_EQ(a.arrowCount, 4);
    EXPECT_FLOAT_EQ(a.delayShoot, 0.5f);
    EXPECT_FLOAT_EQ(a.shootRange, 3);
    // An angle of 180 turns the up direction from (0, 1) to (0, -1). The small tolerance is for
    // the rounding of a rotation by a half turn.
    EXPECT_NEAR(a.transform().up().y, -1, 1e-5f) << "turned over, it shoots down";
    const BoxCollider* area = a.getComponent<BoxCollider>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isTrigger());
    // The shower stands at y 14 with its up pointing down, so the 14 of its "area" runs toward the
    // floor at 0. That puts y 1 inside, and y 15, behind the shower, outside.
    EXPECT_TRUE(area->containsPoint({20, 1})) << "its area reaches down to the floor";
    EXPECT_FALSE(area->containsPoint({20, 15}));
    const std::vector<ExplodingBladeShower*> blades = world.findObjectsOfType<ExplodingBladeShower>();
    ASSERT_EQ(blades.size(), 1u);
    // The blade shower's piece gives no "volleys", so 3 is the default.
    EXPECT_EQ(blades[0]->arrowCount, 3);
    const std::vector<MeteorShower*> meteors = world.findObjectsOfType<MeteorShower>();
    ASSERT_EQ(meteors.size(), 1u);
    // "timers" becomes numSpawn. The bounds stay at -6 and 30 although the piece stands at x 10,
    // so "from" and "to" are places in the level and not offsets from the piece.
    EXPECT_EQ(meteors[0]->numSpawn, 3);
    EXPECT_FLOAT_EQ(meteors[0]->boundLeft, -6);
    EXPECT_FLOAT_EQ(meteors[0]->boundRight, 30);
    EXPECT_EQ(meteors[0]->transform().position(), (Vec3{10, 40, 0}));
}

// A folder or a pipe among the level files is named for what it is, and never waited on.
TEST(LevelLoader, AFolderOrAPipeInPlaceOfAFileIsReportedAsSuch) {
    registerAll();
    Folder folder;
    folder.write("level_good.json", kGoodLevel);
    std::filesystem::create_directory(folder.path / "level_folder.json");
    // Nothing ever writes to this pipe, so a loader that opened it for reading in the ordinary way
    // would block, and the test would hang here instead of failing.
    ASSERT_EQ(::mkfifo((folder.path / "level_pipe.json").c_str(), 0600), 0);
    LogCapture log;
    const std::vector<LevelData> levels = loadLevels(folder.path);
    ASSERT_EQ(levels.size(), 1u);
    ASSERT_EQ(log.lines.size(), 2u);
    // Indexing the lines like this relies on the loader taking files in name order, folder before
    // pipe; a directory listing by itself promises no order.
    EXPECT_NE(log.lines[0].find("content/levels/level_folder.json: cannot be read: a folder, not a file; "
                                "the level is left out"),
              std::string::npos)
        << log.lines[0];
    EXPECT_NE(log.lines[1].find("content/levels/level_pipe.json: cannot be read: not a regular file"),
              std::string::npos)
        << log.lines[1];
}

TEST(LevelLoader, ASecondFileWithATakenIdIsLeftOut) {
    registerAll();
    Folder folder;
    // Both files carry id 5 and differ in the name alone. The first in name order keeps the id, so
    // the result does not depend on how the file system lists them.
    folder.write("a.json", kGoodLevel);
    folder.write("b.json", replaced(kGoodLevel, "Test Yard", "Other Yard"));
    LogCapture log;
    const std::vector<LevelData> levels = loadLevels(folder.path);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].name, "Test Yard");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("content/levels/b.json: \"id\" 5 is taken"), std::string::npos)
        << log.lines[0];
}

// The gameplay scene on one catalogue level, the player's doll and no vehicle.
struct LevelRun {
    // The controller and the level are plain pointers to objects of this world and are good only
    // while the LevelRun lives.
    World world{5};
    GameController* gc = nullptr;
    Level* level = nullptr;

    explicit LevelRun(const CatalogueEntry& entry) {
        // The level is chosen in the callback and not after openGameplay returns, because by then
        // currentLevel has already been settled.
        gc = test::openGameplay(world, [&](World& w) { GameFlowData::instance(w)->levelPrefab = entry; });
        // Stays null when the scene has no controller or the entry built no level, so tests check
        // `level` before they use it.
        level = gc ? gc->currentLevel.get() : nullptr;
    }
};

// The catalogue's level of that id (registering the game's content first), or nullptr.
const CatalogueEntry* catalogueLevel(int id) {
    registerAll();
    // The result is null for an unknown id. LevelRun takes its entry by reference, so check the
    // pointer before dereferencing it.
    return getPrefab(levelCatalogue(), id);
}

// Without its level a run has no ground: the doll would fall for ever and a score past any
// level's would be saved as a best. The launch is refused after one line, and nothing is saved.
TEST(LevelRunWithoutALevel, SaysSoOnceAndRefusesTheLaunchSavingNothing) {
    World world{5};
    LogCapture log;
    GameController* gc = test::openGameplay(world, [](World& w) {
        // An entry whose template name is not registered stands in for a level that has gone
        // missing; the id 77 is outside the committed ones too.
        GameFlowData::instance(w)->levelPrefab = {"levelNowhere", 77, 0, "Nowhere"};
    });
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(gc->currentLevel.get(), nullptr);
    ASSERT_EQ(log.lines.size(), 1u) << log.lines[0];
    EXPECT_NE(log.lines[0].find(
                  "level 'levelNowhere' is missing or builds no level; with no ground to play on, the "
                  "launch is refused"),
              std::string::npos)
        << log.lines[0];
    PlayerPersistentData* player = PlayerPersistentData::instance(world);
    ASSERT_NE(player, nullptr);
    // The bests are noted before the launch and compared afterwards, so the test holds whatever
    // the player's data starts with.
    const std::string bestBefore = player->BestScore();
    const int highestBefore = player->FA_HighestScore();
    gc->startSimulate(1);
    // Twenty simulated seconds, 1200 frames, give a launch that slipped through time to score or
    // to finish.
    for (int i = 0; i < 60 * 20; ++i)
        world.frame(1.0 / 60);
    // Both states are ruled out: the first would mean the doll is still in flight, the second that
    // a run was played to its end.
    EXPECT_NE(gc->State(), GAMESTATE::SIMULATING);
    EXPECT_NE(gc->State(), GAMESTATE::POSTGAME);
    EXPECT_EQ(gc->score.totalScore, 0);
    EXPECT_EQ(player->BestScore(), bestBefore);
    EXPECT_EQ(player->FA_HighestScore(), highestBefore);
}

TEST(LevelRunWithoutALevel, AMissingLevelZeroIsNamedBeforeAnotherTakesItsPlace) {
    struct Case {
        CataloguePool levels;
        std::string expected, line;
    };
    // In the first pool level 0 comes second and is still the one picked, so the choice goes by id
    // and not by position. In the second pool there is no 0, and level 3 takes its place with a
    // warning that names it.
    const Case cases[] = {
        {{{"level3", 3, 0, "Three"}, {"level0", 0, 0, "Zero"}}, "level0", ""},
        {{{"level3", 3, 0, "Three"}, {"level8", 8, 0, "Eight"}},
         "level3",
         "levels: there is no level 0; the default level is 3 (\"Three\") instead"},
        {{}, "", "levels: there are no levels at all; no run can be played"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(defaultLevel(c.levels).templateName, c.expected);
        // A case without a `line` must log nothing at all; the others must log exactly one line.
        ASSERT_EQ(log.lines.size(), c.line.empty() ? 0u : 1u) << c.expected;
        if (!c.line.empty()) {
            EXPECT_NE(log.lines[0].find(c.line), std::string::npos) << log.lines[0];
        }
    }
}

TEST(CommittedLevels, EveryFileLoadsIntoTheCatalogueWithIdsZeroToFortyAndTheStartLevel) {
    registerAll();
    // The capture begins after registerAll, so the committed files are loaded a second time here
    // to hear what the loader says about them.
    LogCapture log;
    const std::vector<LevelData> files = loadLevels(contentFolder() / "levels");
    // front() is evaluated only when the check fails, which is when there is a line to show.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    std::vector<int> ids;
    for (const CatalogueEntry& e : levelCatalogue())
        ids.push_back(e.id);
    // Equal counts mean that no loaded file was dropped on its way into the catalogue and that
    // nothing else was added to it.
    EXPECT_EQ(ids.size(), files.size());
    // A count of exactly one finds both a gap in the ids and an id used twice.
    for (int id = 0; id <= 40; ++id)
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 999), 1);
}

TEST(CommittedLevels, AnEmptyPlacerStaysEmptyThroughResetLevel) {
    ASSERT_NE(catalogueLevel(0), nullptr);
    LevelRun run(*catalogueLevel(0));
    ASSERT_NE(run.level, nullptr);
    ASSERT_TRUE(run.level->hasPlacers());
    run.level->ResetLevel();
    // A frame runs before the placers are looked at, so a prop that turned up one frame after the
    // reset would be caught as well.
    run.world.runFrames(1);
    for (const Ref<PropPlacer>& p : run.level->placers)
        EXPECT_FALSE(p->currentProp);
}

TEST(LevelPictures, ALevelIsPhotographedOnceUnderBothItsNamesStandingOnItsFloor) {
    ASSERT_TRUE(catalogueLevel(3) && catalogueLevel(7));
    LevelRun run(*catalogueLevel(3));
    // The picture is of level 7 while level 3 is being played, so a copy must be built in this
    // world for it. The count taken here shows afterwards that nothing of that copy was left in
    // the running level.
    const std::size_t objects = run.world.objectCount();
    EXPECT_EQ(ensureLevelPicture(run.world, *catalogueLevel(7)), "level7");
    run.world.runFrames(1);
    EXPECT_EQ(run.world.objectCount(), objects);  // the copy that posed is gone
    const Picture* named = Pictures::find("level7");
    const Picture* plain = Pictures::find("7");
    ASSERT_TRUE(named && plain);
    // The whole pixel data is compared, so both names must give the same picture and not two
    // different shots.
    EXPECT_EQ(named->image.rgba, plain->image.rgba);
    // Sky above, the floor's earth along the bottom.
    const Image& im = named->image;
    // Pixels lie row by row from the top, four bytes each, so (x, y) starts at (y * width + x) *
    // 4. The fourth byte is not looked at.
    const auto pixel = [&](int x, int y) {
        const std::uint8_t* p = &im.rgba[(static_cast<std::size_t>(y) * im.width + x) * 4];
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
    };
    // Blue alone tells the two apart: it is strong in the sky two rows below the top edge and weak
    // in the earth just above the bottom one.
    EXPECT_GT(pixel(im.width / 2, 2).b, 0.6f);
    EXPECT_LT(pixel(im.width / 2, im.height - 2).b, 0.3f);
}

// The level's picture is framed on its own pieces: each object a piece builds, props included,
// and none of the floor, the end walls, the placers or the sky and hills.
TEST(LevelPictures, ALevelKnowsItsOwnPiecesFromItsFloorAndSky) {
    ASSERT_TRUE(catalogueLevel(8));
    World world{5};
    // Spawned without the gameplay scene, and no frame is run: the list of pieces has to be
    // complete as soon as the level is spawned.
    GameObject* root = world.spawn(catalogueLevel(8)->templateName, Vec3{}, Vec3{});
    ASSERT_NE(root, nullptr);
    const Level* level = root->getComponent<Level>();
    std::vector<std::string> names;
    // An empty reference still takes a slot, so `names` and `level->pieces` keep the same indices
    // for the loop below.
    for (const Ref<GameObject>& p : level->pieces)
        names.push_back(p ? p->name() : "");
    // A launch block, four props and a wall, ground pieces first and the props last.
    ASSERT_EQ(names.size(), 6u);
    // The number in a name is not the index in this list: the second entry is piece3, because
    // ground pieces are moved ahead of the props.
    EXPECT_EQ(names[0], "piece0");
    EXPECT_EQ(names[1], "piece3");
    // From index 2 on, each entry must have something drawn, on itself or below it, since the
    // picture is framed on these objects.
    for (std::size_t i = 2; i < names.size(); ++i)
        EXPECT_NE(level->pieces[i]->getComponentInChildren<SpriteRenderer>(), nullptr) << names[i];
    // Names that may carry a number are compared by their beginning, the fixed ones in full.
    EXPECT_FALSE(std::ranges::any_of(names, [](const std::string& n) {
        return n.starts_with("ground") || n == "farWall" || n == "backWall" || n == "sky" || n == "hills" ||
               n.starts_with("propPlacer");
    }));
}

// The parameter is a level's id, so each level is a test of its own and can fail or be run
// separately.
class EveryLevel : public ::testing::TestWithParam<int> {};

// Ground within this distance under a spawn point (the doll stands a hair above it).
constexpr float kSpawnDrop = 1.0f;

TEST_P(EveryLevel, SpawnsStandOnGroundAndAFullPowerRunEndsInsideTheLevel) {
    const CatalogueEntry* entry = catalogueLevel(GetParam());
    ASSERT_NE(entry, nullptr) << "no level " << GetParam();
    LevelRun run(*entry);
    ASSERT_NE(run.level, nullptr) << entry->templateName;
    Physics& physics = run.world.system<Physics>();
    // Only the ground layer is asked about, so parts of the doll already standing at the spawn do
    // not count as ground or as an obstacle.
    const LayerMask ground = Layers::bit(kGroundLayer);
    for (const Ref<GameObject>& spawn : {run.level->noVehicleSpawn, run.level->vehicleSpawn}) {
        ASSERT_TRUE(spawn);
        const Vec3 p = spawn->transform().position();
        // The ray starts 0.2 above the spawn and is 1.0 long, so ground counts down to 0.8 below
        // the point. Starting a little higher keeps the ray from beginning inside a floor that is
        // level with the spawn.
        const std::optional<RaycastHit> hit = physics.raycast({p.x, p.y + 0.2f}, {0, -1}, kSpawnDrop, ground);
        EXPECT_TRUE(hit) << entry->templateName << ": nothing under " << spawn->name();
        // The standing doll's body, from the feet up to the head.
        for (float up : {0.6f, 1.2f, 1.8f, 2.4f}) {
            // Four circles of radius 0.25 cover the doll's height from 0.35 to 2.65 above the
            // spawn, with gaps of 0.1 between them. The lowest begins at 0.35 so that the ground
            // being stood on is not taken for an obstacle.
            EXPECT_TRUE(physics.overlapCircle({p.x, p.y + up}, 0.25f, ground).empty())
                << entry->templateName << ": something solid " << up << " above " << spawn->name();
        }
    }
    // The level's own floor and end walls, for the bounds.
    float left = 1e9f, right = -1e9f, bottom = 1e9f;
    for (const char* wall : {"backWall", "farWall"}) {
        GameObject* w = run.level->transform().find(wall);
        ASSERT_NE(w, nullptr);
        // Taking the smaller and the larger x makes the bounds right whichever wall stands on
        // which side.
        left = std::min(left, w->transform().position().x);
        right = std::max(right, w->transform().position().x);
    }
    for (Collider* c : run.level->gameObject().getComponentsInChildren<Collider>()) {
        // The lowest edge of any collider in the level, so a doll whose hip stays above it has not
        // fallen through everything.
        bottom = std::min(bottom, c->bounds().min.y);
    }

    run.gc->startSimulate(1);
    // The box starts inside out, so the first hip position sets all four sides.
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    // The run stops at POSTGAME or after 95 simulated seconds, 5700 frames. The limit keeps a run
    // that never finishes from looping for ever, and the state check after the loop reports it.
    for (int i = 0; i < 60 * 95 && run.gc->State() != GAMESTATE::POSTGAME; ++i) {
        // Nobody is here to answer the reset panel, so it is dismissed whenever it shows, before
        // the next frame.
        if (run.gc->panelResetShowing())
            run.gc->SetDisablePanelReset();
        run.world.frame(1.0 / 60);
        // The doll is fetched again each frame and may be null, so no pointer is kept from one
        // frame to the next. Its hip stands for the whole body; the limbs are not tracked.
        if (Doll* d = run.gc->currentDoll.get()) {
            const Vec3 p = d->hip->transform().position();
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    EXPECT_EQ(run.gc->State(), GAMESTATE::POSTGAME) << entry->templateName;
    // The extremes of the whole run are compared, not just the last position, so a doll that left
    // the level and came back fails too.
    EXPECT_GT(low.x, left) << entry->templateName;
    EXPECT_LT(high.x, right) << entry->templateName;
    EXPECT_GT(low.y, bottom) << entry->templateName;
}

// The ids are written out by hand, the same 0 to 40 and 999 that the catalogue test expects. A new
// level is not run here until its id is added to the list.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryLevel,
                         ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                           19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
                                           36, 37, 38, 39, 40, 999));

}  // namespace
}  // namespace ts::game

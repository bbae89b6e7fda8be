// Runs the built binary the way `make play` and CI do.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "game/editor/game_data_editor_mode.h"

namespace {

// Runs the binary through the shell with both streams discarded and returns its exit code. A
// status that is not a normal exit becomes -1, which no expected code in these tests equals.
int run(const std::string& args) {
    const std::string cmd = std::string(TS_BINARY) + " " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessBinary, RunsFramesAndOpensTheStoreInTheDataDir) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folders. Ids get reused, so the folder is also emptied before the run; otherwise a store
    // left by an earlier one could satisfy the check below.
    const auto dir = std::filesystem::temp_directory_path() / ("ts-e2e-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    EXPECT_EQ(run("--headless --frames 120 --seed 7 --data-dir " + dir.string()), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite"));
    std::filesystem::remove_all(dir);
}

// Exit code 2 stands for a command line that cannot be understood, here a frame count that is not
// a number. The map test below expects 1 for a well-formed request that cannot be carried out.
TEST(HeadlessBinary, ABadCommandLineFails) {
    EXPECT_EQ(run("--headless --frames lots"), 2);
}

// What the binary writes to one stream (`redirect` drops or joins the other), and its exit code.
std::pair<int, std::string> runCapturing(const std::string& args, const char* redirect) {
    const std::string cmd = std::string(TS_BINARY) + " " + args + " " + redirect;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    // No process was started, so there is nothing to close; -1 makes the caller's exit code check
    // fail.
    if (!pipe)
        return {-1, ""};
    std::string out;
    char buffer[512];
    // Reads to the end of the stream before closing, since a child still writing to a closed pipe
    // would be killed by SIGPIPE. A line longer than the buffer arrives in pieces, which the
    // appending joins again.
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::pair<int, std::string> runForErrors(const std::string& args) {
    // The order matters: stderr is first pointed at the pipe, then stdout alone is sent away. The
    // other way round both would end in /dev/null and the captured text would always be empty.
    return runCapturing(args, "2>&1 >/dev/null");
}
std::pair<int, std::string> runForOutput(const std::string& args) {
    return runCapturing(args, "2>/dev/null");
}

TEST(HeadlessBinary, OpensOnTheMainMenu) {
    const auto dir = std::filesystem::temp_directory_path() / ("ts-e2e-menu-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The scene is announced in the log on stderr, so that is the stream captured here.
    const auto [code, err] = runForErrors("--headless --frames 30 --data-dir " + dir.string());
    EXPECT_EQ(code, 0);
    EXPECT_NE(err.find("scene 'menu'"), std::string::npos) << err;
    std::filesystem::remove_all(dir);
}

// `make play` on a machine with no display: SDL would still offer its invisible stand-in
// drivers; a plain start must not open one and run unseen, but play the demo and print its tally.
TEST(HeadlessBinary, APlainStartWithoutADisplayPlaysTheDemoRun) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("ts-e2e-nodisplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // Unsetting the three variables in the child hides any display or driver choice of the machine
    // running the test. A start that hangs is ended by timeout after 30 seconds with exit code
    // 124, so it fails the check below. The command must begin with env, which is why
    // runCapturing(), which puts the binary first, is not used.
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 " +
                            std::string(TS_BINARY) + " --seed 3 --data-dir " + dir.string() + " 2>/dev/null";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_NE(out.find("\"total\":"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

// The monkey's own data folder (no --data-dir) goes once a session ends cleanly.
TEST(HeadlessBinary, TheMonkeysOwnDataFolderGoesWhenItIsDone) {
    const auto tmp =
        std::filesystem::temp_directory_path() / ("ts-e2e-monkeytmp-" + std::to_string(::getpid()));
    std::filesystem::remove_all(tmp);
    std::filesystem::create_directories(tmp);
    // TMPDIR is set for this one command only, so the session makes its temporary folder inside an
    // otherwise empty one. Whatever is found there afterwards was left by the session itself.
    const std::string cmd =
        "TMPDIR=" + tmp.string() + " " + std::string(TS_BINARY) + " --monkey 50 --seed 1 >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
    std::filesystem::remove_all(tmp);
}

TEST(HeadlessBinary, ADemoChoiceOutsideTheCatalogueIsRefusedInOneLineNamingWhatIsValid) {
    struct Case {
        const char* flags;
        const char* valid;
    };
    // Most numbers lie just past an end of their range, such as 41 after 40 or -2 before -1. "2x"
    // and "1.5" catch a parser that stops at the first character it cannot use, and the words
    // catch one that reads them as 0.
    const Case cases[] = {
        {"--level 41", "0 to 40, 999"},
        {"--level -1", "0 to 40, 999"},
        {"--level one", "0 to 40, 999"},
        {"--doll 10", "0 to 9"},
        {"--doll -1", "0 to 9"},
        {"--vehicle 99", "-1 for none, 0 to 17"},
        {"--vehicle -2", "-1 for none, 0 to 17"},
        {"--kit 6", "-1 for none, 0 to 5"},
        {"--kit 2x", "-1 for none, 0 to 5"},
        {"--power 1.5", "0 to 1"},
        {"--power -0.1", "0 to 1"},
        {"--power full", "0 to 1"},
    };
    const auto dir = std::filesystem::temp_directory_path() / ("ts-e2e-flags-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const auto [code, err] =
            runForErrors("--demo --headless --seed 3 --data-dir " + dir.string() + " " + c.flags);
        EXPECT_EQ(code, 2);
        // Splits the case at its space: "--level 41" gives the flag "--level" and the value "41".
        // Each entry in the table therefore needs exactly one space.
        const std::string flag(c.flags, std::strchr(c.flags, ' '));
        const std::string value(std::strchr(c.flags, ' ') + 1);
        // One newline in the whole of stderr means the refusal is a single line with no other log
        // output around it.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(flag), std::string::npos) << err;
        EXPECT_NE(err.find(value), std::string::npos) << err;
        EXPECT_NE(err.find(c.valid), std::string::npos) << err;
    }
    std::filesystem::remove_all(dir);
}

// The demo's runs in one process: each a fresh run of the same scene on the following seed,
// the first printing what a process of its own prints on that seed. The series runs past the
// first interstitial advert (45 game seconds in), which holds the game until someone closes
// it: the demo closes it as a player would once its close button shows.
TEST(HeadlessBinary, DemoRunsInOneProcessPlayOnPastTheAdvertsBetweenRuns) {
    const auto tmp = std::filesystem::temp_directory_path();
    const auto together = tmp / ("ts-e2e-runs-" + std::to_string(::getpid()));
    // The single run gets a folder of its own, so nothing saved by the series can change what it
    // prints.
    const auto alone = tmp / ("ts-e2e-runs-alone-" + std::to_string(::getpid()));
    std::filesystem::remove_all(together);
    std::filesystem::remove_all(alone);
    constexpr int kRuns = 8;
    const auto [code, lines] = runForOutput("--headless --runs " + std::to_string(kRuns) +
                                            " --seed 1 --data-dir " + together.string());
    EXPECT_EQ(code, 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), kRuns) << lines;
    const std::string first = runForOutput("--demo --headless --seed 1 --data-dir " + alone.string()).second;
    // Keeps the newline, because the single run's whole output ends in one too. Comparing against
    // all of that output also proves that it printed nothing more.
    EXPECT_EQ(lines.substr(0, lines.find('\n') + 1), first);
    std::filesystem::remove_all(together);
    std::filesystem::remove_all(alone);
}

// A map passed on from one data folder to another through the command line.
TEST(HeadlessBinary, ExportsAndImportsAMapInOneLineEachAndSaysWhyWhenItCannot) {
    namespace fs = std::filesystem;
    using ts::game::GameDataEditorMode;
    const fs::path dir = fs::temp_directory_path() / ("ts-e2e-mapfile-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const ts::DataFolder from(dir / "from");
    ts::game::LevelEditor map;
    map.id = 1;
    map.name = "Hill";
    map.canPlay = true;
    // The source map is written straight through the editor's storage code, so the export is
    // tested on data the binary did not make.
    GameDataEditorMode::WriteLevelEditor(from, map);
    ts::game::ObjectMapInfo ramp;
    ramp.idObject = 1;
    ramp.idClassified = 1;
    ramp.isExist = true;
    GameDataEditorMode::WriteLevelMapEditor(from, ramp, 1);

    const fs::path file = dir / "hill.tsmap";
    const std::string fromArgs = " --data-dir " + (dir / "from").string();
    const std::string toArgs = " --data-dir " + (dir / "to").string();
    EXPECT_EQ(runForOutput("--export-map 1 " + file.string() + fromArgs), std::pair(0, file.string() + "\n"));
    EXPECT_EQ(runForOutput("--import-map " + file.string() + toArgs), std::pair(0, std::string("1\n")));
    // Importing the same file again must add a second map under the next free id, 2, and not
    // replace the first.
    EXPECT_EQ(runForOutput("--import-map " + file.string() + toArgs), std::pair(0, std::string("2\n")));
    const ts::DataFolder to(dir / "to");
    EXPECT_EQ(GameDataEditorMode::GetLevelEditor(to).size(), 2u);
    // The ramp was saved under map 1; finding one object under map 2 shows that the objects follow
    // the new id.
    EXPECT_EQ(GameDataEditorMode::GetLevelEditorMap(to, 2).size(), 1u);

    for (const auto& [args, reason] : {
             std::pair{"--export-map 5 " + (dir / "none.tsmap").string() + fromArgs, "no such map"},
             std::pair{"--import-map " + (dir / "none.tsmap").string() + toArgs, "no such file"},
             std::pair{"--import-map " + (dir / "from" / "LevelEditor.json").string() + toArgs,
                       "not a map export"},
         }) {
        const auto [code, err] = runForErrors(args);
        EXPECT_EQ(code, 1) << args;
        EXPECT_NE(err.find(reason), std::string::npos) << args << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    // Still the two maps from before: the refused imports must not leave a partial one behind.
    EXPECT_EQ(GameDataEditorMode::GetLevelEditor(to).size(), 2u);
    // An id that is not a number is a command line error, hence 2 and not the 1 of the cases
    // above.
    EXPECT_EQ(run("--export-map one " + file.string()), 2);
    fs::remove_all(dir);
}

}  // namespace

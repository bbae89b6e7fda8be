// The monkey on the built binary: a short seeded session of random input, headless, that must
// end cleanly, reach the menu, its panels and a run, move the calendar clock, meet every fill of
// the advert network, and play the same twice for one seed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Starts a session; its summary is read by finish().
FILE* start(const std::string& args, const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    const std::string cmd =
        std::string(TS_BINARY) + " " + args + " --data-dir " + dir.string() + " 2>/dev/null";
    return ::popen(cmd.c_str(), "r");
}

// The session's stdout, or "" when it did not end with exit code 0.
std::string finish(FILE* pipe, const std::filesystem::path& dir) {
    std::string out;
    if (!pipe)
        return out;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    const int status = ::pclose(pipe);
    std::filesystem::remove_all(dir);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : "";
}

TEST(Monkey, AShortSessionEndsCleanlyReachesTheGameAndRepeatsForItsSeed) {
    // The same seed twice, side by side.
    const auto tmp = std::filesystem::temp_directory_path();
    const auto dirA = tmp / ("ts-monkey-a-" + std::to_string(::getpid()));
    const auto dirB = tmp / ("ts-monkey-b-" + std::to_string(::getpid()));
    FILE* a = start("--monkey 2000 --seed 1", dirA);
    FILE* b = start("--monkey 2000 --seed 1", dirB);
    const std::string outA = finish(a, dirA), outB = finish(b, dirB);
    ASSERT_FALSE(outA.empty()) << "the session failed";
    const auto summary = nlohmann::json::parse(outA, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << outA;
    EXPECT_GE(summary["events"].get<int>(), 2000);
    for (const char* scene : {"menu", "gameplay"})
        EXPECT_TRUE(summary["scenes"].contains(scene)) << scene << ": " << outA;
    EXPECT_GE(summary["screens"].size(), 8u) << outA;
    // The calendar clock jumped at least once, and the login calendar was met.
    EXPECT_GE(summary.value("clockMoves", 0), 1) << outA;
    EXPECT_TRUE(summary["screens"].contains("menu/panelDailyLogin")) << outA;
    // The advert network was met in every fill.
    for (const char* mode : {"fill", "nofill", "fail", "loadfail", "displayfail"})
        EXPECT_GE(summary["settings"].value(std::string("dev.adMode=") + mode, 0), 1) << mode << ": " << outA;
    EXPECT_EQ(outA, outB);
}

}  // namespace

// Runs the built binary the way `make play` and CI do.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int run(const std::string& args) {
    const std::string cmd = std::string(TS_BINARY) + " " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessBinary, RunsFramesAndOpensTheStoreInTheDataDir) {
    const auto dir = std::filesystem::temp_directory_path() / ("ts-e2e-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    EXPECT_EQ(run("--headless --frames 120 --seed 7 --data-dir " + dir.string()), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite"));
    std::filesystem::remove_all(dir);
}

TEST(HeadlessBinary, ABadCommandLineFails) {
    EXPECT_EQ(run("--headless --frames lots"), 2);
}

}  // namespace

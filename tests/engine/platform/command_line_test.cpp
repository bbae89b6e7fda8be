#include "engine/platform/command_line.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

TEST(CommandLine, ReadsEveryFlag) {
    std::string error;
    auto o = parseCommandLine({"--headless", "--frames", "30", "--data-dir", "/tmp/x", "--seed", "42", "--lang", "de",
                               "--dev"},
                              error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->lang, "de");
    EXPECT_TRUE(o->dev);
}

TEST(CommandLine, RefusesBadInputWithAReason) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frames"}, {"--frames", "-3"}, {"--frames", "ten"}, {"--seed", "1x"}, {"--data-dir", ""}, {"--nope"},
    };
    for (const auto& args : cases) {
        std::string error;
        EXPECT_FALSE(parseCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

}  // namespace
}  // namespace ts

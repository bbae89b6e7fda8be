/*
 * Feeds argument lists, without the program's name, to parseCommandLine and checks both outcomes.
 * Good input gives options holding the parsed values, with defaults for flags not given; bad input
 * gives an empty result and a reason in the error string.
 */
#include "engine/platform/command_line.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

TEST(CommandLine, ReadsEveryFlag) {
    std::string error;
    auto o = parseCommandLine(
        {"--headless", "--frames", "30", "--data-dir", "/tmp/x", "--seed", "42", "--lang", "de", "--dev"},
        error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->lang, "de");
    EXPECT_TRUE(o->dev);

    // A value may begin with a dash: "-1" is taken as the vehicle, not as another flag.
    auto demo = parseCommandLine({"--demo", "--doll", "3", "--vehicle", "-1", "--power", "0.75"}, error);
    ASSERT_TRUE(demo) << error;
    EXPECT_TRUE(demo->demo);
    EXPECT_EQ(demo->doll, "3");  // the game checks the ids against its catalogue
    EXPECT_EQ(demo->vehicle, "-1");
    EXPECT_FLOAT_EQ(demo->power, 0.75f);
    EXPECT_FALSE(demo->level);
    EXPECT_EQ(demo->runs, 1);

    auto soak = parseCommandLine({"--runs", "1000"}, error);
    ASSERT_TRUE(soak) << error;
    EXPECT_TRUE(soak->demo);  // runs are demo runs
    EXPECT_EQ(soak->runs, 1000);

    auto monkey = parseCommandLine({"--monkey", "5000", "--seed", "3"}, error);
    ASSERT_TRUE(monkey) << error;
    EXPECT_EQ(monkey->monkey, 5000);

    // This flag takes two values, the id and then the file, and combines with others such as
    // --data-dir.
    auto exported = parseCommandLine({"--export-map", "12", "out/hill.tsmap", "--data-dir", "d"}, error);
    ASSERT_TRUE(exported) << error;
    EXPECT_EQ(exported->exportMapId, 12);
    EXPECT_EQ(exported->exportMapFile, "out/hill.tsmap");
    auto imported = parseCommandLine({"--import-map", "hill.tsmap"}, error);
    ASSERT_TRUE(imported) << error;
    EXPECT_EQ(imported->importMapFile, "hill.tsmap");
}

TEST(CommandLine, RefusesBadInputWithAReason) {
    // Numbers must be whole words in range: "1x" and "1e3" are refused, power stays within 0 to 1
    // and NaN fails too, and 99999999999 is too big for a 32-bit id. The later rows pair flags
    // that exclude each other, each of them valid alone.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames"},
        {"--frames", "-3"},
        {"--frames", "ten"},
        {"--seed", "1x"},
        {"--data-dir", ""},
        {"--nope"},
        {"--power", "1.5"},
        {"--power", "-0.1"},
        {"--power", "nan"},
        {"--doll"},
        {"--runs", "0"},
        {"--runs", "-1"},
        {"--runs", "1e3"},
        {"--runs", "1000001"},
        {"--monkey", "0"},
        {"--monkey", "many"},
        {"--monkey", "9", "--dev"},
        {"--monkey", "9", "--demo"},
        {"--monkey", "9", "--runs", "3"},
        {"--export-map", "3"},
        {"--export-map", "three", "map.tsmap"},
        {"--export-map", "99999999999", "map.tsmap"},
        {"--export-map", "3", ""},
        {"--import-map"},
        {"--import-map", "a.tsmap", "--export-map", "1", "b.tsmap"},
        {"--import-map", "a.tsmap", "--demo"},
    };
    for (const auto& args : cases) {
        // Made anew for each case, so a message left by an earlier one can't pass for this one's
        // reason.
        std::string error;
        EXPECT_FALSE(parseCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

}  // namespace
}  // namespace ts

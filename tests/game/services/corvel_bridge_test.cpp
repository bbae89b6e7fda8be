#include "game/services/corvel_bridge.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/store/test_support.h"

namespace ts::game {
namespace {

using store_test::LogCapture;
using store_test::TempFolder;

std::string contents(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Whatever the file held, the new event lands on a line of its own; only a line cut short says so.
TEST(AnalyticsFile, AnEventAlwaysStartsOnAFreshLine) {
    struct Case {
        const char* name;
        const char* before;  // nullptr: no file
        const char* after;
        size_t logLines;
    };
    const Case cases[] = {
        {"no file", nullptr, "{\"event\":\"c\"}\n", 0},
        {"an empty file", "", "{\"event\":\"c\"}\n", 0},
        {"whole lines", "{\"event\":\"a\"}\n", "{\"event\":\"a\"}\n{\"event\":\"c\"}\n", 0},
        {"a line cut short", "{\"event\":\"a\"}\n{\"event\":\"b\",\"ti",
         "{\"event\":\"a\"}\n{\"event\":\"b\",\"ti\n{\"event\":\"c\"}\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / "analytics.jsonl";
        if (c.before != nullptr)
            write(file, c.before);
        LogCapture log;
        EXPECT_TRUE(appendJsonLine(file, "{\"event\":\"c\"}"));
        EXPECT_EQ(contents(file), c.after);
        EXPECT_EQ(log.lines.size(), c.logLines);
    }
}

// At the limit the file becomes the one old file (replacing the one before) and a new file
// starts with the event; below it the event is appended.
TEST(AnalyticsFile, AFullFileMakesWayForANewOne) {
    TempFolder folder;
    const auto file = folder / "analytics.jsonl";
    const auto old = folder / "analytics.1.jsonl";
    write(old, "{\"event\":\"oldest\"}\n");
    const std::string full = "{\"event\":\"a\"}\n{\"event\":\"b\"}\n";  // 28 bytes
    write(file, full);
    EXPECT_TRUE(appendJsonLine(file, "{\"event\":\"c\"}", 29));
    EXPECT_EQ(contents(file), full + "{\"event\":\"c\"}\n");
    EXPECT_EQ(contents(old), "{\"event\":\"oldest\"}\n");

    EXPECT_TRUE(appendJsonLine(file, "{\"event\":\"d\"}", 29));
    EXPECT_EQ(contents(old), full + "{\"event\":\"c\"}\n");
    EXPECT_EQ(contents(file), "{\"event\":\"d\"}\n");
    EXPECT_EQ(folder.list(), (std::vector<std::string>{"analytics.1.jsonl", "analytics.jsonl"}));
}

}  // namespace
}  // namespace ts::game

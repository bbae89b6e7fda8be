/*
 * Checks that a log sink gets each message joined into one line, and gets nothing more once it is
 * removed.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ts {
namespace {

TEST(Log, SinksReceiveFormattedLinesUntilRemoved) {
    std::vector<std::string> lines;
    int handle = log::addSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Keeps the warning off stderr during the test; the sink still receives it, as this level does
    // not apply to sinks.
    log::setStderrLevel(LogLevel::Error);
    log::warn("map ", 3, " has no name");
    log::removeSink(handle);
    log::info("not captured");
    log::setStderrLevel(LogLevel::Info);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "map 3 has no name");
}

}  // namespace
}  // namespace ts

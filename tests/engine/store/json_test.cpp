/*
 * Checks parsing, writing and loading of JSON, above all what happens to bad input. LogCapture
 * counts the lines a call logs, and the tests expect one line that starts with the given name for
 * each fault and none for good text written out. The loading test works on real files in a
 * TempFolder, because a file that does not parse must also change its name on disk.
 */
#include "engine/store/json.h"

#include <gtest/gtest.h>

#include "tests/engine/store/test_support.h"

namespace ts {
namespace {

using store_test::LogCapture;
using store_test::TempFolder;

TEST(Json, ParsedObjectsKeepTheirKeyOrder) {
    const auto json = parseJson(R"({"zeta":1,"alpha":{"b":2,"a":[3,"x"]}})", "order");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->dump(), R"({"zeta":1,"alpha":{"b":2,"a":[3,"x"]}})");
}

TEST(Json, BadTextGivesNulloptAndOneLineNamingIt) {
    // Besides broken syntax these include 1e999, which is too large for a double, a byte that is
    // not UTF-8, and text after a complete value.
    const char* texts[] = {"", "{", R"({"a":1,})", "[1 2]", "{\"a\": 1e999}", "\"\xff\"", "{} trailing"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_FALSE(parseJson(text, "/PlayerPack.json"));
        ASSERT_EQ(log.lines.size(), 1u);
        // rfind with position 0 tries only the start of the line, so 0 means that the line begins
        // with this prefix.
        EXPECT_EQ(log.lines[0].rfind("/PlayerPack.json: ", 0), 0u) << log.lines[0];
    }
}

TEST(Json, WritingTextThatIsNotUtf8ReplacesTheBadBytesWithOneLine) {
    Json json = Json::object();
    json["name\xff"] = "Ada\xc3";  // a stray byte in a key, a cut-off sequence in a value
    json["ok"] = "caf\xc3\xa9";
    LogCapture log;
    // EF BF BD is U+FFFD, put in once for each bad sequence, in keys as well as values. The valid
    // C3 A9 passes through unchanged, and two faults still give one log line.
    EXPECT_EQ(writeJson(json, "prefs.json"),
              "{\"name\xEF\xBF\xBD\":\"Ada\xEF\xBF\xBD\",\"ok\":\"caf\xc3\xa9\"}");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("prefs.json: ", 0), 0u) << log.lines[0];

    LogCapture quiet;
    EXPECT_EQ(writeJson(Json{{"a", 1}}, "quiet.json", 2), "{\n  \"a\": 1\n}");
    EXPECT_TRUE(quiet.lines.empty());
}

TEST(Json, LoadingMovesAsideOnlyAFileThatDoesNotParse) {
    TempFolder folder;
    const DataFolder data(folder.path());
    EXPECT_FALSE(loadJsonFile(data, "/missing.json"));
    EXPECT_TRUE(folder.list().empty());

    ASSERT_TRUE(data.writeText("/good.json", R"({"level":3})"));
    const auto good = loadJsonFile(data, "/good.json");
    ASSERT_TRUE(good);
    EXPECT_EQ((*good)["level"], 3);

    ASSERT_TRUE(data.writeText("/bad.json", R"({"level":)"));
    EXPECT_FALSE(loadJsonFile(data, "/bad.json"));
    // Two names and no third: the bad file was renamed rather than copied, and the good one was
    // left alone.
    const auto names = folder.list();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].rfind("bad.json.corrupt-", 0), 0u) << names[0];
    EXPECT_EQ(names[1], "good.json");
}

}  // namespace
}  // namespace ts

/*
 * Checks how deployment settings are parsed and how another file takes the place of the game's
 * own. The parsing tests hand text straight to parseDeploySettings and look at the returned struct
 * and the captured warnings. The last test goes through the shared settings instead: it names a
 * file, reloads, and afterwards has to name none and reload again, or later tests in the same
 * process would read its values.
 */
#include "game/services/deploy_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/store/read_file.h"
#include "game/run/game_flow_data.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

// Used twice: as the value the shipped file must hold, and as a well-formed key in a text built
// below. A new key in the content file has to be copied here too.
const std::string kKey =
    "Rb7mKq2XwTn9Lp4-Zc8Vy3Hd6Gf1Js5Ne0Ua7Wk2Mx-9Pq4Ct8Bz3Yr6Lh1Fg5Dv0Sn-7Ej2Io9Ku4Qa8XmW_R";

TEST(DeploySettings, ShippedFileReadsWholeWithTheKeyAndUnits) {
    test::LogCapture log(LogLevel::Warning);
    const FileText read = readWholeFile(contentFolder() / "deploy.json");
    ASSERT_TRUE(read.text);
    const DeploySettings s = parseDeploySettings(*read.text, "content/deploy.json");
    // The message is built only when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(s.adverts, "fill");
    EXPECT_EQ(s.sdkKey, kKey);
    EXPECT_EQ(s.adUnitInter.size(), 16u);
    EXPECT_EQ(s.adUnitReward.size(), 16u);
}

// Each bad field is named with the file, falls back alone, and its value never reaches the log.
TEST(DeploySettings, BadFieldsFallBackOneByOneWithoutLoggingValues) {
    // Each text has one fault, and `logged` is the part of the warning that names it. The advert
    // unit has 16 characters like the shipped ones, so it is its content that is refused, not its
    // length.
    struct Case {
        const char* text;
        const char* logged;
    } cases[] = {
        {R"({"adverts":"sometimes"})", "field \"adverts\""},
        {R"({"sdkKey":"secret-but-short"})", "field \"sdkKey\""},
        {R"({"adUnitInter":"12345678901234zz"})", "field \"adUnitInter\""},
        {R"({"storePage":7})", "field \"storePage\" is not a text"},
        {R"({"crossPromotion":[]})", "unknown field \"crossPromotion\""},
        {R"(["fill"])", "not a JSON object"},
    };
    for (const Case& c : cases) {
        test::LogCapture log(LogLevel::Warning);
        const DeploySettings s = parseDeploySettings(c.text, "my.json");
        // Fatal, since the checks below index the first line.
        ASSERT_EQ(log.lines.size(), 1u) << c.text;
        EXPECT_NE(log.lines[0].find("my.json"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.logged), std::string::npos) << log.lines[0];
        // "secret" and "sometimes" are pieces of the bad values in the table, so finding either
        // one means a value was logged.
        EXPECT_EQ(log.lines[0].find("secret"), std::string::npos) << log.lines[0];
        EXPECT_EQ(log.lines[0].find("sometimes"), std::string::npos) << log.lines[0];
        EXPECT_EQ(s.adverts, "fill");
        EXPECT_TRUE(s.sdkKey.empty());
    }
    // A bad field between good ones: storePage gives the single warning, while the fields before
    // and after it keep their values.
    test::LogCapture log(LogLevel::Warning);
    const DeploySettings s = parseDeploySettings(
        R"({"adverts":"loadfail","sdkKey":")" + kKey + R"(","storePage":5,"remoteConfigUrl":"file:x.json"})",
        "x");
    EXPECT_EQ(s.adverts, "loadfail");
    EXPECT_EQ(s.sdkKey, kKey);
    EXPECT_EQ(s.remoteConfigUrl, "file:x.json");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(DeploySettings, AnotherFileIsReadInstead) {
    const auto file = std::filesystem::temp_directory_path() / "ts_deploy_test.json";
    std::ofstream(file) << R"({"adverts":"displayfail","regionEndpoint":"http://127.0.0.1:9"})";
    setDeployFile(file);
    reloadDeploySettings();
    EXPECT_EQ(deploySettings().adverts, "displayfail");
    EXPECT_EQ(deploySettings().regionEndpoint, "http://127.0.0.1:9");
    // The checks above are non-fatal, so this is reached even when one of them fails.
    setDeployFile(std::nullopt);
    reloadDeploySettings();
    EXPECT_EQ(deploySettings().adverts, "fill");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace ts::game

// The map editor's own maps: a best score that is not a whole 64-bit number, or a position beyond
// a float, is not something the game wrote; read as some other value it would save a list that
// no longer reads.
#include <gtest/gtest.h>

#include "game/data/json_helper.h"
#include "game/editor/game_data_editor_mode.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

TEST(LevelEditorFile, ValuesTheGameCannotHoldDoNotRead) {
    const std::string head = R"({"Items":[{"id":1,"isDelete":false,"name":"Ramp","bestScore":)";
    const std::string tail =
        R"(,"doll":2,"canPlay":true,"posDoll":{"x":0,"y":0,"z":0},"posCamera":{"x":0,"y":0,"z":0}}]})";
    test::LogCapture quiet;
    for (const char* bad : {"11E99", "1.5", "18446744073709551615"})
        EXPECT_FALSE(JsonHelper::FromJson<LevelEditor>(head + bad + tail).has_value()) << bad;
    const std::string camera = R"({"Items":[{"id":1,"isDelete":false,"name":"Ramp","bestScore":5,"doll":2,)"
                               R"("canPlay":true,"posDoll":{"x":0,"y":0,"z":0},"posCamera":{"x":0,"y":)";
    for (const char* bad : {"1e60", "-1e39"})
        EXPECT_FALSE(JsonHelper::FromJson<LevelEditor>(camera + bad + R"(,"z":0}}]})").has_value()) << bad;
    const auto good = JsonHelper::FromJson<LevelEditor>(head + "9223372036854775807" + tail);
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->at(0).bestScore, 9223372036854775807);
}

}  // namespace
}  // namespace ts::game

// A frame of the sandbox, drawn offscreen, against a small golden image.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/store/png.h"
#include "game/game.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

Image sandboxFrame() {
    World world(7);
    game::registerAll();
    world.loadScene("sandbox", true);
    world.runFrames(45);
    return world.system<Renderer>().capture(320, 180);
}

TEST(SandboxFrame, IsNotBlankAndMatchesTheGoldenImage) {
    const Image frame = sandboxFrame();
    ASSERT_EQ(frame.width, 320);
    ASSERT_EQ(frame.height, 180);

    // Not blank: a good share of pixels differ from the top-left one (the sky).
    size_t different = 0;
    for (size_t i = 0; i < frame.rgba.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(frame.rgba[i + c] - frame.rgba[c]) > 24) {
                ++different;
                break;
            }
        }
    }
    EXPECT_GT(different, frame.rgba.size() / 4 / 5);

    const fs::path golden = fs::path(TS_SOURCE_DIR) / "tests/e2e/golden/sandbox_320x180.png";
    if (std::getenv("TS_UPDATE_GOLDEN")) {
        const auto png = encodePng(frame);
        std::ofstream(golden, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        GTEST_SKIP() << "wrote " << golden;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << "no golden image; run with TS_UPDATE_GOLDEN=1 to write " << golden;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    const auto expected = decodePng(bytes);
    ASSERT_TRUE(expected);
    ASSERT_EQ(expected->width, frame.width);
    ASSERT_EQ(expected->height, frame.height);
    // Within a tolerance: text and edges may shift by a pixel between machines.
    double total = 0;
    size_t far = 0;
    for (size_t i = 0; i < frame.rgba.size(); ++i) {
        const int d = std::abs(frame.rgba[i] - expected->rgba[i]);
        total += d;
        far += d > 64;
    }
    EXPECT_LT(total / static_cast<double>(frame.rgba.size()), 4.0);
    EXPECT_LT(static_cast<double>(far) / static_cast<double>(frame.rgba.size()), 0.03);
}

}  // namespace
}  // namespace ts

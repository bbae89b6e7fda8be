/*
 * Checks that encodePng and decodePng undo each other and that bad input gives an empty result
 * with one log line. The tests start from the same small picture, then pad, cut or shorten it to
 * reach the case they need.
 */
#include "engine/store/png.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/store/test_support.h"

namespace ts {
namespace {

using store_test::LogCapture;

// 3×2, every pixel different, with clear, half and opaque alpha; colour under clear alpha is kept.
Image smallImage() {
    Image image;
    image.width = 3;
    image.height = 2;
    for (int i = 0; i < 6; ++i) {
        const uint8_t alpha[] = {0, 128, 255};
        // Pixel 4, for example, is 160, 135, 16 with alpha 128. Pixel 3 has alpha 0 but colour
        // 120, 165, 9, which would be lost if clear pixels were blanked.
        image.rgba.insert(image.rgba.end(), {static_cast<uint8_t>(40 * i), static_cast<uint8_t>(255 - 30 * i),
                                             static_cast<uint8_t>(i * i), alpha[i % 3]});
    }
    return image;
}

TEST(Png, EncodeThenDecodeGivesTheSamePixels) {
    const Image image = smallImage();
    const auto png = encodePng(image);
    ASSERT_FALSE(png.empty());
    const auto decoded = decodePng(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->rgba, image.rgba);
}

// Empty data chunks hold nothing: a picture with them (first, between and last) decodes as without.
TEST(Png, EmptyDataChunksAreSkipped) {
    const Image image = smallImage();
    const std::vector<uint8_t> png = encodePng(image);
    // Signature (8) and IHDR (25) come first; an empty IDAT is its length, type and check.
    const std::vector<uint8_t> empty = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xaf, 0x06, 0x1e};
    // The first 33 bytes are the signature and IHDR, which must stay in front. The final 12 are
    // IEND, which must stay last, so the empty chunks go right after the one and right before the
    // other.
    std::vector<uint8_t> padded(png.begin(), png.begin() + 33);
    padded.insert(padded.end(), empty.begin(), empty.end());
    padded.insert(padded.end(), png.begin() + 33, png.end() - 12);
    padded.insert(padded.end(), empty.begin(), empty.end());
    padded.insert(padded.end(), png.end() - 12, png.end());
    const auto decoded = decodePng(padded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->rgba, image.rgba);
}

TEST(Png, BadBytesDecodeToNulloptWithOneLine) {
    const auto png = encodePng(smallImage());
    const std::string signature = "\x89PNG\r\n\x1a\n";
    // Each input fails at a later point: no bytes, a wrong signature, a signature with nothing
    // after it, and a real picture cut in half.
    const std::vector<std::vector<uint8_t>> inputs = {
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'},
        std::vector<uint8_t>(signature.begin(), signature.end()),
        std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)),
    };
    for (size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        LogCapture log;
        EXPECT_FALSE(decodePng(inputs[i]));
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST(Png, ImageWhoseSizeDoesNotMatchItsPixelsIsNotEncoded) {
    Image shortPixels = smallImage();
    // A 3×2 picture needs 24 bytes of RGBA; this leaves 23, so an encoder that trusted the size
    // would read past the end.
    shortPixels.rgba.pop_back();
    Image empty;
    for (const Image& image : {shortPixels, empty}) {
        LogCapture log;
        EXPECT_TRUE(encodePng(image).empty());
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

}  // namespace
}  // namespace ts

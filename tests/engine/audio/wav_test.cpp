/*
 * Encodes one five-sample clip in memory and checks header fields and samples at their byte
 * offsets, through helpers that assemble little-endian numbers whatever the byte order of the
 * machine.
 */
#include "engine/audio/wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace ts {
namespace {

std::uint32_t u32At(const std::string& bytes, size_t at) {
    // Starts at the highest byte, so bytes 10, 1, 0, 0 give 1 * 256 + 10 = 266. The cast to
    // unsigned char stops bytes from 0x80 up being sign-extended.
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return v;
}

std::int16_t s16At(const std::string& bytes, size_t at) {
    const auto lo = static_cast<unsigned char>(bytes[at]);
    const auto hi = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

TEST(Wav, HeaderSizesAndLittleEndianSamplesClippedToFullScale) {
    const AudioClip clip{"test", {0.0f, 0.5f, -1.0f, 2.0f, -3.0f}};
    const std::string bytes = encodeWav(clip);
    ASSERT_EQ(bytes.size(), 44u + 10u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own tag and size field: 54 - 8 = 46.
    EXPECT_EQ(u32At(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32At(bytes, 24), static_cast<std::uint32_t>(kAudioSampleRate));
    EXPECT_EQ(u32At(bytes, 28), static_cast<std::uint32_t>(kAudioSampleRate * 2));
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(u32At(bytes, 40), 10u);
    // Full scale is 32767 both ways, so -1 gives -32767, not -32768. 0.5 * 32767 = 16383.5 rounds
    // up to 16384, and 2 and -3 are clipped first.
    const std::int16_t expected[] = {0, 16384, -32767, 32767, -32767};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(s16At(bytes, 44 + 2 * i), expected[i]) << "sample " << i;
}

}  // namespace
}  // namespace ts

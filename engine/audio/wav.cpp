/*
 * Builds a whole WAV file in memory: a 44-byte header whose sizes come from the sample count, then
 * the samples in order.
 */
#include "engine/audio/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ts {

std::string encodeWav(const AudioClip& clip) {
    std::string out;
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    out.reserve(44 + dataBytes);
    // Shifting writes the lowest byte first, as WAV requires, whatever the byte order of the
    // machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    // This size leaves out the first 8 bytes of the file: 44 - 8 = 36.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);  // format chunk size
    u16(1);   // PCM
    u16(1);   // mono
    u32(kAudioSampleRate);
    u32(kAudioSampleRate * 2);  // bytes a second
    u16(2);                     // bytes a frame
    u16(16);                    // bits a sample
    out += "data";
    u32(dataBytes);
    for (float s : clip.samples) {
        // Clamping comes first because 1.5 would scale to 49151, beyond 16 bits.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        u16(static_cast<std::uint16_t>(v));
    }
    return out;
}

}  // namespace ts

#pragma once
// For listening while tuning a sound: writes a clip as a 16-bit mono WAV file.
// Test-only; no WAV file belongs in the repository.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/audio/audio_clip.h"

namespace ts::test {

inline bool writeWav(const AudioClip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    out << "RIFF";
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kAudioSampleRate);
    u32(kAudioSampleRate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    for (float s : clip.samples) {
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        u16(static_cast<std::uint16_t>(v));
    }
    return static_cast<bool>(out);
}

}  // namespace ts::test

// tumblestick_wavdump: writes the game's synthesised sounds as WAV files, for listening while a
// sound is tuned.
//   tumblestick_wavdump DIR [NAME …]
// writes every registered clip (or only the named ones) as DIR/NAME.wav; a clip name with a
// folder in it ("doll/breath") makes that folder. Each line says how long the clip is, how long
// it took to synthesise, its peak and RMS level, and its seam: the step from its last sample to
// its first (what a loop jumps by) beside the largest step inside it. Exits 1 when a clip is
// unknown or a file could not be written.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/audio/wav.h"
#include "game/game.h"

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help") {
        std::fputs("usage: tumblestick_wavdump DIR [NAME ...]\n", argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    ts::game::registerAll();  // the game's own clips beside the engine's
    const std::filesystem::path dir = argv[1];
    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty())
        names = ts::AudioClips::names();
    int failed = 0;
    for (const std::string& name : names) {
        const auto started = std::chrono::steady_clock::now();
        const auto clip = ts::AudioClips::find(name);  // logs an unknown name
        const std::chrono::duration<double, std::milli> made = std::chrono::steady_clock::now() - started;
        if (!clip) {
            ++failed;
            continue;
        }
        const std::filesystem::path file = dir / (name + ".wav");
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        const std::string bytes = ts::encodeWav(*clip);
        std::ofstream out(file, std::ios::binary);
        if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            std::fprintf(stderr, "tumblestick_wavdump: could not write %s\n", file.string().c_str());
            ++failed;
            continue;
        }
        const std::vector<float>& s = clip->samples;
        double energy = 0, peak = 0, largestStep = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            energy += static_cast<double>(s[i]) * s[i];
            peak = std::max(peak, static_cast<double>(std::abs(s[i])));
            if (i > 0)
                largestStep = std::max(largestStep, static_cast<double>(std::abs(s[i] - s[i - 1])));
        }
        const double rms = s.empty() ? 0 : std::sqrt(energy / static_cast<double>(s.size()));
        const double seam = s.empty() ? 0 : std::abs(static_cast<double>(s.back() - s.front()));
        std::printf("%s  %.2f s  made in %.0f ms  peak %.3f  rms %.3f  seam %.4f (largest step %.4f)\n",
                    file.string().c_str(), static_cast<double>(clip->length()), made.count(), peak, rms, seam,
                    largestStep);
    }
    return failed == 0 ? 0 : 1;
}

// tumblestick_wavdump: writes the game's synthesised sounds as WAV files, for listening while a
// sound is tuned.
//   tumblestick_wavdump DIR [NAME …]
// writes every registered clip (or only the named ones) as DIR/NAME.wav; a clip name with a
// folder in it ("doll/breath") makes that folder. Exits 1 when a clip is unknown or a file could
// not be written.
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
        const auto clip = ts::AudioClips::find(name);  // logs an unknown name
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
        std::printf("%s  %.2f s\n", file.string().c_str(), static_cast<double>(clip->length()));
    }
    return failed == 0 ? 0 : 1;
}

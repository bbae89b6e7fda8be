// The menu's tunes as they are written: each a clean, gentle loop of half a minute or so that
// runs from its end into its start without a click.
#include "game/content/music/menu_music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clips.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

TEST(MenuMusicTunes, EachIsACleanGentleLoopWithoutASeam) {
    registerMenuMusic();
    const std::vector<synth::Song> songs = menuSongs();
    ASSERT_EQ(songs.size(), menuMusicClips().size());
    for (size_t k = 0; k < songs.size(); ++k) {
        SCOPED_TRACE(menuMusicClips()[k]);
        EXPECT_TRUE(AudioClips::contains(menuMusicClips()[k]));
        test::LogCapture slips(LogLevel::Warning);  // a line that does not read or fill its loop
        const synth::Samples s = synth::renderLoop(songs[k]);
        EXPECT_TRUE(slips.lines.empty()) << slips.lines.front();
        const float seconds = static_cast<float>(s.size()) / kAudioSampleRate;
        EXPECT_GE(seconds, 20);
        EXPECT_LE(seconds, 40);
        double energy = 0, steps = 0;
        float peak = 0;
        bool finite = true;
        for (size_t i = 0; i < s.size(); ++i) {
            finite = finite && std::isfinite(s[i]);
            peak = std::max(peak, std::abs(s[i]));
            energy += static_cast<double>(s[i]) * s[i];
            if (i > 0)
                steps += std::abs(s[i] - s[i - 1]);
        }
        ASSERT_TRUE(finite);
        // Under the interface's sounds (they peak at 0.5 to 0.95): no clipping, a gentle level.
        EXPECT_LE(peak, 0.6f);
        const double rms = std::sqrt(energy / static_cast<double>(s.size()));
        EXPECT_GT(rms, 0.05);
        EXPECT_LT(rms, 0.2);
        // The jump from the last sample to the first is no bigger than the music's usual step.
        const double usualStep = steps / static_cast<double>(s.size() - 1);
        EXPECT_LE(std::abs(s.back() - s.front()), 2 * usualStep);
    }
}

}  // namespace
}  // namespace ts::game

#pragma once
// The achievements' own pictures: the badge of each achievement ("achie" + its id) and the
// faces of a row's collect button — "nutgrey" (still collecting), "nutxanhduong" (a reward
// waits) and "nutgreen" (complete) — and the track and fill of a row's progress bar.
#include <string>

namespace ts::game {

inline const std::string kAchieButtonCollecting = "nutgrey";
inline const std::string kAchieButtonReady = "nutxanhduong";
inline const std::string kAchieButtonDone = "nutgreen";
inline const std::string kAchieBarTrack = "achie/bar_track";
inline const std::string kAchieBarFill = "achie/bar_fill";

// The badge picture of achievement `id`.
std::string achievementIconName(int id);

void registerAchievementArt();

}  // namespace ts::game

#pragma once
// The main menu's music player: the looping source `MenuUIController::bgMusic`, the tune
// picked for each visit and playing it once its clip is made. The tunes take a few hundred
// milliseconds each to synthesise, so they are never made on a frame: a tune not made yet is
// synthesised on a worker thread and starts when it is ready, and only when a sound device
// is open (headless, nobody would hear it, so it is not made at all).
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace ts {
class AudioSource;
class GameObject;
class World;
}  // namespace ts

namespace ts::game {

class MenuUIController;

// The music's level under the interface's sounds.
inline constexpr float kMenuMusicVolume = 0.5f;
// Seconds the music takes to rise when it starts and to die away when the menu goes.
inline constexpr float kMenuMusicFade = 0.8f;

// Builds the player ("bgMusic") under `root` and hands it, with the menu's tunes, to `menu`.
void buildMenuMusic(World& world, GameObject* root, MenuUIController& menu);
// One of `clips`, each as likely, drawn from a random stream of the music's own: the
// game's seeded stream is left alone, so a seeded session plays the same whatever the
// menu played. Empty when there are none.
std::string pickMenuMusic(const std::vector<std::string>& clips);
// Plays `clip` on `player` as soon as it is made (at once when it is already); see above.
Routine playMenuMusic(Ref<AudioSource> player, std::string clip);

}  // namespace ts::game

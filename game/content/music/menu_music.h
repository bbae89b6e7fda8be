#pragma once
// The main menu's music: three tunes of our own, each a seamless loop of about half a
// minute, registered as audio clips ("music/…"). They are long to synthesise, so the menu
// asks for them ahead on a worker thread (AudioClips::request) rather than on a frame.
//   music/tumble_rag    an oom-pah rag: tuba, strummed ukulele, marimba, wood blocks and a
//                       slide whistle
//   music/pixel_hop     a bouncy chiptune: square lead, blip arpeggios, triangle bass, drums
//   music/sunday_stroll a whistled shuffle: walking bass, vibes on the off-beats, brushes
#include <string>
#include <vector>

#include "engine/audio/song.h"

namespace ts::game {

// The clip names of the menu music, in a fixed order.
const std::vector<std::string>& menuMusicClips();
// The tunes as written, in the order of menuMusicClips().
std::vector<synth::Song> menuSongs();
// Registers the menu music clips with AudioClips (once).
void registerMenuMusic();

}  // namespace ts::game

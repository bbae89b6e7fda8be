#pragma once
// The game's own sounds, every one synthesised (synth.h), registered with
// AudioClips from the start:
//   hit         a dull thud: a body meets the ground or a wall
//   bone_break  a dry crack with splinters
//   crash       a vehicle or a plank wall coming apart: metal ring, clatter, knock
//   explosion   a boom with a rumbling tail (the longest, about 2.2 s)
//   scream      a comic falling wail, a saw voiced through "ah"-to-"oh" formants
//   ouch        a short yelp, "ow"
//   click       a UI tap
//   jingle      a happy rising arpeggio for a reward
//   countdown   a beep, one per count
//   end_game    the lower chord that closes a run
//   whoosh      air rushing past, rising and falling
//   engine      a loopable motor hum (play it with loop on)
//   coin        two bright quick notes
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clips.h"

namespace ts {

std::vector<std::pair<std::string, AudioClips::Generator>> builtinClipGenerators();

}  // namespace ts

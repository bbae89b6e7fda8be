#pragma once
// The band that plays the game's music: instruments for songs (engine/audio/song.h), each
// synthesised from the synth blocks. Every one returns a tone at full strength (peak about 1);
// the song sets the level.
//
// Pitched:
//   marimba   a wooden bar struck with a soft mallet, ringing a little
//   vibes     a metal bar, rounder and longer than the marimba: soft chords
//   uke       a plucked nylon string (Karplus–Strong): strummed chords
//   pizz      a plucked double bass, low and round: walking lines
//   tuba      a brass "oom", scooping up into each note a little: oom-pah basses
//   whistle   a person whistling, with a late vibrato; slides are its comic swoops
//   chip      a bright square lead with a late vibrato, as an old game console plays
//   blip      a short square blip: fast arpeggios
//   triBass   a triangle bass with a little square for small speakers
// Drums (the tone's pitch, when set, tunes them):
//   kick, snare, brush (a brushed snare), hat (closed hi-hat), block (a wood block), shaker
#include "engine/audio/song.h"

namespace ts::game::band {

synth::Samples marimba(const synth::Tone& t);
synth::Samples vibes(const synth::Tone& t);
synth::Samples uke(const synth::Tone& t);
synth::Samples pizz(const synth::Tone& t);
synth::Samples tuba(const synth::Tone& t);
synth::Samples whistle(const synth::Tone& t);
synth::Samples chip(const synth::Tone& t);
synth::Samples blip(const synth::Tone& t);
synth::Samples triBass(const synth::Tone& t);

synth::Samples kick(const synth::Tone& t);
synth::Samples snare(const synth::Tone& t);
synth::Samples brush(const synth::Tone& t);
synth::Samples hat(const synth::Tone& t);
synth::Samples block(const synth::Tone& t);
synth::Samples shaker(const synth::Tone& t);

}  // namespace ts::game::band

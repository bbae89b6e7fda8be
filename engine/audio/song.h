#pragma once
// Song: music written down as data and rendered into a seamless loop. A song has a tempo,
// a length in bars and parts; each part is a line of notes (or a grid of drum hits) that an
// instrument plays. Whatever rings on past the end of the loop (a note's tail, a cymbal)
// comes round into its start, so the loop plays on and on without a seam.
//
// A line of notes (Part::notes): tokens between spaces; `|` (a bar line for the reader) is
// skipped.
//     c4  f#3  bb5     a note: its name, # or b, its octave (c4 is middle C, 261.6 Hz)
//     c4+e4+g4         a chord
//     c5~g5            a slide from c5 to g5 over the note
//     r                a rest
//     -                ties on: the note before lasts longer
//     :N after any of them: it lasts N steps (default 1; 1.5 is allowed)
//     ! before a note: accented; ' before it: soft
// A grid of hits (Part::hits): one character a step, `X` accented, `x` a hit, `o` a soft hit,
// `.` none; spaces and `|` are skipped.
//
// A line shorter than the loop repeats to fill it. A line that does not fill the loop a
// whole number of times, or a token that does not read, is a slip of the composer: one log
// line each, and the song still renders (the token plays as a rest).
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/synth.h"

namespace ts::synth {

// One note for an instrument to play: held `seconds`, its pitch sliding from `hz` to `toHz`
// (the same unless the note slides). How long it rings after that is the instrument's own.
struct Tone {
    float hz = 0;
    float toHz = 0;
    float seconds = 0;
    // The note's pitch over its length (a glide when it slides).
    Curve pitch() const;
};
// An instrument: the samples of a tone at full strength (peak about 1).
using Instrument = std::function<Samples(const Tone&)>;

struct Part {
    std::string name;  // in log lines
    Instrument instrument;
    std::string notes;  // a line of notes, or
    std::string hits;   // a grid of hits
    float step = 0.5f;  // beats in one step of the line or the grid
    float gain = 1;     // the part's level in the mix
    float strum = 0;    // seconds between the notes of a chord, lowest first
    float hz = 0;       // the pitch a hit is played at (0 for drums that have their own)
};

struct Song {
    std::string name;  // in log lines
    float bpm = 120;
    int beatsPerBar = 4;
    int bars = 8;
    // Where an off-beat eighth falls, in beats after its beat: 0.5 straight, 2/3 a full
    // triplet shuffle.
    float swing = 0.5f;
    // Soft saturation over the mix (1: none); more glues the parts together.
    float drive = 1;
    // The loudest sample of the loop.
    float peak = 0.6f;
    std::vector<Part> parts;

    // Seconds in one pass of the loop.
    float seconds() const;
};

// The song's loop: seconds() long, its last sample running into its first.
Samples renderLoop(const Song& song);

// Hz of note `midi` (69 is the A above middle C, 440 Hz).
float midiHz(float midi);

}  // namespace ts::synth

#include "game/content/music/menu_music.h"

#include "engine/audio/audio_clips.h"
#include "game/content/music/band.h"

namespace ts::game {
namespace {

using synth::Part;
using synth::Song;

// A part played by `instrument` at `gain`, `step` beats a step.
Part part(const char* name, const synth::Instrument& instrument, float gain, float step = 0.5f) {
    Part p;
    p.name = name;
    p.instrument = instrument;
    p.gain = gain;
    p.step = step;
    return p;
}

// Tumble Rag: C major at 124 beats a minute, 16 bars (31 s). The tuba goes oom on the beats
// the ukulele's pah skips; the marimba has the tune, the slide whistle the jokes.
//   | C  | C  | G7 | G7 | C  | C7 | F  | G7 |
//   | F  | C  | D7 | G7 | C  | A7 | Dm G7 | C G7 |
Song tumbleRag() {
    Song s;
    s.name = "tumble_rag";
    s.bpm = 124;
    s.bars = 16;
    s.swing = 0.56f;
    s.drive = 1.3f;
    s.peak = 0.55f;
    Part tune = part("marimba", band::marimba, 0.55f);
    tune.notes =
        "!c5 e5 g5 e5 !c6:2 g5:2 | !a5 g5 e5 c5 d5:2 e5:2 | !f5 e5 d5 b4 !g4:2 b4 d5 | !f5:2 e5 d5 !g5:3 r |"
        "!c5 e5 g5 e5 !c6:2 g5:2 | !bb5 a5 g5 e5 !c5:2 bb4:2 | !a4 c5 f5 a5 !c6:2 a5 f5 | !g5:2 f5 d5 r:4 |"
        "!a5:3 g5 f5:2 c5:2 | !e5:3 d5 c5:2 g4:2 | !f#5 a5 f#5 d5 !c6:2 a5:2 | !b5:2 a5 g5 !f5 d5 b4 g4 |"
        "!c5 e5 g5 e5 !c6:2 g5:2 | !c#6 a5 e5 c#5 !g5:2 e5:2 | !f5 a5 d6 a5 !b5 g5 f5 d5 | !c6:2 g5 e5 !c5:2 "
        "r:2";
    // A swoop up into the second half, and a fall at its end, back into the top.
    Part swoop = part("slide whistle", band::whistle, 0.35f, 1);
    swoop.notes = "r:28 c5~c6:3 r | r:28 r:2 'g5~c5:1.5 r:0.5";
    Part oom = part("tuba", band::tuba, 0.8f, 1);
    oom.notes =
        "c3 r g2 r | c3 r g2 r | g2 r d3 r | g2 r d3 b2 | c3 r g2 r | c3 r g2 bb2 | f2 r c3 r | g2 r d3 r |"
        "f2 r c3 r | c3 r g2 r | d3 r a2 r | g2 r d3 b2 | c3 r g2 r | a2 r e3 r | d3 r g2 r | c3 r g2 b2";
    Part pah = part("ukulele", band::uke, 0.3f);
    pah.strum = 0.012f;
    pah.notes =
        "r:2 c4+e4+g4 r r:2 c4+e4+g4 r | r:2 c4+e4+g4 r r:2 c4+e4+g4 r |"
        "r:2 b3+d4+f4+g4 r r:2 b3+d4+f4+g4 r | r:2 b3+d4+f4+g4 r r:2 b3+d4+f4+g4 r |"
        "r:2 c4+e4+g4 r r:2 c4+e4+g4 r | r:2 c4+e4+g4+bb4 r r:2 c4+e4+g4+bb4 r |"
        "r:2 c4+f4+a4 r r:2 c4+f4+a4 r | r:2 b3+d4+f4+g4 r r:2 b3+d4+f4+g4 r |"
        "r:2 c4+f4+a4 r r:2 c4+f4+a4 r | r:2 c4+e4+g4 r r:2 c4+e4+g4 r |"
        "r:2 c4+d4+f#4+a4 r r:2 c4+d4+f#4+a4 r | r:2 b3+d4+f4+g4 r r:2 b3+d4+f4+g4 r |"
        "r:2 c4+e4+g4 r r:2 c4+e4+g4 r | r:2 c#4+e4+g4+a4 r r:2 c#4+e4+g4+a4 r |"
        "r:2 d4+f4+a4 r r:2 b3+d4+f4+g4 r | r:2 c4+e4+g4 r r:2 b3+d4+f4+g4 r";
    Part kick = part("kick", band::kick, 0.45f, 0.25f);
    kick.hits = "x... .... o... ....";
    Part tok = part("wood block", band::block, 0.22f, 0.25f);
    tok.hz = 1250;
    tok.hits = ".... x... .... x.o. | .... x... .... x... | .... x... .... x.o. | .... x... ..o. x.o.";
    Part tik = part("low block", band::block, 0.16f, 0.25f);
    tik.hz = 820;
    tik.hits = "..o. .... ..o. .... | ..o. .... ..o. ..o.";
    Part shake = part("shaker", band::shaker, 0.1f, 0.25f);
    shake.hits = "o.x. o.x. o.x. o.x.";
    s.parts = {tune, swoop, oom, pah, kick, tok, tik, shake};
    return s;
}

// Pixel Hop: G major at 140 beats a minute, 16 bars (27 s), as an old console would play it.
//   | G  | Em | C  | D  | G  | Em | C  | D  |
//   | C  | D  | Bm | Em | C  | D  | G  | D7 |
Song pixelHop() {
    Song s;
    s.name = "pixel_hop";
    s.bpm = 140;
    s.bars = 16;
    s.peak = 0.5f;
    Part lead = part("square lead", band::chip, 0.42f);
    lead.notes =
        "!d5 g5 b5 g5 !a5:2 g5 e5 | !g5:2 e5 b4 !e5:3 r | !e5 g5 c6 g5 !b5:2 a5 g5 | !f#5:3 e5 d5:2 a4:2 |"
        "!d5 g5 b5 g5 !d6:2 b5 g5 | !e6:2 d6 b5 !g5:2 e5:2 | !c6 b5 a5 g5 !e5 g5 a5 c6 | !b5:2 a5:2 !f#5 e5 "
        "d5 r |"
        "!e5:3 g5:3 e5:2 | !f#5:3 a5:3 f#5:2 | !d6:3 b5:3 f#5:2 | !g5:2 f#5:2 e5:2 b4:2 |"
        "!e5 g5 c6 g5 !e6:2 d6 c6 | !b5 a5 f#5 d5 !a5:2 f#5 a5 | !g5:4 r:2 'd5 'g5 | !a5 f#5 d5 f#5 !c6:2 "
        "a5:2";
    Part arp = part("blips", band::blip, 0.16f, 0.25f);
    const std::string g = "g4 b4 d5 b4 g4 b4 d5 b4 g4 b4 d5 b4 g4 b4 d5 g5 | ";
    const std::string em = "e4 g4 b4 g4 e4 g4 b4 g4 e4 g4 b4 g4 e4 g4 b4 e5 | ";
    const std::string c = "e4 g4 c5 g4 e4 g4 c5 g4 e4 g4 c5 g4 e4 g4 c5 e5 | ";
    const std::string d = "f#4 a4 d5 a4 f#4 a4 d5 a4 f#4 a4 d5 a4 f#4 a4 d5 f#5 | ";
    const std::string bm = "f#4 b4 d5 b4 f#4 b4 d5 b4 f#4 b4 d5 b4 f#4 b4 d5 f#5 | ";
    const std::string d7 = "f#4 a4 c5 a4 f#4 a4 c5 a4 f#4 a4 c5 a4 f#4 a4 c5 d5";
    arp.notes = g + em + c + d + g + em + c + d + c + d + bm + em + c + d + g + d7;
    Part bass = part("triangle bass", band::triBass, 0.6f);
    const std::string bg = "!g2 g3 g2 g3 !g2 g3 g2 g3 | ", be = "!e2 e3 e2 e3 !e2 e3 e2 e3 | ";
    const std::string bc = "!c3 c4 c3 c4 !c3 c4 c3 c4 | ", bd = "!d3 d4 d3 d4 !d3 d4 d3 d4 | ";
    const std::string bb = "!b2 b3 b2 b3 !b2 b3 b2 b3 | ", bd7 = "!d3 d4 d3 d4 !d3 c4 a3 f#3";
    bass.notes = bg + be + bc + bd + bg + be + bc + bd + bc + bd + bb + be + bc + bd + bg + bd7;
    Part kick = part("kick", band::kick, 0.5f, 0.25f);
    kick.hits = "x... .... x.x. .... | x... .... x... ..o.";
    Part snare = part("snare", band::snare, 0.3f, 0.25f);
    snare.hits = ".... x... .... x... | .... x... .... x.o.";
    Part hat = part("hi-hat", band::hat, 0.12f, 0.25f);
    hat.hits = "o.x. o.x. o.x. o.x.";
    s.parts = {lead, arp, bass, kick, snare, hat};
    return s;
}

// Sunday Stroll: F major at 112 beats a minute, swung, 16 bars (34 s). Someone whistles
// their way through the park; the bass walks beside them.
//   | F  | D7 | Gm | C7 | F  | D7 | Gm C7 | F C7 |
//   | Bb | F  | G7 | C7 | F  | D7 | Gm C7 | F C7 |
Song sundayStroll() {
    Song s;
    s.name = "sunday_stroll";
    s.bpm = 112;
    s.bars = 16;
    s.swing = 0.64f;
    s.drive = 1.2f;
    s.peak = 0.55f;
    Part tune = part("whistle", band::whistle, 0.42f);
    tune.notes =
        "!c5 d5 f5 a5 !g5:2 f5 d5 | !f#5:3 d5 !a5:2 r:2 | !bb5 a5 g5 d5 !g5:2 bb4:2 | !e5:2 g5:2 !c5:3 r |"
        "!c5 d5 f5 a5 !c6:2 a5 f5 | !a5:2 f#5 a5 !c6:3 r | !bb5 g5 d5 bb4 !e5 g5 bb5 g5 | !a5:3 r f5~c5:2 "
        "r:2 |"
        "!d6:2 bb5 f5 !d5:2 f5:2 | !c6:2 a5 f5 !c5:3 r | !b5 a5 g5 f5 !d5:2 b4:2 | !c5 e5 g5 bb5 !c6~e6:2 "
        "r:2 |"
        "!c5 d5 f5 a5 !g5:2 f5 d5 | !f#5 a5 c6 a5 !f#5:2 d5:2 | !g5:2 bb5 d6 !c6 bb5 g5 e5 | !f5:4 r:2 'a4 "
        "'bb4";
    Part walk = part("double bass", band::pizz, 0.75f, 1);
    walk.notes =
        "!f2 a2 c3 d3 | !f#2 a2 d3 c3 | !g2 bb2 d3 bb2 | !c3 bb2 g2 e2 | !f2 a2 c3 a2 | !d3 c3 a2 f#2 |"
        "!g2 d3 !c3 bb2 | !f2 a2 !c3 e2 | !bb2 d3 f3 d3 | !a2 c3 f2 a2 | !g2 b2 d3 b2 | !c3 e3 g2 bb2 |"
        "!f2 a2 c3 a2 | !f#2 a2 d3 a2 | !g2 bb2 !c3 e2 | !f2 a2 !c3 e2";
    Part comp = part("vibes", band::vibes, 0.2f);
    comp.strum = 0.008f;
    comp.notes =
        "r:3 a3+c4+f4 r:3 a3+c4+f4 | r:3 a3+c4+f#4 r:3 a3+c4+f#4 | r:3 bb3+d4+g4 r:3 bb3+d4+g4 |"
        "r:3 bb3+e4+g4 r:3 bb3+e4+g4 | r:3 a3+c4+f4 r:3 a3+c4+f4 | r:3 a3+c4+f#4 r:3 a3+c4+f#4 |"
        "r:3 bb3+d4+g4 r:3 bb3+e4+g4 | r:3 a3+c4+f4 r:3 bb3+e4+g4 | r:3 bb3+d4+f4 r:3 bb3+d4+f4 |"
        "r:3 a3+c4+f4 r:3 a3+c4+f4 | r:3 b3+d4+f4 r:3 b3+d4+f4 | r:3 bb3+e4+g4 r:3 bb3+e4+g4 |"
        "r:3 a3+c4+f4 r:3 a3+c4+f4 | r:3 a3+c4+f#4 r:3 a3+c4+f#4 | r:3 bb3+d4+g4 r:3 bb3+e4+g4 |"
        "r:3 a3+c4+f4 r:3 bb3+e4+g4";
    Part ride = part("hi-hat", band::hat, 0.12f);
    ride.hits = "x.ox x.ox";
    Part brushes = part("brushes", band::brush, 0.2f);
    brushes.hits = "..x. ..x.";
    Part kick = part("kick", band::kick, 0.3f);
    kick.hits = "x... o...";
    s.parts = {tune, walk, comp, ride, brushes, kick};
    return s;
}

}  // namespace

const std::vector<std::string>& menuMusicClips() {
    static const std::vector<std::string> names = {"music/tumble_rag", "music/pixel_hop",
                                                   "music/sunday_stroll"};
    return names;
}

std::vector<Song> menuSongs() {
    return {tumbleRag(), pixelHop(), sundayStroll()};
}

void registerMenuMusic() {
    static bool done = false;
    if (done)
        return;
    done = true;
    const std::vector<std::string>& names = menuMusicClips();
    // Each generator writes its own song: it may run on a worker thread while the game goes on.
    AudioClips::add(names[0], [] { return synth::renderLoop(tumbleRag()); });
    AudioClips::add(names[1], [] { return synth::renderLoop(pixelHop()); });
    AudioClips::add(names[2], [] { return synth::renderLoop(sundayStroll()); });
}

}  // namespace ts::game

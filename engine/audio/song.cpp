#include "engine/audio/song.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

#include "engine/core/log.h"

namespace ts::synth {
namespace {

// One note (or chord, or hit) of a part, in steps from the start of its line.
struct Event {
    float at = 0;
    float steps = 1;
    std::vector<float> from, to;  // midi notes: one for a note, several for a chord; empty for a hit
    float velocity = 0.75f;
};

constexpr float kAccent = 1.0f, kPlain = 0.75f, kSoft = 0.5f;

// "c#4" → 61; nullopt when the text is not a note.
std::optional<float> readPitch(const std::string& text) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.size() < 2 || text[0] < 'a' || text[0] > 'g')
        return std::nullopt;
    int semitone = kSemitone[text[0] - 'a'];
    std::size_t i = 1;
    if (text[i] == '#' || (text[i] == 'b' && text.size() > 2)) {
        semitone += text[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
        return std::nullopt;
    return static_cast<float>(12 * (text[i] - '0' + 1) + semitone);
}

// "c4+e4+g4" or "c5~g5" into the event's pitches; false when a part of it is not a note.
bool readNotes(const std::string& text, Event& e) {
    std::stringstream chord(text);
    std::string one;
    while (std::getline(chord, one, '+')) {
        const std::size_t slide = one.find('~');
        const auto from = readPitch(one.substr(0, slide));
        const auto to = slide == std::string::npos ? from : readPitch(one.substr(slide + 1));
        if (!from || !to)
            return false;
        e.from.push_back(*from);
        e.to.push_back(*to);
    }
    return !e.from.empty();
}

std::vector<Event> readLine(const Song& song, const Part& part, float& length) {
    std::vector<Event> events;
    std::string text = part.notes;
    std::replace(text.begin(), text.end(), '|', ' ');
    std::stringstream in(text);
    std::string token;
    length = 0;
    while (in >> token) {
        Event e;
        e.at = length;
        std::string body = token;
        if (const std::size_t colon = body.find(':'); colon != std::string::npos) {
            char* end = nullptr;
            const std::string count = body.substr(colon + 1);
            e.steps = std::strtof(count.c_str(), &end);
            body = body.substr(0, colon);
            if (count.empty() || *end != '\0' || !(e.steps > 0)) {
                log::warn("music '", song.name, "', part '", part.name, "': no length in '", token,
                          "'; one step");
                e.steps = 1;
            }
        }
        if (!body.empty() && (body[0] == '!' || body[0] == '\'')) {
            e.velocity = body[0] == '!' ? kAccent : kSoft;
            body = body.substr(1);
        }
        length += e.steps;
        if (body == "r")
            continue;
        if (body == "-") {
            if (!events.empty())
                events.back().steps = length - events.back().at;
            continue;
        }
        if (!readNotes(body, e)) {
            log::warn("music '", song.name, "', part '", part.name, "': '", token, "' is not a note; a rest");
            continue;
        }
        events.push_back(std::move(e));
    }
    return events;
}

std::vector<Event> readHits(const Part& part, float& length) {
    std::vector<Event> events;
    length = 0;
    for (const char c : part.hits) {
        if (c == ' ' || c == '|')
            continue;
        const float velocity = c == 'X' ? kAccent : c == 'x' ? kPlain : c == 'o' ? kSoft : 0;
        if (velocity > 0)
            events.push_back({length, 1, {}, {}, velocity});
        length += 1;
    }
    return events;
}

float hzOf(float midi, float fallback) {
    return midi > 0 ? midiHz(midi) : fallback;
}

}  // namespace

Curve Tone::pitch() const {
    return toHz == hz ? constant(hz) : glide(hz, toHz, seconds);
}

float Song::seconds() const {
    return static_cast<float>(bars * beatsPerBar) * 60.0f / bpm;
}

float midiHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

Samples renderLoop(const Song& song) {
    const std::size_t n = sampleCount(song.seconds());
    Samples out(n, 0.0f);
    if (n == 0)
        return out;
    const float beats = static_cast<float>(song.bars * song.beatsPerBar);
    const float secondsPerBeat = 60.0f / song.bpm;
    // A beat's place in time: the off-beat half of every beat is moved by the swing.
    auto timeOf = [&](float beat) {
        const float whole = std::floor(beat);
        const float f = beat - whole;
        const float s = song.swing;
        const float swung = f < 0.5f ? f / 0.5f * s : s + (f - 0.5f) / 0.5f * (1.0f - s);
        return (whole + swung) * secondsPerBeat;
    };
    // Adds `add` from sample `at` on, what runs past the end coming round to the start.
    auto mixRound = [&](const Samples& add, float gain, std::size_t at) {
        std::size_t to = at % n;
        for (std::size_t i = 0; i < add.size(); ++i) {
            out[to] += add[i] * gain;
            if (++to == n)
                to = 0;
        }
    };

    for (const Part& part : song.parts) {
        if (!part.instrument)
            continue;
        float length = 0;
        const std::vector<Event> events =
            part.hits.empty() ? readLine(song, part, length) : readHits(part, length);
        const float loopSteps = beats / part.step;
        if (length <= 0)
            continue;
        const float repeats = loopSteps / length;
        if (std::abs(repeats - std::round(repeats)) > 1e-3f || repeats < 0.999f) {
            log::warn("music '", song.name, "', part '", part.name, "': ", length,
                      " steps do not fill the loop of ", loopSteps, " evenly");
        }
        // Notes that sound alike are made once: a riff plays the same few tones over and over.
        std::map<std::tuple<float, float, float>, Samples> made;
        auto toneOf = [&](float from, float to, float steps) -> const Samples& {
            auto [it, fresh] = made.try_emplace({from, to, steps});
            if (fresh) {
                const Tone t{hzOf(from, part.hz), hzOf(to, part.hz), steps * part.step * secondsPerBeat};
                it->second = part.instrument(t);
            }
            return it->second;
        };
        for (float offset = 0; offset < loopSteps - 1e-3f; offset += length) {
            for (const Event& e : events) {
                const float beat = (offset + e.at) * part.step;
                if (beat >= beats - 1e-4f)
                    break;
                const float start = timeOf(beat);
                const float gain = part.gain * e.velocity;
                if (e.from.empty()) {
                    mixRound(toneOf(0, 0, e.steps), gain, sampleCount(start));
                    continue;
                }
                for (std::size_t k = 0; k < e.from.size(); ++k) {
                    const float at = start + part.strum * static_cast<float>(k);
                    mixRound(toneOf(e.from[k], e.to[k], e.steps), gain, sampleCount(at));
                }
            }
        }
    }

    // What a speaker cannot play goes: the mix filtered over two passes and the second kept,
    // so the filter starts the loop in the state it ends it in.
    Samples twice = concat({out, out});
    highPass(twice, 30);
    out.assign(twice.begin() + static_cast<std::ptrdiff_t>(n), twice.end());
    if (song.drive > 1)
        distort(out, song.drive);
    normalize(out, song.peak);
    return out;
}

}  // namespace ts::synth

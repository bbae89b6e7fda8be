/*
 * Turns the argument strings into LaunchOptions in one pass from left to right, then refuses
 * combinations that can only be judged once the whole line is known. Each failure writes a message
 * to the caller's error string and returns nullopt, so half-filled options never get out. An
 * option given twice keeps its last value. The help text is a separate fixed string that shares
 * nothing with the parser.
 */
#include "engine/platform/command_line.h"

#include <charconv>

namespace ts {
namespace {

constexpr int kMaxRuns = 1'000'000;  // a soak of about a day at the demo's pace

// Accepts text only if the whole of it is a number: from_chars skips no spaces and stops at the
// first character that does not fit, so "12x" fails the end check. Empty and overflowing text fail
// through ec, as does a minus sign for unsigned types.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<LaunchOptions> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop's own step then passes it: for --frames 10 --dev, i
        // goes 0, 1, then 2. The next argument is taken whatever it looks like, which lets -1
        // through but also makes --script --dev a script named --dev.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a later bad option still gives an error.
            o.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("a number of frames");
            if (!v)
                return std::nullopt;
            // Zero is accepted, but the default of -1 cannot be typed.
            if (!parseNumber(*v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            const std::string* v = value("a number");
            if (!v)
                return std::nullopt;
            // Parsed as unsigned, so -1 is refused and does not wrap to a huge seed.
            std::uint64_t seed = 0;
            if (!parseNumber(*v, seed)) {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v)
                return std::nullopt;
            if (v->empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            o.dataDir = *v;
        } else if (a == "--script") {
            const std::string* v = value("a script file");
            if (!v)
                return std::nullopt;
            o.script = *v;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--runs") {
            const std::string* v = value("a number of runs");
            if (!v)
                return std::nullopt;
            if (!parseNumber(*v, o.runs) || o.runs < 1 || o.runs > kMaxRuns) {
                error = "--runs needs a whole number of runs from 1 to " + std::to_string(kMaxRuns) +
                        ", not '" + *v + "'";
                return std::nullopt;
            }
            // Set here so that the checks after the loop treat --runs like --demo.
            o.demo = true;
        } else if (a == "--monkey") {
            const std::string* v = value("a number of events");
            if (!v)
                return std::nullopt;
            std::int64_t n = 0;
            if (!parseNumber(*v, n) || n < 1) {
                error = "--monkey needs a whole number of events from 1, not '" + *v + "'";
                return std::nullopt;
            }
            o.monkey = n;
        } else if (a == "--level" || a == "--doll" || a == "--vehicle" || a == "--kit") {
            // One branch serves four options; the chain below picks the field by name and leaves
            // kit as the fallback. An option added to the condition alone would land in kit.
            const std::string* v = value("a catalogue id");
            if (!v)
                return std::nullopt;
            (a == "--level" ? o.level : a == "--doll" ? o.doll : a == "--vehicle" ? o.vehicle : o.kit) = *v;
        } else if (a == "--power") {
            const std::string* v = value("a power from 0 to 1");
            if (!v)
                return std::nullopt;
            float p = 0;
            // Written as a negated range so that NaN, which from_chars can read and which fails
            // both comparisons, is refused too.
            if (!parseNumber(*v, p) || !(p >= 0 && p <= 1)) {
                error = "--power needs a number from 0 to 1, not '" + *v + "'";
                return std::nullopt;
            }
            o.power = p;
        } else if (a == "--export-map") {
            const std::string* id = value("a map id and a file");
            if (!id)
                return std::nullopt;
            std::int32_t n = 0;
            if (!parseNumber(*id, n)) {
                error = "--export-map needs a map id, not '" + *id + "'";
                return std::nullopt;
            }
            const std::string* file = value("a file after the map id");
            if (!file)
                return std::nullopt;
            // Stored only once both values are in hand, so the id is set exactly when the file is.
            o.exportMapId = n;
            o.exportMapFile = *file;
        } else if (a == "--import-map") {
            const std::string* v = value("a map file");
            if (!v)
                return std::nullopt;
            o.importMapFile = *v;
        } else if (a == "--lang") {
            const std::string* v = value("a language code");
            if (!v)
                return std::nullopt;
            o.lang = *v;
        } else if (a == "--deploy") {
            const std::string* v = value("a deployment settings file");
            if (!v)
                return std::nullopt;
            o.deployFile = *v;
        } else {
            // Stray words without dashes end up here too, as there are no positional arguments.
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    // Random taps must not reach the development shortcuts, some of which wipe progress.
    if (o.monkey && (o.dev || o.script || o.demo)) {
        error = "--monkey runs on its own: not with --dev, --script or --demo";
        return std::nullopt;
    }
    // The combination checks wait for the whole line, so the order of options does not matter.
    // They test whether a file was given, not whether its name is empty; that comes last.
    if (o.exportMapFile && o.importMapFile) {
        error = "--export-map and --import-map go one at a time";
        return std::nullopt;
    }
    if ((o.exportMapFile || o.importMapFile) && (o.monkey || o.script || o.demo)) {
        error = "--export-map and --import-map run on their own: not with --monkey, --script or --demo";
        return std::nullopt;
    }
    if (o.exportMapFile && o.exportMapFile->empty()) {
        error = "--export-map needs a file";
        return std::nullopt;
    }
    if (o.importMapFile && o.importMapFile->empty()) {
        error = "--import-map needs a file";
        return std::nullopt;
    }
    return o;
}

// Adjacent literals join into one string with nothing between them, so each line carries its own
// newline and the --runs line spans two pieces. An option or default changed in the parser has to
// be changed here by hand.
std::string usageText() {
    return "usage: tumblestick [options]\n"
           "  --headless        run without a window or sound\n"
           "  --frames N        run N frames, then exit\n"
           "  --data-dir DIR    keep saved data in DIR (default $XDG_DATA_HOME/tumblestick)\n"
           "  --seed N          seed the random generator\n"
           "  --lang CODE       language to use instead of the system's (en, ru, de, es, it, zh)\n"
           "  --deploy FILE     read the deployment settings from FILE instead of content/deploy.json\n"
           "  --dev             development shortcuts (some of them wipe progress)\n"
           "  --script FILE     run a scripted session, then exit (1 when a check fails)\n"
           "  --demo            play one run with no one at the controls and print its tally\n"
           "  --runs N          play N demo runs one after another (seed, seed+1, ...); memory every 100 "
           "runs\n"
           "  --level ID, --doll ID, --vehicle ID, --kit ID   what the demo plays (-1: none)\n"
           "  --monkey N        feed N seeded random input events headless, print what was reached\n"
           "  --power P         the demo's launch power, 0 to 1 (default 1)\n"
           "  --export-map ID FILE   write custom map ID of the data folder to FILE, then exit\n"
           "  --import-map FILE      add the map of FILE to the data folder as a new map, then exit\n"
           "  --help            this text\n";
}

}  // namespace ts

/*
 * Turns a script's text into checked commands and plays them against one world. Script::parse
 * splits each line into words and hands them to check; the first problem ends the parse, so
 * nothing has run yet. Script::run then gives the commands in order to one Runner, which feeds
 * input events, calls the world's systems and runs frames. The pointer's place and the virtual
 * controller carry over from one command to the next, and the first failure ends the session.
 * Runner leans on the check: it indexes words and converts numbers without testing them again.
 */
#include "engine/platform/script.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>

#include "engine/core/wall_clock.h"
#include "engine/input/gamepads.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/store/png.h"
#include "engine/store/read_file.h"
#include "engine/store/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_dump.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/widget.h"

namespace ts {
namespace {

// Argument counts: exact, or a range for the optional ones.
struct Shape {
    // Counted without the command word, both ends included.
    size_t min, max;
};

// A name missing here is refused before the run, so a new branch in Runner::run needs its entry
// here too. These counts also keep the fixed word indexes in check and Runner within bounds.
const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> s = {
        {"scene", {1, 1}},   {"wait", {1, 1}},       {"frames", {1, 1}},     {"tap", {1, 1}},
        {"hold", {2, 2}},    {"press", {2, 2}},      {"move", {2, 2}},       {"release", {0, 0}},
        {"key", {1, 1}},     {"type", {1, 1}},       {"set-pref", {3, 3}},   {"expect", {2, 3}},
        {"dump-ui", {1, 1}}, {"dump-state", {1, 1}}, {"dump-prefs", {1, 1}}, {"screenshot", {1, 3}},
        {"clock", {1, 1}},   {"pad", {1, 1}},        {"pad-hold", {2, 2}},   {"check-texts", {0, 0}},
    };
    return s;
}

// The one reading of a number in a script. The checker and the runner both go through it, so a
// number that passes the check is the number that runs: a finite decimal (no "inf", "nan", "+",
// spaces or a number beyond double's range), and with `whole` an integer.
std::optional<double> scriptNumber(const std::string& s, bool whole = false) {
    const char* end = s.data() + s.size();
    if (whole) {
        int64_t n = 0;
        auto [p, ec] = std::from_chars(s.data(), end, n);
        // Both tests are needed: from_chars stops quietly at the first character it cannot use, so
        // "12abc" reads as 12 with p short of the end, and so does "1.5" as 1.
        if (ec != std::errc() || p != end)
            return std::nullopt;
        // Integers past 2^53 would round here; the ranges in numberRules stay far below that.
        return static_cast<double>(n);
    }
    double d = 0;
    auto [p, ec] = std::from_chars(s.data(), end, d);
    // from_chars reads "inf" and "nan" without an error, hence the isfinite test; "1e999" comes
    // back as an out-of-range error.
    if (ec != std::errc() || p != end || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// A numeric argument: where it sits among the words, what it is, and the range it must lie in.
struct NumberRule {
    // An index into the command's words, where 0 is the command itself.
    size_t word;
    const char* what;
    // Both ends are allowed values.
    double lo, hi;
    bool whole;
};

constexpr double kMaxSeconds = 3600;  // a wait or a hold of at most an hour
constexpr double kCanvasW = 1920, kCanvasH = 1080;

// The numeric arguments of a command (set-pref's depend on its type word).
std::vector<NumberRule> numberRules(const std::vector<std::string>& w) {
    const std::string& c = w[0];
    if (c == "wait")
        return {{1, "seconds", 0, kMaxSeconds, false}};
    if (c == "hold" || c == "pad-hold")
        return {{2, "seconds", 0, kMaxSeconds, false}};
    // The same hour as for wait, at 60 frames a second: 216000 frames.
    if (c == "frames")
        return {{1, "a whole number of frames", 0, kMaxSeconds * 60, true}};
    if (c == "press" || c == "move") {
        // The pointer may leave the canvas (a drag off its edge), by up to one canvas size.
        return {{1, "canvas X", -kCanvasW, 2 * kCanvasW, false},
                {2, "canvas Y", -kCanvasH, 2 * kCanvasH, false}};
    }
    // The bounds are those of the stored type, so the cast in Runner::run cannot overflow. Reading
    // w[2] relies on check having compared the argument count first.
    if (c == "set-pref" && w[2] == "int")
        return {{3, "an int", INT32_MIN, INT32_MAX, true}};
    if (c == "set-pref" && w[2] == "float")
        return {{3, "a float", -FLT_MAX, FLT_MAX, false}};
    if (c == "clock")  // a jump of at most ten years either way
        return {{1, "seconds", -3.2e8, 3.2e8, true}};
    // Four words mean FILE W H. With FILE alone there is no number to check, and the runner takes
    // its own default size.
    if (c == "screenshot" && w.size() == 4)
        return {{2, "a width in pixels", 1, 7680, true}, {3, "a height in pixels", 1, 4320, true}};
    return {};
}

// The stream's usual six digits would show 2147483647 as 2.14748e+09; ten digits print the int
// limits in full.
std::string rangeText(double v) {
    std::ostringstream s;
    s << std::setprecision(10) << v;
    return s.str();
}

// The problem with a command's numbers, or "" when each reads and lies in its range.
std::string checkNumbers(const std::vector<std::string>& w) {
    // A command without rules, such as tap, passes with an empty list.
    for (const NumberRule& r : numberRules(w)) {
        const auto v = scriptNumber(w[r.word], r.whole);
        if (!v || *v < r.lo || *v > r.hi) {
            return "'" + w[0] + "' needs " + r.what + " from " + rangeText(r.lo) + " to " + rangeText(r.hi) +
                   ", not '" + w[r.word] + "'";
        }
    }
    return "";
}

// A numeric argument the check has passed.
double number(const std::string& word, bool whole = false) {
    // The 0 is not reached for a checked word, as long as `whole` agrees with the rule: reading a
    // decimal argument as whole would turn 1.5 into 0.
    return scriptNumber(word, whole).value_or(0);
}

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 0.6 and so 1, 0.005 s is 0.3 and so
// none.
int frameCount(double seconds) {
    return static_cast<int>(std::lround(seconds * 60.0));
}

// Checks one command's words; returns the problem, or "" when it is well formed.
std::string check(const std::vector<std::string>& w) {
    auto it = shapes().find(w[0]);
    if (it == shapes().end())
        return "unknown command '" + w[0] + "'";
    // The count is settled before the tests below, because they index the words directly.
    const size_t args = w.size() - 1;
    if (args < it->second.min || args > it->second.max)
        return "wrong number of arguments to '" + w[0] + "'";
    const std::string& c = w[0];
    if (c == "key" && keyFromName(w[1]) == 0)
        return "no key named '" + w[1] + "'";
    if ((c == "pad" || c == "pad-hold") && !padButtonFromName(w[1]))
        return "no controller button named '" + w[1] +
               "' (a, b, x, y, start, back, up, down, left, right, "
               "leftshoulder, rightshoulder)";
    if (c == "set-pref" && w[2] != "int" && w[2] != "float" && w[2] != "string") {
        return "'set-pref' takes int, float or string";
    }
    if (c == "expect") {
        const std::string& what = w[1];
        // args includes the kind word, so two means the kind and one operand: `expect visible W`
        // has two, `expect text W "TEXT"` three.
        const bool two = args == 2, three = args == 3;
        if (!((what == "visible" && two) || (what == "hidden" && two) || (what == "text" && three) ||
              (what == "picture" && three) || (what == "state" && two) || (what == "pref" && three) ||
              (what == "file" && (two || three)))) {
            return "unknown expectation 'expect " + what + "' with " + std::to_string(args - 1) +
                   " argument(s)";
        }
    }
    // The table's range of 1 to 3 would let FILE W through without a height.
    if (c == "screenshot" && args != 1 && args != 3)
        return "'screenshot' takes FILE or FILE W H";
    return checkNumbers(w);
}

// Replaces whatever the file held. Binary mode keeps the bytes as given, which the PNG from a
// screenshot needs as much as the JSON dumps.
bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// A float comes out with the stream's six digits, good enough for a message; expect compares
// floats as numbers instead. The last line counts on a string being the one type left, since
// std::get throws on any other.
std::string prefText(const PrefValue& v) {
    if (const auto* i = std::get_if<int32_t>(&v))
        return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&v)) {
        std::ostringstream s;
        s << *f;
        return s.str();
    }
    return std::get<std::string>(v);
}

// Runs the commands against one world.
class Runner {
public:
    Runner(const std::string& file, World& world, const std::function<void()>& runFrame,
           const Script::Hooks& hooks)
        : file_(file), world_(world), runFrame_(runFrame), hooks_(hooks), input_(world.system<Input>()) {}

    bool run(const Script::Command& c) {
        // Set before anything can fail, so that fail names this command's line.
        line_ = c.line;
        const auto& w = c.words;
        const std::string& cmd = w[0];
        if (cmd == "scene") {
            if (!world_.loadScene(w[1]))
                return fail("no scene named '" + w[1] + "'");
            frames(1);
        } else if (cmd == "wait") {
            frames(frameCount(number(w[1])));
        } else if (cmd == "frames") {
            frames(static_cast<int>(number(w[1], true)));
        } else if (cmd == "tap" || cmd == "hold") {
            Widget* target = findWidget(world_, w[1]);
            if (!target)
                return fail("no visible widget '" + w[1] + "'" + nearMiss(w[1]));
            // The point is worked out once, before any frame runs. The release then lands where
            // the press did even if the widget has moved or gone by that time, and the widget
            // pointer is not used again after a frame.
            const Vec2 p = tapPoint(world_, *target);
            pointer(InputEvent::Type::PointerMove, p);
            pointer(InputEvent::Type::PointerDown, p);
            // Down and up need a frame between them, so `hold W 0` still presses for one.
            frames(cmd == "hold" ? std::max(1, frameCount(number(w[2]))) : 1);
            pointer(InputEvent::Type::PointerUp, p);
            frames(1);
        } else if (cmd == "press" || cmd == "move") {
            // Converted with the screen size of this moment and kept for release, which names no
            // place of its own. tap and hold leave it alone, so a release after them goes to the
            // last press or move.
            pointerAt_ = Canvas::canvasToScreen(
                {static_cast<float>(number(w[1])), static_cast<float>(number(w[2]))}, input_.screenSize());
            pointer(InputEvent::Type::PointerMove, pointerAt_);
            if (cmd == "press")
                pointer(InputEvent::Type::PointerDown, pointerAt_);
            // Each step of a drag gets its own frame, so the game sees press, move and release one
            // after another and not all at once.
            frames(1);
        } else if (cmd == "release") {
            pointer(InputEvent::Type::PointerUp, pointerAt_);
            frames(1);
        } else if (cmd == "key") {
            // One event serves both halves: only its type changes, so the key that goes up is the
            // one that went down.
            InputEvent e;
            e.key = keyFromName(w[1]);
            e.type = InputEvent::Type::KeyDown;
            input_.feed(e);
            frames(1);
            e.type = InputEvent::Type::KeyUp;
            input_.feed(e);
            frames(1);
        } else if (cmd == "pad" || cmd == "pad-hold") {
            if (!plugPad())
                return fail("no virtual controller to press '" + w[1] + "' on");
            // The dereference relies on check, which has refused names that are no button.
            const PadButton button = *padButtonFromName(w[1]);
            pad_->set(button, true);
            frames(cmd == "pad-hold" ? std::max(1, frameCount(number(w[2]))) : 1);
            pad_->set(button, false);
            frames(1);
        } else if (cmd == "type") {
            InputEvent e;
            e.type = InputEvent::Type::Text;
            // The whole text goes in as one event, not one for each character.
            e.text = w[1];
            input_.feed(e);
            frames(1);
        } else if (cmd == "set-pref") {
            Prefs& prefs = world_.system<Storage>().prefs();
            // Exactly one of these three applies, since check admits no other type word. No frame
            // runs here; the next command that runs one does that.
            if (w[2] == "int")
                prefs.setInt(w[1], static_cast<int32_t>(number(w[3], true)));
            if (w[2] == "float")
                prefs.setFloat(w[1], static_cast<float>(number(w[3])));
            if (w[2] == "string")
                prefs.setString(w[1], w[3]);
        } else if (cmd == "clock") {
            // The number is signed: -86400 asks for a day back.
            world_.system<WallClock>().advance(static_cast<std::int64_t>(number(w[1], true)));
            frames(1);
        } else if (cmd == "expect") {
            return expect(w);
        } else if (cmd == "dump-ui") {
            if (!writeFile(w[1], writeJson(dumpUi(world_), w[1], 2) + "\n"))
                return fail("cannot write " + w[1]);
        } else if (cmd == "dump-state") {
            // Without a hook the dump still names the scene; a "scene" the game's hook has written
            // itself is kept.
            Json state = hooks_.dumpState ? hooks_.dumpState(world_) : Json::object();
            if (!state.contains("scene"))
                state["scene"] = world_.sceneName();
            if (!writeFile(w[1], writeJson(state, w[1], 2) + "\n"))
                return fail("cannot write " + w[1]);
        } else if (cmd == "dump-prefs") {
            Json all = Json::object();
            for (const PrefEntry& e : world_.system<Storage>().prefs().keys()) {
                // The visit keeps each value's own type, so numbers stay numbers in the JSON and
                // strings stay strings.
                std::visit([&](const auto& v) { all[e.key] = v; }, e.value);
            }
            if (!writeFile(w[1], writeJson(all, w[1], 2) + "\n"))
                return fail("cannot write " + w[1]);
        } else if (cmd == "screenshot") {
            // More than two words means both sizes are there, since check refuses a width alone.
            const int width = w.size() > 2 ? static_cast<int>(number(w[2], true)) : 1280;
            const int height = w.size() > 2 ? static_cast<int>(number(w[3], true)) : 720;
            const Image image = world_.system<Renderer>().capture(width, height);
            const std::vector<uint8_t> png = encodePng(image);
            const std::filesystem::path folder = std::filesystem::path(w[1]).parent_path();
            std::error_code ec;
            // A bare file name has no parent folder to make. An error from making one is not
            // looked at, because the write below then fails and is reported.
            if (!folder.empty())
                std::filesystem::create_directories(folder, ec);
            // An empty encoding counts as a failure, so no empty picture is left behind as if it
            // were one.
            if (png.empty() || !writeFile(w[1], std::string(png.begin(), png.end()))) {
                return fail("cannot write the screenshot " + w[1]);
            }
        } else if (cmd == "check-texts") {
            // The frame drawn as a 1280x720 window shows it, so every label has set its text.
            world_.system<Renderer>().capture(1280, 720);
            const std::vector<std::string> past = labelsPastTheirBoxes(world_);
            if (!past.empty()) {
                std::string all;
                for (const std::string& p : past)
                    all += "\n  " + p;
                return fail(std::to_string(past.size()) + " text(s) run past their boxes:" + all);
            }
        }
        return true;
    }

private:
    // Returns false so that a caller can print the reason and end the command in one statement.
    bool fail(const std::string& why) {
        std::fprintf(stderr, "%s:%d: %s\n", file_.c_str(), line_, why.c_str());
        return false;
    }

    bool expect(const std::vector<std::string>& w) {
        const std::string& what = w[1];
        if (what == "visible" || what == "hidden") {
            // The search with `true` takes in hidden widgets. Even `expect hidden` needs the
            // widget to exist, or a misspelt name would pass as hidden.
            if (!findWidget(world_, w[2], true))
                return fail("no widget '" + w[2] + "'" + nearMiss(w[2]));
            const bool visible = findWidget(world_, w[2]) != nullptr;
            // Compares two booleans: for `expect hidden W` the right side is false, so a widget
            // not found visible gives false == false and passes.
            if (visible == (what == "visible"))
                return true;
            return fail("expected " + w[2] + " " + what + ", found it " + (visible ? "visible" : "hidden"));
        }
        if (what == "text") {
            Widget* target = findWidget(world_, w[2]);
            if (!target)
                return fail("no visible widget '" + w[2] + "'" + nearMiss(w[2]));
            const std::string found = widgetText(*target);
            // The match is exact, with case and spaces counted.
            if (found == w[3])
                return true;
            return fail("expected text of " + w[2] + " \"" + w[3] + "\", found \"" + found + "\"");
        }
        if (what == "picture") {
            Widget* target = findWidget(world_, w[2]);
            if (!target)
                return fail("no visible widget '" + w[2] + "'" + nearMiss(w[2]));
            const UISprite* sprite = target->gameObject().getComponent<UISprite>();
            // A widget without a sprite is treated as showing a picture with no name.
            const std::string found = sprite ? sprite->pictureName() : "";
            if (found == w[3])
                return true;
            return fail("expected picture of " + w[2] + " \"" + w[3] + "\", found \"" + found + "\"");
        }
        if (what == "state") {
            // Calling an empty std::function throws, so a game without this hook gets a plain
            // failure here.
            if (!hooks_.gameState)
                return fail("this game has no run state to check");
            const std::string found = hooks_.gameState(world_);
            if (found == w[2])
                return true;
            return fail("expected state " + w[2] + ", found " + (found.empty() ? "no run" : found));
        }
        if (what == "file")
            return expectFile(w);
        // pref KEY VALUE
        const auto value = world_.system<Storage>().prefs().value(w[2]);
        if (!value)
            return fail("expected pref " + w[2] + " = " + w[3] + ", found no such key");
        bool same = false;
        // A float such as 0.1 is not stored exactly, so it is compared with some slack: 0.0001 for
        // values up to 1, and in proportion above, so 250 allows 0.025 either way. A word that is
        // no number never matches.
        if (const auto* f = std::get_if<float>(&*value)) {
            const auto want = scriptNumber(w[3]);
            same = want && std::fabs(*f - *want) <= 1e-4 * std::max(1.0, std::fabs(*want));
        } else {
            // Ints and strings are compared as text, so "007" does not match a stored 7.
            same = prefText(*value) == w[3];
        }
        if (same)
            return true;
        return fail("expected pref " + w[2] + " = " + w[3] + ", found " + prefText(*value));
    }

    // file NAME ["TEXT"]: a file of the data folder that is there and not empty, holding TEXT.
    bool expectFile(const std::vector<std::string>& w) {
        const auto bytes = world_.system<Storage>().data().readBytes(w[2]);
        // A missing file and an empty one both fail, but the message tells them apart.
        if (!bytes || bytes->empty())
            return fail("expected the file " + w[2] + " in the data folder, found " +
                        (bytes ? "it empty" : "none"));
        if (w.size() < 4)
            return true;
        // The bytes are searched as one string, so TEXT may sit anywhere in the file and may span
        // lines.
        const std::string text(bytes->begin(), bytes->end());
        if (text.find(w[3]) != std::string::npos)
            return true;
        return fail("expected the file " + w[2] + " to hold \"" + w[3] + "\", found " +
                    std::to_string(bytes->size()) + " bytes without it");
    }

    // A count of 0 runs no frame, so `wait 0` and `frames 0` do nothing.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            runFrame_();
    }

    // The session's controller, plugged in at its first use; the game takes it in over a frame
    // as it would a real one.
    bool plugPad() {
        // A controller that did not plug in is kept too, so later pad commands fail at once
        // instead of trying again.
        if (pad_)
            return pad_->plugged();
        // Opened before the virtual controller is made, so that the frame below can take it in. A
        // script without pad commands never gets here.
        world_.system<Gamepads>().open();
        pad_ = std::make_unique<VirtualPad>();
        frames(1);
        return pad_->plugged();
    }

    void pointer(InputEvent::Type type, Vec2 screen) {
        InputEvent e;
        e.type = type;
        e.position = screen;
        input_.feed(e);
    }

    // A hint when a name is close to one that exists (a typo, a wrong case).
    std::string nearMiss(const std::string& w) const {
        // Finds only a difference in letter case: "playbutton" brings up "PlayButton", but a
        // missing letter gives no hint. The tree is dumped afresh, a cost paid only on a failure.
        const Json tree = dumpUi(world_);
        auto lower = [](std::string s) {
            for (char& ch : s)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            return s;
        };
        for (const Json& entry : tree) {
            const std::string name = entry.value("name", "");
            if (lower(name) == lower(w) && name != w)
                return " (there is '" + name + "')";
        }
        return "";
    }

    // The references here are borrowed: the file name, frame function and hooks must outlive the
    // runner. Script::run sees to that by keeping the runner local.
    const std::string& file_;
    World& world_;
    const std::function<void()>& runFrame_;
    const Script::Hooks& hooks_;
    Input& input_;
    int line_ = 0;
    Vec2 pointerAt_;
    // Null until the first pad command, then held to the end of the session, so the controller
    // stays plugged in between commands.
    std::unique_ptr<VirtualPad> pad_;
};

}  // namespace

std::optional<std::vector<std::string>> splitScriptLine(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // inWord is kept apart from whether `word` is empty, so that "" counts as an empty argument
    // instead of vanishing.
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (quoted) {
            if (ch == '\\' && i + 1 < line.size()) {
                const char next = line[++i];
                // \n becomes a line break, and any other character after the backslash stands for
                // itself. Outside quotes a backslash is an ordinary character.
                word += next == 'n' ? '\n' : next;
            } else if (ch == '"') {
                quoted = false;
            } else {
                word += ch;
            }
            continue;
        }
        // This also cuts a word short: `tap Play#1` gives tap and Play. A name with # in it needs
        // quotes.
        if (ch == '#')
            break;
        if (ch == '"') {
            // A quote does not end the word it sits in, so a"b c"d is the single word `ab cd`.
            // Carriage returns count as spaces below, so files with Windows line ends read the
            // same.
            quoted = inWord = true;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (inWord)
                words.push_back(std::move(word));
            // A moved-from string holds no promised value, so it is cleared before the next word
            // is built.
            word.clear();
            inWord = false;
        } else {
            word += ch;
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    // The last word has no space after it to push it in the loop.
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

std::optional<Script> Script::parse(const std::string& text, const std::string& fileName,
                                    std::string& error) {
    Script script;
    script.file_ = fileName;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number matches the one an editor shows.
        ++number;
        auto words = splitScriptLine(line);
        if (!words) {
            error = fileName + ":" + std::to_string(number) + ": unclosed quote";
            return std::nullopt;
        }
        // check reads the first word without looking, so a line with none must stop here.
        if (words->empty())
            continue;
        if (std::string problem = check(*words); !problem.empty()) {
            error = fileName + ":" + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        // The words are moved only after the check has read them. The line number goes along for
        // messages during the run.
        script.commands_.push_back({number, std::move(*words)});
    }
    if (script.commands_.empty()) {
        // A session that does and checks nothing would pass whatever the game does.
        error = fileName + ": the script has no commands";
        return std::nullopt;
    }
    return script;
}

std::optional<Script> Script::load(const std::filesystem::path& file, std::string& error) {
    const FileText read = readWholeFile(file);
    // The reader's own reason is passed on, so the message says why the file was refused.
    if (!read.text) {
        error = file.string() + ": cannot read the script: " + read.problem;
        return std::nullopt;
    }
    return parse(*read.text, file.string(), error);
}

int Script::run(World& world, const std::function<void()>& runFrame, const Hooks& hooks) const {
    // Each run starts a fresh runner, so no pointer position or controller is left over from an
    // earlier run of the same script.
    Runner runner(file_, world, runFrame, hooks);
    for (const Command& c : commands_) {
        // Later commands build on the state that earlier ones leave, so the session stops at the
        // first failure; its reason is already on stderr.
        if (!runner.run(c))
            return 1;
    }
    return 0;
}

}  // namespace ts

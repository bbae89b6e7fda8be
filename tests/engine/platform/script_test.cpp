/*
 * Checks how session scripts are read. splitScriptLine turns one line into words, and
 * Script::parse turns a whole text into commands, each with its line number, or refuses it all
 * with one message. Parsing checks names, argument counts and number ranges up front, so a bad
 * line is found before anything has run.
 */
#include "engine/platform/script.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

TEST(ScriptLine, SplitsWordsQuotesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // Beneath the C++ escaping, the third line reads: type "say \"hi\" # not a comment". Within
    // quotes, \" gives a plain quote and # is ordinary text. A pair of empty quotes still yields a
    // word, so an argument can be an empty string.
    const Case cases[] = {
        {"tap  startButton", {"tap", "startButton"}},
        {"expect text lbScore \"1 200\"  # the tally", {"expect", "text", "lbScore", "1 200"}},
        {"type \"say \\\"hi\\\" # not a comment\"", {"type", "say \"hi\" # not a comment"}},
        {"expect text title \"\"", {"expect", "text", "title", ""}},
        {"   # only a comment", {}},
    };
    for (const Case& c : cases) {
        auto words = splitScriptLine(c.line);
        // A line with only a comment succeeds with no words. An empty optional means the line is
        // malformed, as with the unclosed quote below.
        ASSERT_TRUE(words) << c.line;
        EXPECT_EQ(*words, c.words) << c.line;
    }
    EXPECT_FALSE(splitScriptLine("type \"open"));
}

TEST(ScriptParse, RefusesWhatCannotRunNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"frames 3\njump now\n", "s.txt:2: unknown command 'jump'"},
        {"tap\n", "s.txt:1: wrong number of arguments to 'tap'"},
        {"wait soon\n", "s.txt:1: 'wait' needs seconds from 0 to 3600, not 'soon'"},
        // Every number is finite and in its range, or the whole script is refused before it runs.
        {"wait inf\n", "s.txt:1: 'wait' needs seconds from 0 to 3600, not 'inf'"},
        {"wait 1e30\n", "s.txt:1: 'wait' needs seconds from 0 to 3600, not '1e30'"},
        {"wait -0.5\n", "s.txt:1: 'wait' needs seconds from 0 to 3600, not '-0.5'"},
        {"hold b nan\n", "s.txt:1: 'hold' needs seconds from 0 to 3600, not 'nan'"},
        {"frames 216001\n",
         "s.txt:1: 'frames' needs a whole number of frames from 0 to 216000, not '216001'"},
        {"frames 99999999999999999999\n",
         "s.txt:1: 'frames' needs a whole number of frames from 0 to 216000, not '99999999999999999999'"},
        {"press 10 inf\n", "s.txt:1: 'press' needs canvas Y from -1080 to 2160, not 'inf'"},
        {"move 1e30 5\n", "s.txt:1: 'move' needs canvas X from -1920 to 3840, not '1e30'"},
        {"set-pref V float 1e39\n",
         "s.txt:1: 'set-pref' needs a float from -3.402823466e+38 to 3.402823466e+38, not '1e39'"},
        {"set-pref V float 1e-400\n",
         "s.txt:1: 'set-pref' needs a float from -3.402823466e+38 to 3.402823466e+38, not '1e-400'"},
        {"set-pref V int 2147483648\n",
         "s.txt:1: 'set-pref' needs an int from -2147483648 to 2147483647, not '2147483648'"},
        {"screenshot a.png 0 10\n", "s.txt:1: 'screenshot' needs a width in pixels from 1 to 7680, not '0'"},
        {"screenshot a.png 100 99999\n",
         "s.txt:1: 'screenshot' needs a height in pixels from 1 to 4320, not '99999'"},
        // A session that does nothing would pass whatever the game does.
        {"", "s.txt: the script has no commands"},
        {"# only a comment\n\n", "s.txt: the script has no commands"},
        {"key NoSuchKey\n", "s.txt:1: no key named 'NoSuchKey'"},
        {"pad A\n",
         "s.txt:1: no controller button named 'A' (a, b, x, y, start, back, up, down, left, "
         "right, leftshoulder, rightshoulder)"},
        {"pad-hold a\n", "s.txt:1: wrong number of arguments to 'pad-hold'"},
        {"pad-hold a -1\n", "s.txt:1: 'pad-hold' needs seconds from 0 to 3600, not '-1'"},
        {"set-pref Coin double 3\n", "s.txt:1: 'set-pref' takes int, float or string"},
        {"set-pref Coin int lots\n",
         "s.txt:1: 'set-pref' needs an int from -2147483648 to 2147483647, not 'lots'"},
        {"expect colour button red\n", "s.txt:1: unknown expectation 'expect colour' with 2 argument(s)"},
        {"screenshot a.png 100\n", "s.txt:1: 'screenshot' takes FILE or FILE W H"},
        {"clock 1.5\n", "s.txt:1: 'clock' needs seconds from -320000000 to 320000000, not '1.5'"},
        {"clock 400000000\n", "s.txt:1: 'clock' needs seconds from -320000000 to 320000000, not '400000000'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Script::parse(c.text, "s.txt", error)) << c.text;
        // The full text is compared, so rewording a message or changing a limit means changing its
        // row here.
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    auto ok = Script::parse(
        "# a session\nscene sandbox\nwait 0.5\ntap tapButton\nexpect text tapCount \"1\"\n", "s.txt", error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(ok->commands().size(), 4u);
    EXPECT_EQ(ok->commands()[3].line, 5);
}

}  // namespace
}  // namespace ts

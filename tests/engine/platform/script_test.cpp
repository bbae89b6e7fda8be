#include "engine/platform/script.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

TEST(ScriptLine, SplitsWordsQuotesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"tap  startButton", {"tap", "startButton"}},
        {"expect text lbScore \"1 200\"  # the tally", {"expect", "text", "lbScore", "1 200"}},
        {"type \"say \\\"hi\\\" # not a comment\"", {"type", "say \"hi\" # not a comment"}},
        {"expect text title \"\"", {"expect", "text", "title", ""}},
        {"   # only a comment", {}},
    };
    for (const Case& c : cases) {
        auto words = splitScriptLine(c.line);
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
        {"wait soon\n", "s.txt:1: 'wait' needs a number of seconds"},
        {"key NoSuchKey\n", "s.txt:1: no key named 'NoSuchKey'"},
        {"set-pref Coin double 3\n", "s.txt:1: 'set-pref' takes int, float or string"},
        {"set-pref Coin int lots\n", "s.txt:1: 'set-pref' value 'lots' is not a int"},
        {"expect colour button red\n", "s.txt:1: unknown expectation 'expect colour' with 2 argument(s)"},
        {"screenshot a.png 100\n", "s.txt:1: 'screenshot' takes FILE or FILE W H"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Script::parse(c.text, "s.txt", error)) << c.text;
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

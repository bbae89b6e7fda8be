/*
 * Checks the UTF-8 helpers on well-formed text, on broken bytes and at the ends of a string.
 * Broken input never stops decoding: it turns into replacement characters, and decode, length and
 * sanitize must agree on how many. The offset and append tests cover arguments outside the valid
 * range.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace ts {
namespace {

constexpr char32_t R = utf8::kReplacement;

TEST(Utf8, DecodesWellFormedTextOfEveryLength) {
    // The characters take 1, 2, 2, 3 and 4 bytes.
    EXPECT_EQ(utf8::decode("a\u00e9\u0416\u4e2d\U0001f600"),
              (std::u32string{U'a', 0xe9, 0x416, 0x4e2d, 0x1f600}));
    // The edges of each length and of the code space.
    EXPECT_EQ(utf8::decode("\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf"),
              (std::u32string{0x7f, 0x80, 0x7ff, 0x800, 0xffff, 0x10000, 0x10ffff}));
}

TEST(Utf8, IllFormedInputReadsAsOneReplacementPerMaximalPartAndDecodingGoesOn) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string decoded;
    };
    // One replacement covers the longest run that could still have begun a valid character. E4 B8
    // is such a run, so it yields one; 80 cannot follow E0, so E0 80 AF yields three.
    const Case cases[] = {
        {"a stray continuation byte", "a\x80z", {U'a', R, U'z'}},
        {"bytes that never lead", "\xc0\xc1\xf5\xff", {R, R, R, R}},
        {"overlong two-byte (C0 80, a disguised NUL)", "\xc0\x80", {R, R}},
        {"overlong three-byte", "\xe0\x80\xaf", {R, R, R}},
        {"overlong four-byte", "\xf0\x80\x80\xaf", {R, R, R, R}},
        {"a surrogate", "\xed\xa0\x80", {R, R, R}},
        {"past U+10FFFF", "\xf4\x90\x80\x80", {R, R, R, R}},
        {"cut short by the end", "ok\xe4\xb8", {U'o', U'k', R}},
        {"cut short by a plain letter", "\xe4\xb8z\xf0\x9f\x98x", {R, U'z', R, U'x'}},
        {"a lead byte alone at the end", "\xd0", {R}},
        {"a lead followed by another lead", "\xd0\xd0\x96", {R, 0x416}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf8::decode(c.bytes), c.decoded);
        EXPECT_EQ(utf8::length(c.bytes), static_cast<int>(c.decoded.size()));
        // Sanitised text is well-formed and decodes to the same code points.
        const std::string clean = utf8::sanitize(c.bytes);
        EXPECT_EQ(utf8::decode(clean), c.decoded);
        // Sanitising again must change nothing, since the replacements it wrote are valid text
        // themselves.
        EXPECT_EQ(utf8::sanitize(clean), clean);
    }
}

TEST(Utf8, OffsetsCountCodePointsAndStopAtTheEnd) {
    // The characters start at bytes 0, 2, 3 and 6, and the stray FF counts as one code point. An
    // index below 0 gives 0, and one past the last character gives the size, 7.
    const std::string s = "\u0416\xff\u4e2dz";  // 2 + 1 + 3 + 1 bytes
    EXPECT_EQ(utf8::offsetOf(s, -1), 0u);
    EXPECT_EQ(utf8::offsetOf(s, 0), 0u);
    EXPECT_EQ(utf8::offsetOf(s, 1), 2u);
    EXPECT_EQ(utf8::offsetOf(s, 2), 3u);
    EXPECT_EQ(utf8::offsetOf(s, 3), 6u);
    EXPECT_EQ(utf8::offsetOf(s, 9), s.size());
    std::size_t at = s.size();
    EXPECT_EQ(utf8::next(s, at), R);  // past the end: a replacement, and no step
    EXPECT_EQ(at, s.size());
}

TEST(Utf8, AppendEncodesAndRefusesWhatIsNoCharacter) {
    std::string out;
    for (const char32_t c : {char32_t{U'a'}, char32_t{0x416}, char32_t{0x4e2d}, char32_t{0x1f600}})
        utf8::append(out, c);
    EXPECT_EQ(out, "a\u0416\u4e2d\U0001f600");
    out.clear();
    // A surrogate half and a value just past U+10FFFF each append the replacement character, so
    // the output stays well-formed.
    utf8::append(out, 0xd800);
    utf8::append(out, 0x110000);
    EXPECT_EQ(out, "\ufffd\ufffd");
}

}  // namespace
}  // namespace ts

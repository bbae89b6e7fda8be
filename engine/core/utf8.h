#pragma once
// UTF-8: the one decoder of the engine. Text that is not well-formed UTF-8 — a stray continuation
// byte, a byte that never starts a character, a sequence cut short, an overlong form, a surrogate or
// a value past U+10FFFF — reads as U+FFFD, one for each maximal ill-formed part (the practice
// Unicode recommends), and decoding always moves on: no input stops it or reads past its end.
#include <cstddef>
#include <string>
#include <string_view>

namespace ts::utf8 {

inline constexpr char32_t kReplacement = 0xfffd;

// The code point starting at byte `at` of `s`; `at` moves past it (by one byte at least).
// At or past the end: U+FFFD, and `at` stays put.
char32_t next(std::string_view s, std::size_t& at);
// Every code point of `s`.
std::u32string decode(std::string_view s);
// Appends `cp` as UTF-8 (a surrogate or a value past U+10FFFF as U+FFFD).
void append(std::string& out, char32_t cp);
// `s` with every ill-formed part replaced by U+FFFD: always well-formed.
std::string sanitize(std::string_view s);
// Code points in `s`, counted as decode() counts them.
int length(std::string_view s);
// Byte offset of code point `index` of `s`; the size of `s` when past its end, 0 below 0.
std::size_t offsetOf(std::string_view s, int index);

}  // namespace ts::utf8

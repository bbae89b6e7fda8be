#include "engine/core/utf8.h"

namespace ts::utf8 {
namespace {

bool inRange(unsigned char b, unsigned char lo, unsigned char hi) {
    return b >= lo && b <= hi;
}

}  // namespace

char32_t next(std::string_view s, std::size_t& at) {
    if (at >= s.size())
        return kReplacement;
    const auto lead = static_cast<unsigned char>(s[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // The length of the sequence and the range its second byte must fall in: narrower than
    // 80..BF after E0, ED, F0 and F4, which is what keeps out overlongs, surrogates and values
    // past U+10FFFF.
    int length = 0;
    unsigned char lo = 0x80, hi = 0xbf;
    char32_t cp = 0;
    if (inRange(lead, 0xc2, 0xdf)) {
        length = 2;
        cp = lead & 0x1f;
    } else if (inRange(lead, 0xe0, 0xef)) {
        length = 3;
        cp = lead & 0x0f;
        lo = lead == 0xe0 ? 0xa0 : 0x80;
        hi = lead == 0xed ? 0x9f : 0xbf;
    } else if (inRange(lead, 0xf0, 0xf4)) {
        length = 4;
        cp = lead & 0x07;
        lo = lead == 0xf0 ? 0x90 : 0x80;
        hi = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        ++at;  // 80..BF (a continuation with no lead), C0, C1 (overlong) and F5..FF: never a lead
        return kReplacement;
    }
    std::size_t i = at + 1;
    for (int k = 1; k < length; ++k, ++i) {
        if (i >= s.size() || !inRange(static_cast<unsigned char>(s[i]), lo, hi)) {
            at = i;  // the bytes taken so far are one ill-formed part; the next byte starts afresh
            return kReplacement;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3f);
        lo = 0x80;
        hi = 0xbf;
    }
    at = i;
    return cp;
}

std::u32string decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t at = 0; at < s.size();)
        out.push_back(next(s, at));
    return out;
}

void append(std::string& out, char32_t cp) {
    if ((cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff)
        cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else {
        out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    }
}

std::string sanitize(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t at = 0; at < s.size();)
        append(out, next(s, at));
    return out;
}

int length(std::string_view s) {
    int n = 0;
    for (std::size_t at = 0; at < s.size(); ++n)
        next(s, at);
    return n;
}

std::size_t offsetOf(std::string_view s, int index) {
    std::size_t at = 0;
    for (int n = 0; n < index && at < s.size(); ++n)
        next(s, at);
    return at;
}

}  // namespace ts::utf8

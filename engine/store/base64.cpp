/*
 * Converts bytes to padded base64 and back. The decoder rebuilds the bytes, then encodes them
 * again and compares the result with its input, so the two functions must change together: a new
 * spelling accepted by one alone would be refused.
 */
#include "engine/store/base64.h"

#include <algorithm>

namespace ts {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string toBase64(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (n > 1)
            group |= std::uint32_t{bytes[i + 1]} << 8;
        if (n > 2)
            group |= bytes[i + 2];
        // A group of n bytes fills n + 1 characters and '=' fills the rest: the single byte 0x4D
        // gives indexes 19 and 16, so "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int bits = 0;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '=') {
            ++padding;
            continue;
        }
        const char* at = std::char_traits<char>::find(kAlphabet, 64, c);
        if (!at || padding > 0)
            return std::nullopt;
        group = (group << 6) | static_cast<std::uint32_t>(at - kAlphabet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>(group >> bits));
            group &= (1u << bits) - 1;
        }
    }
    // Bits left over after the last byte must be zero: "TR==" leaves group at 1 and is refused,
    // though its byte is the same as that of "TQ==".
    if (padding > 2 || group != 0 || toBase64(out) != text)
        return std::nullopt;
    return out;
}

}  // namespace ts

#pragma once
// Base64 (the standard alphabet, padded with '='), for binary data carried inside a text file,
// such as a map's thumbnail in a map export.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

std::string toBase64(std::span<const std::uint8_t> bytes);
// Only the one spelling toBase64 writes reads back: padded, no spaces or line breaks, no stray
// bits after the last byte; anything else is nullopt.
std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text);

}  // namespace ts

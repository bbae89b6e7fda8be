#pragma once
// PNG files for screenshots, thumbnails and saved pictures.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/image.h"

namespace ts {

// What a PNG file keeps of an image: all four channels, or the colour alone (a picture of the
// whole screen, which has nothing behind it to show through).
enum class PngChannels { Rgba, Rgb };

// The PNG file bytes; empty (and logged) when the image is empty or its rgba size does not match
// width * height * 4.
std::vector<uint8_t> encodePng(const Image& image, PngChannels channels = PngChannels::Rgba);

// The decoded picture, always as RGBA whatever the file's colour type; nullopt and one log line when
// the bytes are not a PNG this decoder reads, or the picture is larger than 16384 pixels a side.
// With `why`, the reason goes there instead of the log, for a caller that words its own line.
std::optional<Image> decodePng(std::span<const uint8_t> bytes, std::string* why = nullptr);

// The width and height a PNG's header declares, read without decoding (so a caller can refuse a
// picture too large for it before a pixel is allocated); nullopt, quietly, when the bytes do not
// begin as a PNG.
std::optional<std::pair<int, int>> pngSize(std::span<const uint8_t> bytes);

}  // namespace ts

/*
 * Turns an Image into PNG bytes and PNG bytes into an Image by way of the stb libraries, whose
 * code is compiled here under the limits set by the macros before their includes. Encoding
 * collects stb's output in a vector through appendBytes. Decoding first drops empty IDAT chunks
 * with withoutEmptyData, then copies stb's pixels into an Image. pngSize stands apart: it parses
 * the header itself, without stb.
 */
#include "engine/store/png.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>

#include "engine/core/log.h"

// A PNG claiming a huge size makes the decoder allocate it before finding the data short; no
// picture of ours comes near this (4 bytes × 16384² = 1 GiB is the most a file can ask for).
#define STBI_MAX_DIMENSIONS (1 << 14)
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace ts {
namespace {

// The context is the output vector encodePng hands to stb; appending keeps the bytes in order
// however many calls stb makes.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// The bytes without their empty IDAT chunks, when there are any: an empty one holds no data, but
// the decoder copies its nothing into a buffer it has not made yet. nullopt when there are none.
std::optional<std::vector<uint8_t>> withoutEmptyData(std::span<const uint8_t> bytes) {
    constexpr size_t kSignature = 8;
    auto be32 = [&](size_t at) {
        return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
               (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
    };
    // Reads eight bytes starting at `at`, so the caller must have checked that they are there.
    auto emptyData = [&](size_t at) {
        static constexpr uint8_t kIdat[] = {'I', 'D', 'A', 'T'};
        return be32(at) == 0 && std::equal(std::begin(kIdat), std::end(kIdat),
                                           bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
    };
    // The chunks one after the other while each fits: its length, type, data and check.
    auto next = [&](size_t at) -> std::optional<size_t> {
        // A chunk takes 12 bytes besides its data. The first test has to come first: it keeps be32
        // inside the span and the subtraction from wrapping below zero. An IHDR at 8 with 13 data
        // bytes leads to 8 + 12 + 13 = 33.
        if (at + 12 > bytes.size() || be32(at) > bytes.size() - at - 12)
            return std::nullopt;
        return at + 12 + be32(at);
    };
    bool any = false;
    for (std::optional<size_t> at = kSignature; at && *at + 12 <= bytes.size(); at = next(*at))
        any = any || emptyData(*at);
    if (!any)
        return std::nullopt;
    std::vector<uint8_t> kept(bytes.begin(), bytes.begin() + kSignature);
    size_t at = kSignature;
    for (std::optional<size_t> end; (end = next(at)); at = *end) {
        if (!emptyData(at))
            kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(*end));
    }
    // Whatever follows the last whole chunk, such as one cut short, goes along unchanged, so the
    // decoder still judges it.
    kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
    return kept;
}

}  // namespace

std::vector<uint8_t> encodePng(const Image& image, PngChannels channels) {
    std::vector<uint8_t> out;
    // Dividing instead of multiplying keeps the check itself from overflowing, and the height test
    // before it rules out a division by zero. At height 16384 the widest image allowed is 32767,
    // so width * height * 4 still fits an int.
    const bool sized = image.width > 0 && image.height > 0 &&
                       image.width <= std::numeric_limits<int>::max() / 4 / image.height;
    if (!sized ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        log::error("cannot encode a PNG of ", image.width, "x", image.height, " from ", image.rgba.size(),
                   " bytes of RGBA");
        return out;
    }
    const int perPixel = channels == PngChannels::Rgb ? 3 : 4;
    std::vector<uint8_t> rgb;
    if (perPixel == 3) {
        rgb.reserve(image.rgba.size() / 4 * 3);
        for (size_t i = 0; i < image.rgba.size(); i += 4)
            rgb.insert(rgb.end(), image.rgba.begin() + static_cast<std::ptrdiff_t>(i),
                       image.rgba.begin() + static_cast<std::ptrdiff_t>(i) + 3);
    }
    const uint8_t* pixels = perPixel == 3 ? rgb.data() : image.rgba.data();
    if (stbi_write_png_to_func(appendBytes, &out, image.width, image.height, perPixel, pixels,
                               image.width * perPixel) == 0) {
        log::error("could not encode a PNG of ", image.width, "x", image.height);
        // Some bytes may have arrived before the failure, and callers can tell a failure only by
        // an empty vector.
        out.clear();
    }
    return out;
}

std::optional<Image> decodePng(std::span<const uint8_t> bytes, std::string* why) {
    auto refuse = [&](const std::string& reason) -> std::optional<Image> {
        if (why)
            *why = reason;
        else
            log::warn(reason);
        return std::nullopt;
    };
    // stb takes the length as an int, so a longer span has to be refused before the cast below.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return refuse(log::concat("not decoding a PNG of ", bytes.size(), " bytes: too large"));
    // The span is pointed at this vector next, so it must live until the decoder has returned.
    const std::optional<std::vector<uint8_t>> cleaned = withoutEmptyData(bytes);
    if (cleaned)
        bytes = *cleaned;
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr)
        return refuse(
            log::concat("could not decode a PNG of ", bytes.size(), " bytes: ", stbi_failure_reason()));
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // The buffer was allocated by stb, so it goes back through stb's own function once the pixels
    // are copied.
    stbi_image_free(pixels);
    return image;
}

std::optional<std::pair<int, int>> pngSize(std::span<const uint8_t> bytes) {
    // The signature, then the IHDR chunk: length 13, "IHDR", width and height big-endian.
    static constexpr uint8_t kHead[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                        0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (bytes.size() < sizeof kHead + 8 || !std::equal(std::begin(kHead), std::end(kHead), bytes.begin()))
        return std::nullopt;
    auto be32 = [&](size_t at) {
        return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
               (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
    };
    // kHead is 16 bytes long, so the width starts at 16 and the height at 20, which is why the
    // test above asks for 24 bytes.
    const uint32_t width = be32(sizeof kHead), height = be32(sizeof kHead + 4);
    constexpr uint32_t kIntMax = static_cast<uint32_t>(std::numeric_limits<int>::max());
    if (width > kIntMax || height > kIntMax)
        return std::nullopt;
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace ts

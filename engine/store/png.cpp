#include "engine/store/png.h"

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

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> encodePng(const Image& image) {
    std::vector<uint8_t> out;
    const bool sized = image.width > 0 && image.height > 0 &&
                       image.width <= std::numeric_limits<int>::max() / 4 / image.height;
    if (!sized ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        log::error("cannot encode a PNG of ", image.width, "x", image.height, " from ", image.rgba.size(),
                   " bytes of RGBA");
        return out;
    }
    if (stbi_write_png_to_func(appendBytes, &out, image.width, image.height, 4, image.rgba.data(),
                               image.width * 4) == 0) {
        log::error("could not encode a PNG of ", image.width, "x", image.height);
        out.clear();
    }
    return out;
}

std::optional<Image> decodePng(std::span<const uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        log::warn("not decoding a PNG of ", bytes.size(), " bytes: too large");
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        log::warn("could not decode a PNG of ", bytes.size(), " bytes: ", stbi_failure_reason());
        return std::nullopt;
    }
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

}  // namespace ts

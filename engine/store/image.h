#pragma once
// A picture in memory: 8-bit RGBA, not premultiplied, rows from top to bottom.
#include <cstdint>
#include <vector>

namespace ts {

struct Image {
    int width = 0;              // pixels
    int height = 0;             // pixels
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

}  // namespace ts

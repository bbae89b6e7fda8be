#pragma once
// TextCache: a device's text pictures, rendered once per (text, style) and kept
// while there is room: at most kEntries pictures and kBytes of pixels. When full,
// the least recently used go first, but never one used in this frame or the last,
// so a picture handed out stays valid until the end of the next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/picture.h"
#include "engine/render/render_device.h"
#include "engine/render/text_rasterizer.h"

namespace ts {

class TextCache {
public:
    static constexpr size_t kEntries = 1024;
    static constexpr size_t kBytes = size_t{48} << 20;

    // Called with each picture just before it is freed (devices drop its texture).
    explicit TextCache(std::function<void(const Picture*)> onEvict) : onEvict_(std::move(onEvict)) {}

    void beginFrame() { ++frame_; }
    const Picture* picture(const std::string& utf8, const TextStyle& style);
    Vec2 measure(const std::string& utf8, const TextStyle& style);

    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }

private:
    struct Key {
        std::string text;
        int size100;  // hundredths of a pixel
        bool bold;
        TextAlign align;
        int wrap100;
        bool breakWords;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::unique_ptr<Picture> picture;
        std::uint64_t lastFrame = 0;
    };
    static Key keyOf(const std::string& text, const TextStyle& style);
    void trim();

    std::function<void(const Picture*)> onEvict_;
    TextRasterizer rasterizer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<Key, Vec2, KeyHash> measures_;  // sizes asked for without a picture
    size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace ts

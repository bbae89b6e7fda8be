/*
 * Keeps rendered text and measured sizes in two maps that share one kind of key. A picture request
 * renders on a miss and stamps the entry with the current frame; trimming later reads those stamps
 * to choose what goes. A size request prefers an existing picture, then a remembered size, and
 * runs the layout only when both are lacking.
 */
#include "engine/render/text_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ts {
namespace {
constexpr size_t kMeasureEntries = 4096;
}

size_t TextCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>{}(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<size_t>(k.size100));
    // Packed so the fields do not overlap: bold in bit 0, breakWords in bit 1, align from bit 2
    // up.
    mix(static_cast<size_t>(k.bold) | (static_cast<size_t>(k.breakWords) << 1) |
        (static_cast<size_t>(k.align) << 2));
    mix(static_cast<size_t>(k.wrap100));
    return h;
}

// Sizes are keyed in hundredths, so 12.341 and 12.344 both become 1234 and share an entry. A
// negative wrap width gets the same key as zero, since both mean no wrapping.
TextCache::Key TextCache::keyOf(const std::string& text, const TextStyle& s) {
    return {text,
            static_cast<int>(std::lround(s.size * 100)),
            s.bold,
            s.align,
            static_cast<int>(std::lround(std::max(0.0f, s.wrapWidth) * 100)),
            s.breakWords};
}

const Picture* TextCache::picture(const std::string& utf8, const TextStyle& style) {
    Key key = keyOf(utf8, style);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastFrame = frame_;
        return it->second.picture.get();
    }
    auto picture = std::make_unique<Picture>();
    picture->name = utf8;
    picture->image = rasterizer_.render(utf8, style);
    bytes_ += picture->image.rgba.size();
    // Taken before the move below; the Picture stays at its heap address when the map rehashes.
    const Picture* out = picture.get();
    entries_.emplace(std::move(key), Entry{std::move(picture), frame_});
    // The entry just added carries this frame's stamp, so trim() cannot free the picture about to
    // be returned.
    if (entries_.size() > kEntries || bytes_ > kBytes)
        trim();
    return out;
}

Vec2 TextCache::measure(const std::string& utf8, const TextStyle& style) {
    Key key = keyOf(utf8, style);
    if (auto it = entries_.find(key); it != entries_.end()) {
        const Picture& p = *it->second.picture;
        return {static_cast<float>(p.width()), static_cast<float>(p.height())};
    }
    if (auto it = measures_.find(key); it != measures_.end())
        return it->second;
    // Sizes are returned by value, so nothing points into this map and it can be emptied at once.
    if (measures_.size() >= kMeasureEntries)
        measures_.clear();
    const Vec2 size = rasterizer_.measure(utf8, style);
    measures_.emplace(std::move(key), size);
    return size;
}

void TextCache::trim() {
    std::vector<std::pair<std::uint64_t, const Key*>> order;
    order.reserve(entries_.size());
    for (const auto& [key, entry] : entries_)
        order.emplace_back(entry.lastFrame, &key);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Down to three quarters of the bounds, so the next few new texts do not trim again.
    size_t entries = entries_.size(), bytes = bytes_;
    std::vector<Key> drop;
    for (const auto& [lastFrame, key] : order) {
        if (entries <= kEntries * 3 / 4 && bytes <= kBytes * 3 / 4)
            break;
        // At frame 10, stamps 9 and 10 stay and 8 may go. The order is ascending, so all later
        // entries are recent too, and the cache may stay above its bounds.
        if (lastFrame + 1 >= frame_)
            break;  // in use this frame or the last
        bytes -= entries_.at(*key).picture->image.rgba.size();
        --entries;
        drop.push_back(*key);
    }
    for (const Key& key : drop) {
        auto it = entries_.find(key);
        // The callback runs while the picture still exists; erasing the entry frees it.
        if (onEvict_)
            onEvict_(it->second.picture.get());
        entries_.erase(it);
    }
    bytes_ = bytes;
}

}  // namespace ts

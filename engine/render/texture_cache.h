#pragma once
// TextureCache: a device's textures, one per Picture, made on first draw and
// remade when the picture's serial or version changes. Textures not drawn for a
// while are released (a picture that comes back is simply uploaded again).
#include <cstdint>
#include <unordered_map>

#include "engine/render/picture.h"

namespace ts {

// Texture: what the device draws with. Release: frees one (a no-op for values).
template <class Texture, class Release>
class TextureCache {
public:
    explicit TextureCache(Release release) : release_(release) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture's texture, made by `make(picture)` when missing or stale; nullptr
    // when the picture is empty or `make` fails.
    template <class Make>
    Texture* get(const Picture& picture, std::uint64_t frame, Make&& make) {
        const Image& im = picture.image;
        if (im.width <= 0 || im.height <= 0 ||
            im.rgba.size() != static_cast<size_t>(im.width) * static_cast<size_t>(im.height) * 4) {
            return nullptr;
        }
        auto it = entries_.find(&picture);
        if (it != entries_.end() && it->second.serial == picture.serial &&
            it->second.version == picture.version) {
            it->second.lastFrame = frame;
            return &it->second.texture;
        }
        if (it != entries_.end()) {
            release_(it->second.texture);
            entries_.erase(it);
        }
        Texture texture{};
        if (!make(picture, texture))
            return nullptr;
        auto& e = entries_[&picture];
        e = {std::move(texture), picture.serial, picture.version, frame};
        return &e.texture;
    }

    void forget(const Picture* picture) {
        auto it = entries_.find(picture);
        if (it == entries_.end())
            return;
        release_(it->second.texture);
        entries_.erase(it);
    }

    // Releases the textures last drawn more than `idleFrames` before `frame`.
    void dropIdle(std::uint64_t frame, std::uint64_t idleFrames) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (frame - it->second.lastFrame > idleFrames) {
                release_(it->second.texture);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void clear() {
        for (auto& [picture, e] : entries_)
            release_(e.texture);
        entries_.clear();
    }

    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Texture texture;
        std::uint64_t serial = 0, version = 0, lastFrame = 0;
    };
    Release release_;
    std::unordered_map<const Picture*, Entry> entries_;
};

}  // namespace ts

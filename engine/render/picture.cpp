#include "engine/render/picture.h"

#include <atomic>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/render/vector_canvas.h"

namespace ts {
namespace {

struct Entry {
    Pictures::Drawing drawing;
    bool drawn = false;  // the picture holds its current drawing
    std::shared_ptr<Picture> picture;
    bool alias = false;  // `picture` is another name's (one image, two names)
};

// An alias given a drawing or an image of its own stops sharing its target's picture.
void detach(Entry& e) {
    if (e.alias) {
        e.picture.reset();
        e.alias = false;
    }
}

// Pictures live as long as the program: a sprite may keep a Picture* for good.
struct Registry {
    std::unordered_map<std::string, Entry> entries;
    std::unordered_set<std::string> reportedMissing;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

std::uint64_t detail::nextPictureSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

Image rasterize(int width, int height, const std::function<void(VectorCanvas&)>& draw) {
    VectorCanvas canvas(width, height);
    if (draw)
        draw(canvas);
    return canvas.toImage();
}

void Pictures::add(const std::string& name, Drawing drawing) {
    Entry& e = registry().entries[name];
    detach(e);
    e.drawing = std::move(drawing);
    e.drawn = false;  // drawn again, into the same Picture, when next asked for
}

bool Pictures::addOnce(const std::string& name, int width, int height,
                       std::function<void(VectorCanvas&)> draw) {
    if (contains(name))
        return false;
    Drawing d;
    d.width = width;
    d.height = height;
    d.draw = std::move(draw);
    add(name, std::move(d));
    return true;
}

namespace {

// The entry's picture, made on first use; a picture drawn again keeps its address
// and bumps its version so textures made from it are refreshed.
Picture& freshPicture(Entry& e, const std::string& name) {
    if (!e.picture) {
        e.picture = std::make_shared<Picture>();
        e.picture->name = name;
    } else {
        ++e.picture->version;
    }
    return *e.picture;
}

}  // namespace

Picture* Pictures::addImage(const std::string& name, Image image, float pixelsPerUnit) {
    Entry& e = registry().entries[name];
    detach(e);
    e.drawing = {};
    e.drawn = true;
    Picture& p = freshPicture(e, name);
    p.image = std::move(image);
    p.pixelsPerUnit = pixelsPerUnit;
    p.borderLeft = p.borderBottom = p.borderRight = p.borderTop = 0;
    return &p;
}

Picture* Pictures::find(const std::string& name) {
    Registry& r = registry();
    auto it = r.entries.find(name);
    if (it == r.entries.end()) {
        if (r.reportedMissing.insert(name).second)
            log::warn("picture '", name, "' is not registered");
        return nullptr;
    }
    Entry& e = it->second;
    if (!e.drawn) {
        Picture& p = freshPicture(e, name);
        p.image = rasterize(e.drawing.width, e.drawing.height, e.drawing.draw);
        p.pixelsPerUnit = e.drawing.pixelsPerUnit;
        p.borderLeft = e.drawing.borderLeft;
        p.borderBottom = e.drawing.borderBottom;
        p.borderRight = e.drawing.borderRight;
        p.borderTop = e.drawing.borderTop;
        e.drawn = true;
    }
    return e.picture.get();
}

bool Pictures::addAlias(const std::string& alias, const std::string& target) {
    if (alias == target)
        return contains(target);
    Picture* picture = find(target);
    if (!picture)
        return false;
    Registry& r = registry();
    Entry& e = r.entries[alias];
    e.drawing = {};
    e.drawn = true;
    e.picture = r.entries[target].picture;
    e.alias = true;
    return true;
}

bool Pictures::contains(const std::string& name) {
    return registry().entries.contains(name);
}

}  // namespace ts

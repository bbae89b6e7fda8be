#include "engine/audio/audio_clips.h"

#include <map>
#include <set>

#include "engine/audio/builtin_clips.h"
#include "engine/core/log.h"

namespace ts {
namespace {

struct Entry {
    AudioClips::Generator generator;
    std::shared_ptr<const AudioClip> clip;  // empty until first use
};

struct Registry {
    std::map<std::string, Entry> entries;
    std::set<std::string> missed;  // unknown names already logged
};

Registry& registry() {
    static Registry r = [] {
        Registry fresh;
        for (auto& [name, generator] : builtinClipGenerators())
            fresh.entries[name].generator = generator;
        return fresh;
    }();
    return r;
}

}  // namespace

void AudioClips::add(const std::string& name, Generator generator) {
    auto& entries = registry().entries;
    if (entries.count(name))
        log::warn("audio clip '", name, "' registered twice; the later one wins");
    entries[name] = Entry{std::move(generator), nullptr};
    registry().missed.erase(name);
}

std::shared_ptr<const AudioClip> AudioClips::find(const std::string& name) {
    Registry& r = registry();
    auto it = r.entries.find(name);
    if (it == r.entries.end()) {
        if (r.missed.insert(name).second)
            log::warn("no audio clip named '", name, "'");
        return nullptr;
    }
    Entry& e = it->second;
    if (!e.clip) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        if (e.generator)
            clip->samples = e.generator();
        e.clip = std::move(clip);
    }
    return e.clip;
}

bool AudioClips::contains(const std::string& name) {
    return registry().entries.count(name) != 0;
}

std::vector<std::string> AudioClips::names() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : registry().entries)
        out.push_back(name);
    return out;
}

void AudioClips::preload() {
    for (const std::string& name : names())
        find(name);
}

}  // namespace ts

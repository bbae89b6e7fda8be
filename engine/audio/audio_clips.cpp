/*
 * Keeps a process-wide table from clip name to generator, pending request and finished clip. An
 * entry starts with only a generator; request() may add a future, and find() or ready() turns the
 * samples into a shared clip through keep(). Lookups go through entry(), which deals with unknown
 * names. No lock guards the table: a worker runs only its own copy of the generator and hands its
 * samples back through the future.
 */
#include "engine/audio/audio_clips.h"

#include <chrono>
#include <future>
#include <map>
#include <set>

#include "engine/audio/builtin_clips.h"
#include "engine/core/log.h"

namespace ts {
namespace {

struct Entry {
    AudioClips::Generator generator;
    std::shared_ptr<const AudioClip> clip;    // empty until first use
    // get() empties the future, so valid() means a request whose samples have not been collected
    // yet.
    std::future<std::vector<float>> pending;  // a request's samples, while one is under way
};

struct Registry {
    // Map nodes stay put, so an Entry pointer survives the adding of other names.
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

// The entry of `name`, or nullptr (logged the first time) when there is none.
Entry* entry(const std::string& name) {
    Registry& r = registry();
    auto it = r.entries.find(name);
    if (it != r.entries.end())
        return &it->second;
    if (r.missed.insert(name).second)
        log::warn("no audio clip named '", name, "'");
    return nullptr;
}

void keep(const std::string& name, Entry& e, std::vector<float> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples = std::move(samples);
    e.clip = std::move(clip);
}

}  // namespace

void AudioClips::add(const std::string& name, Generator generator) {
    auto& entries = registry().entries;
    if (entries.count(name))
        log::warn("audio clip '", name, "' registered twice; the later one wins");
    // A request of the old generator still running is waited out here, as its future goes.
    entries[name] = Entry{std::move(generator), nullptr, {}};
    registry().missed.erase(name);
}

std::shared_ptr<const AudioClip> AudioClips::find(const std::string& name) {
    Entry* e = entry(name);
    if (!e)
        return nullptr;
    if (!e->clip) {
        if (e->pending.valid()) {
            keep(name, *e, e->pending.get());
        } else {
            // An empty generator yields a clip with no samples, not nullptr, and that clip is
            // cached like any other.
            keep(name, *e, e->generator ? e->generator() : std::vector<float>{});
        }
    }
    return e->clip;
}

bool AudioClips::request(const std::string& name) {
    Entry* e = entry(name);
    if (!e)
        return false;
    if (!e->clip && !e->pending.valid() && e->generator)
        e->pending = std::async(std::launch::async, e->generator);
    return true;
}

std::shared_ptr<const AudioClip> AudioClips::ready(const std::string& name) {
    Entry* e = entry(name);
    if (!e)
        return nullptr;
    // A zero wait only polls. request() forces std::launch::async, so the status is never deferred
    // and does turn ready.
    if (!e->clip && e->pending.valid() &&
        e->pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        keep(name, *e, e->pending.get());
    return e->clip;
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
    // A clip already requested is waited for here, not synthesised twice.
    for (const std::string& name : names())
        find(name);
}

}  // namespace ts

/*
 * Keeps the named builders of templates and scenes in one map per builder type. Templates and
 * Scenes are thin fronts over the same helpers, and the type they pass picks the map: a single
 * Builder for templates, a list of steps for scenes.
 */
#include "engine/core/templates.h"

#include <map>

#include "engine/core/log.h"

namespace ts {
namespace {

template <class B>
std::map<std::string, B>& registry() {
    // Built on first use, so a registration made during static initialisation finds it ready.
    static std::map<std::string, B> r;
    return r;
}

template <class B>
void addTo(const char* what, const std::string& name, B builder) {
    auto& r = registry<B>();
    // Must come before the assignment, which creates the entry.
    if (r.count(name))
        log::warn(what, " '", name, "' registered twice; the later one wins");
    r[name] = std::move(builder);
}

template <class B>
const B* findIn(const std::string& name) {
    auto& r = registry<B>();
    auto it = r.find(name);
    // Points into the map: adding other names leaves it valid.
    return it == r.end() ? nullptr : &it->second;
}

template <class B>
std::vector<std::string> namesOf() {
    std::vector<std::string> out;
    for (auto& [name, b] : registry<B>())
        out.push_back(name);
    return out;
}

}  // namespace

void Templates::add(const std::string& name, Builder builder) {
    addTo("template", name, std::move(builder));
}
const Templates::Builder* Templates::find(const std::string& name) {
    return findIn<Builder>(name);
}
std::vector<std::string> Templates::names() {
    return namesOf<Builder>();
}

using SceneSteps = std::vector<Scenes::Builder>;

void Scenes::add(const std::string& name, Builder builder) {
    add(name, SceneSteps{std::move(builder)});
}
void Scenes::add(const std::string& name, std::vector<Builder> steps) {
    addTo("scene", name, std::move(steps));
}
const SceneSteps* Scenes::find(const std::string& name) {
    return findIn<SceneSteps>(name);
}
std::vector<std::string> Scenes::names() {
    return namesOf<SceneSteps>();
}

}  // namespace ts

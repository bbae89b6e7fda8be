#pragma once
// The template registry: named builder functions ("doll3", "level12" …). Spawning
// a copy (World::spawn) creates a root object named after the template and calls
// its builder to fill it; awake runs once the builder has set every field.
// Registration happens at start-up, one place per subsystem.
#include <functional>
#include <string>
#include <vector>

namespace ts {

class GameObject;

class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;

    // Registers (or replaces, with a log line) the builder of `name`.
    static void add(const std::string& name, Builder builder);
    static const Builder* find(const std::string& name);
    static bool contains(const std::string& name) { return find(name) != nullptr; }
    static std::vector<std::string> names();
};

// Scenes: named builders too ("menu", "gameplay" …), built by World::loadScene. A
// scene may come in steps: World::loadSceneAsync builds one step a frame.
class World;
class Scenes {
public:
    using Builder = std::function<void(World& world)>;
    static void add(const std::string& name, Builder builder);
    static void add(const std::string& name, std::vector<Builder> steps);
    static const std::vector<Builder>* find(const std::string& name);
    static std::vector<std::string> names();
};

}  // namespace ts

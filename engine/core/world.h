#pragma once
// World: the running game. Owns every game object, the clocks, the random
// generator, the routine scheduler and the engine systems (physics, rendering …).
//
// One frame, in this order (frame()):
//   1. onBeforeFrame (input is polled);
//   2. fixed steps, while the scaled time owed covers a step: fixedUpdate on every
//      live component, routines waiting for a fixed step, then each system's
//      fixedStep (the physics step and its contact, trigger and joint callbacks);
//   3. update; routines waiting for the next frame, game or real seconds, or a
//      child routine; lateUpdate;
//   4. onGUI; each system's render; routines waiting for the end of the frame;
//   5. deferred destruction; a pending scene switch.
// At timeScale 0, and while game time is held (GameTimeHold), no fixed step runs and
// game-time waits do not advance; real-time waits, updates and drawing go on.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace ts {

class World;

// An engine-wide service stepped by the world. Created on first use by World::system<T>().
class System {
public:
    virtual ~System() = default;
    virtual void fixedStep(float /*dt*/) {}
    virtual void render() {}
    virtual void frameEnd() {}
};

class World {
public:
    explicit World(std::uint64_t seed = 0x5eed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }

    // Engine systems by type, created on first use with a World& argument.
    template <class S>
    S& system() {
        auto it = systems_.find(std::type_index(typeid(S)));
        if (it != systems_.end())
            return static_cast<S&>(*it->second);
        auto owned = std::make_unique<S>(*this);
        S& ref = *owned;
        systemOrder_.push_back(owned.get());
        systems_.emplace(std::type_index(typeid(S)), std::move(owned));
        return ref;
    }
    template <class S>
    S* findSystem() {
        auto it = systems_.find(std::type_index(typeid(S)));
        return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // --- objects -------------------------------------------------------------
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Destruction is deferred to the end of the frame (or `delay` game seconds later).
    void destroy(GameObject* object, float delay = 0);
    void destroy(Component* component);
    // Marks the root of `object` persistent: it survives scene loads.
    void dontDestroyOnLoad(GameObject* object);

    // Live objects, in creation order of their components.
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (c->destroying_ || (!includeInactive && !c->gameObject().activeInHierarchy()))
                continue;
            if (auto* t = dynamic_cast<T*>(c))
                out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (c->destroying_ || (!includeInactive && !c->gameObject().activeInHierarchy()))
                continue;
            if (auto* t = dynamic_cast<T*>(c))
                return t;
        }
        return nullptr;
    }
    // The first active object with this name, or a path "root/child/…".
    GameObject* find(const std::string& nameOrPath) const;
    std::vector<GameObject*> rootObjects() const;
    size_t objectCount() const { return objects_.size(); }

    // --- templates and scenes -----------------------------------------------------
    // A copy of a registered template; nullptr (and a log line) for an unknown name.
    GameObject* spawn(const std::string& templateName, GameObject* parent = nullptr);
    GameObject* spawn(const std::string& templateName, const Vec3& position, const Vec3& euler,
                      GameObject* parent = nullptr);
    // Switches scene at the end of this frame (or at once, between frames, when
    // `immediately`): every non-persistent object goes, then the named scene is
    // built. Returns false for an unknown scene.
    bool loadScene(const std::string& name, bool immediately = false);
    // Loads a scene over several frames: at the end of this frame the old scene goes,
    // then one build step runs at the end of each frame. The new objects wake
    // together once the last step has run. nullptr for an unknown scene. A load cut short
    // by a later scene load of either kind ends there: it reads done and replaced, its
    // progress where it stopped, and what it had built goes with the scene it was building.
    struct SceneLoad {
        std::string scene;
        float progress = 0;     // 0 … 1
        bool done = false;      // no further progress: built and woken, or replaced
        bool replaced = false;  // cut short by a later load; its scene never woke
    };
    std::shared_ptr<const SceneLoad> loadSceneAsync(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }

    // Awake and onEnable of objects created while a BuildScope is open wait until
    // the outermost scope closes, so builders can set fields first.
    class BuildScope {
    public:
        explicit BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };

    // --- the frame --------------------------------------------------------------
    // Runs one frame that took `realDelta` real seconds.
    void frame(double realDelta);
    // Runs `count` frames of `realDelta` each (the headless loop).
    void runFrames(int count, double realDelta = 1.0 / 60.0);

    Event<> onBeforeFrame;

private:
    friend class Component;
    friend class GameObject;

    void queueAwake(Component* c) { pendingAwake_.push_back(c); }
    void queueStart(Component* c) { startQueue_.push_back(c); }
    bool deferringAwake() const { return buildDepth_ > 0; }
    void registerComponent(Component* c) {
        components_.push_back(c);
        for (auto& list : handlers_)
            list.push_back(c);
    }
    void runStarts();
    template <class F>
    static void forEachLive(std::vector<Component*>& list, unsigned char quietBit, F&& f);
    void flushAwake();
    void fixedStep();
    void flushDestroyed();
    static void markDestroying(GameObject& object);
    void teardown(GameObject& object);
    void release(GameObject& object);
    void teardownComponent(Component& component);
    void switchScene();
    void unloadScene();
    void stepSceneLoad();

    Time time_;
    Random random_;
    Scheduler scheduler_;
    std::unordered_map<std::type_index, std::unique_ptr<System>> systems_;
    std::vector<System*> systemOrder_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // Per per-frame handler, the components still asked for it, in creation order. One
    // found not to override a handler leaves that handler's list.
    enum Handler { kFixedUpdate, kUpdate, kLateUpdate, kOnGUI, kHandlerCount };
    std::vector<Component*> handlers_[kHandlerCount];
    std::vector<Component*> startQueue_;
    std::vector<Component*> pendingAwake_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    struct Delayed {
        Ref<GameObject> object;
        double due;
    };
    std::vector<Delayed> delayedDestroy_;
    int buildDepth_ = 0;
    bool inFrame_ = false;

    std::string sceneName_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> sceneLoad_;
    size_t sceneLoadStep_ = 0;
    bool holdAwake_ = false;                 // building an async scene step
    std::vector<Ref<Component>> heldAwake_;  // what its steps built, woken at the end
};

}  // namespace ts

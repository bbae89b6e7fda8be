#include "engine/core/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/core/templates.h"

namespace ts {

World::World(std::uint64_t seed) : random_(seed), scheduler_(time_) {}

World::~World() {
    // Tear everything down while the systems still exist, then drop the systems.
    for (GameObject* root : rootObjects())
        teardown(*root);
    scheduler_.collect();
    components_.clear();
    for (auto& list : handlers_)
        list.clear();
    startQueue_.clear();
    while (!objects_.empty())
        release(*objects_.back());
    systems_.clear();
}

World::BuildScope::~BuildScope() {
    if (--world_.buildDepth_ != 0)
        return;
    if (world_.holdAwake_) {
        world_.heldAwake_.insert(world_.heldAwake_.end(), world_.pendingAwake_.begin(),
                                 world_.pendingAwake_.end());
        world_.pendingAwake_.clear();
        return;
    }
    world_.flushAwake();
}

void World::flushAwake() {
    // In batches: an awake that spawns a template closes a nested scope, whose flush
    // must wake only what that spawn built (re-entering this batch would enable the
    // spawner before its own awake returned). As handles: an awake that switches
    // scene at once frees what it destroys.
    while (!pendingAwake_.empty()) {
        const std::vector<Ref<Component>> batch(pendingAwake_.begin(), pendingAwake_.end());
        pendingAwake_.clear();
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.get();
            if (c && !c->destroying_)
                c->refreshLive();
        }
    }
}

GameObject* World::createObject(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* go = owned.get();
    go->worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent)
        go->transform().setParent(parent, false);
    return go;
}

void World::destroy(GameObject* object, float delay) {
    if (!object || object->destroying_)
        return;
    if (delay > 0) {
        delayedDestroy_.push_back({object, time_.time() + delay});
        return;
    }
    object->destroying_ = true;
    pendingDestroy_.push_back(object);
}

void World::destroy(Component* component) {
    if (!component || component->destroying_)
        return;
    pendingComponentDestroy_.push_back(component);
}

void World::dontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    GameObject* root = object;
    while (root->transform().parent())
        root = root->transform().parent();
    root->persistent_ = true;
}

GameObject* World::find(const std::string& nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    const std::string first = nameOrPath.substr(0, slash);
    for (const auto& o : objects_) {
        GameObject* go = o.get();
        if (go->destroying_ || go->name() != first || !go->activeInHierarchy())
            continue;
        if (slash == std::string::npos)
            return go;
        if (go->transform().parent())
            continue;  // a path starts at a root
        if (GameObject* hit = go->transform().find(nameOrPath.substr(slash + 1)))
            return hit;
    }
    return nullptr;
}

std::vector<GameObject*> World::rootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o->transform().parent())
            out.push_back(o.get());
    }
    return out;
}

GameObject* World::spawn(const std::string& templateName, GameObject* parent) {
    const Templates::Builder* builder = Templates::find(templateName);
    if (!builder) {
        log::warn("no template named '", templateName, "'");
        return nullptr;
    }
    BuildScope scope(*this);
    GameObject* root = createObject(templateName, parent);
    (*builder)(*root);
    return root;
}

GameObject* World::spawn(const std::string& templateName, const Vec3& position, const Vec3& euler,
                         GameObject* parent) {
    BuildScope scope(*this);
    GameObject* root = spawn(templateName, parent);
    if (root)
        root->transform().setPositionAndEuler(position, euler);
    return root;
}

bool World::loadScene(const std::string& name, bool immediately) {
    if (!Scenes::find(name)) {
        log::warn("no scene named '", name, "'");
        return false;
    }
    pendingScene_ = name;
    if (immediately && !inFrame_)
        switchScene();
    return true;
}

void World::unloadScene() {
    for (GameObject* root : rootObjects()) {
        if (!root->persistent_ && !root->destroying_) {
            root->destroying_ = true;
            pendingDestroy_.push_back(root);
        }
    }
    flushDestroyed();
    heldAwake_.clear();
}

namespace {

// Ends a load in progress that a later one replaces, so whoever waits on it stops waiting.
void cutShort(std::shared_ptr<World::SceneLoad>& load) {
    if (!load)
        return;
    load->replaced = true;
    load->done = true;
    load.reset();
}

}  // namespace

void World::switchScene() {
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    cutShort(sceneLoad_);
    unloadScene();
    sceneName_ = name;
    BuildScope scope(*this);
    for (const Scenes::Builder& step : *Scenes::find(name))
        step(*this);
}

std::shared_ptr<const World::SceneLoad> World::loadSceneAsync(const std::string& name) {
    if (!Scenes::find(name)) {
        log::warn("no scene named '", name, "'");
        return nullptr;
    }
    cutShort(sceneLoad_);
    sceneLoad_ = std::make_shared<SceneLoad>();
    sceneLoad_->scene = name;
    sceneLoadStep_ = 0;
    return sceneLoad_;
}

void World::stepSceneLoad() {
    std::shared_ptr<SceneLoad> load = sceneLoad_;
    const std::vector<Scenes::Builder>& steps = *Scenes::find(load->scene);
    if (sceneLoadStep_ == 0) {
        unloadScene();
        sceneName_ = load->scene;
    }
    if (sceneLoadStep_ < steps.size()) {
        holdAwake_ = true;
        {
            BuildScope scope(*this);
            steps[sceneLoadStep_](*this);
        }
        holdAwake_ = false;
        ++sceneLoadStep_;
    }
    load->progress = 0.9f * static_cast<float>(sceneLoadStep_) / static_cast<float>(steps.size());
    if (sceneLoadStep_ < steps.size() || sceneLoad_ != load)
        return;
    // Everything is built: wake it together.
    for (const Ref<Component>& c : heldAwake_) {
        if (c)
            pendingAwake_.push_back(c.get());
    }
    heldAwake_.clear();
    flushAwake();
    load->progress = 1;
    load->done = true;
    if (sceneLoad_ == load)
        sceneLoad_.reset();
}

// --- the frame ---------------------------------------------------------------------

void World::runStarts() {
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        c->startQueued_ = false;
        if (c->live_ && !c->started_) {
            c->started_ = true;
            c->start();
        }
    }
    startQueue_.clear();
}

template <class F>
void World::forEachLive(std::vector<Component*>& list, unsigned char quietBit, F&& f) {
    const size_t n = list.size();  // components added now run from the next pass
    bool quieted = false;
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // One that went live during this frame waits for its start (at the next
        // runStarts) before it gets any per-frame handler; one that has no such
        // handler is not asked again.
        if ((c->quiet_ & quietBit) == 0 && c->isActiveAndEnabled() && c->started_) {
            f(*c);
            quieted |= (c->quiet_ & quietBit) != 0;
        }
    }
    if (quieted)
        std::erase_if(list, [quietBit](const Component* c) { return (c->quiet_ & quietBit) != 0; });
}

void World::fixedStep() {
    time_.inFixedStep_ = true;
    time_.fixedTime_ += time_.fixedDeltaTime_;
    forEachLive(handlers_[kFixedUpdate], Component::kQuietFixedUpdate, [](Component& c) { c.fixedUpdate(); });
    scheduler_.resume(WaitKind::FixedStep);
    for (size_t i = 0; i < systemOrder_.size(); ++i)
        systemOrder_[i]->fixedStep(time_.fixedDeltaTime_);
    time_.inFixedStep_ = false;
}

void World::frame(double realDelta) {
    inFrame_ = true;
    // Counted as the frame begins, so a routine that waits for the next frame from
    // between frames (a scene build, a tool, a test) resumes in the very next one.
    ++time_.frameCount_;
    if (realDelta < 0)
        realDelta = 0;
    const double clamped = std::min(realDelta, static_cast<double>(time_.maximumDeltaTime_));
    // Scaled time this frame: none while game time is held, whatever the scale.
    const double scaled = time_.gameTimeHeld() ? 0.0 : clamped * time_.timeScale_;
    time_.unscaledDeltaTime_ = static_cast<float>(realDelta);
    time_.deltaTime_ = static_cast<float>(scaled);
    time_.realtime_ += realDelta;
    time_.time_ += time_.deltaTime_;

    onBeforeFrame.raise();
    runStarts();

    // Fixed steps. The owed time is compared with a small tolerance: a step of
    // 0.016666668 s must fit a frame of 1/60 s.
    time_.owed_ += scaled;
    for (;;) {
        const double step = time_.fixedDeltaTime_;
        // Checked every step: a step may pause the game or raise a hold.
        if (time_.timeScale_ <= 0 || time_.gameTimeHeld() || time_.owed_ + step * 1e-4 < step)
            break;
        time_.owed_ -= step;
        fixedStep();
        runStarts();
    }
    if (time_.owed_ < 0)
        time_.owed_ = 0;

    runStarts();
    forEachLive(handlers_[kUpdate], Component::kQuietUpdate, [](Component& c) { c.update(); });
    scheduler_.resume(WaitKind::NextFrame);
    forEachLive(handlers_[kLateUpdate], Component::kQuietLateUpdate, [](Component& c) { c.lateUpdate(); });

    // onGUI first: what it asks to draw (immediate-mode buttons) goes out with this frame.
    forEachLive(handlers_[kOnGUI], Component::kQuietOnGUI, [](Component& c) { c.onGUI(); });
    for (size_t i = 0; i < systemOrder_.size(); ++i)
        systemOrder_[i]->render();
    scheduler_.resume(WaitKind::EndOfFrame);

    for (auto& d : delayedDestroy_) {
        if (d.object && time_.time_ + 1e-7 >= d.due) {
            destroy(d.object.get());
            d.object.reset();
        }
    }
    std::erase_if(delayedDestroy_, [](const Delayed& d) { return !d.object; });
    flushDestroyed();
    for (size_t i = 0; i < systemOrder_.size(); ++i)
        systemOrder_[i]->frameEnd();
    if (!pendingScene_.empty()) {
        switchScene();
    } else if (sceneLoad_) {
        stepSceneLoad();
    }
    scheduler_.collect();
    inFrame_ = false;
}

void World::runFrames(int count, double realDelta) {
    for (int i = 0; i < count; ++i)
        frame(realDelta);
}

// --- destruction ----------------------------------------------------------------------

void World::markDestroying(GameObject& object) {
    object.destroying_ = true;
    for (GameObject* child : object.transform().children())
        markDestroying(*child);
}

void World::teardown(GameObject& object) {
    // The whole subtree is marked first, so handlers can tell what is going with it.
    if (!object.transform().parent() || !object.transform().parent()->destroying())
        markDestroying(object);
    for (size_t i = 0; i < object.components_.size(); ++i)
        teardownComponent(*object.components_[i]);
    const auto& kids = object.transform().children();
    for (size_t i = 0; i < kids.size(); ++i)
        teardown(*kids[i]);
}

void World::release(GameObject& object) {
    // Children first; each removes itself from this object's child list.
    while (!object.transform().children().empty())
        release(*object.transform().children().back());
    if (GameObject* parent = object.transform().parent()) {
        auto& sib = parent->transform().children_;
        sib.erase(std::find(sib.begin(), sib.end(), &object));
        object.transform().parent_ = nullptr;
    }
    object.components_.clear();
    const size_t index = object.worldIndex_;
    assert(objects_[index].get() == &object);
    if (index + 1 != objects_.size()) {
        std::swap(objects_[index], objects_.back());
        objects_[index]->worldIndex_ = index;
    }
    objects_.pop_back();
}

void World::teardownComponent(Component& component) {
    if (component.destroying_)
        return;
    component.destroying_ = true;
    if (component.live_) {
        component.live_ = false;
        component.onDisable();
    }
    scheduler_.stopAll(&component);
    if (component.awoken_)
        component.onDestroy();
}

void World::flushDestroyed() {
    // onDestroy may ask for more destruction; keep going until nothing is left.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        auto components = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // Every handler runs before anything is freed, so they still see their neighbours.
        for (auto& ref : components) {
            if (Component* c = ref.get())
                teardownComponent(*c);
        }
        for (auto& ref : objects) {
            if (GameObject* go = ref.get())
                teardown(*go);
        }
        auto gone = [](Component* c) { return c->destroying_; };
        std::erase_if(components_, gone);
        for (auto& list : handlers_)
            std::erase_if(list, gone);
        std::erase_if(startQueue_, gone);
        std::erase_if(pendingAwake_, gone);
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c)
                continue;
            auto& list = c->gameObject_->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
            if (it != list.end())
                list.erase(it);
        }
        for (auto& ref : objects) {
            if (GameObject* go = ref.get())
                release(*go);
        }
    }
}

}  // namespace ts

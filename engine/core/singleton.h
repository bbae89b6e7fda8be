#pragma once
// The registered object of a singleton component: the one behind the game's `T::instance()`.
//
//   SceneSingleton<T>  lives and dies with its scene: the registered object goes with the scene's
//                      other objects on a scene load, and the handle then reads empty.
//   AppSingleton<T>    the registered object is kept across scene loads; a copy that wakes while
//                      another is registered (the one in a scene loaded again) destroys its object.
//
// A component keeps one as a private static member and calls it from its own handlers:
//
//   static GameController* instance() { return instance_.get(); }
//   void GameController::awake() { if (!instance_.claim(this)) return; … }
//   void GameController::onDestroy() { instance_.release(this); }
//
// claim() is "the first one wins": a later object destroys its own game object. takeOver() is
// "the newest wins", for the scene singletons that re-register each time one wakes or starts.
// A registered object whose game object is already being destroyed gives way to a newcomer
// (it goes at the end of the frame and must not take the newcomer with it).
//
// The handle is weak (Ref<T>): it reads empty once the registered object has gone, whichever
// way it went, so release() only tidies up.
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace ts {

namespace detail {

template <class T, bool kAppWide>
class Singleton {
public:
    // Run once on the object each time one becomes registered (loads what the singleton
    // serves, say); nullptr for none.
    using OnRegistered = void (T::*)();

    constexpr Singleton() = default;
    constexpr explicit Singleton(OnRegistered onRegistered) : onRegistered_(onRegistered) {}
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // The registered object, or nullptr.
    T* get() const { return registered_.get(); }

    // The registered object; when none is, the first live T of `world` (one built in a scene
    // that has not woken yet, say) is registered and returned. nullptr when there is none.
    T* find(World& world) {
        if (T* registered = get())
            return registered;
        T* found = world.findObjectOfType<T>();
        if (found)
            claim(found);
        return found;
    }

    // Registers `self` when nothing else is; true when `self` is (or already was) the registered
    // object. Otherwise `self`'s game object is destroyed and false is returned.
    bool claim(T* self) {
        const T* current = get();
        if (current && current != self && !current->gameObject().destroying()) {
            self->world().destroy(&self->gameObject());
            return false;
        }
        if constexpr (kAppWide)
            self->world().dontDestroyOnLoad(&self->gameObject());
        if (current != self)
            registerObject(self);
        return true;
    }

    // Registers `self` in place of whatever was registered (scene singletons only: an app
    // singleton never replaces a live one).
    void takeOver(T* self) requires(!kAppWide) {
        if (get() != self)
            registerObject(self);
    }

    // Clears the registration when `self` holds it (from the object's onDestroy).
    void release(const T* self) {
        if (get() == self)
            registered_.reset();
    }

private:
    void registerObject(T* self) {
        registered_ = self;
        if (onRegistered_)
            (self->*onRegistered_)();
    }

    Ref<T> registered_;
    OnRegistered onRegistered_ = nullptr;
};

}  // namespace detail

template <class T>
using SceneSingleton = detail::Singleton<T, false>;
template <class T>
using AppSingleton = detail::Singleton<T, true>;

}  // namespace ts

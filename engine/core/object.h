#pragma once
// Object: anything a weak handle can point to (game objects and components).
// Ref<T>: a weak handle, slot index + generation. It reads empty once its object
// has been destroyed (at the end of the frame the destroy was asked in), so a
// stale handle is a plain test and never dangles.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace ts {

class Object;

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};
struct ObjectSlots {
    std::vector<ObjectSlot> slots;  // slot 0 is the empty handle
    std::vector<std::uint32_t> free;
};
// Every live object's slot. Read on every handle dereference, so kept inline.
inline ObjectSlots objectSlots;
}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

    // Resolves a handle; nullptr when the slot was freed or reused.
    static Object* resolve(std::uint32_t slot, std::uint32_t generation) {
        const auto& slots = detail::objectSlots.slots;
        if (slot >= slots.size())
            return nullptr;
        const detail::ObjectSlot& s = slots[slot];
        return s.generation == generation ? s.object : nullptr;
    }

protected:
    Object();

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit, as a handle reads like the pointer it was made from
        if (object) {
            slot_ = object->slot();
            generation_ = object->generation();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        if (slot_ == 0)
            return nullptr;
        return static_cast<T*>(Object::resolve(slot_, generation_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { slot_ = generation_ = 0; }

    bool operator==(const Ref& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    bool operator==(const T* p) const { return get() == p; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace ts

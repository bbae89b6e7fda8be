/*
 * Registers each Object in the shared slot table on construction and frees its slot on
 * destruction.
 */
#include "engine/core/object.h"

#include <cassert>

namespace ts {

Object::Object() {
    auto& t = detail::objectSlots;
    if (t.slots.empty())
        t.slots.emplace_back();  // reserve slot 0
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    detail::ObjectSlot& s = t.slots[slot_];
    s.object = this;
    // The destructor bumps this too: a slot's first object gets 1, its death makes 2, the next
    // object gets 3.
    generation_ = ++s.generation;
}

Object::~Object() {
    auto& t = detail::objectSlots;
    detail::ObjectSlot& s = t.slots[slot_];
    assert(s.object == this);
    s.object = nullptr;
    ++s.generation;  // every old handle now misses
    t.free.push_back(slot_);
}

}  // namespace ts

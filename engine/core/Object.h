#pragma once

#include <cstdint>

namespace engine {

// Base of everything a weak reference can point at. Each live object owns a slot in a
// process-wide table; the slot's generation changes when the object dies, so a stale
// Ref resolves to null and never aliases a newer object in the same slot.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t slot() const { return m_slot; }
    uint32_t generation() const { return m_generation; }

    // The live object in a slot with that generation, or null. Every Ref read comes here,
    // so it is inline.
    static Object* resolve(uint32_t slot, uint32_t generation)
    {
        if (slot >= s_slotCount) return nullptr;
        const Slot& s = s_slots[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    static std::size_t liveCount();

    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

private:
    // A view of the table's storage (kept in Object.cpp), refreshed whenever it grows.
    static inline const Slot* s_slots = nullptr;
    static inline uint32_t s_slotCount = 0;

    uint32_t m_slot;
    uint32_t m_generation;
};

}  // namespace engine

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

    // The live object in a slot with that generation, or null.
    static Object* resolve(uint32_t slot, uint32_t generation);
    static std::size_t liveCount();

private:
    uint32_t m_slot;
    uint32_t m_generation;
};

}  // namespace engine

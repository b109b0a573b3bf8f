#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

// Single-threaded by design: all game code runs on the main thread.
struct SlotTable {
    std::vector<Object::Slot> slots;
    std::vector<uint32_t> freeSlots;
    std::size_t live = 0;
};

SlotTable& table()
{
    static SlotTable t;
    return t;
}

}  // namespace

Object::Object()
{
    SlotTable& t = table();
    if (t.freeSlots.empty()) {
        t.slots.push_back({});
        m_slot = static_cast<uint32_t>(t.slots.size() - 1);
        s_slots = t.slots.data();
        s_slotCount = static_cast<uint32_t>(t.slots.size());
    } else {
        m_slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    }
    Object::Slot& s = t.slots[m_slot];
    s.object = this;
    m_generation = s.generation;
    ++t.live;
}

Object::~Object()
{
    SlotTable& t = table();
    Object::Slot& s = t.slots[m_slot];
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;  // 0 is reserved for "never pointed at anything"
    t.freeSlots.push_back(m_slot);
    --t.live;
}

std::size_t Object::liveCount() { return table().live; }

}  // namespace engine

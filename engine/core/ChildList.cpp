/*
 * Owns child objects in order and avoids shifting them on removal. remove empties a slot, counting
 * gaps and noting the lowest one, and compact closes them in one pass. Each child carries its slot
 * number, which lets remove and indexOf skip the search while it is right; add, move and compact
 * write it.
 */
#include "engine/core/ChildList.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

ChildList::ChildList() = default;

ChildList::~ChildList() = default;

GameObject* ChildList::at(std::size_t index) const
{
    const auto& list = items();
    return index < list.size() ? list[index].get() : nullptr;
}

void ChildList::add(Owned object)
{
    object->m_siblingSlot = m_items.size();
    m_items.push_back(std::move(object));
}

ChildList::Owned ChildList::remove(GameObject& object)
{
    std::size_t slot = object.m_siblingSlot;
    // The stored slot is checked before use; if it does not match, a linear search decides.
    if (slot >= m_items.size() || m_items[slot].get() != &object) {
        auto it = std::find_if(m_items.begin(), m_items.end(), [&](const Owned& p) { return p.get() == &object; });
        if (it == m_items.end()) return nullptr;
        slot = static_cast<std::size_t>(it - m_items.begin());
    }
    Owned out = std::move(m_items[slot]);
    // The first gap sets the mark and later ones can only lower it: removing slots 5, 2 and 4 in
    // turn leaves it at 5, 2 and 2.
    if (m_gaps++ == 0 || slot < m_firstGap) m_firstGap = slot;
    return out;
}

std::size_t ChildList::indexOf(const GameObject& object) const
{
    const auto& list = items();
    const std::size_t slot = object.m_siblingSlot;
    if (slot < list.size() && list[slot].get() == &object) return slot;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &object) return i;
    return 0;
}

void ChildList::move(std::size_t from, std::size_t to)
{
    (void)items();
    if (from >= m_items.size() || to >= m_items.size() || from == to) return;
    const auto first = m_items.begin();
    // From A B C D, move(0, 2) gives B C A D and move(2, 0) gives C A B D; only slots from one
    // index to the other change, so only those are renumbered.
    if (from < to)
        std::rotate(first + std::ptrdiff_t(from), first + std::ptrdiff_t(from) + 1, first + std::ptrdiff_t(to) + 1);
    else
        std::rotate(first + std::ptrdiff_t(to), first + std::ptrdiff_t(from), first + std::ptrdiff_t(from) + 1);
    for (std::size_t i = std::min(from, to); i <= std::max(from, to); ++i) m_items[i]->m_siblingSlot = i;
}

void ChildList::clear()
{
    // Moved out first: destroying a child must not find the list half cleared.
    auto all = std::move(m_items);
    m_items.clear();
    m_gaps = 0;
    m_firstGap = 0;
    all.clear();
}

void ChildList::compact() const
{
    // Children before the first gap are already in place. For A, gap, C, gap, E, w starts at 1, C
    // moves to 1, E to 2, and the size becomes 3.
    std::size_t w = m_firstGap;
    for (std::size_t r = m_firstGap; r < m_items.size(); ++r) {
        if (!m_items[r]) continue;
        if (w != r) m_items[w] = std::move(m_items[r]);
        m_items[w]->m_siblingSlot = w;
        ++w;
    }
    m_items.resize(w);
    m_gaps = 0;
    m_firstGap = 0;
}

}  // namespace engine

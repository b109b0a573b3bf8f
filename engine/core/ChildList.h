#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

// The ordered, owned children of an object (or the roots of a scene). Removing one leaves a
// gap that is closed on the next look at the list, so destroying thousands of siblings one
// by one stays linear instead of shifting the whole list each time.
class ChildList {
public:
    using Owned = std::unique_ptr<GameObject>;

    ChildList();
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    std::size_t size() const { return items().size(); }
    bool empty() const { return size() == 0; }
    GameObject* at(std::size_t index) const;
    // In order, without gaps. Taking it closes the gaps; removing while walking it leaves
    // a null where the removed one was.
    const std::vector<Owned>& items() const
    {
        if (m_gaps > 0) compact();
        return m_items;
    }

    void add(Owned object);
    Owned remove(GameObject& object);
    std::size_t indexOf(const GameObject& object) const;
    void move(std::size_t from, std::size_t to);
    void clear();

private:
    void compact() const;

    mutable std::vector<Owned> m_items;
    mutable std::size_t m_gaps = 0;
    mutable std::size_t m_firstGap = 0;  // nothing before it moves when the gaps close
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The open list of a path search. Ties are broken by the estimate to the goal, then by
// node number, so a search always expands nodes in the same order.
class NavOpenList {
public:
    struct Item {
        float f;  // cost so far plus estimate
        float h;  // estimate alone
        int node;
    };

    void clear() { m_heap.clear(); }
    bool empty() const { return m_heap.empty(); }
    void push(Item item)
    {
        m_heap.push_back(item);
        std::push_heap(m_heap.begin(), m_heap.end(), later);
    }
    Item pop()
    {
        std::pop_heap(m_heap.begin(), m_heap.end(), later);
        const Item top = m_heap.back();
        m_heap.pop_back();
        return top;
    }

private:
    static bool later(const Item& x, const Item& y)
    {
        if (x.f != y.f) return x.f > y.f;
        if (x.h != y.h) return x.h > y.h;
        return x.node > y.node;
    }

    std::vector<Item> m_heap;
};

}  // namespace engine

#pragma once

#include "framework/client/MyDebug.h"

#include <functional>
#include <memory>
#include <stack>

namespace GF {

// A pool of reusable plain objects. Elements are shared pointers so the pool can tell one
// element from another; the last one released is the next one handed out.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease))
    {
    }

    std::shared_ptr<T> Get()
    {
        std::shared_ptr<T> element;
        if (!m_Stack.empty()) {
            element = std::move(m_Stack.top());
            m_Stack.pop();
        } else {
            element = std::make_shared<T>();
            ++m_countAll;
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    // Callers release each element once per get. Releasing the element on top again is logged
    // and ignored: kept twice, it would later be handed to two callers at once.
    void Release(std::shared_ptr<T> element)
    {
        if (!element) return;
        if (!m_Stack.empty() && m_Stack.top() == element) {
            MyDebug::LogError("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push(std::move(element));
    }

    // Elements ever created by the pool.
    int countAll() const { return m_countAll; }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return m_countAll - countInactive(); }

private:
    int m_countAll = 0;
    std::stack<std::shared_ptr<T>> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
};

}  // namespace GF

#pragma once

#include <functional>
#include <memory>

// A listener with no arguments and no result. Copies share one identity, so the copy kept
// by whoever added it removes exactly that listener again.
class CallBack {
public:
    CallBack() = default;
    explicit CallBack(std::function<void()> action)
        : m_action(std::make_shared<std::function<void()>>(std::move(action)))
    {
    }

    void operator()() const
    {
        if (m_action && *m_action) (*m_action)();
    }
    explicit operator bool() const { return m_action && *m_action; }
    bool operator==(const CallBack& other) const { return m_action == other.m_action; }

private:
    std::shared_ptr<std::function<void()>> m_action;
};

#pragma once

#include "engine/time/TweenDriver.h"
#include "engine/time/TweenValue.h"

#include <functional>
#include <utility>

namespace engine {

// Drives one value through a setter: towards an end value from what the getter reads at
// the start, from a fixed start value, or by a change. A change is applied as the step
// since the last update, on top of whatever the value is then, so relative tweens add up
// with other tweens of the same value instead of overwriting them.
template <class T>
class ValueDriver final : public TweenDriver {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    static ValueDriver to(Getter getter, Setter setter, T end) { return {std::move(getter), std::move(setter), {}, end, false}; }
    static ValueDriver fromTo(Setter setter, T from, T end) { return {{}, std::move(setter), from, end, false}; }
    static ValueDriver by(Getter getter, Setter setter, T change) { return {std::move(getter), std::move(setter), {}, change, true}; }

    void begin() override
    {
        if (m_relative) {
            m_applied = TweenValue<T>::zero();
            return;
        }
        if (m_getter) m_start = m_getter();
    }
    void apply(float eased, long increments) override
    {
        const float p = eased + static_cast<float>(increments);
        if (!m_relative) {
            m_setter(TweenValue<T>::lerp(m_start, m_end, p));
            return;
        }
        const T offset = TweenValue<T>::lerp(TweenValue<T>::zero(), m_change, p);
        m_setter(TweenValue<T>::add(m_getter(), TweenValue<T>::sub(offset, m_applied)));
        m_applied = offset;
    }
    float distance() const override
    {
        return m_relative ? TweenValue<T>::distance(TweenValue<T>::zero(), m_change) : TweenValue<T>::distance(m_start, m_end);
    }

private:
    ValueDriver(Getter getter, Setter setter, T start, T endOrChange, bool relative)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_start(start), m_end(endOrChange),
          m_change(endOrChange), m_applied(endOrChange), m_relative(relative)
    {
    }

    Getter m_getter;
    Setter m_setter;
    T m_start;
    T m_end;
    T m_change;
    T m_applied;  // relative: the part of the change already added
    bool m_relative;
};

}  // namespace engine

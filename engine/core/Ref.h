#pragma once

#include "engine/core/DeadReferenceError.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Weak reference to a scene object or behaviour: reads as null once the target is
// destroyed; dereferencing it then throws DeadReferenceError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other)
    {
        reset(other.get());
    }

    T* get() const { return Object::resolve(m_slot, m_generation) ? m_target : nullptr; }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }

    T& operator*() const { return checked(); }
    T* operator->() const { return &checked(); }

    // Two refs are equal when they name the same object, alive or not.
    bool operator==(const Ref& o) const { return m_slot == o.m_slot && m_generation == o.m_generation; }
    bool operator==(std::nullptr_t) const { return !alive(); }
    bool operator==(const T* p) const { return get() == p; }

    uint64_t key() const { return (uint64_t(m_generation) << 32) | m_slot; }

private:
    void reset(T* target)
    {
        m_target = target;
        if (target) {
            const Object& o = *target;
            m_slot = o.slot();
            m_generation = o.generation();
        } else {
            m_slot = 0;
            m_generation = 0;
        }
    }

    T& checked() const
    {
        T* p = get();
        if (!p) throw DeadReferenceError("dereferenced a dead reference to " + typeName(typeid(T)));
        return *p;
    }

    T* m_target = nullptr;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;  // 0 never matches a live slot
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<uint64_t>{}(r.key()); }
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Log.h"

#include <cstddef>
#include <exception>
#include <typeinfo>
#include <vector>

namespace engine::pointerhandlers {

// Lookup and calls of pointer handlers, shared by the interface and the world taps.

template <class H>
bool has(const GameObject& o)
{
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        Behaviour* b = o.component(i);
        if (b && b->isActiveAndEnabled() && dynamic_cast<H*>(b)) return true;
    }
    return false;
}

// The first object from `from` upward with an enabled behaviour implementing H.
template <class H>
GameObject* handlerFor(GameObject* from)
{
    for (GameObject* o = from; o; o = o->parent())
        if (has<H>(*o)) return o;
    return nullptr;
}

// Runs `fn` on every enabled H of `target`; true when one ran. A handler that throws is
// logged and counted, and the others still run.
template <class H, class Fn>
bool execute(GameObject* target, std::size_t& errors, Fn&& fn)
{
    if (!target) return false;
    std::vector<Ref<Behaviour>> snapshot;
    for (std::size_t i = 0; i < target->componentCount(); ++i) snapshot.emplace_back(target->component(i));
    bool ran = false;
    for (const Ref<Behaviour>& r : snapshot) {
        Behaviour* b = r.get();
        if (!b || !b->isActiveAndEnabled()) continue;
        H* h = dynamic_cast<H*>(b);
        if (!h) continue;
        ran = true;
        try {
            fn(*h);
        } catch (const std::exception& e) {
            ++errors;
            Log::error("exception in pointer handler " + typeName(typeid(*b)) + " on '" + b->gameObject().path() +
                       "': " + e.what());
        }
    }
    return ran;
}

}  // namespace engine::pointerhandlers

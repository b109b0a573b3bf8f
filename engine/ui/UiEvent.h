#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A widget's list of listeners (a button's click, a toggle's change). Listeners run in the
// order they were added; one added or removed while the event runs takes effect next time.
// A listener tied to an owner is skipped and dropped once the owner is destroyed, so a
// panel that forgets to unwire never gets called after its death.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId addListener(Listener fn) { return add(std::move(fn), Ref<Object>{}, false); }
    ListenerId addListener(Object& owner, Listener fn) { return add(std::move(fn), Ref<Object>(owner), true); }

    // False when no listener has that id (already removed).
    bool removeListener(ListenerId id)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->id == id) {
                m_entries.erase(it);
                return true;
            }
        return false;
    }
    void removeAllListeners() { m_entries.clear(); }

    std::size_t listenerCount() const
    {
        std::size_t n = 0;
        for (const Entry& e : m_entries)
            if (!e.owned || e.owner.alive()) ++n;
        return n;
    }

    void invoke(Args... args)
    {
        std::erase_if(m_entries, [](const Entry& e) { return e.owned && !e.owner.alive(); });
        const std::vector<Entry> running = m_entries;
        for (const Entry& e : running) {
            if (e.owned && !e.owner.alive()) continue;  // an earlier listener destroyed it
            (*e.fn)(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> fn;
        Ref<Object> owner;
        bool owned;
    };

    ListenerId add(Listener fn, Ref<Object> owner, bool owned)
    {
        const ListenerId id = ++m_nextId;
        m_entries.push_back({id, std::make_shared<Listener>(std::move(fn)), owner, owned});
        return id;
    }

    std::vector<Entry> m_entries;
    ListenerId m_nextId = 0;
};

}  // namespace engine

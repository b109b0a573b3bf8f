/*
 * Keeps subscriptions in one flat list, in subscription order, and delivers an event by scanning
 * it for entries with the same id.
 */
#include "engine/app/EventComponent.h"

#include <algorithm>

namespace engine {

int EventComponent::Subscribe(std::string_view id, Handler handler)
{
    const int handle = m_nextHandle++;
    m_handlers.push_back({handle, std::string(id), std::move(handler)});
    return handle;
}

void EventComponent::Unsubscribe(int handle)
{
    std::erase_if(m_handlers, [handle](const Entry& e) { return e.handle == handle; });
}

int EventComponent::Count(std::string_view id) const
{
    return static_cast<int>(std::count_if(m_handlers.begin(), m_handlers.end(), [id](const Entry& e) { return e.id == id; }));
}

void EventComponent::Fire(const GameEventArgs& args)
{
    // Matching handlers are copied out first, since a handler may subscribe or unsubscribe and so
    // reallocate or shift m_handlers mid-loop. The copy also keeps a handler alive that removes
    // itself during its own call.
    std::vector<std::pair<int, Handler>> due;
    for (const Entry& e : m_handlers)
        if (e.id == args.Id && e.handler) due.emplace_back(e.handle, e.handler);
    for (const auto& [handle, handler] : due) {
        // One unsubscribed by an earlier handler of this event is skipped.
        const bool live = std::any_of(m_handlers.begin(), m_handlers.end(), [h = handle](const Entry& e) { return e.handle == h; });
        if (live) handler(args);
    }
}

}  // namespace engine

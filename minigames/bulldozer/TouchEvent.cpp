/*
 * Keeps handlers under ids that count up from 1 and are not reused, so an id of 0 matches no
 * handler.
 */
#include "minigames/bulldozer/TouchEvent.h"

#include <algorithm>

namespace TuiTu {

int TouchEvent::Subscribe(Handler handler)
{
    m_handlers.emplace_back(m_nextId, std::move(handler));
    return m_nextId++;
}

void TouchEvent::Unsubscribe(int id)
{
    std::erase_if(m_handlers, [id](const auto& h) { return h.first == id; });
}

void TouchEvent::Raise(engine::Vector3 position, int touch) const
{
    // Iterates a copy, since a handler may change m_handlers and invalidate its iterators.
    const auto handlers = m_handlers;
    for (const auto& [id, handler] : handlers) handler(position, touch);
}

}  // namespace TuiTu

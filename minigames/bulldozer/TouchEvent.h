#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <utility>
#include <vector>

namespace TuiTu {

// A list of touch handlers; each subscriber keeps its id to leave again.
class TouchEvent {
public:
    using Handler = std::function<void(engine::Vector3, int)>;

    int Subscribe(Handler handler);
    void Unsubscribe(int id);
    bool HasSubscribers() const { return !m_handlers.empty(); }
    int SubscriberCount() const { return static_cast<int>(m_handlers.size()); }
    // Handlers that subscribe or leave while it is raised take effect from the next raise.
    void Raise(engine::Vector3 position, int touch) const;

private:
    std::vector<std::pair<int, Handler>> m_handlers;
    int m_nextId = 1;
};

}  // namespace TuiTu

#pragma once

#include "engine/app/GameEventArgs.h"
#include "engine/core/Behaviour.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The framework's event service. Events are raised on the main thread and reach the
// handlers of their Id at once, in the order they subscribed.
class EventComponent : public Behaviour {
public:
    using Handler = std::function<void(const GameEventArgs&)>;

    // Returns a handle for Unsubscribe; handles are never reused.
    int Subscribe(std::string_view id, Handler handler);
    // Unknown handles change nothing.
    void Unsubscribe(int handle);
    int Count(std::string_view id) const;

    // A handler added during a delivery waits for the next event; one removed is not called.
    void Fire(const GameEventArgs& args);

private:
    struct Entry {
        int handle;
        std::string id;
        Handler handler;
    };
    std::vector<Entry> m_handlers;
    int m_nextHandle = 1;
};

}  // namespace engine

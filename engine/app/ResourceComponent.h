#pragma once

#include "engine/core/Behaviour.h"

#include <functional>

namespace engine {

// The resource service. Headless, starting it means opening the bundle root of the content
// folder; the completion callback runs on the component's next update, as a device would
// report it later rather than inside the request.
class ResourceComponent : public Behaviour {
public:
    void InitResources(std::function<void()> onComplete);
    bool Initialized() const { return m_initialized; }

protected:
    void update() override;

private:
    std::function<void()> m_pending;
    bool m_requested = false;
    bool m_initialized = false;
};

}  // namespace engine

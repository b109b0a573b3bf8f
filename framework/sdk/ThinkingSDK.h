#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/sdk/EventID.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace GF {

// Analytics front: events with string parameters go to the publisher's SDK (the platform's
// analytics sink) with a debug log line. Also once-per-installation events and the numbered
// first-run funnel, both remembered in the key-value store.
class ThinkingSDK : public engine::Behaviour {
public:
    // Pairs keep the order they were added in, as the log line lists them.
    using Params = nlohmann::ordered_map<std::string, std::string>;

    // The behaviour of the most recently created analytics object.
    static inline engine::Ref<ThinkingSDK> Instance;

    // Nothing for an empty name.
    void SendEvent(std::string_view eventName, const Params& param);
    // One pair {key: value}; an empty key and value still make one (empty) pair.
    void SendEvent(std::string_view eventName, std::string_view key, std::string_view value);
    void SendEvent(EventID eventName, std::string_view key, std::string_view value);
    void SendEvent(EventID eventName, const Params& param);

    // Sends only when the store has no key named eventName, then stores 1 under it.
    void SendOnceEvent(std::string_view eventName, std::string_view key, std::string_view value);
    // Sends "Funnel" with "Step" = n for the run's next step n, unless "Funnel" + n is stored;
    // a stored step stops the funnel for the rest of the run (n does not advance).
    void SendFunnelEvent();

    // The number of the next funnel step of this run.
    int NextFunnelStep() const { return _eventId; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    int _eventId = 1;
};

}  // namespace GF

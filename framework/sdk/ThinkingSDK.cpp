/*
 * Routes the SendEvent overloads into the one taking a name and Params, which tracks the pairs as
 * a JSON object and logs them. SendOnceEvent and SendFunnelEvent add a stored marker that blocks
 * repeats. Instance is shared by callers, set in awake and cleared in onDestroy.
 */
#include "framework/sdk/ThinkingSDK.h"

#include "engine/platform/Platform.h"
#include "framework/client/MyDebug.h"

#include <nlohmann/json.hpp>

namespace GF {

void ThinkingSDK::awake() { Instance = this; }

void ThinkingSDK::onDestroy()
{
    // A newer object may already have taken over Instance; the test keeps the older one's
    // destruction from clearing it.
    if (Instance.get() == this) Instance = nullptr;
}

void ThinkingSDK::SendEvent(std::string_view eventName, const Params& param)
{
    if (eventName.empty()) return;
    std::string logText;
    nlohmann::json properties = nlohmann::json::object();
    for (const auto& [key, value] : param) {
        logText += "Key:" + key + "*****Value:" + value + "\n";
        // nlohmann::json sorts object keys, so the order of the pairs survives only in the log
        // text.
        properties[key] = value;
    }
    engine::Platform::current().analytics().track(eventName, properties);
    MyDebug::Log("数据上报:" + std::string(eventName) + "------Param:" + logText);
}

void ThinkingSDK::SendEvent(std::string_view eventName, std::string_view key, std::string_view value)
{
    if (eventName.empty()) return;
    SendEvent(eventName, Params{{std::string(key), std::string(value)}});
}

void ThinkingSDK::SendEvent(EventID eventName, std::string_view key, std::string_view value)
{
    SendEvent(EventIDName(eventName), key, value);
}

void ThinkingSDK::SendEvent(EventID eventName, const Params& param) { SendEvent(EventIDName(eventName), param); }

void ThinkingSDK::SendOnceEvent(std::string_view eventName, std::string_view key, std::string_view value)
{
    engine::Prefs& prefs = engine::Platform::current().prefs();
    // The event name itself is the store key, so it must differ from the keys used for other data.
    if (prefs.hasKey(eventName)) return;
    SendEvent(eventName, key, value);
    prefs.setInt(eventName, 1);
}

void ThinkingSDK::SendFunnelEvent()
{
    engine::Prefs& prefs = engine::Platform::current().prefs();
    const int step = _eventId;
    const std::string stepText = std::to_string(step);
    const std::string key = "Funnel" + stepText;
    if (prefs.hasKey(key)) return;
    // The marker is stored before the send, so a step cut off between the two is not sent again.
    prefs.setInt(key, 1);
    SendEvent("Funnel", "Step", stepText);
    _eventId = step + 1;
}

}  // namespace GF

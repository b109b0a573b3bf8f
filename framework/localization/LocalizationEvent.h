#pragma once

#include "framework/localization/CallBack.h"
#include "framework/localization/LocalizationEventType.h"

#include <map>
#include <vector>

// The localization's events and their listeners, in order of adding. An event without
// listeners has no entry. Every entry holds CallBack listeners only, so the mixed-kind
// failures of a loosely typed event table cannot arise here.
class LocalizationEvent {
public:
    static void AddListener(LocalizationEventType type, const CallBack& callback);
    // A callback that was never added changes nothing; an emptied entry is removed.
    static void RemoveListener(LocalizationEventType type, const CallBack& callback);
    // Calls the listeners present when it starts, in order of adding.
    static void BroadCast(LocalizationEventType type);

    static std::size_t ListenerCount(LocalizationEventType type);

private:
    static inline std::map<LocalizationEventType, std::vector<CallBack>> dicEvents;
};

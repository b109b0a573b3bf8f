/*
 * Keeps one process-wide map from event to listener list, shared by every caller without locking.
 */
#include "framework/localization/LocalizationEvent.h"

#include <algorithm>

void LocalizationEvent::AddListener(LocalizationEventType type, const CallBack& callback)
{
    dicEvents[type].push_back(callback);
}

void LocalizationEvent::RemoveListener(LocalizationEventType type, const CallBack& callback)
{
    const auto it = dicEvents.find(type);
    if (it == dicEvents.end()) return;
    std::vector<CallBack>& listeners = it->second;
    // The last one added goes first, as removing one of two equal delegates does.
    const auto found = std::find(listeners.rbegin(), listeners.rend(), callback);
    // A reverse iterator's base() lies one element past it, so stepping once more gives the
    // forward iterator erase needs: for a match at index 1 of three, it erases index 1.
    if (found != listeners.rend()) listeners.erase(std::next(found).base());
    if (listeners.empty()) dicEvents.erase(it);
}

void LocalizationEvent::BroadCast(LocalizationEventType type)
{
    const auto it = dicEvents.find(type);
    if (it == dicEvents.end()) return;
    // Looping over a copy stays valid when a listener adds or removes listeners, or empties the
    // entry.
    const std::vector<CallBack> listeners = it->second;
    for (const CallBack& listener : listeners) listener();
}

std::size_t LocalizationEvent::ListenerCount(LocalizationEventType type)
{
    const auto it = dicEvents.find(type);
    return it == dicEvents.end() ? 0 : it->second.size();
}

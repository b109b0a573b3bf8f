/*
 * Setters and getters over values held in memory, with each vibration and URL request appended to
 * its own list.
 */
#include "engine/platform/Device.h"

namespace engine {

std::string Device::systemLanguage() const { return m_language; }

void Device::setSystemLanguage(std::string language) { m_language = std::move(language); }

bool Device::networkReachable() const { return m_networkReachable; }

void Device::setNetworkReachable(bool reachable) { m_networkReachable = reachable; }

void Device::vibrate(long milliseconds) { m_vibrations.push_back(milliseconds); }

int Device::vibrationCount() const { return static_cast<int>(m_vibrations.size()); }

// Refers to the live list, so later pulses show up in it and it must not outlive the device.
const std::vector<long>& Device::vibrations() const { return m_vibrations; }

// Stores a copy of the text, so the view need only last for the call.
void Device::openUrl(std::string_view url) { m_openedUrls.emplace_back(url); }

const std::vector<std::string>& Device::openedUrls() const { return m_openedUrls; }

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Headless stand-ins for the device services: they hold what the runner sets and record what
// the game asked for.
class Device {
public:
    // Names like "ChineseSimplified", "ChineseTraditional", "Chinese", "English".
    std::string systemLanguage() const;
    void setSystemLanguage(std::string language);

    bool networkReachable() const;
    void setNetworkReachable(bool reachable);

    // One pulse of the given length; pulses are recorded in order.
    void vibrate(long milliseconds);
    int vibrationCount() const;
    const std::vector<long>& vibrations() const;

    // Recorded only; a URL is never handed to a shell.
    void openUrl(std::string_view url);
    const std::vector<std::string>& openedUrls() const;

private:
    std::string m_language = "English";
    bool m_networkReachable = true;
    std::vector<long> m_vibrations;
    std::vector<std::string> m_openedUrls;
};

}  // namespace engine

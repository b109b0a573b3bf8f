#pragma once

#include "engine/platform/Log.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Test helper: collects every log line (all levels) while alive, then restores the previous
// sink and minimum level. Captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::pair<LogLevel, std::string>>& lines() const;
    bool contains(std::string_view fragment) const;
    bool contains(LogLevel level, std::string_view fragment) const;
    void clear();

private:
    Log::Sink m_previousSink;
    LogLevel m_previousMinimum;
    std::vector<std::pair<LogLevel, std::string>> m_lines;
};

}  // namespace engine

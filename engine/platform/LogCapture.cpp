/*
 * Swaps the process-wide log sink for one that appends to a vector, which the queries search by
 * substring. The destructor puts back the sink and level that the constructor read. Nested
 * captures must therefore end in reverse order of creation.
 */
#include "engine/platform/LogCapture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture() : m_previousSink(Log::sink()), m_previousMinimum(Log::minimumLevel()) {
    Log::setMinimumLevel(LogLevel::Debug);
    // The message is only a view, so its text is copied into an owned string.
    Log::setSink([this](LogLevel level, std::string_view message) { m_lines.emplace_back(level, message); });
}

LogCapture::~LogCapture() {
    Log::setSink(std::move(m_previousSink));
    Log::setMinimumLevel(m_previousMinimum);
}

const std::vector<std::pair<LogLevel, std::string>>& LogCapture::lines() const { return m_lines; }

bool LogCapture::contains(std::string_view fragment) const {
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&](const auto& line) { return line.second.find(fragment) != std::string::npos; });
}

bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const auto& line) {
        return line.first == level && line.second.find(fragment) != std::string::npos;
    });
}

void LogCapture::clear() { m_lines.clear(); }

}  // namespace engine

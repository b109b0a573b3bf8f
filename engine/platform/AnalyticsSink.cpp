/*
 * Records analytics events as JSON, one line each in an append-only file, with a copy in memory.
 * The constructor opens the file; track builds the event, writes it through append and then stores
 * it. The first failure to open or write is logged and ends file output for the life of the sink,
 * while events still collect in memory.
 */
#include "engine/platform/AnalyticsSink.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>

namespace engine {

AnalyticsSink::AnalyticsSink(std::filesystem::path file)
    : m_file(std::move(file)), m_start(std::chrono::steady_clock::now()) {
    if (m_file.empty()) {
        return;
    }
    std::error_code ec;
    if (m_file.has_parent_path()) {
        // The error code keeps a failure here from throwing; the open below then fails and reports
        // it.
        std::filesystem::create_directories(m_file.parent_path(), ec);
    }
    m_out.open(m_file, std::ios::app | std::ios::binary);
    if (!m_out) {
        m_writeFailed = true;
        Log::error(fmt::format("Analytics: cannot open \"{}\"; events are kept in memory only", m_file.string()));
    }
}

void AnalyticsSink::track(std::string_view event, const nlohmann::json& properties) {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - m_start;
    nlohmann::json line = {
        {"event", std::string(event)},
        {"properties", properties.is_null() ? nlohmann::json::object() : properties},
        {"time", elapsed.count()},
    };
    // Must come before the push, which moves the line's contents away.
    append(line);
    m_events.push_back(std::move(line));
}

void AnalyticsSink::append(const nlohmann::json& line) {
    if (m_writeFailed || !m_out.is_open()) {
        return;
    }
    // Invalid UTF-8 in a property is replaced rather than thrown: the line stays valid JSON.
    m_out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushing each line brings a write error out at the event that hit it, not when the buffer
    // later fills.
    m_out.flush();
    if (!m_out) {
        m_writeFailed = true;
        Log::error(fmt::format("Analytics: cannot write to \"{}\"; later events are kept in memory only",
                               m_file.string()));
    }
}

const std::vector<nlohmann::json>& AnalyticsSink::events() const { return m_events; }

const std::filesystem::path& AnalyticsSink::file() const { return m_file; }

}  // namespace engine

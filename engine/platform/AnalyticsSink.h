#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Where the publisher's analytics events go headless: each event becomes one JSON line
// {"event": ..., "properties": {...}, "time": seconds since the sink was created}, appended
// to the file, and is kept in memory for tests.
class AnalyticsSink {
public:
    explicit AnalyticsSink(std::filesystem::path file = {});  // empty path: memory only

    void track(std::string_view event, const nlohmann::json& properties = nlohmann::json::object());
    const std::vector<nlohmann::json>& events() const;
    const std::filesystem::path& file() const;

private:
    void append(const nlohmann::json& line);

    std::filesystem::path m_file;
    std::ofstream m_out;
    bool m_writeFailed = false;
    std::chrono::steady_clock::time_point m_start;
    std::vector<nlohmann::json> m_events;
};

}  // namespace engine

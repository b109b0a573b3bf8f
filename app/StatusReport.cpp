/*
 * Prints the numbers gathered by ScriptDriver::Status as one line of text when game time enters a
 * new minute.
 */
#include "app/StatusReport.h"

#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"

#include <fmt/format.h>

namespace app {

void StatusReport::Frame()
{
    // Minute 0 gets no line, since m_minutesShown starts at 0. At 3725 seconds minutes is 62, and
    // the line opens with [01:02].
    const long minutes = static_cast<long>(m_engine.time().time() / 60.0);
    if (minutes <= m_minutesShown) return;
    m_minutesShown = minutes;
    const nlohmann::ordered_json status = ScriptDriver::Status(m_engine);
    std::string line = fmt::format("[{:02}:{:02}]", minutes / 60, minutes % 60);
    if (status.contains("money")) {
        line += fmt::format("  money {:.0f}  diamonds {:.0f}  students {}/{}  stars {}", status["money"].get<float>(),
                            status["diamonds"].get<float>(), status["students"].get<int>(),
                            status["capacity"].get<int>(), status["stars"].get<int>());
    } else {
        line += "  no school yet";
    }
    std::fprintf(m_out, "%s\n", line.c_str());
    // Flushed so that the line appears at once in a pipe or file too.
    std::fflush(m_out);
}

}  // namespace app

#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Process-wide log. Messages below the minimum level are dropped before they reach the sink.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void write(LogLevel level, std::string_view message);
    static void debug(std::string_view m);
    static void info(std::string_view m);
    static void warning(std::string_view m);
    static void error(std::string_view m);

    static void setMinimumLevel(LogLevel level);
    static LogLevel minimumLevel();

    // Replaces the default stderr sink (tests capture with it); nullptr restores stderr.
    static void setSink(Sink sink);
    // The sink set last; empty while the default stderr sink is in use.
    static Sink sink();

    static std::string_view levelName(LogLevel level);
};

}  // namespace engine

/*
 * Filters messages by level and passes them to the installed sink, or to stderr when there is
 * none. The level helpers go through write, which reads the minimum level and the sink from one
 * process-wide state under its mutex. The setters and getters take the same lock, so settings can
 * change while other threads log.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    LogLevel minimum = LogLevel::Debug;
    Log::Sink sink;
};

LogState& state() {
    // Built on first use, so code that logs during static initialization finds it ready.
    static LogState s;
    return s;
}

// One message is one line on stderr, whatever it contains, so logs stay greppable.
void writeToStderr(LogLevel level, std::string_view message) {
    std::string line;
    line.reserve(message.size() + 12);
    line += '[';
    line += Log::levelName(level);
    line += "] ";
    for (char c : message) {
        // Newlines are written as a visible \n and carriage returns are dropped, so a CRLF pair
        // becomes one \n.
        if (c == '\n') {
            line += "\\n";
        } else if (c != '\r') {
            line += c;
        }
    }
    line += '\n';
    // No lock is held here, so the whole line goes out in one call to keep lines from different
    // threads from mixing.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log::write(LogLevel level, std::string_view message) {
    Sink sink;
    {
        std::lock_guard lock(state().mutex);
        if (level < state().minimum) {
            return;
        }
        // Copied so that a setSink on another thread cannot destroy the sink during the call; a
        // replaced sink may therefore still receive a message already under way.
        sink = state().sink;
    }
    // Called outside the lock so a sink may log itself without deadlocking.
    if (sink) {
        sink(level, message);
    } else {
        writeToStderr(level, message);
    }
}

void Log::debug(std::string_view m) { write(LogLevel::Debug, m); }
void Log::info(std::string_view m) { write(LogLevel::Info, m); }
void Log::warning(std::string_view m) { write(LogLevel::Warning, m); }
void Log::error(std::string_view m) { write(LogLevel::Error, m); }

void Log::setMinimumLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().minimum = level;
}

LogLevel Log::minimumLevel() {
    std::lock_guard lock(state().mutex);
    return state().minimum;
}

void Log::setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

Log::Sink Log::sink() {
    std::lock_guard lock(state().mutex);
    return state().sink;
}

std::string_view Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "DEBUG";
        case LogLevel::Info: return "INFO";
        case LogLevel::Warning: return "WARNING";
        case LogLevel::Error: return "ERROR";
    }
    // Reached only by a value outside the named levels, such as one cast from an integer.
    return "?";
}

}  // namespace engine

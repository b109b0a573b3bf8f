#pragma once

// Runs part of a test in a forked child, so each game session starts with no static left
// over and a session can be killed part-way like a phone killing the app.
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// Runs `body` in a child; what it returned (written to a pipe), read to the end. `early` is
// called with the pipe's read end before that, to kill the child part-way.
inline std::string InChild(const std::function<std::string(int out)>& body,
                           const std::function<void(int in, pid_t)>& early = {})
{
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const std::string text = body(fds[1]);
        std::size_t at = 0;
        while (at < text.size()) {
            const ssize_t n = ::write(fds[1], text.data() + at, text.size() - at);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    if (early) early(fds[0], child);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return text;
}

// Reads what a child wrote, a line at a time: `line` gets the line's first word and a stream
// on the rest of it.
inline void ForEachReportLine(const std::string& report,
                              const std::function<void(const std::string& kind, std::istringstream& rest)>& line)
{
    std::istringstream in(report);
    for (std::string text; std::getline(in, text);) {
        std::istringstream words(text);
        std::string kind;
        words >> kind;
        line(kind, words);
    }
}

}  // namespace testsupport

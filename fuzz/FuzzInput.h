#pragma once

#include "engine/platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// A fuzz input of the form "<header>\n<body>": the header says which reader to use (a table
// name, a record name, an asset kind), the body is the text that reader gets.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_bytes(reinterpret_cast<const char*>(data), size)
    {
        const std::size_t newline = m_bytes.find('\n');
        m_header = m_bytes.substr(0, newline);
        m_body = newline == std::string::npos ? std::string() : m_bytes.substr(newline + 1);
    }

    // Header and body are copies, so reading past a view's end is caught by the sanitizer
    // rather than landing in the rest of the input.
    const std::string& Header() const { return m_header; }
    const std::string& Body() const { return m_body; }

    // The readers log every fault they turn down; at fuzzing speed that is only noise.
    static void SilenceLog()
    {
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    }

    // A broken promise of a reader: reported like a crash, so the input is kept.
    static void Expect(bool ok, std::string_view what, std::string_view detail = {})
    {
        if (ok) return;
        std::fprintf(stderr, "fuzz: broken: %.*s %.*s\n", static_cast<int>(what.size()), what.data(),
                     static_cast<int>(detail.size()), detail.data());
        std::abort();
    }

private:
    std::string m_bytes;
    std::string m_header;
    std::string m_body;
};

}  // namespace fuzz

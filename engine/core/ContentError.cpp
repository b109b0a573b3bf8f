/*
 * Builds the full message once, as the error is made, and keeps its parts beside it.
 */
#include "engine/core/ContentError.h"

#include <fmt/format.h>

#include <utility>

namespace engine {

namespace {

std::string describe(const std::string& file, const std::string& detail, int line, int column)
{
    if (line > 0) return fmt::format("{}:{}:{}: {}", file, line, column, detail);
    return fmt::format("{}: {}", file, detail);
}

}  // namespace

// The base is initialised first, so describe reads both strings before they are moved from.
ContentError::ContentError(std::string file, std::string detail, int line, int column)
    : std::runtime_error(describe(file, detail, line, column)),
      m_file(std::move(file)),
      m_detail(std::move(detail)),
      m_line(line),
      m_column(column)
{
}

}  // namespace engine

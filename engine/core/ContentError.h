#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A content file that cannot be used: malformed JSON (with line and column), an unknown
// type or field, a value of the wrong kind, a reference that names nothing. Thrown by
// template and asset loading and by instantiation; what() reads "file:line:column: detail".
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string detail, int line = 0, int column = 0);

    const std::string& file() const { return m_file; }
    const std::string& detail() const { return m_detail; }
    int line() const { return m_line; }      // 0 when the fault has no single position
    int column() const { return m_column; }

private:
    std::string m_file;
    std::string m_detail;
    int m_line;
    int m_column;
};

}  // namespace engine

/*
 * Creates a uniquely named folder on construction and deletes it on destruction.
 */
#include "tests/engine/platform/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform_tests {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ds-platform-XXXXXX").string();
    // mkdtemp rewrites the X's in place, so pattern then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

}  // namespace platform_tests

#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Raised when code dereferences a Ref whose object has been destroyed. Checked, so a
// stale pointer is a loud error instead of memory corruption.
class DeadReferenceError : public std::logic_error {
public:
    explicit DeadReferenceError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace engine

#pragma once

#include <stdexcept>
#include <string>

namespace GF {

// A local-store file that is not ours (not Base64, not our cipher text, not the JSON asked
// for), an unusable key or a file that cannot be written. The message never holds the key.
class LocalStorageError : public std::runtime_error {
public:
    explicit LocalStorageError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace GF

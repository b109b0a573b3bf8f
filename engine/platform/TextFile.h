#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Whole-file reads, bytes as they are.
class TextFile {
public:
    // nullopt when the file cannot be opened, is a directory, or a read fails part-way;
    // never throws for what is on disk.
    static std::optional<std::string> read(const std::filesystem::path& file);
};

}  // namespace engine

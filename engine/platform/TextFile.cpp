#include "engine/platform/TextFile.h"

#include <fstream>
#include <ios>
#include <iterator>
#include <system_error>

namespace engine {

std::optional<std::string> TextFile::read(const std::filesystem::path& file)
{
    // A directory opens as a stream on some systems and fails only on the first read.
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return std::nullopt;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return text;
    } catch (const std::ios_base::failure&) {
        // The stream buffer throws on a read error (a directory, a vanished device).
        return std::nullopt;
    }
}

}  // namespace engine

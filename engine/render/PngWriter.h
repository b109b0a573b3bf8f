#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Writes opaque 0xAARRGGBB pixels as an 8-bit RGB PNG (zlib-compressed).
class PngWriter {
public:
    // False with the reason in `error` when the file cannot be written.
    static bool write(const std::filesystem::path& file, int width, int height,
                      const std::vector<std::uint32_t>& pixels, std::string& error);
    static std::vector<std::uint8_t> encode(int width, int height, const std::vector<std::uint32_t>& pixels);
};

}  // namespace engine

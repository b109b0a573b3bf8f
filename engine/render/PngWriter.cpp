/*
 * Builds a whole PNG in memory and then writes it to disk. write() checks the sizes before it
 * calls encode(), which indexes the pixels without checks of its own. encode() drops the alpha
 * byte, compresses the RGB rows with zlib and frames the parts through chunk() and put32().
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// Most significant byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data)
{
    put32(out, std::uint32_t(data.size()));
    // Taken after the length is written, because the checksum covers the type and data but not the
    // length. The type array has a fifth byte for the literal's ending zero, which is not written.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, uInt(out.size() - start));
    put32(out, std::uint32_t(crc));
}

}  // namespace

std::vector<std::uint8_t> PngWriter::encode(int width, int height, const std::vector<std::uint32_t>& pixels)
{
    std::vector<std::uint8_t> raw;
    // Three bytes a pixel plus one filter byte a row: a 2x2 picture needs 14.
    raw.reserve(std::size_t(height) * (std::size_t(width) * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            raw.push_back(std::uint8_t(p >> 16));
            raw.push_back(std::uint8_t(p >> 8));
            raw.push_back(std::uint8_t(p));
        }
    }
    // compressBound() gives the worst case. compress2() then sets packedSize to the real length,
    // and the resize cuts off the unused tail.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 6);
    packed.resize(packedSize);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, std::uint32_t(width));
    put32(header, std::uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

bool PngWriter::write(const std::filesystem::path& file, int width, int height,
                      const std::vector<std::uint32_t>& pixels, std::string& error)
{
    // The sign tests come first, since a negative size would turn huge in the cast. Widening
    // before the multiplication keeps the product from overflowing int.
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height)) {
        error = "no picture to write";
        return false;
    }
    const std::vector<std::uint8_t> png = encode(width, height, pixels);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // Reached with a failed stream both when the file did not open and when the write reported an
    // error.
    if (!out) {
        error = file.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace engine

/*
 * Encodes a small picture and takes the bytes apart again, chunk by chunk, checking lengths,
 * checksums, header and unpacked rows; then checks that failed writes are reported.
 */
#include "engine/render/PngWriter.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

std::uint32_t readBig32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // PNG stores its numbers with the highest byte first. The caller must leave four bytes from
    // the given position.
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) | b[at + 3];
}

TEST(PngWriterTest, ChunksAreSoundAndTheRowsHoldTheColours)
{
    const std::vector<std::uint32_t> pixels = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                               0xFF102030u, 0xFFFFFFFFu, 0xFF000000u};
    const std::vector<std::uint8_t> png = engine::PngWriter::encode(3, 2, pixels);
    ASSERT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    std::vector<std::uint8_t> idat;
    std::vector<std::string> types;
    // Chunks begin after the 8-byte signature. Each takes 12 bytes besides its data: length, type
    // and checksum.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = readBig32(png, at);
        const std::string type(png.begin() + std::ptrdiff_t(at + 4), png.begin() + std::ptrdiff_t(at + 8));
        types.push_back(type);
        // The checksum covers the type and the data but not the length, hence the start at 4 and
        // the 4 extra bytes.
        const uLong crc = crc32(0L, png.data() + at + 4, uInt(length + 4));
        EXPECT_EQ(readBig32(png, at + 8 + length), std::uint32_t(crc)) << type;
        if (type == "IHDR") {
            EXPECT_EQ(readBig32(png, at + 8), 3u);
            EXPECT_EQ(readBig32(png, at + 12), 2u);
        }
        if (type == "IDAT") idat.assign(png.begin() + std::ptrdiff_t(at + 8), png.begin() + std::ptrdiff_t(at + 8 + length));
        at += 12 + length;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // Two rows, each a filter byte and three pixels of three bytes: 20 bytes. Alpha is not stored.
    std::vector<std::uint8_t> raw(2 * (1 + 3 * 3));
    uLongf size = uLongf(raw.size());
    ASSERT_EQ(uncompress(raw.data(), &size, idat.data(), uLong(idat.size())), Z_OK);
    EXPECT_EQ(raw, (std::vector<std::uint8_t>{0, 255, 0, 0, 0, 255, 0, 0, 0, 255,  //
                                              0, 0x10, 0x20, 0x30, 255, 255, 255, 0, 0, 0}));
}

TEST(PngWriterTest, UnwritableFileIsAnError)
{
    std::string error;
    EXPECT_FALSE(engine::PngWriter::write("/nonexistent-folder/shot.png", 1, 1, {0xFF000000u}, error));
    // The message has to name the path that failed.
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos);
    // One pixel cannot fill a 2 x 2 picture, so the write is refused.
    EXPECT_FALSE(engine::PngWriter::write("x.png", 2, 2, {0xFF000000u}, error));
}

}  // namespace

#include "platform/JpegHeader.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include "TinyJpeg.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Inserted(Bytes jpeg, size_t at, const Bytes& bytes) {
    jpeg.insert(jpeg.begin() + long(at), bytes.begin(), bytes.end());
    return jpeg;
}

Bytes Cut(Bytes jpeg, size_t size) {
    jpeg.resize(size);
    return jpeg;
}

// A restart marker, then an application segment as long as a segment can be, holding a small frame
// header exactly where a reader that takes the two bytes after the restart marker as a length lands.
// The real frame after the segment claims 12296 rows.
Bytes DecoyBehindAStandaloneMarker() {
    const Bytes decoy = {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00};
    Bytes prefix(2 + 2 + 0xFFFF, 0);  // the segment's length counts its own two bytes
    const Bytes markers = {0xFF, 0xD0, 0xFF, 0xE0, 0xFF, 0xFF};
    std::copy(markers.begin(), markers.end(), prefix.begin());
    const size_t landing = 2 + 0xFFE0;  // from the restart marker: past it, and "FF E0" read as a length
    std::copy(decoy.begin(), decoy.end(), prefix.begin() + long(landing));
    return Inserted(tiny_jpeg::Claiming(12296), tiny_jpeg::START_BYTES, prefix);
}

TEST(JpegHeader, ReadsTheSizeOfTheFrameTheDecoderUses) {
    const Bytes standalone = {0xFF, 0xD0, 0xFF, 0xD1, 0xFF, 0xD2, 0xFF, 0xD3, 0xFF,
                              0xD4, 0xFF, 0xD5, 0xFF, 0xD6, 0xFF, 0xD7, 0xFF, 0x01};
    const struct {
        const char* what;
        Bytes jpeg;
        uint32_t width;
        uint32_t height;
    } cases[] = {
        {"a plain picture", tiny_jpeg::FlatGrey(), 8, 8},
        {"a frame claiming many rows", tiny_jpeg::Claiming(12296), 8, 12296},
        {"restart and TEM markers carry no length", Inserted(tiny_jpeg::FlatGrey(), tiny_jpeg::START_BYTES, standalone),
         8, 8},
        {"a decoy frame where a length after a restart marker points", DecoyBehindAStandaloneMarker(), 8, 12296},
        {"fill bytes before the frame", Inserted(tiny_jpeg::Claiming(12296), tiny_jpeg::FRAME_AT, {0xFF, 0xFF, 0xFF}),
         8, 12296},
        {"cut inside the frame header", Cut(tiny_jpeg::Claiming(12296), tiny_jpeg::HEIGHT_AT + 1), 0, 0},
        {"cut inside the quantisation table", Cut(tiny_jpeg::FlatGrey(), 20), 0, 0},
        {"only the start marker", Cut(tiny_jpeg::FlatGrey(), tiny_jpeg::START_BYTES), 0, 0},
        {"nothing", {}, 0, 0},
        {"not a JPEG", Bytes(64, 0x5a), 0, 0},
    };
    for (const auto& c : cases) {
        const JpegHeader header = JpegHeader::Read(c.jpeg.data(), c.jpeg.size());
        EXPECT_EQ(header.width, c.width) << c.what;
        EXPECT_EQ(header.height, c.height) << c.what;
    }
}

}  // namespace

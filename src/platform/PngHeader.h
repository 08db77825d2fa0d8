#pragma once
#include <cstddef>
#include <cstdint>

// The size a PNG declares at its start (the signature, then the IHDR chunk), read without decoding.
struct PngHeader {
    // How much of the file holds the size.
    static constexpr size_t BYTES = 24;

    // 0x0 when the bytes do not begin like a PNG.
    static PngHeader Read(const uint8_t* bytes, size_t size);

    uint32_t width = 0;
    uint32_t height = 0;
};

#pragma once
#include <cstddef>
#include <cstdint>

// The size of the picture a JPEG holds, as the JPEG decoder itself reads it from the file's markers,
// without decoding any pixels. Asking the decoder, not walking the markers ourselves, means the size
// checked is always the size the decoder would go on to allocate.
struct JpegHeader {
    // 0x0 when the bytes are not a JPEG whose header reads cleanly up to its first scan (a warning
    // counts as not clean: the decoder would be guessing from there on).
    static JpegHeader Read(const uint8_t* bytes, size_t size);

    uint32_t width = 0;
    uint32_t height = 0;
};

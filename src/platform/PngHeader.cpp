#include "platform/PngHeader.h"
#include <algorithm>
#include <iterator>

namespace {
uint32_t BigEndian(const uint8_t* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}
}  // namespace

PngHeader PngHeader::Read(const uint8_t* bytes, size_t size) {
    static constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const bool isPng = size >= BYTES && std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), bytes) &&
                       std::equal(bytes + 12, bytes + 16, "IHDR");
    if (!isPng) return {};
    return {BigEndian(bytes + 16), BigEndian(bytes + 20)};
}

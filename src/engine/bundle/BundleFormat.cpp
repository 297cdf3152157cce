#include "engine/bundle/BundleFormat.h"

#include <array>

namespace engine {

namespace {

// The reflected CRC-32 of zlib and PNG (polynomial 0xEDB88320).
constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr auto kTable = MakeTable();

} // namespace

std::uint32_t BundleChecksum(const void* data, std::uint64_t size, std::uint32_t crc) {
    auto bytes = static_cast<const std::uint8_t*>(data);
    crc = ~crc;
    for (std::uint64_t i = 0; i < size; ++i) crc = kTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

} // namespace engine

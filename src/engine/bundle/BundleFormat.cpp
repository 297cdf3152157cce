#include "engine/bundle/BundleFormat.h"

#include <array>
#include <cstring>

namespace engine {

namespace {

// The reflected CRC-32 of zlib and PNG (polynomial 0xEDB88320), eight bytes
// a step ("slicing by eight"): the checksum of every asset read lies on the
// path of loading the design data, so it has to keep up with the disk cache.
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
    Tables tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    for (std::uint32_t n = 0; n < 256; ++n) {
        for (int t = 1; t < 8; ++t) tables[t][n] = (tables[t - 1][n] >> 8) ^ tables[0][tables[t - 1][n] & 0xFF];
    }
    return tables;
}

constexpr Tables kTables = MakeTables();

} // namespace

std::uint32_t BundleChecksum(const void* data, std::uint64_t size, std::uint32_t crc) {
    auto bytes = static_cast<const std::uint8_t*>(data);
    crc = ~crc;
    while (size >= 8) {
        // Little-endian words, assembled byte by byte so that the result does
        // not depend on the host's byte order or alignment.
        const std::uint32_t low = crc ^ (static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                         (static_cast<std::uint32_t>(bytes[2]) << 16) |
                                         (static_cast<std::uint32_t>(bytes[3]) << 24));
        crc = kTables[7][low & 0xFF] ^ kTables[6][(low >> 8) & 0xFF] ^ kTables[5][(low >> 16) & 0xFF] ^
              kTables[4][low >> 24] ^ kTables[3][bytes[4]] ^ kTables[2][bytes[5]] ^ kTables[1][bytes[6]] ^
              kTables[0][bytes[7]];
        bytes += 8;
        size -= 8;
    }
    while (size-- > 0) crc = kTables[0][(crc ^ *bytes++) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

} // namespace engine

#include "engine/bundle/BundleFormat.h"

#include <array>

namespace engine {

namespace {

// The reflected CRC-32 of zlib and PNG (polynomial 0xEDB88320), eight bytes
// sixteen bytes a step ("slicing by sixteen"): the checksum of every asset
// read lies on the path of loading the design data.
using Tables = std::array<std::array<std::uint32_t, 256>, 16>;

constexpr Tables MakeTables() {
    Tables tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    for (std::uint32_t n = 0; n < 256; ++n) {
        for (int t = 1; t < 16; ++t) tables[t][n] = (tables[t - 1][n] >> 8) ^ tables[0][tables[t - 1][n] & 0xFF];
    }
    return tables;
}

constexpr Tables kTables = MakeTables();

} // namespace

std::uint32_t BundleChecksum(const void* data, std::uint64_t size, std::uint32_t crc) {
    auto bytes = static_cast<const std::uint8_t*>(data);
    crc = ~crc;
    auto word = [](const std::uint8_t* p) {
        // Little-endian, assembled byte by byte so that the result does not
        // depend on the host's byte order or alignment.
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    };
    while (size >= 16) {
        const std::uint32_t a = crc ^ word(bytes);
        const std::uint32_t b = word(bytes + 4);
        const std::uint32_t c = word(bytes + 8);
        const std::uint32_t d = word(bytes + 12);
        crc = kTables[15][a & 0xFF] ^ kTables[14][(a >> 8) & 0xFF] ^ kTables[13][(a >> 16) & 0xFF] ^ kTables[12][a >> 24] ^
              kTables[11][b & 0xFF] ^ kTables[10][(b >> 8) & 0xFF] ^ kTables[9][(b >> 16) & 0xFF] ^ kTables[8][b >> 24] ^
              kTables[7][c & 0xFF] ^ kTables[6][(c >> 8) & 0xFF] ^ kTables[5][(c >> 16) & 0xFF] ^ kTables[4][c >> 24] ^
              kTables[3][d & 0xFF] ^ kTables[2][(d >> 8) & 0xFF] ^ kTables[1][(d >> 16) & 0xFF] ^ kTables[0][d >> 24];
        bytes += 16;
        size -= 16;
    }
    while (size-- > 0) crc = kTables[0][(crc ^ *bytes++) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

} // namespace engine

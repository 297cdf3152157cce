#pragma once

#include <cstdint>

namespace engine {

// Constants of the asset bundle file; docs/bundle-format.md gives the layout.
struct BundleFormat {
    static constexpr char kMagic[4] = {'T', 'Q', 'X', 'B'};
    static constexpr std::uint16_t kFormatVersion = 1;
    // magic, format version, reserved, content version, asset count,
    // directory size, directory checksum.
    static constexpr std::uint32_t kHeaderSize = 24;
    // An asset name is a path-like key; longer names are a damaged file.
    static constexpr std::uint32_t kMaxNameLength = 1024;
    static constexpr std::uint32_t kMaxAssets = 1u << 20;
};

// CRC-32 (the zlib polynomial) of a byte range, continuing from `crc`.
std::uint32_t BundleChecksum(const void* data, std::uint64_t size, std::uint32_t crc = 0);

} // namespace engine

#pragma once

#include <cstdint>

namespace engine {

// Constants of the asset bundle file; docs/bundle-format.md gives the layout.
struct BundleFormat {
    static constexpr char kMagic[4] = {'T', 'Q', 'X', 'B'};
    // 2: 64-bit checksums (xxHash64) in place of CRC-32.
    static constexpr std::uint16_t kFormatVersion = 2;
    // magic, format version, reserved, content version, asset count,
    // directory size, directory checksum.
    static constexpr std::uint32_t kHeaderSize = 28;
    // Name length, then offset, size and checksum after the name.
    static constexpr std::uint32_t kEntryFixedSize = 2 + 8 + 8 + 8;
    // An asset name is a path-like key; longer names are a damaged file.
    static constexpr std::uint32_t kMaxNameLength = 1024;
    static constexpr std::uint32_t kMaxAssets = 1u << 20;

    // The container a downloaded bundle travels in: a 34-byte header, then
    // the bundle. Its first 28 bytes are the same for every container, so a
    // content server serves a container without them and the client puts
    // them back (kCachePrefix) in front of what it receives.
    static constexpr char kContainerSignature[8] = {'T', 'Q', 'X', 'P', 'a', 'c', 'k', '\0'};
    static constexpr std::uint32_t kContainerFormatVersion = 6;  // big-endian at 8
    static constexpr char kContainerPlayerVersion[6] = {'1', '.', '0', '.', '0', '\0'};
    static constexpr char kContainerEngineVersion[8] = {'0', '.', '1', '.', '0', 'b', '1', '\0'};
    // ... then at 26 the container's total length, u64 big-endian.
    static constexpr std::uint32_t kContainerHeaderSize = 34;
    static constexpr std::uint32_t kCachePrefixSize = 28;
};

// The 28 bytes every container begins with: its signature, format and
// version texts and the two high bytes (zero) of its length.
const std::uint8_t* BundleCachePrefix();

// The checksum of the bundle's directory and of each asset: xxHash64 with
// seed 0. Loading verifies every byte it uses, so the check has to run at
// close to memory speed; it guards against damage, not against tampering.
std::uint64_t BundleChecksum(const void* data, std::uint64_t size);

} // namespace engine

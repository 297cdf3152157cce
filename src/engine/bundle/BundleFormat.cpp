/*
 * Computes the checksum that bundles store for their directory and assets, and builds the fixed
 * bytes that begin a container. Both results are part of the file format, so they must come out
 * the same on every host.
 */
#include "engine/bundle/BundleFormat.h"

#include <array>
#include <bit>
#include <cstring>

namespace engine {

namespace {

// Changing one of these changes the checksums, and bundles already written would then read as
// damaged.
constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ull;

// Little-endian whatever the host, and at any alignment: the stored checksum
// is the same on every device.
std::uint64_t Load64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}

std::uint32_t Load32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    return v;
}

std::uint64_t Round(std::uint64_t acc, std::uint64_t input) {
    acc += input * kPrime2;
    acc = std::rotl(acc, 31);
    return acc * kPrime1;
}

std::uint64_t MergeRound(std::uint64_t acc, std::uint64_t lane) {
    acc ^= Round(0, lane);
    return acc * kPrime1 + kPrime4;
}

} // namespace

// Empty data reads no memory and still gives a fixed value, from kPrime5 and the final mixing.
std::uint64_t BundleChecksum(const void* data, std::uint64_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    const std::uint8_t* const end = p + size;
    std::uint64_t h;
    if (size >= 32) {
        // Four independent lanes keep the multipliers busy.
        std::uint64_t v1 = kPrime1 + kPrime2;
        std::uint64_t v2 = kPrime2;
        std::uint64_t v3 = 0;
        std::uint64_t v4 = 0 - kPrime1;
        // The last place where a full 32-byte stripe still fits. For 70 bytes it is 38: stripes
        // run at 0 and 32, and 6 bytes are left for the steps below.
        const std::uint8_t* const lastStripe = end - 32;
        do {
            v1 = Round(v1, Load64(p));
            v2 = Round(v2, Load64(p + 8));
            v3 = Round(v3, Load64(p + 16));
            v4 = Round(v4, Load64(p + 24));
            p += 32;
        } while (p <= lastStripe);
        h = std::rotl(v1, 1) + std::rotl(v2, 7) + std::rotl(v3, 12) + std::rotl(v4, 18);
        h = MergeRound(h, v1);
        h = MergeRound(h, v2);
        h = MergeRound(h, v3);
        h = MergeRound(h, v4);
    } else {
        h = kPrime5;
    }
    h += size;
    // The rest goes in steps of 8, then at most one of 4, then single bytes: 15 left over are
    // taken as 8, 4 and three times 1.
    for (; end - p >= 8; p += 8) h = std::rotl(h ^ Round(0, Load64(p)), 27) * kPrime1 + kPrime4;
    if (end - p >= 4) {
        h = std::rotl(h ^ (static_cast<std::uint64_t>(Load32(p)) * kPrime1), 23) * kPrime2 + kPrime3;
        p += 4;
    }
    for (; p < end; ++p) h = std::rotl(h ^ (*p * kPrime5), 11) * kPrime1;
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
}

} // namespace engine

namespace engine {

// Built once on first use; the pointer stays valid for the rest of the run.
const std::uint8_t* BundleCachePrefix() {
    static const auto prefix = [] {
        std::array<std::uint8_t, BundleFormat::kCachePrefixSize> bytes{};
        std::memcpy(bytes.data(), BundleFormat::kContainerSignature, 8);
        // Low byte of the big-endian number at 8 to 11; the other three stay zero from the
        // initialisation, which holds for versions up to 255.
        bytes[11] = static_cast<std::uint8_t>(BundleFormat::kContainerFormatVersion);
        std::memcpy(bytes.data() + 12, BundleFormat::kContainerPlayerVersion, 6);
        std::memcpy(bytes.data() + 18, BundleFormat::kContainerEngineVersion, 8);
        return bytes;  // 26 and 27: the high bytes of the length, zero
    }();
    return prefix.data();
}

} // namespace engine

/*
 * Lays out the added assets as one buffer of header, directory and asset data, and puts such a
 * buffer on disk by way of a rename. Build only reads the asset list, so it can run again after
 * further calls to Add. The bundle's own integers go through the Put helpers, low byte first
 * whatever the host's byte order; the container's size field is the exception.
 */
#include "engine/bundle/BundleWriter.h"

#include "engine/bundle/BundleFormat.h"

#include <fstream>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

// The cast keeps the low eight bits, so 0x1234 goes out as 34 12.
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutU64(std::vector<std::uint8_t>& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}


} // namespace

bool BundleWriter::Add(std::string name, std::vector<std::uint8_t> bytes) {
    if (name.empty() || name.size() > BundleFormat::kMaxNameLength) return false;
    // A linear search: each Add compares the name with every earlier one, so the cost of filling a
    // bundle grows with the square of the asset count.
    for (const Asset& asset : assets_) {
        if (asset.name == name) return false;
    }
    assets_.push_back({std::move(name), std::move(bytes)});
    return true;
}

std::vector<std::uint8_t> BundleWriter::Build() const {
    std::vector<std::uint8_t> directory;
    std::uint64_t directorySize = 0;
    for (const Asset& asset : assets_) directorySize += BundleFormat::kEntryFixedSize + asset.name.size();

    // Offsets count from the start of the bundle, so the directory's full size is needed before
    // its first entry is written. kEntryFixedSize must equal the 26 bytes the loop writes beside
    // each name (2 + 8 + 8 + 8), or every offset points to the wrong place. Data is packed without
    // padding: after a 10-byte asset the next offset is 10 higher.
    std::uint64_t offset = BundleFormat::kHeaderSize + directorySize;
    for (const Asset& asset : assets_) {
        PutU16(directory, static_cast<std::uint16_t>(asset.name.size()));
        directory.insert(directory.end(), asset.name.begin(), asset.name.end());
        PutU64(directory, offset);
        PutU64(directory, asset.bytes.size());
        PutU64(directory, BundleChecksum(asset.bytes.data(), asset.bytes.size()));
        offset += asset.bytes.size();
    }

    std::vector<std::uint8_t> out;
    // The loop has moved offset past the last asset, so it now equals the size of the whole
    // bundle.
    out.reserve(offset);
    for (char c : BundleFormat::kMagic) out.push_back(static_cast<std::uint8_t>(c));
    PutU16(out, BundleFormat::kFormatVersion);
    PutU16(out, 0);
    PutU32(out, contentVersion_);
    PutU32(out, static_cast<std::uint32_t>(assets_.size()));
    PutU32(out, static_cast<std::uint32_t>(directory.size()));
    PutU64(out, BundleChecksum(directory.data(), directory.size()));
    out.insert(out.end(), directory.begin(), directory.end());
    // Must follow the same order as the directory loop, which gave out the offsets.
    for (const Asset& asset : assets_) out.insert(out.end(), asset.bytes.begin(), asset.bytes.end());
    return out;
}

bool BundleWriter::WriteFile(const std::filesystem::path& path, std::string* error) const {
    return WriteFileAtomically(path, Build(), error);
}

std::vector<std::uint8_t> BundleContainer(const std::vector<std::uint8_t>& bundle) {
    std::vector<std::uint8_t> bytes(BundleCachePrefix(), BundleCachePrefix() + BundleFormat::kCachePrefixSize);
    const std::uint64_t total = BundleFormat::kContainerHeaderSize + bundle.size();
    // Six bytes, high byte first, counting the container header itself as well as the bundle: a
    // total of 0x012345 becomes 00 00 00 01 23 45.
    for (int shift = 40; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(total >> shift));
    bytes.insert(bytes.end(), bundle.begin(), bundle.end());
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                         std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::error_code code;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), code);
        // The error code is tested, not the return value, because create_directories also returns
        // false when the folder already exists.
        if (code) return fail("cannot create folder " + path.parent_path().string() + ": " + code.message());
    }
    auto temporary = path;
    // The process id keeps two processes that write the same path out of each other's temporary
    // file.
    temporary += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return fail("cannot open " + temporary.string() + " for writing");
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a failed write shows in the stream's state before
        // the check below.
        file.flush();
        if (!file) {
            file.close();
            std::filesystem::remove(temporary, code);
            return fail("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path, code);
    if (code) {
        // A separate code, so that the clean-up does not overwrite the rename's error before it is
        // reported.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return fail("cannot move " + temporary.string() + " to " + path.string() + ": " + code.message());
    }
    return true;
}

} // namespace engine

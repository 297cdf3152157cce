#include "engine/bundle/BundleReader.h"

#include "engine/bundle/BundleFormat.h"

#include <cstring>
#include <system_error>

namespace engine {

namespace {

std::uint16_t GetU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t GetU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint64_t GetU64(const std::uint8_t* p) {
    return static_cast<std::uint64_t>(GetU32(p)) | (static_cast<std::uint64_t>(GetU32(p + 4)) << 32);
}

} // namespace

bool BundleReader::Fail(std::string* error, const std::string& why) {
    if (error) *error = "bundle " + path_.string() + ": " + why;
    Close();
    return false;
}

void BundleReader::Close() {
    if (file_.is_open()) file_.close();
    open_ = false;
    contentVersion_ = 0;
    names_.clear();
    entries_.clear();
}

bool BundleReader::Open(const std::filesystem::path& path, std::string* error) {
    Close();
    path_ = path;
    std::error_code code;
    const auto fileSize = std::filesystem::file_size(path, code);
    if (code) return Fail(error, "cannot be read (" + code.message() + ")");
    file_.open(path, std::ios::binary);
    if (!file_) return Fail(error, "cannot be opened");

    std::uint8_t header[BundleFormat::kHeaderSize];
    if (fileSize < sizeof header || !file_.read(reinterpret_cast<char*>(header), sizeof header))
        return Fail(error, "is shorter than its header");
    if (std::memcmp(header, BundleFormat::kMagic, 4) != 0) return Fail(error, "is not an asset bundle");
    const std::uint16_t format = GetU16(header + 4);
    if (format != BundleFormat::kFormatVersion)
        return Fail(error, "has format version " + std::to_string(format) + ", this build reads " +
                               std::to_string(BundleFormat::kFormatVersion));
    const std::uint32_t version = GetU32(header + 8);
    const std::uint32_t count = GetU32(header + 12);
    const std::uint32_t directorySize = GetU32(header + 16);
    const std::uint32_t directoryChecksum = GetU32(header + 20);
    if (count > BundleFormat::kMaxAssets) return Fail(error, "claims " + std::to_string(count) + " assets");
    if (directorySize > fileSize - sizeof header) return Fail(error, "has a directory larger than the file");

    std::vector<std::uint8_t> directory(directorySize);
    if (!file_.read(reinterpret_cast<char*>(directory.data()), directorySize))
        return Fail(error, "has a truncated directory");
    if (BundleChecksum(directory.data(), directory.size()) != directoryChecksum)
        return Fail(error, "has a damaged directory (checksum mismatch)");

    std::size_t at = 0;
    const std::uint64_t dataStart = sizeof header + static_cast<std::uint64_t>(directorySize);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (directory.size() - at < 2) return Fail(error, "has a truncated directory entry");
        const std::uint16_t nameLength = GetU16(directory.data() + at);
        at += 2;
        if (nameLength == 0 || nameLength > BundleFormat::kMaxNameLength ||
            directory.size() - at < nameLength + 20u)
            return Fail(error, "has a damaged directory entry " + std::to_string(i));
        std::string name(reinterpret_cast<const char*>(directory.data() + at), nameLength);
        at += nameLength;
        Entry entry{GetU64(directory.data() + at), GetU64(directory.data() + at + 8),
                    GetU32(directory.data() + at + 16)};
        at += 20;
        if (entry.offset < dataStart || entry.offset > fileSize || entry.size > fileSize - entry.offset)
            return Fail(error, "asset '" + name + "' lies outside the file");
        if (!entries_.emplace(name, entry).second) return Fail(error, "names asset '" + name + "' twice");
        names_.push_back(std::move(name));
    }
    if (at != directory.size()) return Fail(error, "has bytes after its last directory entry");
    contentVersion_ = version;
    open_ = true;
    return true;
}

bool BundleReader::Contains(std::string_view name) const { return entries_.count(std::string(name)) != 0; }

std::optional<std::vector<std::uint8_t>> BundleReader::Read(std::string_view name, std::string* error) {
    if (!open_) {
        if (error) *error = "bundle is not open";
        return std::nullopt;
    }
    auto found = entries_.find(std::string(name));
    if (found == entries_.end()) return std::nullopt;
    const Entry& entry = found->second;
    std::vector<std::uint8_t> bytes(entry.size);
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(entry.offset));
    if (!file_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(entry.size))) {
        if (error) *error = "bundle " + path_.string() + ": asset '" + std::string(name) + "' cannot be read";
        return std::nullopt;
    }
    if (BundleChecksum(bytes.data(), bytes.size()) != entry.checksum) {
        if (error) *error = "bundle " + path_.string() + ": asset '" + std::string(name) + "' is damaged";
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine

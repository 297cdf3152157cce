#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads named assets straight out of a bundle file, which Open reads whole
// into memory: the header and directory are checked on Open, each asset's
// bytes (with their checksum) the first time they are asked for. Nothing is
// unpacked to disk or copied again. docs/bundle-format.md gives the layout.
class BundleReader {
public:
    BundleReader() = default;
    ~BundleReader();
    BundleReader(const BundleReader&) = delete;
    BundleReader& operator=(const BundleReader&) = delete;

    // Opens a bundle file. On failure `error` names the file and the fault,
    // and the reader stays closed. A file longer than `maxBytes` (0: any
    // length), or a container whose recorded size is not the file's length,
    // is refused before its bytes are read.
    bool Open(const std::filesystem::path& path, std::string* error, std::uint64_t maxBytes = 0);
    // Whether a bundle file would open, from its headers and directory
    // alone: a cache check of many files reads a few bytes of each.
    static bool Check(const std::filesystem::path& path, std::string* error);
    bool IsOpen() const { return open_; }
    void Close();

    // The bundle's content version, as the maker wrote it.
    std::uint32_t ContentVersion() const { return contentVersion_; }
    bool Contains(std::string_view name) const;
    // Asset names in the order of the directory.
    const std::vector<std::string>& Names() const;

    // The bytes of a named asset inside the bundle, valid until Close;
    // none when the bundle has no such asset, or when its checksum does not
    // match (then `error` says so).
    std::optional<std::span<const std::uint8_t>> View(std::string_view name, std::string* error = nullptr);
    // An asset's bytes with the checksum (BundleChecksum) they must match,
    // not yet checked: for a caller that checks them itself before it uses
    // them. None when the bundle has no such asset.
    struct UncheckedAsset {
        std::span<const std::uint8_t> bytes;
        std::uint64_t checksum = 0;
    };
    std::optional<UncheckedAsset> ViewUnchecked(std::string_view name);
    // A copy of View's bytes.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name, std::string* error = nullptr);

private:
    struct Entry {
        std::string_view name;  // inside the file's bytes
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
        std::uint64_t checksum = 0;
        bool verified = false;
    };
    // Open, or with `whole` false only as far as the directory (the reader
    // is closed again after the checks).
    bool Load(const std::filesystem::path& path, std::string* error, std::uint64_t maxBytes, bool whole);
    bool Fail(std::string* error, const std::string& why);
    // The directory index of `name`, or -1.
    std::ptrdiff_t Find(std::string_view name) const;
    // Find, trying first the entry after the one found last: a reader of a
    // whole bundle asks in the order the maker wrote it.
    std::ptrdiff_t FindNext(std::string_view name);

    std::filesystem::path path_;
    std::unique_ptr<std::uint8_t[]> bytes_;  // the whole file
    std::uint64_t size_ = 0;
    bool open_ = false;
    std::uint32_t contentVersion_ = 0;
    // Made on first use: loading finds assets by name and never lists them.
    mutable std::vector<std::string> names_;
    std::vector<Entry> entries_;        // in directory order
    std::vector<std::uint32_t> byName_; // entry numbers sorted by name
    std::size_t nextEntry_ = 0;         // FindNext's first guess
};

} // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Reads named assets straight out of a bundle file: the header and directory
// are read and checked on Open, each asset's bytes on Read (with their
// checksum). Nothing is unpacked to disk. docs/bundle-format.md gives the layout.
class BundleReader {
public:
    BundleReader() = default;
    BundleReader(const BundleReader&) = delete;
    BundleReader& operator=(const BundleReader&) = delete;

    // Opens a bundle file. On failure `error` names the file and the fault,
    // and the reader stays closed.
    bool Open(const std::filesystem::path& path, std::string* error);
    bool IsOpen() const { return open_; }
    void Close();

    // The bundle's content version, as the maker wrote it.
    std::uint32_t ContentVersion() const { return contentVersion_; }
    bool Contains(std::string_view name) const;
    // Asset names in the order of the directory.
    const std::vector<std::string>& Names() const { return names_; }

    // The bytes of a named asset; none when the bundle has no such asset, or
    // when it cannot be read or its checksum does not match (then `error` says so).
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name, std::string* error = nullptr);

private:
    struct Entry {
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
        std::uint32_t checksum = 0;
    };
    bool Fail(std::string* error, const std::string& why);

    std::filesystem::path path_;
    std::ifstream file_;
    bool open_ = false;
    std::uint32_t contentVersion_ = 0;
    std::vector<std::string> names_;
    std::unordered_map<std::string, Entry> entries_;
};

} // namespace engine

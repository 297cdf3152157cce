#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Builds an asset bundle in memory and writes it in one piece: the file is
// written under a temporary name and renamed into place, so a reader never
// sees a half-written bundle and a failed write leaves the old one intact.
class BundleWriter {
public:
    explicit BundleWriter(std::uint32_t contentVersion = 1) : contentVersion_(contentVersion) {}

    // Adds a named asset. Returns false (and adds nothing) for an empty, too
    // long or repeated name.
    bool Add(std::string name, std::vector<std::uint8_t> bytes);
    std::size_t Count() const { return assets_.size(); }

    // The whole bundle file as bytes.
    std::vector<std::uint8_t> Build() const;
    // Writes Build() to `path` atomically. On failure `error` says why.
    bool WriteFile(const std::filesystem::path& path, std::string* error) const;

private:
    struct Asset {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    std::uint32_t contentVersion_;
    std::vector<Asset> assets_;
};

// A bundle file put in a container (docs/bundle-format.md), as the content
// server's files are made.
std::vector<std::uint8_t> BundleContainer(const std::vector<std::uint8_t>& bundle);

// Writes `bytes` to `path` through a temporary file in the same folder and a
// rename, creating the folder when needed.
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                         std::string* error);

} // namespace engine

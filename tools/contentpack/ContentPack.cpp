/*
 * Lays bundles out for a content server: each is cut to its served form, stored under a name made
 * from two checksums, and listed in an index that is itself built as a bundle. Write puts down the
 * bundles first, then the index that names them, and last the notice that names the patch, so the
 * notice is not written until what it points to is in place. The first failure ends the run, and
 * files already written stay.
 */
#include "contentpack/ContentPack.h"

#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleWriter.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace contentpack {

namespace {

// The index's fixed name is as long as a bundle's storage name, which is two checksums of 16
// digits each.
const std::string Zeros(32, '0');

bool ReadFile(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The container of a bundle less the 28 bytes every client puts back.
std::vector<std::uint8_t> Served(const std::vector<std::uint8_t>& bundle) {
    std::vector<std::uint8_t> container = engine::BundleContainer(bundle);
    container.erase(container.begin(), container.begin() + engine::BundleFormat::kCachePrefixSize);
    return container;
}

// Padding to 16 digits keeps both halves of a storage name at a fixed width: 255 becomes
// 00000000000000ff. The buffer holds those digits and the closing NUL.
std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

} // namespace

bool Write(const Options& options, std::string& error) {
    if (options.patch <= 0) {
        error = "the patch version must be above 0";
        return false;
    }
    const std::filesystem::path android = options.out / "android";
    const std::filesystem::path folder = android / std::to_string(options.patch);
    nlohmann::json rows = nlohmann::json::array();
    for (const Bundle& bundle : options.bundles) {
        std::vector<std::uint8_t> bytes;
        if (!ReadFile(bundle.file, bytes)) {
            error = "cannot read " + bundle.file.string();
            return false;
        }
        const std::vector<std::uint8_t> served = Served(bytes);
        // The first half covers the bytes as served, the second the whole bundle file as read.
        const std::string storage = Hex(engine::BundleChecksum(served.data(), served.size())) +
                                    Hex(engine::BundleChecksum(bytes.data(), bytes.size()));
        if (!engine::WriteFileAtomically(folder / storage, served, &error)) return false;
        // Size counts the served bytes, not those of the bundle file.
        rows.push_back({{"Name", bundle.name}, {"Storage", storage}, {"Flag", 0}, {"Size", served.size()}});
    }
    nlohmann::json record = {{"Bundles", nlohmann::json::array({{{"Version", options.patch}, {"Assets", rows}}})}};
    engine::BundleWriter index(static_cast<std::uint32_t>(options.patch));
    const std::string text = record.dump(1);
    index.Add("version", std::vector<std::uint8_t>(text.begin(), text.end()));
    if (!engine::WriteFileAtomically(folder / Zeros, Served(index.Build()), &error)) return false;
    const std::string notice = std::to_string(options.build) + "\t" + std::to_string(options.patch) + "\n";
    return engine::WriteFileAtomically(android / "update.txt", std::vector<std::uint8_t>(notice.begin(), notice.end()),
                                       &error);
}

} // namespace contentpack

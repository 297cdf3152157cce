#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace contentpack {

struct Bundle {
    std::string name;             // the asset path without "asset/", e.g. "design/en"
    std::filesystem::path file;   // a bundle file (engine::BundleWriter's)
};

struct Options {
    std::filesystem::path out;
    int build = 0;
    int patch = 0;
    std::vector<Bundle> bundles;
};

// Writes, under `out`:
//   android/update.txt                 "<build>\t<patch>\n"
//   android/<patch>/<32 zeros>         the bundle version index, one block of version <patch>
//   android/<patch>/<storage>          each bundle
// the index and the bundles as containers less their first 28 bytes
// (docs/bundle-format.md). A bundle's storage name is the hex checksum of its
// container, so a changed bundle gets a new name. False with `error` on failure.
bool Write(const Options& options, std::string& error);

} // namespace contentpack

#pragma once

#include "assets/QxAssetData.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

// The bundle version index is the object "version" of the index bundle: a
// JSON record (docs/bundle-format.md)
//   {"Bundles": [{"Version": 3, "Assets": [{"Name": "design/en", "Storage": "...", "Flag": 0, "Size": 1234}]}]}
// Its rows name the files the client writes and deletes in its cache, so a
// record is taken whole or not at all: every Storage must be a plain file
// name ([A-Za-z0-9._-], not "." or "..", not the index's own name and not a
// temporary name ending ".part", and short enough to be a file name with
// that suffix), and no Size may be negative.
struct QxBundleIndex {
    static constexpr std::string_view RecordName = "version";
    // The longest storage name: a bundle is first written as "<storage>.part",
    // and a file name holds 255 bytes. A longer name would pass as a name and
    // then fail to open, which reads as a full storage.
    static constexpr std::size_t MaxStorageLength = 255 - 5;

    // The record, or none with `error` saying why.
    static std::optional<QxBundleData> Parse(std::span<const std::uint8_t> json, std::string& error);
    // Why a storage name is refused, or empty.
    static std::string CheckStorage(std::string_view storage);
    // The index's version: its first block's; 0 for an index without blocks.
    static int VersionOf(const QxBundleData& index) {
        return index.Bundles.empty() ? 0 : index.Bundles.front().Version;
    }
};

} // namespace game

/*
 * Turns the JSON text of a version record into QxBundleData and gives up the whole record at the
 * first bad field. Parse checks the outer shape, then walks blocks and rows, sending numbers
 * through IntField and storage names through CheckStorage. Missing keys and values of the wrong
 * type make the JSON library throw, which Parse turns into the same kind of refusal: no record,
 * and a reason in `error`.
 */
#include "assets/QxBundleIndex.h"

#include "assets/QxAssetManager.h"
#include "engine/system/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>
#include <optional>

namespace game {

// The reason is worded to follow "row '...' has " in Parse's message, so a new one must fit that
// sentence.
std::string QxBundleIndex::CheckStorage(std::string_view storage) {
    if (storage.empty()) return "an empty storage name";
    if (storage == "." || storage == "..") return "the storage name '" + std::string(storage) + "'";
    if (storage == QxAssetManager::IndexStorage) return "a storage name that is the index's own";
    if (storage.ends_with(".part")) return "the temporary storage name '" + std::string(storage) + "'";
    // 250 characters still pass, since ".part" brings them to 255; 251 are refused.
    if (storage.size() > MaxStorageLength)
        return "a storage name of " + std::to_string(storage.size()) + " characters, more than the " +
               std::to_string(MaxStorageLength) + " a cache file name can hold";
    // Explicit ranges keep the test independent of the locale. Path separators and bytes outside
    // ASCII fail it.
    for (char c : storage) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        if (!plain) return "the storage name '" + std::string(storage) + "' holding other than [A-Za-z0-9._-]";
    }
    return {};
}

namespace {

// A whole-number field of the record: a number out of the int range (or no
// number) is damage, since converting it would be undefined.
std::optional<int> IntField(const nlohmann::json& value) {
    // Unsigned must be tested first, because is_number_integer is true for unsigned values too:
    // 18446744073709551615 read as a signed number would turn into -1 and pass.
    if (value.is_number_unsigned()) {
        const std::uint64_t v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.is_number_integer()) {
        const std::int64_t v = value.get<std::int64_t>();
        if (v < INT_MIN || v > INT_MAX) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // Written as a negated range so that a NaN, which fails both comparisons, is refused as
        // well.
        if (!(v >= static_cast<double>(INT_MIN) && v <= static_cast<double>(INT_MAX))) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

} // namespace

std::optional<QxBundleData> QxBundleIndex::Parse(std::span<const std::uint8_t> json, std::string& error) {
    nlohmann::json root = engine::ParseBoundedJson(
        std::string_view(reinterpret_cast<const char*>(json.data()), json.size()));
    // The order matters: this line is outside the try block, and looking up a key in an array, for
    // example, would throw.
    if (root.is_discarded() || !root.is_object() || !root.contains("Bundles") || !root["Bundles"].is_array()) {
        error = "not a bundle version record";
        return std::nullopt;
    }
    QxBundleData index;
    try {
        for (const nlohmann::json& block : root["Bundles"]) {
            QxBundleVersion version;
            const std::optional<int> number = IntField(block.at("Version"));
            if (!number) {
                error = "a bundle's version is not a whole number in range";
                return std::nullopt;
            }
            version.Version = *number;
            for (const nlohmann::json& row : block.at("Assets")) {
                QxAssetData asset;
                asset.Name = row.at("Name").get<std::string>();
                asset.Storage = row.at("Storage").get<std::string>();
                // Only Flag may be absent and then counts as 0; a Flag that is present but
                // unusable still refuses the record.
                const std::optional<int> flag = row.contains("Flag") ? IntField(row["Flag"]) : std::optional<int>(0);
                const std::optional<int> size = IntField(row.at("Size"));
                if (!flag || !size) {
                    error = "row '" + asset.Name + "' has a flag or size that is not a whole number in range";
                    return std::nullopt;
                }
                asset.Flag = *flag;
                asset.Size = *size;
                if (std::string why = CheckStorage(asset.Storage); !why.empty()) {
                    error = "row '" + asset.Name + "' has " + why;
                    return std::nullopt;
                }
                // The largest size accepted is 2147483619, so adding up to 28 to it cannot
                // overflow an int.
                if (asset.Size < 0 || asset.Size > INT_MAX - 28) {
                    error = "row '" + asset.Name + "' has the size " + std::to_string(asset.Size);
                    return std::nullopt;
                }
                version.Assets.push_back(std::move(asset));
            }
            index.Bundles.push_back(std::move(version));
        }
    } catch (const nlohmann::json::exception& fault) {
        error = std::string("a damaged row (") + fault.what() + ")";
        return std::nullopt;
    }
    return index;
}

} // namespace game

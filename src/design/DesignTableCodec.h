#pragma once

#include "design/DesignDataItem.h"

#include <cstddef>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class DesignBlock;

// The stored layout of one row class: name, kind and fixed size of every
// field in order. A table asset carries the layout it was made with, so an
// asset from another build is refused instead of being misread.
struct DesignSchemaField {
    std::string name;
    DesignFieldType type = DesignFieldType::Int;
    std::uint32_t arraySize = 0;
    bool operator==(const DesignSchemaField&) const = default;
};
using DesignSchema = std::vector<DesignSchemaField>;

DesignSchema SchemaOf(DesignDataItem& row);

// The layout of a row class together with the steps that decode a row of it
// straight into the row's fields. Every row of one class has its fields at the
// same offsets, so the offsets taken from a prototype hold for all of them;
// neighbouring int and float fields form one step, and no step is a virtual call.
struct DesignRowLayout {
    struct Step {
        std::uint32_t offset = 0;      // of the first field, from the start of the row
        DesignFieldType type = DesignFieldType::Int;
        std::uint32_t count = 1;       // Int: neighbouring four-byte fields taken at once
        std::uint32_t field = 0;       // index into `schema`
    };
    DesignSchema schema;
    std::vector<Step> steps;
    // The layout as a table asset stores it.
    std::vector<std::uint8_t> layoutBytes;
};

DesignRowLayout LayoutOf(DesignDataItem& prototype);

// What the texts and arrays of a table's rows add up to, stored in the
// header of its asset so that the table reserves its block once.
struct DesignBlockSizes {
    std::uint32_t textBytes = 0;          // the characters of every non-empty text, each with its NUL
    std::uint32_t arrays = 0;             // non-empty int and float arrays
    std::uint32_t arrayWords = 0;         // their elements
    std::uint32_t textArrays = 0;         // non-empty text arrays
    std::uint32_t textArrayElements = 0;  // their elements
};

// Table assets: a header naming the table class, the row layout, then the
// rows (docs/bundle-format.md gives the bytes).
class DesignTableCodec {
public:
    static constexpr char kMagic[4] = {'T', 'Q', 'X', 'T'};
    // 2: the header gives the sizes of the rows' texts and arrays.
    static constexpr std::uint16_t kFormatVersion = 2;

    // `prototype` gives the layout (any row of the class will do).
    static std::vector<std::uint8_t> Encode(std::string_view tableClass, DesignDataItem& prototype,
                                            std::span<DesignDataItem* const> rows);
};

// Reads a table asset row by row. Every length is checked against the bytes
// left, so a damaged asset is refused with a reason and never read past its end.
class DesignTableReader {
public:
    explicit DesignTableReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Checks magic, version, class name and layout (`expected`, SchemaOf the
    // row class); on success RowCount() is known.
    // `expectedBytes`, where given, is the stored form of `expected`: an
    // asset that holds it is accepted at once.
    bool ReadHeader(std::string_view tableClass, const DesignSchema& expected, std::string* error,
                    std::span<const std::uint8_t> expectedBytes = {});
    bool ReadHeader(std::string_view tableClass, const DesignRowLayout& layout, std::string* error);
    std::uint32_t RowCount() const { return rowCount_; }

    // The bytes of a DesignBlock that the rows' texts and arrays take, as
    // the header gives them (checked against the asset's size).
    std::size_t BlockBytes() const;

    enum class RowResult { Ok, ShortArray, Broken };
    // Reads the next row into `row`, a row of the class `layout` was taken
    // from; its texts and arrays are copied into `block`. ShortArray: the row was read whole but a fixed-size array holds
    // fewer (or more) elements than its size, `field` names it. Broken: the
    // asset is damaged, `error` says where.
    RowResult ReadRow(DesignDataItem& row, const DesignRowLayout& layout, DesignBlock& block, std::string* field,
                      std::string* error);
    // True when every byte was consumed.
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    bool ReadRowCount(std::string* error);

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::uint32_t rowCount_ = 0;
    DesignBlockSizes sizes_;
};

} // namespace game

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

// The layout of a row class together with the plan that decodes a row of it
// straight into the row's fields. Every row of one class has its fields at the
// same offsets, so the offsets taken from a prototype hold for all of them.
// Neighbouring numbers (int and float fields and fixed-size arrays of them)
// form one step, copied at once; neighbouring texts form one step too. No step
// is a virtual call.
struct DesignRowLayout {
    enum class StepKind : std::uint8_t {
        Words,      // `count` four-byte ints or floats
        Bool,       // one byte
        Texts,      // `count` texts, each a length and its characters
        IntArray,   // a count, then that many ints, kept in the block
        FloatArray, // a count, then that many floats, kept in the block
        TextArray,  // a count, then that many texts, kept in the block
    };
    struct Step {
        std::uint32_t offset = 0;      // of the first field, from the start of the row
        StepKind kind = StepKind::Words;
        std::uint32_t count = 1;       // Words: four-byte values; Texts: texts
        // The bytes that this and every later step take at the least (counts
        // and lengths, numbers, truth values): a length is checked against
        // what is left after them, so that the fixed steps need no check.
        std::uint32_t fixedBytes = 0;
    };
    DesignSchema schema;
    std::vector<Step> steps;
    // The bytes every row takes at the least, its id included.
    std::uint32_t minRowBytes = 4;
    // The layout as a table asset stores it.
    std::vector<std::uint8_t> layoutBytes;
};

DesignRowLayout LayoutOf(DesignDataItem& prototype);

// What the texts and arrays of a table's rows add up to, stored in the
// header of its asset so that the table reserves its block once.
struct DesignBlockSizes {
    std::uint32_t textBytes = 0;          // the characters of every non-empty text, each with its NUL
    std::uint32_t arrays = 0;             // non-empty int and float arrays of any length
    std::uint32_t arrayWords = 0;         // their elements
    std::uint32_t textArrays = 0;         // non-empty text arrays of any length
    std::uint32_t textArrayElements = 0;  // their elements
};
// (Fixed-size arrays live in the rows: only their texts take block bytes.)

// Table assets: a header naming the table class, the row layout, then the
// rows (docs/bundle-format.md gives the bytes).
class DesignTableCodec {
public:
    static constexpr char kMagic[4] = {'T', 'Q', 'X', 'T'};
    // 2: the header gives the sizes of the rows' texts and arrays.
    // 3: fixed-size arrays are stored as their elements, without a count.
    static constexpr std::uint16_t kFormatVersion = 3;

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

    // Reads the next row into `row`, a row of the class `layout` was taken
    // from; its texts and arrays of any length are copied into `block`.
    // False: the asset is damaged, `error` says where. (A fixed-size array
    // always holds its size: the layout gives no room for another count.)
    bool ReadRow(DesignDataItem& row, const DesignRowLayout& layout, DesignBlock& block, std::string* error);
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

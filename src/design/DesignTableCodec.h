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
        Texts,      // `count` texts, each its place and length in the text pool
        IntArray,   // the place and count of its ints in the word pool
        FloatArray, // the place and count of its floats in the word pool
        TextArray,  // a count, then that many texts
    };
    struct Step {
        std::uint32_t offset = 0;      // of the first field, from the start of the row
        StepKind kind = StepKind::Words;
        std::uint32_t count = 1;       // Words: four-byte values; Texts: texts
        // The bytes that this and every later step take at the least: only
        // a text array's count is checked against what is left after them,
        // every other step has its fixed size.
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

// Table assets: a header naming the table class, the row layout, the pools
// of the rows' texts and arrays of any length, then the rows
// (docs/bundle-format.md gives the bytes).
class DesignTableCodec {
public:
    static constexpr char kMagic[4] = {'T', 'Q', 'X', 'T'};
    // 2: the header gives the sizes of the rows' texts and arrays.
    // 3: fixed-size arrays are stored as their elements, without a count.
    // 4: texts and arrays of any length are places in pools before the rows.
    static constexpr std::uint16_t kFormatVersion = 4;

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
    // Reserves BlockBytes() in `block` and copies the pools into it, each
    // with one copy: the rows' texts and arrays then point there.
    void TakePools(DesignBlock& block);

    // Reads the next `count` rows, after TakePools(block), into the rows
    // that start at `first` and lie `stride` bytes apart (an array of one row
    // class, the class `layout` was taken from); the elements of their text
    // arrays are kept in `block`. All rows in one call: the layout's steps
    // are walked without a call per row. False: the asset is damaged,
    // `error` says why and `failedRow` (where given) which row. (A
    // fixed-size array always holds its size: the layout gives no room for
    // another count.)
    bool ReadRows(DesignDataItem& first, std::size_t stride, std::uint32_t count, const DesignRowLayout& layout,
                  DesignBlock& block, std::string* error, std::uint32_t* failedRow = nullptr);
    // True when every byte was consumed.
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    bool ReadRowCount(std::string* error);

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::uint32_t rowCount_ = 0;
    // The pools: the text bytes (each text followed by a NUL), the four-byte
    // elements of the int and float arrays, and the elements of the text
    // arrays, kept in the block as the rows are read.
    std::uint32_t textPoolBytes_ = 0;
    std::uint32_t arrayWords_ = 0;
    std::uint32_t textArrayElements_ = 0;
    std::size_t poolsAt_ = 0;
    const char* textPool_ = nullptr;
    const std::byte* wordPool_ = nullptr;
};

} // namespace game

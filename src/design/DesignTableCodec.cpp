/*
 * Turns design rows into a table asset and back. Encoding visits the fields of each row, writes
 * their fixed parts to a body and their texts and number arrays to two pools, and joins header,
 * pools and body in that order. Decoding visits only a prototype: LayoutOf turns it into a list of
 * steps with offsets, and ReadRows replays these steps on the raw bytes of each row. ReadHeader
 * has to succeed first, because it finds the pools and their sizes; TakePools comes next, because
 * the rows read by ReadRows point into the copied pools.
 */
#include "design/DesignTableCodec.h"

#include "design/DesignBlock.h"

#include <bit>
#include <cstring>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace game {

namespace {

// Records one schema entry per visited field, in visiting order. The values are ignored, so the
// contents of the row passed in do not matter.
class SchemaVisitor final : public DesignFieldVisitor {
public:
    DesignSchema schema;
    void Add(const DesignField& field, DesignFieldType type) {
        schema.push_back({std::string(field.name), type, static_cast<std::uint32_t>(field.arraySize)});
    }
    void Visit(const DesignField& f, std::int32_t&) override { Add(f, DesignFieldType::Int); }
    void Visit(const DesignField& f, float&) override { Add(f, DesignFieldType::Float); }
    void Visit(const DesignField& f, bool&) override { Add(f, DesignFieldType::Bool); }
    void Visit(const DesignField& f, DesignString&) override { Add(f, DesignFieldType::String); }
    void Visit(const DesignField& f, DesignArray<std::int32_t>&) override { Add(f, DesignFieldType::IntArray); }
    void Visit(const DesignField& f, DesignArray<float>&) override { Add(f, DesignFieldType::FloatArray); }
    void Visit(const DesignField& f, DesignArray<DesignString>&) override { Add(f, DesignFieldType::StringArray); }
    // A fixed-size array gets the same kind as one of any length. Only arraySize tells them apart:
    // LayoutOf takes a size above 0 as fixed.
    void VisitFixed(const DesignField& f, std::span<std::int32_t>) override { Add(f, DesignFieldType::IntArray); }
    void VisitFixed(const DesignField& f, std::span<float>) override { Add(f, DesignFieldType::FloatArray); }
    void VisitFixed(const DesignField& f, std::span<DesignString>) override { Add(f, DesignFieldType::StringArray); }
};

class Output {
public:
    std::vector<std::uint8_t> bytes;
    void U8(std::uint8_t v) { bytes.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    // Shifting gives little-endian bytes on every machine: 0x01020304 is stored as 04 03 02 01,
    // the order LoadU32 expects.
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    // Stores the bit pattern, so the float comes back exactly, negative zero included.
    void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
    // The length takes two bytes, so this is for names of up to 65535 bytes. ReadHeader reads them
    // back with its shortString.
    void ShortString(std::string_view s) {
        U16(static_cast<std::uint16_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    void String(std::string_view s) {
        U32(static_cast<std::uint32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
};

// Writes rows whose texts and arrays of any length go to the table's pools:
// a text is its place and length in the text pool (NUL-terminated there, and
// stored once however many rows hold it), an array its place and count in
// the word pool.
class RowEncoder final : public DesignFieldVisitor {
public:
    explicit RowEncoder(Output& out) : out_(out) {}
    std::vector<std::uint8_t> textPool;
    Output wordPool;
    std::uint32_t textArrayElements = 0;

    void Visit(const DesignField&, std::int32_t& v) override { out_.I32(v); }
    void Visit(const DesignField&, float& v) override { out_.F32(v); }
    void Visit(const DesignField&, bool& v) override { out_.U8(v ? 1 : 0); }
    void Visit(const DesignField&, DesignString& v) override { Text(v); }
    // Place() has to run before the elements are appended, because it records the present end of
    // the pool as the start of the array. With 5 words in the pool, an array of 3 is stored as
    // place 5, count 3 and fills words 5 to 7.
    void Visit(const DesignField&, DesignArray<std::int32_t>& v) override {
        Place(v.size());
        for (auto e : v) wordPool.I32(e);
    }
    void Visit(const DesignField&, DesignArray<float>& v) override {
        Place(v.size());
        for (auto e : v) wordPool.F32(e);
    }
    // The count and the place of each text stay in the row body, so this is the one kind of field
    // whose size in the body varies. The running total goes into the header, which lets the reader
    // reserve room for the elements of all rows at once.
    void Visit(const DesignField&, DesignArray<DesignString>& v) override {
        out_.U32(static_cast<std::uint32_t>(v.size()));
        textArrayElements += static_cast<std::uint32_t>(v.size());
        for (auto& e : v) Text(e);
    }
    // The size is in the layout, so only the elements are stored.
    void VisitFixed(const DesignField&, std::span<std::int32_t> v) override {
        for (auto e : v) out_.I32(e);
    }
    void VisitFixed(const DesignField&, std::span<float> v) override {
        for (auto e : v) out_.F32(e);
    }
    void VisitFixed(const DesignField&, std::span<DesignString> v) override {
        for (auto& e : v) Text(e);
    }

private:
    // Writes place and length, 8 bytes for any text. "fire", "ice", "fire" give (0, 4), (5, 3),
    // (0, 4), and the pool holds 9 bytes with the two NULs. An empty text is (0, 0) and adds
    // nothing to the pool; the reader goes by the length and ignores the place.
    void Text(std::string_view text) {
        std::uint32_t at = 0;
        if (!text.empty()) {
            // The place is the pool's size before the text is appended. For a text already placed,
            // try_emplace keeps the old entry and the new place is dropped.
            auto [found, added] = placed_.try_emplace(std::string(text), static_cast<std::uint32_t>(textPool.size()));
            if (added) {
                textPool.insert(textPool.end(), text.begin(), text.end());
                textPool.push_back(0);
            }
            at = found->second;
        }
        out_.U32(at);
        out_.U32(static_cast<std::uint32_t>(text.size()));
    }
    // Places count four-byte words, not bytes. Only I32 and F32 write to this pool, so the
    // division leaves no remainder.
    void Place(std::size_t count) {
        out_.U32(static_cast<std::uint32_t>(wordPool.bytes.size() / 4));
        out_.U32(static_cast<std::uint32_t>(count));
    }

    // Only a reference: the output has to outlive the encoder.
    Output& out_;
    std::unordered_map<std::string, std::uint32_t> placed_;
};

// The layout part of the header: field count, then name, kind and size of each.
void WriteLayout(Output& out, const DesignSchema& schema) {
    // The count goes first, so a layout with more fields cannot start with the bytes of a shorter
    // one. The quick comparison in ReadHeader relies on this, as it looks at no more bytes than it
    // expects.
    out.U32(static_cast<std::uint32_t>(schema.size()));
    for (const auto& field : schema) {
        out.ShortString(field.name);
        out.U8(static_cast<std::uint8_t>(field.type));
        out.U32(field.arraySize);
    }
}

} // namespace

DesignSchema SchemaOf(DesignDataItem& row) {
    SchemaVisitor visitor;
    row.VisitFields(visitor);
    // A member of a local object is not moved on return by itself; without std::move the vector
    // would be copied.
    return std::move(visitor.schema);
}

// The layout comes from the prototype and not from the rows, so a table without rows still gets a
// full header.
std::vector<std::uint8_t> DesignTableCodec::Encode(std::string_view tableClass, DesignDataItem& prototype,
                                                   std::span<DesignDataItem* const> rows) {
    Output out;
    for (char c : kMagic) out.U8(static_cast<std::uint8_t>(c));
    out.U16(kFormatVersion);
    // Two zero bytes bring the fixed start to 8 bytes, where the reader expects the class name.
    // The reader does not look at their value.
    out.U16(0);
    out.ShortString(tableClass);
    WriteLayout(out, SchemaOf(prototype));
    out.U32(static_cast<std::uint32_t>(rows.size()));
    // The rows first, so that the pools they fill can go before them.
    Output body;
    RowEncoder encoder(body);
    for (DesignDataItem* row : rows) {
        // The id is written apart from the visited fields and ahead of them. ReadRows loads it the
        // same way, and minRowBytes counts 4 bytes for it.
        body.I32(row->id);
        row->VisitFields(encoder);
    }
    // Together with the row count above, these three numbers are the 16 bytes that ReadRowCount
    // takes, in this order. The pools have to follow directly, texts before words, because the
    // reader works out their position from these sizes.
    out.U32(static_cast<std::uint32_t>(encoder.textPool.size()));
    out.U32(static_cast<std::uint32_t>(encoder.wordPool.bytes.size() / 4));
    out.U32(encoder.textArrayElements);
    out.bytes.insert(out.bytes.end(), encoder.textPool.begin(), encoder.textPool.end());
    out.bytes.insert(out.bytes.end(), encoder.wordPool.bytes.begin(), encoder.wordPool.bytes.end());
    out.bytes.insert(out.bytes.end(), body.bytes.begin(), body.bytes.end());
    return std::move(out.bytes);
}

namespace {

// Records how far each field lies from the start of the row, one entry per visit. The entries
// therefore line up with those of SchemaVisitor for the same row, and LayoutOf can use one index
// for both.
class OffsetVisitor final : public DesignFieldVisitor {
public:
    // Offsets count from the DesignDataItem part of the row. ReadRows adds them to a pointer of
    // the same kind, so the two have to stay in step.
    explicit OffsetVisitor(const DesignDataItem& row) : row_(reinterpret_cast<const char*>(&row)) {}
    std::vector<std::ptrdiff_t> offsets;
    void Add(const void* value) { offsets.push_back(static_cast<const char*>(value) - row_); }
    void Visit(const DesignField&, std::int32_t& v) override { Add(&v); }
    void Visit(const DesignField&, float& v) override { Add(&v); }
    void Visit(const DesignField&, bool& v) override { Add(&v); }
    void Visit(const DesignField&, DesignString& v) override { Add(&v); }
    void Visit(const DesignField&, DesignArray<std::int32_t>& v) override { Add(&v); }
    void Visit(const DesignField&, DesignArray<float>& v) override { Add(&v); }
    void Visit(const DesignField&, DesignArray<DesignString>& v) override { Add(&v); }
    void VisitFixed(const DesignField&, std::span<std::int32_t> v) override { Add(v.data()); }
    void VisitFixed(const DesignField&, std::span<float> v) override { Add(v.data()); }
    void VisitFixed(const DesignField&, std::span<DesignString> v) override { Add(v.data()); }

private:
    const char* row_;
};

std::uint32_t LoadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// `count` four-byte little-endian ints or floats into `out`.
void LoadWords(const std::uint8_t* p, std::size_t count, void* out) {
    if constexpr (std::endian::native == std::endian::little) {
        // A single field is most steps: a fixed-size copy needs no call.
        if (count == 1)
            std::memcpy(out, p, 4);
        else if (count > 0)
            std::memcpy(out, p, count * 4);
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t word = LoadU32(p + 4 * i);
            std::memcpy(static_cast<char*>(out) + 4 * i, &word, 4);
        }
    }
}

constexpr const char* kCut = "ends in the middle of a row";
// A count beyond the bytes left is damage, refused before anything is
// allocated for it.
constexpr const char* kLongArray = "holds an array longer than the asset";
constexpr const char* kOutsidePool = "holds a text or array outside its pool";

} // namespace

// Builds the decoding plan in two passes: forwards to turn fields into steps and join neighbours,
// then backwards to sum up the least bytes still needed. The second pass needs the final counts,
// so it cannot run while steps are still being joined.
DesignRowLayout LayoutOf(DesignDataItem& prototype) {
    using Kind = DesignRowLayout::StepKind;
    DesignRowLayout layout{SchemaOf(prototype), {}, 4, {}};
    Output layoutBytes;
    WriteLayout(layoutBytes, layout.schema);
    layout.layoutBytes = std::move(layoutBytes.bytes);
    OffsetVisitor visitor(prototype);
    prototype.VisitFields(visitor);
    for (std::size_t i = 0; i < layout.schema.size(); ++i) {
        const DesignSchemaField& field = layout.schema[i];
        const bool fixed = field.arraySize > 0;
        const std::uint32_t count = fixed ? field.arraySize : 1;
        Kind kind = Kind::Words;
        std::uint32_t width = 4;  // of one element in the row
        switch (field.type) {
        // Ints and floats are both four little-endian bytes in the asset.
        case DesignFieldType::Int:
        case DesignFieldType::Float: break;
        case DesignFieldType::Bool: kind = Kind::Bool; break;
        case DesignFieldType::String:
            kind = Kind::Texts;
            width = sizeof(DesignString);
            break;
        // A fixed-size array lies inside the row, so its elements are plain words that can join
        // the numbers around it. An array of any length is a view and needs a step of its own.
        case DesignFieldType::IntArray: kind = fixed ? Kind::Words : Kind::IntArray; break;
        case DesignFieldType::FloatArray: kind = fixed ? Kind::Words : Kind::FloatArray; break;
        case DesignFieldType::StringArray:
            kind = fixed ? Kind::Texts : Kind::TextArray;
            width = sizeof(DesignString);
            break;
        }
        const auto offset = static_cast<std::uint32_t>(visitor.offsets[i]);
        // Only words and texts can be joined; the other kinds handle one value per step.
        if ((kind == Kind::Words || kind == Kind::Texts) && !layout.steps.empty()) {
            DesignRowLayout::Step& last = layout.steps.back();
            // Joining needs the field to start exactly where the last step ends in memory. An int
            // at offset 8 and a float at 12 become one step of count 2; with the float at 16 the
            // gap starts a new step. Looking only at the last step also ensures that the fields
            // are neighbours in the asset.
            if (last.kind == kind && last.offset + width * last.count == offset) {
                last.count += count;
                continue;
            }
        }
        layout.steps.push_back({offset, kind, count, 0});
    }
    // What each step and those after it take at the least, from the back.
    std::uint32_t after = 0;
    // For two words, a text array and a bool, the sums from the back are 1, then 5, then 13. A
    // text array counts only the 4 bytes of its count, as it may be empty.
    for (auto step = layout.steps.rbegin(); step != layout.steps.rend(); ++step) {
        switch (step->kind) {
        case Kind::Words: after += 4 * step->count; break;
        case Kind::Texts: after += 8 * step->count; break;
        case Kind::Bool: after += 1; break;
        case Kind::IntArray:
        case Kind::FloatArray: after += 8; break;
        case Kind::TextArray: after += 4; break;
        }
        step->fixedBytes = after;
    }
    // The id comes on top of the steps: 4 + 13 = 17 bytes in the example above.
    layout.minRowBytes = 4 + after;
    return layout;
}

bool DesignTableReader::ReadHeader(std::string_view tableClass, const DesignRowLayout& layout, std::string* error) {
    return ReadHeader(tableClass, layout.schema, error, layout.layoutBytes);
}

bool DesignTableReader::ReadHeader(std::string_view tableClass, const DesignSchema& expected, std::string* error,
                                   std::span<const std::uint8_t> expectedBytes) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    const std::uint8_t* const begin = bytes_.data();
    // Cannot wrap below zero, because at_ moves forward only after the bytes it skips were
    // checked.
    auto left = [&] { return bytes_.size() - at_; };
    auto shortString = [&](std::string_view& out) {
        if (left() < 2) return false;
        const std::size_t n = begin[at_] | (begin[at_ + 1] << 8);
        at_ += 2;
        if (left() < n) return false;
        out = std::string_view(reinterpret_cast<const char*>(begin + at_), n);
        at_ += n;
        return true;
    };
    // The size is tested first, so that neither the magic nor the version is read from an asset
    // that is too short.
    if (left() < 8 || std::memcmp(begin, DesignTableCodec::kMagic, 4) != 0) return fail("is not a table asset");
    const auto version = static_cast<std::uint16_t>(begin[4] | (begin[5] << 8));
    if (version != DesignTableCodec::kFormatVersion)
        return fail("has format version " + std::to_string(version) + ", this build reads " +
                    std::to_string(DesignTableCodec::kFormatVersion));
    at_ = 8;
    std::string_view name;
    if (!shortString(name)) return fail("has a truncated header");
    if (name != tableClass) return fail("holds table '" + std::string(name) + "'");

    // An asset made by this build carries exactly the layout bytes this
    // build writes: one comparison instead of one per field.
    if (!expectedBytes.empty() && left() >= expectedBytes.size() &&
        std::memcmp(begin + at_, expectedBytes.data(), expectedBytes.size()) == 0) {
        at_ += expectedBytes.size();
        return ReadRowCount(error);
    }
    // Each stored field takes at least 7 bytes; the layout is compared in
    // place, and only a truncated layout outranks a difference.
    if (left() < 4) return fail("has a truncated layout");
    const std::uint32_t fieldCount = LoadU32(begin + at_);
    at_ += 4;
    // 7 bytes are two for the name's length, one for the kind and four for the size. With 20 bytes
    // left, a count of 3 is refused before the loop starts.
    if (fieldCount > left() / 7) return fail("has a truncated layout");
    std::size_t firstDifference = SIZE_MAX;
    std::string_view extraField;
    for (std::uint32_t i = 0; i < fieldCount; ++i) {
        std::string_view fieldName;
        if (!shortString(fieldName) || left() < 5) return fail("has a truncated layout");
        const auto type = static_cast<DesignFieldType>(begin[at_]);
        const std::uint32_t arraySize = LoadU32(begin + at_ + 1);
        at_ += 5;
        // After the first difference the loop goes on without comparing, so that a layout cut off
        // further back is still reported as truncated.
        if (firstDifference != SIZE_MAX) continue;
        if (i >= expected.size()) {
            firstDifference = i;
            extraField = fieldName;
        } else if (expected[i].name != fieldName || expected[i].type != type || expected[i].arraySize != arraySize) {
            firstDifference = i;
        }
    }
    // The stored fields all match but there are too few: with 3 stored and 5 expected, index 3
    // names the first missing one.
    if (firstDifference == SIZE_MAX && fieldCount < expected.size()) firstDifference = fieldCount;
    if (firstDifference < expected.size())
        return fail("was made for another row layout (field '" + expected[firstDifference].name + "' differs)");
    if (firstDifference != SIZE_MAX)
        return fail("was made for another row layout (extra field '" + std::string(extraField) + "')");
    return ReadRowCount(error);
}

bool DesignTableReader::ReadRowCount(std::string* error) {
    auto left = [&] { return bytes_.size() - at_; };
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    // Four numbers of four bytes each, checked once for all of them.
    if (left() < 16) return fail("has a truncated row count");
    const std::uint8_t* const at = bytes_.data() + at_;
    rowCount_ = LoadU32(at);
    textPoolBytes_ = LoadU32(at + 4);
    arrayWords_ = LoadU32(at + 8);
    textArrayElements_ = LoadU32(at + 12);
    at_ += 16;
    // The pools are stored before the rows: pool sizes past the asset are
    // damage, refused before a block is reserved for them. Every row takes
    // at least its id, every element of a text array its place and length.
    if (textPoolBytes_ > left() || arrayWords_ > (left() - textPoolBytes_) / 4)
        return fail("has pools larger than the asset");
    // Remembered for TakePools, since at_ moves on to the first row here.
    poolsAt_ = at_;
    // The multiplication is done in size_t, because four times a 32-bit count may not fit in 32
    // bits.
    at_ += textPoolBytes_ + 4 * static_cast<std::size_t>(arrayWords_);
    // A rough bound from the ids alone; ReadRows checks each row against its real least size.
    if (rowCount_ > left() / 4) return fail("has a truncated row count");
    if (textArrayElements_ > left() / 8) return fail("has pools larger than the asset");
    return true;
}

// A pool of size zero adds nothing here, just as TakePools allocates nothing for it.
std::size_t DesignTableReader::BlockBytes() const {
    std::size_t bytes = textPoolBytes_;
    if (arrayWords_ > 0) bytes += DesignBlock::BytesForArray<std::int32_t>(arrayWords_);
    if (textArrayElements_ > 0) bytes += DesignBlock::BytesForArray<DesignString>(textArrayElements_);
    return bytes;
}

void DesignTableReader::TakePools(DesignBlock& block) {
    block.Reserve(BlockBytes());
    const std::uint8_t* const pools = bytes_.data() + poolsAt_;
    // Without texts textPool_ stays null. It is not read then, because ReadRows refuses every text
    // that is not empty when the pool has 0 bytes.
    if (textPoolBytes_ > 0) {
        char* texts = block.Allocate<char>(textPoolBytes_);
        std::memcpy(texts, pools, textPoolBytes_);
        textPool_ = texts;
    }
    if (arrayWords_ > 0) {
        // Ints and floats are both four bytes: one pool holds either, and
        // each array is only ever read as the one kind it was stored as.
        static_assert(sizeof(float) == sizeof(std::int32_t) && alignof(float) == alignof(std::int32_t));
        std::int32_t* words = block.Allocate<std::int32_t>(arrayWords_);
        // In the asset the words follow a text pool of any length and may lie at an odd address.
        // Copying them into storage for int32 aligns them and brings them into native byte order.
        LoadWords(pools + textPoolBytes_, arrayWords_, words);
        wordPool_ = reinterpret_cast<const std::byte*>(words);
    }
}

// Stops at the first damaged row. Rows before it are filled, the damaged one may be filled in
// part, and at_ stays where it was.
bool DesignTableReader::ReadRows(DesignDataItem& first, std::size_t stride, std::uint32_t count,
                                 const DesignRowLayout& layout, DesignBlock& block, std::string* error,
                                 std::uint32_t* failedRow) {
    using Kind = DesignRowLayout::StepKind;
    const std::uint8_t* p = bytes_.data() + at_;
    const std::uint8_t* const end = bytes_.data() + bytes_.size();
    // Declared outside the loop so that broken() can report it; it counts from 0 within this call.
    std::uint32_t r = 0;
    auto broken = [&](const char* why) {
        if (error) *error = why;
        if (failedRow) *failedRow = r;
        return false;
    };
    // A text is its place and length in the pool, where a NUL follows it.
    const char* const textPool = textPool_;
    const std::uint32_t textPoolBytes = textPoolBytes_;
    auto text = [&](DesignString& out) {
        const std::uint32_t at = LoadU32(p);
        const std::uint32_t n = LoadU32(p + 4);
        p += 8;
        // A default DesignString points at a literal, so an empty text has a valid c_str() even
        // without a pool.
        if (n == 0) {
            out = DesignString();
            return true;
        }
        // Written with subtractions so that large numbers cannot wrap. In a pool of 9 bytes, place
        // 5 with length 3 passes, as 5 < 9 - 3 and byte 8 is the NUL. Place 6 is refused, because
        // its NUL would lie past the pool. The first test keeps the subtraction from going below
        // zero.
        if (n >= textPoolBytes || at >= textPoolBytes - n || textPool[at + n] != '\0') return false;
        out = DesignBlock::ViewText(textPool + at, n);
        return true;
    };
    auto words = [&](auto& out) {
        using T = typename std::remove_reference_t<decltype(out)>::value_type;
        const std::uint32_t at = LoadU32(p);
        const std::uint32_t n = LoadU32(p + 4);
        p += 8;
        if (n == 0) {
            out = DesignArray<T>();
            return true;
        }
        // No NUL follows an array, so it may end exactly at the pool's end: in a pool of 8 words,
        // place 5 with count 3 passes and place 6 does not.
        if (n > arrayWords_ || at > arrayWords_ - n) return false;
        out = DesignBlock::View<T>(reinterpret_cast<const T*>(wordPool_ + 4 * static_cast<std::size_t>(at)), n);
        return true;
    };

    const DesignRowLayout::Step* const steps = layout.steps.data();
    const std::size_t stepCount = layout.steps.size();
    // Every row of the class lies `stride` bytes after the one before, and
    // has its fields at the layout's offsets from its start.
    auto* const firstBase = reinterpret_cast<char*>(&first);
    for (; r < count; ++r) {
        // Every step but a text array has a fixed size, so one check covers the
        // row; a text array's count is checked against what is left once the
        // steps after it have their part.
        if (static_cast<std::size_t>(end - p) < layout.minRowBytes) return broken(kCut);
        // Indexing from `first` would step by the size of the base class, while rows of a derived
        // class may be larger; hence the stride in bytes.
        auto* const base = firstBase + stride * r;
        reinterpret_cast<DesignDataItem*>(base)->id = static_cast<std::int32_t>(LoadU32(p));
        p += 4;
        for (std::size_t s = 0; s < stepCount; ++s) {
            const DesignRowLayout::Step& step = steps[s];
            void* const value = base + step.offset;
            switch (step.kind) {
            case Kind::Words:
                LoadWords(p, step.count, value);
                p += 4 * static_cast<std::size_t>(step.count);
                break;
            case Kind::Bool:
                *static_cast<bool*>(value) = *p != 0;
                p += 1;
                break;
            case Kind::Texts: {
                auto* const texts = static_cast<DesignString*>(value);
                for (std::uint32_t k = 0; k < step.count; ++k) {
                    if (!text(texts[k])) return broken(kOutsidePool);
                }
                break;
            }
            case Kind::IntArray:
                if (!words(*static_cast<DesignArray<std::int32_t>*>(value))) return broken(kOutsidePool);
                break;
            case Kind::FloatArray:
                if (!words(*static_cast<DesignArray<float>*>(value))) return broken(kOutsidePool);
                break;
            case Kind::TextArray: {
                const std::uint32_t n = LoadU32(p);
                p += 4;
                // steps[s + 1].fixedBytes already includes all steps behind it. The last step has
                // nothing after it to leave room for.
                const std::uint32_t fixedAfter = s + 1 < stepCount ? steps[s + 1].fixedBytes : 0;
                // With 40 bytes left and 12 needed by later steps, (40 - 12) / 8 allows 3 texts,
                // and a count of 4 is refused. The subtraction cannot wrap: the check at the start
                // of the row covers the later steps, and each text array leaves them their share.
                if (n > (static_cast<std::size_t>(end - p) - fixedAfter) / 8) return broken(kLongArray);
                auto& v = *static_cast<DesignArray<DesignString>*>(value);
                if (n == 0) {
                    v = DesignArray<DesignString>();
                    break;
                }
                DesignString* elements = block.Allocate<DesignString>(n);
                for (std::uint32_t k = 0; k < n; ++k) {
                    // text() assigns to an existing object, so the element has to be constructed
                    // first.
                    std::construct_at(elements + k);
                    if (!text(elements[k])) return broken(kOutsidePool);
                }
                v = DesignBlock::View<DesignString>(elements, n);
                break;
            }
            }
        }
    }
    // Stored only on success, so that another call goes on with the next row and AtEnd() can tell
    // whether bytes are left over.
    at_ = static_cast<std::size_t>(p - bytes_.data());
    return true;
}

} // namespace game

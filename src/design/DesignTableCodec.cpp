#include "design/DesignTableCodec.h"

#include "design/DesignBlock.h"

#include <bit>
#include <cstring>
#include <memory>

namespace game {

namespace {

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
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
    void ShortString(std::string_view s) {
        U16(static_cast<std::uint16_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    void String(std::string_view s) {
        U32(static_cast<std::uint32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
};

class RowEncoder final : public DesignFieldVisitor {
public:
    explicit RowEncoder(Output& out) : out_(out) {}
    DesignBlockSizes sizes;

    void Visit(const DesignField&, std::int32_t& v) override { out_.I32(v); }
    void Visit(const DesignField&, float& v) override { out_.F32(v); }
    void Visit(const DesignField&, bool& v) override { out_.U8(v ? 1 : 0); }
    void Visit(const DesignField&, DesignString& v) override { Text(v); }
    void Visit(const DesignField&, DesignArray<std::int32_t>& v) override {
        Count(v.size());
        for (auto e : v) out_.I32(e);
    }
    void Visit(const DesignField&, DesignArray<float>& v) override {
        Count(v.size());
        for (auto e : v) out_.F32(e);
    }
    void Visit(const DesignField&, DesignArray<DesignString>& v) override {
        out_.U32(static_cast<std::uint32_t>(v.size()));
        if (!v.empty()) {
            ++sizes.textArrays;
            sizes.textArrayElements += static_cast<std::uint32_t>(v.size());
        }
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
    void Text(std::string_view text) {
        out_.String(text);
        if (!text.empty()) sizes.textBytes += static_cast<std::uint32_t>(DesignBlock::BytesForString(text.size()));
    }
    void Count(std::size_t size) {
        out_.U32(static_cast<std::uint32_t>(size));
        if (size > 0) {
            ++sizes.arrays;
            sizes.arrayWords += static_cast<std::uint32_t>(size);
        }
    }

    Output& out_;
};

// The layout part of the header: field count, then name, kind and size of each.
void WriteLayout(Output& out, const DesignSchema& schema) {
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
    return std::move(visitor.schema);
}

std::vector<std::uint8_t> DesignTableCodec::Encode(std::string_view tableClass, DesignDataItem& prototype,
                                                   std::span<DesignDataItem* const> rows) {
    Output out;
    for (char c : kMagic) out.U8(static_cast<std::uint8_t>(c));
    out.U16(kFormatVersion);
    out.U16(0);
    out.ShortString(tableClass);
    WriteLayout(out, SchemaOf(prototype));
    out.U32(static_cast<std::uint32_t>(rows.size()));
    // The rows first, so that the sizes they add up to can go before them.
    Output body;
    RowEncoder encoder(body);
    for (DesignDataItem* row : rows) {
        body.I32(row->id);
        row->VisitFields(encoder);
    }
    for (std::uint32_t size : {encoder.sizes.textBytes, encoder.sizes.arrays, encoder.sizes.arrayWords,
                               encoder.sizes.textArrays, encoder.sizes.textArrayElements})
        out.U32(size);
    out.bytes.insert(out.bytes.end(), body.bytes.begin(), body.bytes.end());
    return std::move(out.bytes);
}

namespace {

class OffsetVisitor final : public DesignFieldVisitor {
public:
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

// An int or float array of any length at `p` (its count first) into `out`,
// its elements kept in `block`; false when the count claims more than `room`.
template <class T>
bool WordArray(DesignArray<T>& out, const std::uint8_t*& p, std::size_t room, DesignBlock& block) {
    static_assert(sizeof(T) == 4);
    const std::uint32_t n = LoadU32(p);
    p += 4;
    if (n > (room - 4) / 4) return false;
    if (n == 0) {
        out = DesignArray<T>();
        return true;
    }
    T* elements = block.Allocate<T>(n);
    LoadWords(p, n, elements);
    out = DesignBlock::View<T>(elements, n);
    p += 4 * static_cast<std::size_t>(n);
    return true;
}

constexpr const char* kCut = "ends in the middle of a row";
// A count beyond the bytes left is damage, refused before anything is
// allocated for it.
constexpr const char* kLongArray = "holds an array longer than the asset";

} // namespace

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
        case DesignFieldType::IntArray: kind = fixed ? Kind::Words : Kind::IntArray; break;
        case DesignFieldType::FloatArray: kind = fixed ? Kind::Words : Kind::FloatArray; break;
        case DesignFieldType::StringArray:
            kind = fixed ? Kind::Texts : Kind::TextArray;
            width = sizeof(DesignString);
            break;
        }
        const auto offset = static_cast<std::uint32_t>(visitor.offsets[i]);
        if ((kind == Kind::Words || kind == Kind::Texts) && !layout.steps.empty()) {
            DesignRowLayout::Step& last = layout.steps.back();
            if (last.kind == kind && last.offset + width * last.count == offset) {
                last.count += count;
                continue;
            }
        }
        layout.steps.push_back({offset, kind, count, 0});
    }
    // What each step and those after it take at the least, from the back.
    std::uint32_t after = 0;
    for (auto step = layout.steps.rbegin(); step != layout.steps.rend(); ++step) {
        switch (step->kind) {
        case Kind::Words:
        case Kind::Texts: after += 4 * step->count; break;
        case Kind::Bool: after += 1; break;
        case Kind::IntArray:
        case Kind::FloatArray:
        case Kind::TextArray: after += 4; break;
        }
        step->fixedBytes = after;
    }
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
    if (fieldCount > left() / 7) return fail("has a truncated layout");
    std::size_t firstDifference = SIZE_MAX;
    std::string_view extraField;
    for (std::uint32_t i = 0; i < fieldCount; ++i) {
        std::string_view fieldName;
        if (!shortString(fieldName) || left() < 5) return fail("has a truncated layout");
        const auto type = static_cast<DesignFieldType>(begin[at_]);
        const std::uint32_t arraySize = LoadU32(begin + at_ + 1);
        at_ += 5;
        if (firstDifference != SIZE_MAX) continue;
        if (i >= expected.size()) {
            firstDifference = i;
            extraField = fieldName;
        } else if (expected[i].name != fieldName || expected[i].type != type || expected[i].arraySize != arraySize) {
            firstDifference = i;
        }
    }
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
    constexpr std::size_t kSizesBytes = 5 * 4;
    if (left() < 4 + kSizesBytes) return fail("has a truncated row count");
    rowCount_ = LoadU32(bytes_.data() + at_);
    std::uint32_t sizes[5];
    for (int i = 0; i < 5; ++i) sizes[i] = LoadU32(bytes_.data() + at_ + 4 + 4 * i);
    at_ += 4 + kSizesBytes;
    // Every row takes at least its id.
    if (rowCount_ > left() / 4) return fail("has a truncated row count");
    sizes_ = {sizes[0], sizes[1], sizes[2], sizes[3], sizes[4]};
    // Each text byte, array and element is stored in the rows too: sizes past
    // the rows are damage, refused before a block is reserved for them. (Sizes
    // that are too small only cost the block another chunk.)
    const std::size_t rowBytes = left();
    if (sizes_.textBytes > rowBytes || sizes_.arrays > rowBytes / 4 || sizes_.arrayWords > rowBytes / 4 ||
        sizes_.textArrays > rowBytes / 4 || sizes_.textArrayElements > rowBytes / 4)
        return fail("has block sizes larger than its rows");
    return true;
}

std::size_t DesignTableReader::BlockBytes() const {
    return static_cast<std::size_t>(sizes_.textBytes) +
           static_cast<std::size_t>(sizes_.arrayWords) * sizeof(std::int32_t) +
           static_cast<std::size_t>(sizes_.arrays) * (alignof(std::int32_t) - 1) +
           static_cast<std::size_t>(sizes_.textArrayElements) * sizeof(DesignString) +
           static_cast<std::size_t>(sizes_.textArrays) * (alignof(DesignString) - 1);
}

bool DesignTableReader::ReadRow(DesignDataItem& row, const DesignRowLayout& layout, DesignBlock& block,
                                std::string* error) {
    using Kind = DesignRowLayout::StepKind;
    const std::uint8_t* p = bytes_.data() + at_;
    const std::uint8_t* const end = bytes_.data() + bytes_.size();
    auto broken = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    // The checks keep this true at the start of every step: the bytes left
    // hold at least the fixed part of this step and of every later one.
    if (static_cast<std::size_t>(end - p) < layout.minRowBytes) return broken(kCut);
    // What a length may take: the bytes left once the steps after it have
    // their fixed part.
    auto room = [&](std::uint32_t fixedAfter) { return static_cast<std::size_t>(end - p) - fixedAfter; };
    // The characters are copied into the block with the NUL that c_str() shows.
    auto text = [&](std::uint32_t n) {
        if (n == 0) return DesignString();
        char* out = block.Allocate<char>(n + 1);
        std::memcpy(out, p, n);
        out[n] = '\0';
        p += n;
        return DesignBlock::ViewText(out, n);
    };

    row.id = static_cast<std::int32_t>(LoadU32(p));
    p += 4;
    auto* const base = reinterpret_cast<char*>(&row);
    const DesignRowLayout::Step* const steps = layout.steps.data();
    const std::size_t stepCount = layout.steps.size();
    for (std::size_t s = 0; s < stepCount; ++s) {
        const DesignRowLayout::Step& step = steps[s];
        void* const value = base + step.offset;
        const std::uint32_t fixedAfter = s + 1 < stepCount ? steps[s + 1].fixedBytes : 0;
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
            // Each later text of the step still has its length to come.
            for (std::uint32_t k = 0; k < step.count; ++k) {
                const std::uint32_t n = LoadU32(p);
                p += 4;
                if (n > room(fixedAfter + 4 * (step.count - 1 - k))) return broken(kLongArray);
                texts[k] = text(n);
            }
            break;
        }
        case Kind::IntArray:
            if (!WordArray(*static_cast<DesignArray<std::int32_t>*>(value), p, room(fixedAfter), block))
                return broken(kLongArray);
            break;
        case Kind::FloatArray:
            if (!WordArray(*static_cast<DesignArray<float>*>(value), p, room(fixedAfter), block))
                return broken(kLongArray);
            break;
        case Kind::TextArray: {
            const std::uint32_t n = LoadU32(p);
            p += 4;
            if (n > room(fixedAfter) / 4) return broken(kLongArray);
            auto& v = *static_cast<DesignArray<DesignString>*>(value);
            DesignString* elements = n ? block.Allocate<DesignString>(n) : nullptr;
            for (std::uint32_t k = 0; k < n; ++k) {
                if (room(fixedAfter) < 4) return broken(kCut);
                const std::uint32_t length = LoadU32(p);
                p += 4;
                if (length > room(fixedAfter)) return broken(kLongArray);
                std::construct_at(elements + k, text(length));
            }
            v = n ? DesignBlock::View<DesignString>(elements, n) : DesignArray<DesignString>();
            break;
        }
        }
    }
    at_ = static_cast<std::size_t>(p - bytes_.data());
    return true;
}

} // namespace game

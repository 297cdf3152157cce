#include "design/DesignTableCodec.h"

#include <bit>
#include <cstring>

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
    void Visit(const DesignField& f, std::string&) override { Add(f, DesignFieldType::String); }
    void Visit(const DesignField& f, std::vector<std::int32_t>&) override { Add(f, DesignFieldType::IntArray); }
    void Visit(const DesignField& f, std::vector<float>&) override { Add(f, DesignFieldType::FloatArray); }
    void Visit(const DesignField& f, std::vector<std::string>&) override { Add(f, DesignFieldType::StringArray); }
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
    void Visit(const DesignField&, std::int32_t& v) override { out_.I32(v); }
    void Visit(const DesignField&, float& v) override { out_.F32(v); }
    void Visit(const DesignField&, bool& v) override { out_.U8(v ? 1 : 0); }
    void Visit(const DesignField&, std::string& v) override { out_.String(v); }
    void Visit(const DesignField&, std::vector<std::int32_t>& v) override {
        out_.U32(static_cast<std::uint32_t>(v.size()));
        for (auto e : v) out_.I32(e);
    }
    void Visit(const DesignField&, std::vector<float>& v) override {
        out_.U32(static_cast<std::uint32_t>(v.size()));
        for (auto e : v) out_.F32(e);
    }
    void Visit(const DesignField&, std::vector<std::string>& v) override {
        out_.U32(static_cast<std::uint32_t>(v.size()));
        for (auto& e : v) out_.String(e);
    }

private:
    Output& out_;
};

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
    const DesignSchema schema = SchemaOf(prototype);
    out.U32(static_cast<std::uint32_t>(schema.size()));
    for (const auto& field : schema) {
        out.ShortString(field.name);
        out.U8(static_cast<std::uint8_t>(field.type));
        out.U32(field.arraySize);
    }
    out.U32(static_cast<std::uint32_t>(rows.size()));
    RowEncoder encoder(out);
    for (DesignDataItem* row : rows) {
        out.I32(row->id);
        row->VisitFields(encoder);
    }
    return std::move(out.bytes);
}

// Decodes one row; stops reading at the first fault and remembers it.
class DesignRowDecoder final : public DesignFieldVisitor {
public:
    explicit DesignRowDecoder(DesignTableReader& reader) : r_(reader) {}

    bool broken = false;
    std::string error;
    std::string shortField;

    bool Take(std::size_t n, const std::uint8_t** p) {
        if (broken) return false;
        if (r_.bytes_.size() - r_.at_ < n) {
            broken = true;
            error = "ends in the middle of a row";
            return false;
        }
        *p = r_.bytes_.data() + r_.at_;
        r_.at_ += n;
        return true;
    }
    bool U32(std::uint32_t& v) {
        const std::uint8_t* p;
        if (!Take(4, &p)) return false;
        v = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
            (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
        return true;
    }
    bool Count(std::uint32_t& n, std::size_t elementSize) {
        if (!U32(n)) return false;
        // Each element needs at least elementSize bytes: a count beyond the
        // bytes left is damage, and is refused before anything is allocated.
        if (n > (r_.bytes_.size() - r_.at_) / elementSize) {
            broken = true;
            error = "holds an array longer than the asset";
            return false;
        }
        return true;
    }
    void CheckSize(const DesignField& field, std::size_t size) {
        if (field.arraySize > 0 && size != static_cast<std::size_t>(field.arraySize) && shortField.empty())
            shortField = std::string(field.name);
    }
    void Visit(const DesignField&, std::int32_t& v) override {
        std::uint32_t u = 0;
        if (U32(u)) v = static_cast<std::int32_t>(u);
    }
    void Visit(const DesignField&, float& v) override {
        std::uint32_t u = 0;
        if (U32(u)) v = std::bit_cast<float>(u);
    }
    void Visit(const DesignField&, bool& v) override {
        const std::uint8_t* p;
        if (Take(1, &p)) v = *p != 0;
    }
    void Visit(const DesignField&, std::string& v) override {
        std::uint32_t n = 0;
        const std::uint8_t* p;
        if (Count(n, 1) && Take(n, &p)) v.assign(reinterpret_cast<const char*>(p), n);
    }
    void Visit(const DesignField& f, std::vector<std::int32_t>& v) override {
        std::uint32_t n = 0;
        if (!Count(n, 4)) return;
        v.resize(n);
        for (auto& e : v) Visit(f, e);
        CheckSize(f, n);
    }
    void Visit(const DesignField& f, std::vector<float>& v) override {
        std::uint32_t n = 0;
        if (!Count(n, 4)) return;
        v.resize(n);
        for (auto& e : v) Visit(f, e);
        CheckSize(f, n);
    }
    void Visit(const DesignField& f, std::vector<std::string>& v) override {
        std::uint32_t n = 0;
        if (!Count(n, 4)) return;
        v.resize(n);
        for (auto& e : v) Visit(DesignField{f.name}, e);
        CheckSize(f, n);
    }

private:
    DesignTableReader& r_;
};

bool DesignTableReader::ReadHeader(std::string_view tableClass, const DesignSchema& expected, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    DesignRowDecoder d(*this);
    const std::uint8_t* p;
    if (!d.Take(8, &p) || std::memcmp(p, DesignTableCodec::kMagic, 4) != 0) return fail("is not a table asset");
    const auto version = static_cast<std::uint16_t>(p[4] | (p[5] << 8));
    if (version != DesignTableCodec::kFormatVersion)
        return fail("has format version " + std::to_string(version) + ", this build reads " +
                    std::to_string(DesignTableCodec::kFormatVersion));
    auto shortString = [&](std::string& out) {
        const std::uint8_t* q;
        if (!d.Take(2, &q)) return false;
        const std::size_t n = q[0] | (q[1] << 8);
        if (!d.Take(n, &q)) return false;
        out.assign(reinterpret_cast<const char*>(q), n);
        return true;
    };
    std::string name;
    if (!shortString(name)) return fail("has a truncated header");
    if (name != tableClass) return fail("holds table '" + name + "'");

    std::uint32_t fieldCount = 0;
    if (!d.Count(fieldCount, 7)) return fail("has a truncated layout");
    DesignSchema stored(fieldCount);
    for (auto& field : stored) {
        const std::uint8_t* q;
        if (!shortString(field.name) || !d.Take(1, &q) || !d.U32(field.arraySize))
            return fail("has a truncated layout");
        field.type = static_cast<DesignFieldType>(*q);
    }
    if (stored != expected) {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (i >= stored.size() || !(stored[i] == expected[i]))
                return fail("was made for another row layout (field '" + expected[i].name + "' differs)");
        }
        return fail("was made for another row layout (extra field '" + stored[expected.size()].name + "')");
    }
    // Every row takes at least its id.
    if (!d.Count(rowCount_, 4)) return fail("has a truncated row count");
    return true;
}

DesignTableReader::RowResult DesignTableReader::ReadRow(DesignDataItem& row, std::string* field,
                                                        std::string* error) {
    DesignRowDecoder d(*this);
    std::uint32_t id = 0;
    d.U32(id);
    row.id = static_cast<std::int32_t>(id);
    if (!d.broken) row.VisitFields(d);
    if (d.broken) {
        if (error) *error = d.error;
        return RowResult::Broken;
    }
    if (!d.shortField.empty()) {
        if (field) *field = d.shortField;
        return RowResult::ShortArray;
    }
    return RowResult::Ok;
}

} // namespace game

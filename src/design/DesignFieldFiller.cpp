/*
 * Turns one walk over a prototype row into a list of byte offsets and value kinds, then fills rows
 * from that list without visiting them again. The constructor makes the list and Fill only reads
 * it, so one filler serves any number of rows of the prototype's class. The offsets mean nothing
 * for a row of another class.
 */
#include "design/DesignFieldFiller.h"

#include <cstring>

namespace game {

namespace {

class FieldFinder final : public DesignFieldVisitor {
public:
    FieldFinder(const DesignDataItem& row, std::string_view keep)
        : row_(reinterpret_cast<const char*>(&row)), keep_(keep) {}
    std::vector<DesignFieldFiller::Field> fields;

    void Visit(const DesignField& f, std::int32_t& v) override { Add(f, &v, DesignFieldFiller::Kind::Int); }
    void Visit(const DesignField& f, float& v) override { Add(f, &v, DesignFieldFiller::Kind::Float); }
    void Visit(const DesignField& f, bool& v) override { Add(f, &v, DesignFieldFiller::Kind::Bool); }
    void Visit(const DesignField& f, DesignString& v) override { Add(f, &v, DesignFieldFiller::Kind::Text); }
    void Visit(const DesignField& f, DesignArray<std::int32_t>& v) override {
        Add(f, &v, DesignFieldFiller::Kind::IntArray);
    }
    void Visit(const DesignField& f, DesignArray<float>& v) override { Add(f, &v, DesignFieldFiller::Kind::FloatArray); }
    void Visit(const DesignField& f, DesignArray<DesignString>& v) override {
        Add(f, &v, DesignFieldFiller::Kind::TextArray);
    }
    // A fixed-size array always holds its size: never empty, never filled.
    void VisitFixed(const DesignField&, std::span<std::int32_t>) override {}
    void VisitFixed(const DesignField&, std::span<float>) override {}
    void VisitFixed(const DesignField&, std::span<DesignString>) override {}

private:
    // Stores where the value lies relative to the row's DesignDataItem address, which is the same
    // distance in each row of the class. A value 24 bytes past the prototype's address gives
    // offset 24, and Fill then looks 24 bytes past the address of the row it is given. This holds
    // only for values stored inside the row itself.
    void Add(const DesignField& f, const void* value, DesignFieldFiller::Kind kind) {
        if (f.name == keep_) return;
        fields.push_back({static_cast<std::uint32_t>(static_cast<const char*>(value) - row_), kind});
    }

    const char* row_;
    std::string_view keep_;
};

// Replaces the whole field or leaves it whole; elements are not merged. A target array {3} stays
// {3} when the source has {1, 2}, and an empty one becomes {1, 2}.
template <class T>
void FillIfEmpty(char* to, const char* from) {
    auto& target = *reinterpret_cast<T*>(to);
    if (target.empty()) target = *reinterpret_cast<const T*>(from);
}

} // namespace

// Only addresses within the prototype are used, not its values, and no pointer to it is kept, so
// it may be destroyed afterwards.
DesignFieldFiller::DesignFieldFiller(DesignDataItem& prototype, std::string_view keep) {
    FieldFinder finder(prototype, keep);
    prototype.VisitFields(finder);
    fields_ = std::move(finder.fields);
}

void DesignFieldFiller::Fill(DesignDataItem& row, const DesignDataItem& from) const {
    if (&row == &from) return;
    auto* const to = reinterpret_cast<char*>(&row);
    const auto* const source = reinterpret_cast<const char*>(&from);
    for (const Field& field : fields_) {
        char* const value = to + field.offset;
        const char* const given = source + field.offset;
        switch (field.kind) {
        // A zero authored on purpose looks the same as an unset field: 0 with a source of 7
        // becomes 7, while 5 stays 5.
        case Kind::Int: {
            std::int32_t word;
            std::memcpy(&word, value, 4);
            if (word == 0) std::memcpy(value, given, 4);
            break;
        }
        // 0.0 and -0.0 are both empty, which a bit test would tell apart.
        case Kind::Float: {
            float number;
            std::memcpy(&number, value, 4);
            if (number == 0.0f) std::memcpy(value, given, 4);
            break;
        }
        // The result is true if either row has true, so a row can't turn off a flag that its
        // source sets.
        case Kind::Bool:
            if (!*reinterpret_cast<bool*>(value)) *reinterpret_cast<bool*>(value) = *reinterpret_cast<const bool*>(given);
            break;
        case Kind::Text: FillIfEmpty<DesignString>(value, given); break;
        case Kind::IntArray: FillIfEmpty<DesignArray<std::int32_t>>(value, given); break;
        case Kind::FloatArray: FillIfEmpty<DesignArray<float>>(value, given); break;
        case Kind::TextArray: FillIfEmpty<DesignArray<DesignString>>(value, given); break;
        }
    }
}

} // namespace game

/*
 * Fills the empty fields of one row from another by walking both rows with the same visitor and
 * pairing the results by position. Each walk yields a list of typed pointers into its row, in
 * visiting order. The copy then reads and writes through those pointers, and both lists are
 * dropped when the call ends.
 */
#include "design/DesignFieldCopy.h"

#include <cassert>
#include <variant>
#include <vector>

namespace game {

namespace {

using FieldRef = std::variant<std::int32_t*, float*, bool*, DesignString*, DesignArray<std::int32_t>*,
                              DesignArray<float>*, DesignArray<DesignString>*>;

struct NamedRef {
    std::string_view name;
    FieldRef ref;
};

class Collect final : public DesignFieldVisitor {
public:
    std::vector<NamedRef> refs;
    void Visit(const DesignField& f, std::int32_t& v) override { refs.push_back({f.name, &v}); }
    void Visit(const DesignField& f, float& v) override { refs.push_back({f.name, &v}); }
    void Visit(const DesignField& f, bool& v) override { refs.push_back({f.name, &v}); }
    void Visit(const DesignField& f, DesignString& v) override { refs.push_back({f.name, &v}); }
    void Visit(const DesignField& f, DesignArray<std::int32_t>& v) override { refs.push_back({f.name, &v}); }
    void Visit(const DesignField& f, DesignArray<float>& v) override { refs.push_back({f.name, &v}); }
    void Visit(const DesignField& f, DesignArray<DesignString>& v) override { refs.push_back({f.name, &v}); }
    // A fixed-size array is never empty: it always holds its size.
    void VisitFixed(const DesignField&, std::span<std::int32_t>) override {}
    void VisitFixed(const DesignField&, std::span<float>) override {}
    void VisitFixed(const DesignField&, std::span<DesignString>) override {}
};

// Types with an empty() member answer for themselves. Numbers and bools are empty when they equal
// their default, so false and -0.0f count as empty too.
template <class T>
bool IsEmpty(const T& v) {
    if constexpr (requires { v.empty(); })
        return v.empty();
    else
        return v == T{};
}

} // namespace

void FillEmptyFields(DesignDataItem& row, DesignDataItem& from, std::string_view keep) {
    if (&row == &from) return;
    Collect to;
    Collect source;
    row.VisitFields(to);
    from.VisitFields(source);
    assert(to.refs.size() == source.refs.size());
    for (std::size_t i = 0; i < to.refs.size(); ++i) {
        // Compares the field's own name, not its authoring column.
        if (to.refs[i].name == keep) continue;
        std::visit(
            [&](auto* target) {
                using Pointer = decltype(target);
                // The target's pointer type selects the alternative; std::get throws
                // std::bad_variant_access if the source holds another kind at this position.
                auto* value = std::get<Pointer>(source.refs[i].ref);
                if (IsEmpty(*target)) *target = *value;
            },
            to.refs[i].ref);
    }
}

} // namespace game

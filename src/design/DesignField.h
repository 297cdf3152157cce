#pragma once

#include "design/DesignArray.h"
#include "design/DesignFixedArray.h"
#include "design/DesignString.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace game {

// How one field of a design row is authored and stored. `column` is the
// authoring column when it differs from the field's name. A DesignFixedArray
// field is authored as numbered columns (column + number, numbering from
// `startIndex`) and always holds `arraySize` elements, its size, which the
// visit fills in; a DesignArray field holds whatever length its row was given
// (`arraySize` 0). A required column must be present and filled in every
// authored row.
struct DesignField {
    std::string_view name;
    std::string_view column = {};
    int arraySize = 0;
    int startIndex = 0;
    bool isRequired = false;

    std::string_view Column() const { return column.empty() ? name : column; }
};

// The value kinds a design row can hold. The numbers are stored in table
// assets, so they never change.
enum class DesignFieldType : std::uint8_t {
    Int = 1,
    Float = 2,
    Bool = 3,
    String = 4,
    IntArray = 5,
    FloatArray = 6,
    StringArray = 7,
};

// Walks the fields of a row in declaration order. The same walk reads and
// writes table assets, reads authoring files and fills inherited skill values,
// so a row class lists its fields exactly once.
class DesignFieldVisitor {
public:
    virtual ~DesignFieldVisitor() = default;
    virtual void Visit(const DesignField& field, std::int32_t& value) = 0;
    virtual void Visit(const DesignField& field, float& value) = 0;
    virtual void Visit(const DesignField& field, bool& value) = 0;
    virtual void Visit(const DesignField& field, DesignString& value) = 0;
    virtual void Visit(const DesignField& field, DesignArray<std::int32_t>& value) = 0;
    virtual void Visit(const DesignField& field, DesignArray<float>& value) = 0;
    virtual void Visit(const DesignField& field, DesignArray<DesignString>& value) = 0;
    // The elements of a fixed-size array field; `field.arraySize` is their number.
    virtual void VisitFixed(const DesignField& field, std::span<std::int32_t> elements) = 0;
    virtual void VisitFixed(const DesignField& field, std::span<float> elements) = 0;
    virtual void VisitFixed(const DesignField& field, std::span<DesignString> elements) = 0;

    template <class T, std::size_t N>
    void Visit(const DesignField& field, DesignFixedArray<T, N>& value) {
        DesignField sized = field;
        sized.arraySize = static_cast<int>(N);
        VisitFixed(sized, value.Elements());
    }
};

} // namespace game

#pragma once

#include "design/DesignField.h"

#include <cstdint>

namespace game {

// The base of every design row: its key in the table's id map.
class DesignDataItem {
public:
    virtual ~DesignDataItem() = default;

    std::int32_t id = 0;

    // Lists the row's fields (not `id`) in declaration order.
    virtual void VisitFields(DesignFieldVisitor& visitor) = 0;
};

} // namespace game

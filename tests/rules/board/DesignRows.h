#pragma once

#include <vector>

#include "design/DesignTestSupport.h"

namespace game::testing {

// Installs rows as the loaded table of their class for the test's lifetime.
template <class Table>
class DesignRows {
public:
    explicit DesignRows(std::vector<typename Table::Item> rows) { table_ = design_test::LoadRows<Table>(std::move(rows)); }
    ~DesignRows() { Table::ClearInstance(); }
    DesignRows(const DesignRows&) = delete;
    DesignRows& operator=(const DesignRows&) = delete;
    bool Loaded() const { return table_ != nullptr; }

private:
    std::shared_ptr<Table> table_;
};

} // namespace game::testing

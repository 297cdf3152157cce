/*
 * Checks that the id index returns the very row pointer that was set for an id, and null for ids
 * it does not hold.
 */
#include "design/DesignIdIndex.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Row {
    int id = 0;
};

TEST(DesignIdIndex, FindsEveryIdItWasGivenAndNothingElse) {
    // Dense, sparse, negative and extreme ids, more than were reserved for.
    std::vector<Row> rows;
    // Gives 240 multiples of 7 from -280 to 1393, so 1, -1 and 1400 are sure to be absent below.
    for (int id = -40; id < 200; ++id) rows.push_back({id * 7});
    rows.push_back({INT32_MIN});
    rows.push_back({INT32_MAX});
    game::DesignIdIndex<Row> index;
    index.Reserve(10);
    // The index hands back these addresses, so the vector must not grow from here on.
    for (Row& row : rows) index.Set(row.id, &row);
    for (const Row& row : rows) EXPECT_EQ(index.Find(row.id), &row) << row.id;
    EXPECT_EQ(index.Find(1), nullptr);
    EXPECT_EQ(index.Find(-1), nullptr);
    EXPECT_EQ(index.Find(200 * 7), nullptr);
}

TEST(DesignIdIndex, ALaterRowReplacesAnEarlierOneWithItsId) {
    Row first{7};
    Row second{7};
    game::DesignIdIndex<Row> index;
    index.Set(7, &first);
    index.Set(7, &second);
    EXPECT_EQ(index.Find(7), &second);
}

TEST(DesignIdIndex, AnEmptyOrClearedIndexFindsNothing) {
    game::DesignIdIndex<Row> index;
    EXPECT_EQ(index.Find(0), nullptr);
    Row row{3};
    index.Set(3, &row);
    index.Clear();
    EXPECT_EQ(index.Find(3), nullptr);
}

} // namespace

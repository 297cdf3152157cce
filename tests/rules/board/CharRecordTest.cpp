/*
 * Checks a store with one number per record type: adding sums up, the maximum setter only raises,
 * and the plain setter overwrites even with a lower value.
 */
#include <gtest/gtest.h>

#include "rules/board/CharRecord.h"

namespace game {
namespace {

TEST(CharRecord, CountsAddsAndKeepsTheHighestValue)
{
    CharRecord record;
    EXPECT_EQ(record.GetRecordData(RecordType::HurtPoint), 0);
    record.AddRecordData(RecordType::HurtPoint, 25);
    record.AddRecordData(RecordType::HurtPoint, 10);
    EXPECT_EQ(record.GetRecordData(RecordType::HurtPoint), 35);

    record.SetMaxRecordData(RecordType::HP, 600);
    record.SetMaxRecordData(RecordType::HP, 500);
    EXPECT_EQ(record.GetRecordData(RecordType::HP), 600);
    record.SetRecordData(RecordType::HP, 5);
    EXPECT_EQ(record.GetRecordData(RecordType::HP), 5);
}

TEST(CharRecord, TheCountTypeAndOutsideValuesAreIgnored)
{
    CharRecord record;
    // Each of the three writers gets a type outside the range, once below it and twice at or above
    // its end; reading such a type gives 0.
    record.SetRecordData(RecordType::Max, 9);
    record.AddRecordData(static_cast<RecordType>(40), 9);
    record.SetMaxRecordData(static_cast<RecordType>(-1), 9);
    EXPECT_EQ(record.GetRecordData(RecordType::Max), 0);
    EXPECT_EQ(record.GetRecordData(static_cast<RecordType>(40)), 0);
}

} // namespace
} // namespace game

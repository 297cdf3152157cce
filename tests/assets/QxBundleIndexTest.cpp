// The bundle version record read from the content server: whole numbers in
// range are taken, numbers out of the int range are a damaged record (their
// conversion would be undefined), not a crash.

#include "assets/QxBundleIndex.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

std::optional<QxBundleData> ParseText(const std::string& text, std::string& error) {
    return QxBundleIndex::Parse(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                                error);
}

std::string Record(const std::string& version, const std::string& flag, const std::string& size) {
    return "{\"Bundles\": [{\"Version\": " + version + ", \"Assets\": [{\"Name\": \"design/en\", \"Storage\": \"design\", "
           "\"Flag\": " + flag + ", \"Size\": " + size + "}]}]}";
}

TEST(QxBundleIndexTest, WholeNumbersInRangeAreReadAndOthersAreADamagedRecord) {
    std::string error;
    const auto read = ParseText(Record("5", "1", "77"), error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->Bundles.size(), 1u);
    EXPECT_EQ(read->Bundles[0].Version, 5);
    ASSERT_EQ(read->Bundles[0].Assets.size(), 1u);
    EXPECT_EQ(read->Bundles[0].Assets[0].Flag, 1);
    EXPECT_EQ(read->Bundles[0].Assets[0].Size, 77);

    const struct {
        const char* version;
        const char* flag;
        const char* size;
    } damaged[] = {
        {"5", "0", "1233000000000000000000000000000000000000000000000000000000000000000"},
        {"5", "0", "-1e300"},
        {"99999999999", "0", "77"},
        {"5", "1e40", "77"},
        {"5", "0", "\"77\""},
    };
    for (const auto& row : damaged) {
        error.clear();
        EXPECT_FALSE(ParseText(Record(row.version, row.flag, row.size), error)) << row.version << " " << row.flag << " " << row.size;
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
} // namespace game

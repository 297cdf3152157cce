#include <gtest/gtest.h>

#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/ProtectUtils.h"
#include "core/PtBool.h"
#include "core/PtInt32.h"
#include "core/PtMapVector.h"

#include "core/TextFormat.h"
#include "engine/core/RandomSource.h"

namespace game {
namespace {

// Stands in for the board's cell: converts vectors by rounding to the nearest
// cell and dropping z.
struct Cell {
    Cell(std::int32_t cx, std::int32_t cy) : x(cx), y(cy) {}
    explicit Cell(const glm::vec2& v) : x(static_cast<int>(std::lround(v.x))), y(static_cast<int>(std::lround(v.y))) {}
    explicit Cell(const glm::vec3& v) : Cell(glm::vec2(v.x, v.y)) {}
    std::int32_t x;
    std::int32_t y;
};
using PtCell = PtMapVectorOf<Cell>;

template <class T>
auto StoredBits(const T& value)
{
    static_assert(sizeof(T) <= 8);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    return bits;
}

TEST(ProtectedValues, RoundTripUnderEveryMask)
{
    for (int renewal = 0; renewal < 8; ++renewal) {
        ProtectUtils::SetEncryptKey();
        const std::int32_t key = ProtectUtils::SharedKey();
        EXPECT_NE(key & 0xFF, 0);
        EXPECT_NE((static_cast<std::uint32_t>(key) >> 24) & 0xFF, 0u);
        for (std::int32_t v : {0, 1, -1, 12345, std::numeric_limits<std::int32_t>::max(),
                               std::numeric_limits<std::int32_t>::min()}) {
            const PtInt32 protectedValue = v;
            EXPECT_EQ(static_cast<std::int32_t>(protectedValue), v);
            EXPECT_NE(StoredBits(protectedValue), static_cast<std::uint32_t>(v)) << "kept in the clear";
        }
        for (int b = 0; b < 256; ++b) {
            ASSERT_EQ(static_cast<std::uint8_t>(PtUInt8(static_cast<std::uint8_t>(b))), b);
        }
        EXPECT_TRUE(static_cast<bool>(PtBool(true)));
        EXPECT_FALSE(static_cast<bool>(PtBool(false)));
        for (int x = -1; x < 6; ++x) {
            const PtCell cell = Cell(x, 7 - x);
            const Cell back = cell;
            EXPECT_EQ(back.x, x);
            EXPECT_EQ(back.y, 7 - x);
        }
    }
}

// The masks come from a generator of their own: renewing one, the first
// renewal of the process too, leaves the engine's look source on its seed.
TEST(ProtectedValues, RenewingTheMaskLeavesTheLookSourceAlone)
{
    engine::RandomSource& looks = engine::RandomSource::Shared();
    looks.Seed(7);
    const std::uint32_t first = looks.NextUInt();
    looks.Seed(7);
    ProtectUtils::SetEncryptKey();
    EXPECT_EQ(looks.NextUInt(), first);
}

TEST(ProtectedValues, CountersWrapLikeTheirPlainTypes)
{
    ProtectUtils::SetEncryptKey();
    PtUInt8 byte = std::uint8_t{255};
    ++byte;
    EXPECT_EQ(byte.Plain(), 0);
    --byte;
    EXPECT_EQ(byte.Plain(), 255);
    PtInt32 counter = std::numeric_limits<std::int32_t>::max();
    counter++;
    EXPECT_EQ(counter.Plain(), std::numeric_limits<std::int32_t>::min());
    PtInt32 hits = 3;
    hits = hits - 5;
    EXPECT_EQ(hits, -2);
}

TEST(ProtectedValues, ABoolWhoseByteIsNeitherCodeReadsFalse)
{
    PtBool flag = true;
    std::uint8_t stray = static_cast<std::uint8_t>(0x33 ^ ProtectUtils::SharedKeyLowByte());
    std::memcpy(&flag, &stray, 1);
    EXPECT_FALSE(flag.Plain());
}

TEST(ProtectedValues, ARenewedMaskChangesWhatOldValuesReadAs)
{
    ProtectUtils::SetEncryptKey();
    const PtInt32 before = 1000;
    const std::int32_t oldKey = ProtectUtils::SharedKey();
    do {
        ProtectUtils::SetEncryptKey();
    } while (ProtectUtils::SharedKey() == oldKey);
    EXPECT_NE(before.Plain(), 1000);
    const PtInt32 after = 1000;
    EXPECT_EQ(after.Plain(), 1000);
}

TEST(ProtectedValues, DefaultMadeValuesHoldZeroAndFalse)
{
    EXPECT_EQ(PtInt32().Plain(), 0);
    EXPECT_EQ(PtUInt8().Plain(), 0);
    EXPECT_FALSE(PtBool().Plain());
    const Cell origin = PtCell();
    EXPECT_EQ(origin.x, 0);
}

TEST(ProtectedValues, EqualityComparesPlainValuesOfTheSameTypeOnly)
{
    const PtInt32 five = 5;
    EXPECT_TRUE(five.Equals(5));
    EXPECT_TRUE(five.Equals(PtInt32(5)));
    EXPECT_FALSE(five.Equals(std::int64_t{5}));
    EXPECT_FALSE(five.Equals(nullptr));
    EXPECT_TRUE(PtBool(true).Equals(true));
    EXPECT_FALSE(PtUInt8(std::uint8_t{5}).Equals(5));  // an int is not a byte
    EXPECT_EQ(std::hash<PtInt32>()(five), std::hash<std::int32_t>()(5));
}

TEST(ProtectedValues, ACellEqualsVectorsThatRoundToIt)
{
    const PtCell cell = Cell(2, 3);
    EXPECT_TRUE(cell.Equals(glm::vec2(2.4f, 2.6f)));
    EXPECT_TRUE(cell.Equals(glm::vec3(2.0f, 3.0f, 5.0f)));
    EXPECT_FALSE(cell.Equals(glm::vec2(2.6f, 3.0f)));
    EXPECT_TRUE(cell == Cell(2, 3));
    EXPECT_TRUE(Cell(2, 3) == cell);
    EXPECT_TRUE(cell != Cell(3, 2));
    const glm::vec3 world = cell;
    EXPECT_EQ(world, glm::vec3(2.0f, 3.0f, 0.0f));
}

TEST(ProtectedValues, TextsShowThePlainValue)
{
    EXPECT_EQ(PtInt32(-7).ToString(), "-7");
    EXPECT_EQ(PtBool(true).ToString(), "True");
    EXPECT_EQ(TextFormat::Format("{0:X4} {1}", PtInt32(255), PtUInt8(std::uint8_t{9})).text, "00FF 9");
}

} // namespace
} // namespace game

/*
 * These tests cover a growable bit set stored in 32-bit words, where bit n sits in word n / 32 at
 * position n % 32. Writes past the end add words, while reads past the end give zero and add none.
 * The byte form written by GetData can be read back with SetData, though the word count may grow
 * on the way.
 */
#include "core/ServerBitArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace game {
namespace {

ServerBitArray WithBits(std::initializer_list<int> bits)
{
    ServerBitArray array;
    for (int bit : bits) {
        array.SetBit(bit, true);
    }
    return array;
}

TEST(ServerBitArray, ANewArrayIsEmpty)
{
    const ServerBitArray array;
    EXPECT_TRUE(array.isEmpty());
    EXPECT_EQ(array.GetFirstBitIndex(), -1);
    EXPECT_FALSE(array.GetBit(0));
    EXPECT_EQ(array.GetRawDataNum(), 0);
    EXPECT_TRUE(array.GetData().empty());
}

TEST(ServerBitArray, SettingABitGrowsTheWordsAndClearingItLeavesThem)
{
    ServerBitArray array;
    array.SetBit(37, true);
    EXPECT_EQ(array.GetRawDataNum(), 2);
    // 37 = 1 * 32 + 5, so the bit is the fifth position of the second word.
    EXPECT_EQ(array.GetRawDataValue(1), 1u << 5);
    EXPECT_EQ(array.GetFirstBitIndex(), 37);
    EXPECT_EQ(array.GetBitCount(), 1);
    EXPECT_FALSE(array.isEmpty());
    array.SetBit(37, false);
    EXPECT_EQ(array.GetRawDataNum(), 2);
    EXPECT_TRUE(array.isEmpty());
    EXPECT_FALSE(array.GetBit(1000));
    EXPECT_EQ(array.GetRawDataNum(), 2);
}

TEST(ServerBitArray, RawWordsGrowTheArrayAndNegativeIndexesChangeNothing)
{
    ServerBitArray array;
    array.SetRawDataValue(3, 0x80000000u);
    EXPECT_EQ(array.GetRawDataNum(), 4);
    // The top bit of word 3 is 3 * 32 + 31 = 127.
    EXPECT_TRUE(array.GetBit(127));
    EXPECT_EQ(array.GetFirstBitIndex(), 127);
    array.SetRawDataValue(-1, 5);
    EXPECT_EQ(array.GetRawDataNum(), 4);
    EXPECT_EQ(array.GetRawDataValue(-1), 0u);
    array.SetRawDataNum(100);
    // Asking for 100 words leaves the count at 4; only writing a word or a bit makes the array
    // longer.
    EXPECT_EQ(array.GetRawDataNum(), 4);
    array.SetBit(-3, true);
    EXPECT_EQ(array.GetBitCount(), 1);
}

TEST(ServerBitArray, CompareToKeepsTheBitsTheOtherLacks)
{
    const ServerBitArray a = WithBits({1, 2, 40});
    const ServerBitArray b = WithBits({2});
    const ServerBitArray aNotB = a.CompareTo(b);
    EXPECT_EQ(aNotB.GetRawDataNum(), 2);
    EXPECT_TRUE(aNotB.GetBit(1));
    EXPECT_FALSE(aNotB.GetBit(2));
    EXPECT_TRUE(aNotB.GetBit(40));
    const ServerBitArray bNotA = b.CompareTo(a);
    // The result is as long as the longer operand, even though no bit is left in it.
    EXPECT_EQ(bNotA.GetRawDataNum(), 2);
    EXPECT_TRUE(bNotA.isEmpty());
    const ServerBitArray x = a.XOR(WithBits({2, 70}));
    EXPECT_EQ(x.GetRawDataNum(), 3);
    // Bit 2 is in both and drops out, which leaves 1, 40 and 70; bit 70 lies in word 2 and so
    // makes three words.
    EXPECT_EQ(x.GetBitCount(), 3);
    EXPECT_FALSE(x.GetBit(2));
}

TEST(ServerBitArray, TheByteFormIsLittleEndianWordsPaddedTo256Bytes)
{
    ServerBitArray array;
    array.SetRawDataValue(0, 0x04030201u);
    const std::vector<std::uint8_t> bytes = array.GetData();
    ASSERT_EQ(bytes.size(), 256u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[3], 4);
    EXPECT_EQ(std::count(bytes.begin() + 4, bytes.end(), 0), 252);

    ServerBitArray back;
    back.SetData(bytes);
    // The padding is read as words too: 256 / 4 = 64, although the source held one.
    EXPECT_EQ(back.GetRawDataNum(), 64);
    EXPECT_EQ(back.GetRawDataValue(0), 0x04030201u);
    EXPECT_EQ(back.GetBitCount(), array.GetBitCount());

    ServerBitArray large;
    // Bit 2080 lies in word 65, so 66 words take 264 bytes and spill into a second block of 256.
    large.SetBit(65 * 32, true);
    EXPECT_EQ(large.GetData().size(), 512u);
}

TEST(ServerBitArray, SetDataIgnoresATrailingPartialWordAndKeepsLaterWords)
{
    ServerBitArray array;
    array.SetRawDataValue(2, 7);
    const std::uint8_t bytes[] = {0xFF, 0, 0, 0, 0xAA, 0xBB};
    array.SetData(bytes);
    // Six bytes hold one whole word, so only word 0 is written. SetData does not clear the array
    // first, which is why word 2 keeps its 7.
    EXPECT_EQ(array.GetRawDataNum(), 3);
    EXPECT_EQ(array.GetRawDataValue(0), 0xFFu);
    EXPECT_EQ(array.GetRawDataValue(1), 0u);
    EXPECT_EQ(array.GetRawDataValue(2), 7u);

    ServerBitArray copied;
    copied.copy(array);
    EXPECT_EQ(copied.GetBitCount(), array.GetBitCount());
    EXPECT_EQ(copied.GetRawDataValue(2), 7u);
}

} // namespace
} // namespace game

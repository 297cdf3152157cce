#include "net/FlashBaseRequest.h"
#include "net/FlashRequestWithStr.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const FlashBaseRequest& request)
{
    auto buffer = request.GetBuffer();
    return {buffer.begin(), buffer.begin() + request.Length()};
}

Bytes BytesOf(const FlashRequestBase& request)
{
    auto buffer = request.getSendBytesArray();
    return {buffer.begin(), buffer.end()};
}

TEST(FlashBaseRequest, WritesEveryValueLittleEndianAfterTheCommand)
{
    FlashBaseRequest request(0x1234);
    request.WriteInt8(-1);
    request.WriteUInt8(0x1FF);
    request.WriteInt16(-2);
    request.WriteUInt16(0x12345);
    request.WriteInt32(0x01020304);
    request.WriteUInt32(0xA1B2C3D4u);
    request.WriteInt64(-2);
    request.WriteFloat(1.0f);
    request.WriteDouble(-2.0);
    EXPECT_EQ(BytesOf(request), (Bytes{0x34, 0x12, 0xFF, 0xFF, 0xFE, 0xFF, 0x45, 0x23, 0x04, 0x03, 0x02, 0x01,
                                       0xD4, 0xC3, 0xB2, 0xA1, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                       0x00, 0x00, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0x00, 0xC0}));
}

TEST(FlashBaseRequest, TheWriteOverloadsMatchTheNamedForms)
{
    FlashBaseRequest named(7), overloaded(7);
    named.WriteInt8(-3);
    named.WriteUInt16(500);
    named.WriteUInt64(1);
    named.WriteString("hé");
    overloaded.Write(std::int8_t{-3});
    overloaded.Write(std::uint16_t{500});
    overloaded.Write(std::uint64_t{1});
    overloaded.Write("hé");
    EXPECT_EQ(BytesOf(named), BytesOf(overloaded));
}

TEST(FlashBaseRequest, TextsAreCountedUtf8AndAnEmptyTextIsItsCountAlone)
{
    FlashBaseRequest request(1);
    request.WriteString("abc");
    request.WriteString("");
    request.Write(static_cast<const char*>(nullptr));
    EXPECT_EQ(BytesOf(request), (Bytes{0x01, 0x00, 0x03, 0x00, 0x61, 0x62, 0x63, 0x00, 0x00, 0x00, 0x00}));
}

TEST(FlashBaseRequest, PatchesOverwriteInPlaceAndTheNextWriteLandsAtTheEnd)
{
    FlashBaseRequest request(1);
    request.WriteInt16(0);
    request.WriteInt32(0);
    ASSERT_EQ(request.Length(), 8);
    request.SetInt16(2, 0x1234);
    request.SetValue(7, std::uint8_t{0xEE});
    request.SetInt16(7, 0x5555); // would reach past the written bytes: refused
    request.WriteUInt8(0x77);
    EXPECT_EQ(BytesOf(request), (Bytes{0x01, 0x00, 0x34, 0x12, 0, 0, 0, 0xEE, 0x77}));
}

TEST(FlashBaseRequest, RawBytesGoWithoutALength)
{
    FlashBaseRequest request(2);
    const Bytes raw{9, 8, 7, 6};
    request.WriteBytes(raw, 2);
    request.Write(std::span<const std::uint8_t>(raw));
    request.WriteBytes(raw, 99); // no more than the array holds
    EXPECT_EQ(BytesOf(request), (Bytes{2, 0, 9, 8, 9, 8, 7, 6, 9, 8, 7, 6}));
}

TEST(FlashRequestWithStr, TextsGoToATableAtTheEnd)
{
    FlashRequestWithStr request(357);
    request.writeShort(7);
    request.writeInt(42);
    request.writeString("ab");
    EXPECT_EQ(BytesOf(request.getPacketData()),
              (Bytes{0x65, 0x01, 0x01, 0x07, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00,
                     0x61, 0x62, 0x00}));
}

TEST(FlashRequestWithStr, TheTableIsAppendedOnceAndAnEmptyTextTakesItsTerminator)
{
    FlashRequestWithStr request(3);
    request.writeString("");
    request.writeString("xyz");
    request.getPacketData();
    request.getPacketData();
    EXPECT_EQ(BytesOf(request), (Bytes{0x03, 0x00, 0x02, 0, 0, 0, 0, 1, 0, 0, 0, 0x01, 0x00, 0x04, 0x00, 0x00,
                                       0x78, 0x79, 0x7A, 0x00}));
}

TEST(FlashRequestWithStr, ARequestWithoutTextsStillCarriesTheZeroCount)
{
    FlashRequestWithStr request(326);
    request.writeDword(3);
    request.writeInt(1);
    EXPECT_EQ(BytesOf(request.getPacketData()), (Bytes{0x46, 0x01, 0x00, 3, 0, 0, 0, 1, 0, 0, 0}));
}

TEST(FlashRequestWithStr, AnEleventhTableTextIsRefused)
{
    FlashRequestWithStr request(9);
    for (int i = 0; i < 11; ++i)
        request.writeString("t");
    EXPECT_EQ(request.StringCount(), 10);
    request.getPacketData();
    // 3 header bytes, 10 indexes, 10 lengths, 10 texts of two bytes.
    EXPECT_EQ(request.getPosition(), 3 + 40 + 20 + 20);
    EXPECT_EQ(request.getSendBytesArray()[2], 10);
}

TEST(FlashRequestWithStr, InlineTextsAndResetAndLateCommand)
{
    FlashRequestWithStr request;
    request.writeCommand(335);
    request.writeStringSerial("");
    request.writeStringSerial("q");
    EXPECT_EQ(BytesOf(request), (Bytes{0x4F, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x71}));
    request.writeString("x");
    request.reset();
    EXPECT_EQ(request.getPosition(), 0);
    EXPECT_EQ(request.StringCount(), 0);
    EXPECT_FALSE(request.TableAppended());

    FlashRequestWithStr none(FlashRequestWithStr::NoCommand);
    EXPECT_EQ(none.getPosition(), 0);
}

TEST(FlashRequestBase, PatchesRestoreThePosition)
{
    FlashRequestBase request;
    request.writeDword(0);
    request.setShort(1, 0xBEEF);
    request.setByte(0, 0x11);
    request.writeUTF("ok");
    request.writeUTFBytes("!");
    request.writeMultiByte("?", "utf-8");
    EXPECT_EQ(BytesOf(request), (Bytes{0x11, 0xEF, 0xBE, 0, 0x02, 0x00, 0x6F, 0x6B, 0x21, 0x3F}));
}

} // namespace
} // namespace game

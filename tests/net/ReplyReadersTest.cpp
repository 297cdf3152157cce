/*
 * Checks the two readers of received bytes, one for replies and one for server messages, and the
 * texts of the network exceptions. Both readers take the id from the first two bytes, read
 * little-endian fields after it, and give zero, an empty text or an empty optional when bytes are
 * missing. Counts and lengths that come from the wire are never taken at their word: they are held
 * against the bytes that remain. Sockets play no part here; each test feeds a fixed byte list.
 */
#include "net/FlashAsyncResponse.h"
#include "net/FlashResponseBase.h"
#include "net/NetAgentException.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Holds nothing but the id, so every read below starts at the end and must return without reading
// past it.
TEST(FlashAsyncResponse, ATwoByteReplyHasItsIdAndThenOnlyNeutralValues)
{
    FlashAsyncResponse reply(Bytes{0x01, 0x80});
    EXPECT_EQ(reply.responseId(), 0x8001);
    EXPECT_EQ(reply.ReadInt8(), 0);
    EXPECT_EQ(reply.ReadUInt8(), 0);
    EXPECT_EQ(reply.ReadInt16(), 0);
    EXPECT_EQ(reply.ReadUInt16(), 0);
    EXPECT_EQ(reply.ReadInt32(), 0);
    EXPECT_EQ(reply.ReadUInt32(), 0u);
    EXPECT_EQ(reply.ReadInt64(), 0);
    EXPECT_EQ(reply.ReadUInt64(), 0u);
    EXPECT_EQ(reply.ReadFloat(), 0.0f);
    EXPECT_EQ(reply.ReadDouble(), 0.0);
    EXPECT_FALSE(reply.ReadBytes(1).has_value());
    EXPECT_EQ(reply.ReadString(), "");
}

TEST(FlashAsyncResponse, ReadsLittleEndianAndAShortReadDoesNotMove)
{
    FlashAsyncResponse reply(Bytes{0x05, 0x80, 0xFF, 0x34, 0x12, 0x01, 0x02, 0x03});
    EXPECT_EQ(reply.ReadInt8(), -1);
    EXPECT_EQ(reply.ReadUInt16(), 0x1234);
    // An int needs 4 bytes. The position stays where it was, so the 3 bytes can still be read
    // below.
    EXPECT_EQ(reply.ReadInt32(), 0); // 3 bytes left
    EXPECT_EQ(reply.BytesLeft(), 3);
    EXPECT_EQ(reply.ReadBytes(3), (Bytes{1, 2, 3}));
    EXPECT_EQ(reply.ToArray().size(), 8u);
}

TEST(FlashAsyncResponse, AReplyThatEndsBeforeAFieldIsShortFromThatReadOn)
{
    // An empty reply: its answer code already is past the end.
    FlashAsyncResponse empty(Bytes{0x01, 0x80});
    // Reaching the end is not being short; only a read that asks for more than is left sets the
    // mark.
    EXPECT_FALSE(empty.IsShort());
    EXPECT_EQ(empty.ReadUInt8(), 0);
    EXPECT_TRUE(empty.IsShort());

    // Whole fields, then a text whose length promises more than came.
    FlashAsyncResponse cut(Bytes{0x01, 0x80, 0x00, 0x00, 0x00, 0x09, 0x00, 'a'});
    EXPECT_EQ(cut.ReadUInt8(), 0);
    EXPECT_EQ(cut.ReadString(), "") << "a text of length 0 is whole";
    EXPECT_FALSE(cut.IsShort());
    EXPECT_EQ(cut.ReadString(), "");
    EXPECT_TRUE(cut.IsShort());
    // The failed text used up its 2-byte length but not its content, so 'a' is the next byte.
    EXPECT_EQ(cut.ReadUInt8(), 'a') << "the mark does not stop later reads";
    EXPECT_TRUE(cut.IsShort());

    // After the first byte one byte is left, so each kind of read asks for more than there is and
    // must set the mark by itself.
    for (int kind = 0; kind < 3; ++kind) {
        FlashAsyncResponse reply(Bytes{0x01, 0x80, 0x07, 0x01});
        EXPECT_EQ(reply.ReadUInt8(), 7);
        if (kind == 0) {
            EXPECT_EQ(reply.ReadInt32(), 0);
        } else if (kind == 1) {
            EXPECT_FALSE(reply.ReadBytes(2));
        } else {
            EXPECT_EQ(reply.ReadUInt16(), 0);
        }
        EXPECT_TRUE(reply.IsShort()) << kind;
    }
    FlashAsyncResponse whole(Bytes{0x01, 0x80, 0x07, 0x01});
    EXPECT_EQ(whole.ReadUInt8(), 7);
    EXPECT_EQ(whole.ReadBytes(1), Bytes{1});
    // Asking for zero bytes at the end succeeds with an empty list, unlike a failed read, which
    // has no value.
    EXPECT_EQ(whole.ReadBytes(0), Bytes{});
    EXPECT_FALSE(whole.IsShort()) << "a reply read to its last byte is whole";
}

TEST(FlashAsyncResponse, AnUnsignedByteOfFFIs255)
{
    FlashAsyncResponse reply(Bytes{0x00, 0x80, 0xFF});
    EXPECT_EQ(reply.ReadUInt8(), 255);
}

TEST(FlashAsyncResponse, ATextCutShortIsEmptyAndLeavesItsBytesReadable)
{
    FlashAsyncResponse reply(Bytes{0x00, 0x80, 0x05, 0x00, 0x61, 0x62, 0x63});
    // Length 5 with 3 bytes left: the length is consumed, the text is not.
    EXPECT_EQ(reply.ReadString(), "");
    EXPECT_EQ(reply.BytesLeft(), 3);
    FlashAsyncResponse whole(Bytes{0x00, 0x80, 0x02, 0x00, 0x68, 0x69, 0x01});
    EXPECT_EQ(whole.ReadString(), "hi");
    EXPECT_EQ(whole.ReadUInt8(), 1);
}

TEST(FlashAsyncResponse, AReplyCanBeASliceOfALargerBuffer)
{
    const Bytes buffer{0xEE, 0x07, 0x80, 0x2A, 0xEE};
    // Offset 1 and length 3 select 07 80 2A, so the id is 0x8007. The second read below must stop
    // at the end of the slice, not at the end of the buffer.
    FlashAsyncResponse reply(buffer, 1, 3);
    EXPECT_EQ(reply.responseId(), 0x8007);
    EXPECT_EQ(reply.ReadUInt8(), 0x2A);
    EXPECT_EQ(reply.ReadUInt8(), 0);
    FlashAsyncResponse outside(buffer, 4, 100); // clamped to what exists
    EXPECT_EQ(outside.ToArray(), Bytes{0xEE});
}

TEST(FlashResponseBase, AThreeByteMessageYieldsOneByteAndThenNeutralValues)
{
    const Bytes bytes{0x07, 0x00, 0x5C};
    FlashResponseBase message(bytes.data(), 3);
    EXPECT_EQ(message.prt(), 7);
    EXPECT_EQ(message.ReadC_BYTE(), 0x5C);
    EXPECT_EQ(message.ReadC_Char(), 0);
    EXPECT_EQ(message.ReadC_WORD(), 0);
    EXPECT_EQ(message.ReadC_DWORD(), 0u);
    EXPECT_EQ(message.ReadC_LONGLONG(), 0);
    // A text or block that can't be read has no value at all, while numbers fall back to zero.
    EXPECT_FALSE(message.ReadC_String(1).has_value());
    EXPECT_FALSE(message.ReadC_Bin(1).has_value());
}

TEST(FlashResponseBase, AServerTextEndsAtItsFirstZeroButConsumesEveryCountedByte)
{
    FlashResponseBase message(Bytes{0x01, 0x00, 0x61, 0x62, 0x00, 0x63, 0x64, 0x09});
    // All 5 counted bytes are consumed although the text stops at the zero in the middle;
    // otherwise the next read would give 63 instead of 09.
    EXPECT_EQ(message.ReadC_String(5), "ab");
    EXPECT_EQ(message.ReadC_BYTE(), 9);
    // A count of zero or less gives no value, not an empty text.
    EXPECT_FALSE(message.ReadC_String(0).has_value());
    EXPECT_FALSE(message.ReadC_String(-3).has_value());
}

TEST(ServerTexts, MalformedUtf8ReadsAsReplacementCharacters)
{
    // C3 opens a two-byte sequence, but 28 can't continue it. C3 becomes U+FFFD, and 28 is kept as
    // "(".
    FlashAsyncResponse reply(Bytes{0x00, 0x80, 0x03, 0x00, 0x61, 0xC3, 0x28});
    EXPECT_EQ(reply.ReadString(), "a\xEF\xBF\xBD(");
    // E2 82 AC is a complete character and stays as it is; only the lone FF is replaced.
    FlashResponseBase message(Bytes{0x01, 0x00, 0xE2, 0x82, 0xAC, 0xFF});
    EXPECT_EQ(message.ReadC_String(4), "\xE2\x82\xAC\xEF\xBF\xBD");
}

TEST(FlashResponseBase, SignedAndUnsignedReadsAndRewinding)
{
    FlashResponseBase message(Bytes{0x02, 0x00, 0xFF, 0xFE, 0xFF, 0x03, 0x00});
    EXPECT_EQ(message.ReadC_Char(), -1);
    // FE FF is 0xFFFE, which is -2 as a signed 16-bit number.
    EXPECT_EQ(message.ReadC_Short(), -2);
    EXPECT_EQ(message.ReadC_StringLen(), 3);
    // Goes back to just after the id, so the next read gives the first content byte again, this
    // time unsigned.
    message.ResetReadPos();
    EXPECT_EQ(message.ReadC_BYTE(), 255);
    // Ten bytes are asked for and 4 are left: FE and FF are each replaced, 03 is kept, and the
    // zero ends the text.
    EXPECT_EQ(message.ReadMultiByte(10, "utf-8"), "\xEF\xBF\xBD\xEF\xBF\xBD\x03");
}

TEST(FlashResponseBase, MessagesShorterThanTheirIdReadAsIdZeroWithNothingInside)
{
    FlashResponseBase one(Bytes{0x09});
    // One byte can't hold an id. It is not offered as content either, so the next read gives 0.
    EXPECT_EQ(one.prt(), 0);
    EXPECT_EQ(one.ReadC_BYTE(), 0);
    FlashResponseBase none(Bytes{});
    EXPECT_EQ(none.ReadC_Int(), 0);
    FlashResponseBase empty;
    EXPECT_EQ(empty.ReadC_DWORD(), 0u);
    EXPECT_EQ(empty.BytesLeft(), 0);
}

TEST(FlashResponseBase, CountsFromTheWireAreCappedByTheBytesLeft)
{
    FlashResponseBase message(Bytes{0x01, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(message.CapCount(0x7FFFFFFF), 10);
    EXPECT_EQ(message.CapCount(4), 4);
    EXPECT_EQ(message.CapCount(-5), 0);
    // The second argument is the size of one element in bytes: 10 bytes hold only 2 whole elements
    // of 4.
    EXPECT_EQ(message.CapCount(1000, 4), 2);
}

TEST(FlashResponseBase, ABitArrayReadsItsWordsAndZeroForMissingOnes)
{
    // The content is a word count of 3, one full word and 2 stray bytes. The word 05 00 00 80 is
    // 0x80000005, so bits 0 and 31 are set.
    FlashResponseBase message(Bytes{0x01, 0x00, 3, 0, 0, 0, 0x05, 0, 0, 0x80, 0xFF, 0xFF});
    const ServerBitArray bits = message.readC_BitArray();
    ASSERT_EQ(bits.GetRawDataNum(), 3);
    EXPECT_EQ(bits.GetRawDataValue(0), 0x80000005u);
    EXPECT_EQ(bits.GetRawDataValue(1), 0u); // two bytes are not a word
    EXPECT_EQ(bits.GetRawDataValue(2), 0u);
    EXPECT_TRUE(bits.GetBit(0));
    EXPECT_TRUE(bits.GetBit(31));
}

TEST(FlashResponseBase, AHostileBitArrayCountNeitherLoopsForEverNorAllocatesWithoutBound)
{
    // The counts are 0x7FFFFFFF with a single word behind it, 0x80000000, which is negative as a
    // signed number, and 0. The array must stay small in all three cases and the message must be
    // read to its end.
    for (const Bytes& bytes : {Bytes{0x01, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}, Bytes{0x01, 0x00, 0, 0, 0, 0x80},
                               Bytes{0x01, 0x00, 0, 0, 0, 0}}) {
        FlashResponseBase message(bytes);
        const ServerBitArray bits = message.readC_BitArray();
        EXPECT_LE(bits.GetRawDataNum(), 4);
        EXPECT_EQ(message.BytesLeft(), 0);
    }
}

TEST(NetAgentException, MessagesCarryTheCodeInFourHexDigits)
{
    EXPECT_EQ(NetAgentException(NetAgentExceptionNo::RECVD_FUNC_UNREGISTER, {513u}).Message(),
              "(0x0002) type(513) unregister recvd fun");
    EXPECT_EQ(NetAgentException(NetAgentExceptionNo::RECVD_FUNC_DUPLICATE, {513u}).Message(),
              "(0x0003) net cb fun duplicate , type is (513)");
    EXPECT_EQ(NetAgentException(NetAgentExceptionNo::CONNECT_FAIL, {"10.0.0.1", 80}).Message(),
              "(0x0001) ip(10.0.0.1:80)connect failure, target reject connent");
    // The first argument is the sub type; the other two fill args[0] and args[1].
    EXPECT_EQ(NetAgentException(NetAgentExceptionNo::UNKNOWN_PROTOCOL, {1, 2, 3}).Message(),
              "(0x0004) unknown protocol sub type (1), args[0]=2, args[1]= 3");
    // A code without a text of its own still gives its number and the space after it.
    EXPECT_EQ(NetAgentException(NetAgentExceptionNo::SOCKET_ERROR).Message(), "(0x0007) ");
}

} // namespace
} // namespace game

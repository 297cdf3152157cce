/*
 * Pins the byte layout of a voice packet and of the messages that carry it. A packet becomes an
 * 18-byte little-endian header followed by its Data, is turned into Base64 text, and travels
 * behind a 16-bit text length, either in request 66 or in a relay request. The reading side undoes
 * this for message 513 and must refuse broken text without leaving old values behind. The Length
 * field and the size of Data are independent, and several tests depend on that.
 */
#include "voice/VoiceChatPacket.h"
#include "voice/VoiceChatPacketMessage.h"

#include "core/Base64Kid.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashResponseBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Cuts at Length(), so anything the buffer holds beyond the message is left out.
Bytes BytesOf(const FlashBaseRequest& request)
{
    return {request.GetBuffer().begin(), request.GetBuffer().begin() + request.Length()};
}

VoiceChatPacket SpeexPacket()
{
    VoiceChatPacket packet;
    packet.Compression = VoiceChatCompression::Speex;
    // 38 against 640 bytes of Data shows that serialising goes by the size of Data, not by Length.
    packet.Length = 38;
    packet.NetworkId = 10002;
    // Eight different bytes make a wrong byte order visible.
    packet.PacketId = 0x0102030405060708ull;
    packet.Data.resize(640);
    for (std::size_t i = 0; i < packet.Data.size(); ++i)
        packet.Data[i] = std::uint8_t(i * 7);
    return packet;
}

// The message 513 of a packet from player 77: packet 5, A-law + zlib, Length 3, Data 01 02 03.
const Bytes kMessage513 = {0x01, 0x02, 0x1c, 0x00, 0x54, 0x51, 0x41, 0x41, 0x41, 0x41, 0x55, 0x41, 0x41, 0x41, 0x41, 0x41,
                           0x41, 0x41, 0x41, 0x41, 0x41, 0x51, 0x41, 0x44, 0x41, 0x41, 0x41, 0x41, 0x41, 0x51, 0x49, 0x44};

Bytes Message513(const std::string& text)
{
    Bytes bytes(4 + text.size());
    bytes[0] = 0x01;
    bytes[1] = 0x02;
    // The length goes low byte first: 880 is 0x0370 and is written 0x70 0x03.
    bytes[2] = std::uint8_t(text.size());
    bytes[3] = std::uint8_t(text.size() >> 8);
    std::copy(text.begin(), text.end(), bytes.begin() + 4);
    return bytes;
}

TEST(VoiceChatPacketTest, SerialisesTheWholeDataAtItsOffsets)
{
    const Bytes bytes = SpeexPacket().Serialize();
    ASSERT_EQ(bytes.size(), 658u);
    EXPECT_THAT(Bytes(bytes.begin(), bytes.begin() + 18),
                ElementsAre(0x12, 0x27, 0x00, 0x00,                          // NetworkId 10002
                            0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // PacketId
                            0x02, 0x00,                                      // Compression Speex
                            0x26, 0x00, 0x00, 0x00));                        // Length 38
    EXPECT_THAT(Bytes(bytes.begin() + 18, bytes.end()), ElementsAreArray(SpeexPacket().Data));
    // 658 bytes make 220 groups of up to three, the last one padded, and 220 * 4 is 880.
    EXPECT_EQ(Base64Kid::encode(bytes).size(), 880u);
}

TEST(VoiceChatPacketTest, Request66CarriesTheBase64Text)
{
    const VoiceChatPacketMessage message(SpeexPacket());
    const Bytes request = BytesOf(*message.MakeRequest());
    ASSERT_EQ(request.size(), 4u + 880u);
    EXPECT_THAT(Bytes(request.begin(), request.begin() + 4), ElementsAre(0x42, 0x00, 0x70, 0x03));
    EXPECT_EQ(std::string(request.begin() + 4, request.end()), Base64Kid::encode(SpeexPacket().Serialize()));
}

TEST(VoiceChatPacketTest, TheRelayFormIsACrossPassOfSubType5)
{
    const VoiceChatPacketMessage message(SpeexPacket());
    const Bytes request = BytesOf(*message.MakeRequest(10002));
    // The head is id 12 in 2 bytes, a single byte, 10002 in 4 and sub-type 5 in 2, so 9 in all;
    // the text length adds 2.
    ASSERT_EQ(request.size(), 9u + 2u + 880u);
    EXPECT_THAT(Bytes(request.begin(), request.begin() + 11),
                ElementsAre(0x0C, 0x00, 0x01, 0x12, 0x27, 0x00, 0x00, 0x05, 0x00, 0x70, 0x03));
}

TEST(VoiceChatPacketTest, DeserialisesAMessage513)
{
    // The 28 characters of text decode to 21 bytes, 18 for the header and 3 of Data.
    FlashResponseBase reader(kMessage513);
    VoiceChatPacketMessage message;
    ASSERT_TRUE(message.Deserialize(reader));
    EXPECT_EQ(message.packet.NetworkId, 77u);
    EXPECT_EQ(message.packet.PacketId, 5u);
    EXPECT_EQ(message.packet.Compression, VoiceChatCompression::AlawZlib);
    EXPECT_EQ(message.packet.Length, 3);
    EXPECT_THAT(message.packet.Data, ElementsAre(1, 2, 3));
}

TEST(VoiceChatPacketTest, RefusedBodiesLeaveThePacketEmpty)
{
    const Bytes body17(17, 0xAB);
    const std::vector<Bytes> messages = {
        {0x01, 0x02},                                  // no text at all
        {0x01, 0x02, 0x00, 0x00},                      // an empty text
        Message513("TQAA*AAUAAAA"),                    // not Base64
        Message513("TQAAAAUAAAAAAAAAAQADAAAAAQI"),     // cut inside a quartet
        Message513(Base64Kid::encode(body17)),         // one byte short of a header
    };
    for (const Bytes& bytes : messages) {
        FlashResponseBase reader(bytes);
        VoiceChatPacketMessage message;
        // A stale value, so that the checks below prove a refusal clears the packet and does not
        // just leave it untouched.
        message.packet.Length = 99;
        EXPECT_FALSE(message.Deserialize(reader));
        EXPECT_EQ(message.packet.Length, 0);
        EXPECT_TRUE(message.packet.Data.empty());
        EXPECT_EQ(message.packet.NetworkId, 0u);
    }
}

TEST(VoiceChatPacketTest, DataStopsAtTheSampleSize)
{
    VoiceChatPacket big = SpeexPacket();
    big.Data.resize(700, 0xEE);
    // 718 bytes go in, yet reading keeps 640 of the 700 Data bytes, the default slice size, and
    // drops the last 60.
    FlashResponseBase reader(Message513(Base64Kid::encode(big.Serialize())));
    VoiceChatPacketMessage message;
    ASSERT_TRUE(message.Deserialize(reader));
    EXPECT_EQ(message.packet.Data.size(), 640u);

    VoiceChatPacket header = SpeexPacket();
    header.Data.clear();
    FlashResponseBase shortReader(Message513(Base64Kid::encode(header.Serialize())));
    // The same message object is read into again, so the 640 bytes of the first read must vanish.
    // A bare header is accepted although its Length says 38.
    ASSERT_TRUE(message.Deserialize(shortReader));
    EXPECT_TRUE(message.packet.Data.empty());
    EXPECT_EQ(message.packet.ValidBytes(), 0u);
}

TEST(VoiceChatPacketTest, ValidBytesStayInsideData)
{
    VoiceChatPacket packet;
    packet.Data.resize(10);
    // Length is signed and is held between 0 and the 10 bytes present, so -1 does not turn into a
    // huge size.
    for (const auto& [length, valid] : std::vector<std::pair<int, std::size_t>>{
             {-1, 0}, {0, 0}, {4, 4}, {10, 10}, {11, 10}, {1000000, 10}}) {
        packet.Length = length;
        EXPECT_EQ(packet.ValidBytes(), valid) << length;
    }
}

} // namespace
} // namespace game

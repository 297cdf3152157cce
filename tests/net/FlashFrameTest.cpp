/*
 * Checks how frames are built, judged and taken apart, and how the key is read from the first
 * frame. A frame is a masked two-byte size, a check byte, a masked flag, then the payload.
 * CheckHeader judges the first five bytes and gives the length, which UnmaskFlag needs; TakeFrame
 * delivers flag and payload to a stream and reports the bytes used.
 */
#include "net/FlashFrame.h"

#include "net/FlashCryptStream.h"
#include "net/NetKeyExchange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::uint16_t Magic = FlashFrame::PACKET_SIZE_MAGIC;

// Sets the flag byte but leaves the payload unciphered whatever the flag says. BuildHeader runs
// last because it reads the first payload byte and masks the flag.
Bytes Plain(Bytes payload, std::uint8_t flag = 0)
{
    Bytes frame(4 + payload.size(), 0);
    frame[3] = flag;
    std::copy(payload.begin(), payload.end(), frame.begin() + 4);
    FlashFrame::BuildHeader(frame.data(), static_cast<int>(payload.size()));
    return frame;
}

TEST(FlashFrame, TheHeaderMasksTheSizeAndCoversTheFirstPayloadByte)
{
    Bytes frame = Plain({0x2A, 0x00, 0x07}, 1);
    const std::uint16_t size = 3 ^ Magic;
    EXPECT_EQ(frame[0], size & 0xFF);
    EXPECT_EQ(frame[1], size >> 8);
    EXPECT_EQ(frame[2], 3 ^ 0x2A);
    // The flag 1 travels as 1^3=2, masked with the payload length, so reading it back takes that
    // length.
    EXPECT_EQ(frame[3], 1 ^ 3);
    int length = 0;
    ASSERT_EQ(FlashFrame::CheckHeader(frame.data(), 5, length), FlashFrame::Check::Valid);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(FlashFrame::UnmaskFlag(frame.data(), length), 1);
}

TEST(FlashFrame, AOneBytePayloadMakesACompleteFiveByteFrame)
{
    Bytes frame = Plain({0x99});
    ASSERT_EQ(frame.size(), 5u);
    int length = 0;
    EXPECT_EQ(FlashFrame::CheckHeader(frame.data(), 5, length), FlashFrame::Check::Valid);
    EXPECT_EQ(length, 1);
}

TEST(FlashFrame, TheHeaderIsJudgedOnlyOnceFiveBytesAreThere)
{
    Bytes frame = Plain({1, 2, 3});
    int length = 0;
    // Five is the four header bytes plus the first payload byte, which the check byte covers.
    for (int available = 0; available < 5; ++available)
        EXPECT_EQ(FlashFrame::CheckHeader(frame.data(), available, length), FlashFrame::Check::NeedMore);
}

TEST(FlashFrame, InvalidHeadersAreRefused)
{
    int length = 0;
    // A size field equal to the mask (L = 0), even with a matching check byte.
    Bytes empty{Magic & 0xFF, Magic >> 8, 0x00, 0x00, 0x00};
    EXPECT_EQ(FlashFrame::CheckHeader(empty.data(), 5, length), FlashFrame::Check::Invalid);

    Bytes badCheck = Plain({0x10, 0x20});
    // The right check byte is 02^10=12; the flipped bit makes it 13.
    badCheck[2] ^= 0x01;
    EXPECT_EQ(FlashFrame::CheckHeader(badCheck.data(), 5, length), FlashFrame::Check::Invalid);

    // Longer than a receive buffer can ever hold.
    const std::uint16_t tooLong = static_cast<std::uint16_t>(FlashFrame::MaxPayload + 1);
    const std::uint16_t size = tooLong ^ Magic;
    // The check byte is right for this length, FD^33=CE, so the refusal has to come from the size.
    Bytes huge{static_cast<std::uint8_t>(size & 0xFF), static_cast<std::uint8_t>(size >> 8),
               static_cast<std::uint8_t>((tooLong & 0xFF) ^ 0x33), 0, 0x33};
    EXPECT_EQ(FlashFrame::CheckHeader(huge.data(), 5, length), FlashFrame::Check::Invalid);
}

TEST(FlashFrame, TheLongestPayloadThatFitsTheBufferIsValid)
{
    Bytes frame = Plain(Bytes(FlashFrame::MaxPayload, 0x5A));
    int length = 0;
    EXPECT_EQ(FlashFrame::CheckHeader(frame.data(), 5, length), FlashFrame::Check::Valid);
    // With the four header bytes this fills 65536 bytes exactly.
    EXPECT_EQ(length, 65532);
    EXPECT_EQ(frame.size(), 0x10000u);
}

TEST(FlashFrame, TakingAFrameDeliversFlagAndPayloadAndSaysHowLongItWas)
{
    Bytes bytes = Plain({0x31, 0x32}, 1);
    const Bytes next = Plain({0x41});
    // Three bytes of a second frame trail the first, so consumed must be 6, not the 9 bytes handed
    // over.
    bytes.insert(bytes.end(), next.begin(), next.begin() + 3);
    FlashCryptStream stream(16);
    stream.Key = std::make_shared<Bytes>(Bytes{0x01});
    int consumed = 0;
    ASSERT_EQ(FlashFrame::TakeFrame(bytes.data(), int(bytes.size()), stream, consumed), FlashFrame::Check::Valid);
    EXPECT_EQ(stream.Flag, 1);
    // Flag 1 makes the stream decipher: 31^01=30, 32^01=33.
    EXPECT_EQ(stream.ToArray(), (Bytes{0x30, 0x33}));
    EXPECT_EQ(consumed, 6);
    stream.SetPosition(-1);
    EXPECT_EQ(FlashFrame::TakeFrame(bytes.data() + 6, 3, stream, consumed), FlashFrame::Check::NeedMore);
}

TEST(NetKeyExchange, TheKeyIsTheCountedBytesOfTheFirstFrame)
{
    // The length 3 is little-endian and ends the key before the trailing FF.
    EXPECT_EQ(NetKeyExchange::ReadKey(Bytes{3, 0, 0, 0, 0xA, 0xB, 0xC, 0xFF}), (Bytes{0xA, 0xB, 0xC}));
}

TEST(NetKeyExchange, HostileKeyLengthsAreRefused)
{
    // The last length is 2147483647: adding the four length bytes to it would overflow an int, so
    // the refusal must not rest on such a sum.
    const std::vector<Bytes> hostile{
        {},                               // nothing at all
        {1, 0, 0},                        // shorter than the length
        {0, 0, 0, 0, 0xAA},               // zero
        {0xFF, 0xFF, 0xFF, 0xFF, 0xAA},   // negative
        {5, 0, 0, 0, 0xAA, 0xBB},         // longer than the frame
        {0xFF, 0xFF, 0xFF, 0x7F, 0xAA},   // far longer
    };
    for (const Bytes& payload : hostile)
        EXPECT_FALSE(NetKeyExchange::ReadKey(payload).has_value()) << payload.size() << " bytes";
}

} // namespace
} // namespace game

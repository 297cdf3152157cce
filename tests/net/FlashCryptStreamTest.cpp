/*
 * Checks the stream that XORs a frame's payload with a repeating key, against bytes worked out by
 * hand or by a plain loop. Position -1 stands for the flag byte and 0 for the first payload byte,
 * so a stream is set back to -1 before it takes another frame. Reading yields the flag and
 * ciphered bytes for a send; writing takes the flag and stores deciphered bytes. AdvanceKey then
 * adds the payload length to the sender's key bytes, while a receiving stream leaves its key as it
 * was.
 */
#include "net/FlashCryptStream.h"
#include "net/FlashFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

FlashCipherKey MakeKey(Bytes bytes)
{
    return std::make_shared<Bytes>(std::move(bytes));
}

// The bytes a send puts on the wire for `payload` under `key`: header, flag,
// ciphered payload, as the socket builds them.
Bytes Frame(Bytes payload, const FlashCipherKey& key, std::uint8_t flag = 1)
{
    FlashCryptStream stream(payload.data(), static_cast<int>(payload.size()));
    stream.Key = key;
    stream.Flag = flag;
    Bytes frame(FlashFrame::HeaderSize + payload.size());
    stream.Read(frame.data() + 3, static_cast<int>(payload.size()) + 1);
    // Has to follow the read: the check byte is made from the first payload byte as sent, and the
    // flag is masked in place.
    FlashFrame::BuildHeader(frame.data(), static_cast<int>(payload.size()));
    // Comes last, so this frame goes out under the old key and the next one under the grown key.
    stream.AdvanceKey();
    return frame;
}

TEST(FlashCryptStream, ReadYieldsTheFlagThenTheCipheredRegionAndLeavesTheRegionPlain)
{
    Bytes payload{0x10, 0x20, 0x30, 0x40, 0x50};
    FlashCryptStream stream(payload.data(), 5);
    stream.Key = MakeKey({0x01, 0x02});
    stream.Flag = 1;
    EXPECT_EQ(stream.Position(), -1);
    Bytes out(6);
    // Six bytes are written but 5 is returned: the flag is not counted. With key 01 02 the payload
    // gives 10^01=11, 20^02=22, 30^01=31 and so on.
    EXPECT_EQ(stream.Read(out.data(), 6), 5);
    EXPECT_EQ(out, (Bytes{0x01, 0x11, 0x22, 0x31, 0x42, 0x51}));
    EXPECT_EQ(payload, (Bytes{0x10, 0x20, 0x30, 0x40, 0x50}));
    EXPECT_EQ(stream.Position(), 5);
}

TEST(FlashCryptStream, WriteTakesTheFlagAndDeciphersInPlace)
{
    FlashCryptStream stream(8);
    stream.Key = MakeKey({0x01, 0x02});
    Bytes wire{0x01, 0x11, 0x22, 0x31};
    stream.Write(wire.data(), 4);
    EXPECT_EQ(stream.Flag, 1);
    EXPECT_EQ(stream.ToArray(), (Bytes{0x10, 0x20, 0x30}));
}

TEST(FlashCryptStream, APlainFlagIsTakenAsPlainBytesThoughAKeyExists)
{
    // Ciphering hangs on the flag being 1, not merely non-zero: with 02 and FE the bytes 41 42
    // still come through unchanged.
    for (std::uint8_t flag : {0x00, 0x02, 0xFE}) {
        FlashCryptStream stream(8);
        stream.Key = MakeKey({0x55});
        Bytes wire{flag, 0x41, 0x42};
        stream.Write(wire.data(), 3);
        EXPECT_EQ(stream.ToArray(), (Bytes{0x41, 0x42})) << "flag " << int(flag);
    }
}

TEST(FlashCryptStream, APayloadLongerThanTheKeyWrapsAndTheNextFrameStartsAtKeyByteZero)
{
    auto key = MakeKey({0xA0, 0xB0, 0xC0});
    Bytes first = Frame({0, 0, 0, 0, 0}, key);
    EXPECT_EQ(Bytes(first.begin() + 4, first.end()), (Bytes{0xA0, 0xB0, 0xC0, 0xA0, 0xB0}));
    // The send key has grown by 5; a plain key copy at the server side
    // deciphers the next frame from key byte 0 again.
    Bytes second = Frame({0, 0}, key);
    // Five added to A0 and B0 gives A5 and B5. Had the key offset carried over from the first
    // frame, C5 would come first.
    EXPECT_EQ(Bytes(second.begin() + 4, second.end()), (Bytes{0xA5, 0xB5}));
}

TEST(FlashCryptStream, TheSendKeyGrowsByTheLengthModulo256AndTheReceiveKeyStays)
{
    auto sendKey = MakeKey({0xF0, 0x00, 0xFF});
    // Copies the vector, not the pointer; with a shared vector the sends would change the receive
    // key too.
    auto receiveKey = MakeKey(*sendKey);
    Frame(Bytes(20, 0x11), sendKey);
    // 20 is 0x14: F0+14 wraps to 04, 00+14 is 14, FF+14 wraps to 13.
    EXPECT_EQ(*sendKey, (Bytes{0x04, 0x14, 0x13}));
    Frame(Bytes(300, 0x11), sendKey);
    // 300 modulo 256 is 0x2C, added to the already grown key: 04+2C=30, 14+2C=40, 13+2C=3F.
    EXPECT_EQ(*sendKey, (Bytes{0x30, 0x40, 0x3F}));

    FlashCryptStream receive(64);
    receive.Key = receiveKey;
    for (int frame = 0; frame < 3; ++frame) {
        receive.SetPosition(-1);
        Bytes wire{1, 0xAA};
        receive.Write(wire.data(), 2);
    }
    EXPECT_EQ(*receiveKey, (Bytes{0xF0, 0x00, 0xFF}));
}

TEST(FlashCryptStream, APlainOrUnstartedSendLeavesTheKeyAlone)
{
    auto key = MakeKey({0x10});
    Bytes payload(7, 0);
    FlashCryptStream unsent(payload.data(), 7);
    unsent.Key = key;
    unsent.Flag = 1;
    // The position is still -1, so nothing has been sent and the key must not move.
    unsent.AdvanceKey();
    EXPECT_EQ(*key, Bytes{0x10});
    Frame(payload, key, 0);
    EXPECT_EQ(*key, Bytes{0x10});
}

TEST(FlashCryptStream, EmptyStreamsYieldOnlyTheFlag)
{
    FlashCryptStream fresh(16);
    EXPECT_TRUE(fresh.ToArray().empty());

    // A null region of length zero still has a flag to give: one byte is written, 0 is returned
    // and the position moves to 0.
    FlashCryptStream empty(nullptr, 0, 0);
    empty.Flag = 1;
    Bytes out(4, 0xEE);
    EXPECT_EQ(empty.Read(out.data(), 4), 0);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(empty.Position(), 0);
}

TEST(FlashCryptStream, WritesPastTheRegionAreDropped)
{
    Bytes storage(6, 0);
    // The region is storage[1] to storage[3]. The flag takes no room there, so 1, 2, 3 are stored
    // and 4, 5 dropped.
    FlashCryptStream stream(storage.data(), 1, 3);
    Bytes wire{0, 1, 2, 3, 4, 5};
    stream.Write(wire.data(), 6);
    EXPECT_EQ(storage, (Bytes{0, 1, 2, 3, 0, 0}));
    EXPECT_EQ(stream.Position(), 3);
}

TEST(FlashCryptStream, ByteAccessCiphersLikeTheBlockForms)
{
    FlashCryptStream stream(3);
    stream.Key = MakeKey({0x0F});
    stream.WriteByte(1);
    stream.WriteByte(0xF0);
    stream.WriteByte(0x0F);
    stream.WriteByte(0x33);
    stream.WriteByte(0x77); // past the end: ignored
    EXPECT_EQ(stream.ToArray(), (Bytes{0xFF, 0x00, 0x3C}));
    // Reading from the start XORs the stored FF 00 3C with 0F again, giving back the wire bytes F0
    // 0F 33; -1 then marks the end.
    stream.SetPosition(-1);
    EXPECT_EQ(stream.ReadByte(), 1);
    EXPECT_EQ(stream.ReadByte(), 0xF0);
    EXPECT_EQ(stream.ReadByte(), 0x0F);
    EXPECT_EQ(stream.ReadByte(), 0x33);
    EXPECT_EQ(stream.ReadByte(), -1);
}

TEST(FlashCryptStream, AnEmptyKeyCiphersNothing)
{
    Bytes payload{1, 2, 3};
    // An empty key leaves no size to take an index modulo of, so the payload goes out as it is
    // though the flag is 1.
    auto key = MakeKey({});
    Bytes frame = Frame(payload, key);
    EXPECT_EQ(Bytes(frame.begin() + 4, frame.end()), payload);
    EXPECT_TRUE(key->empty());
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(FlashCryptStream, FramesOfGrowingAndShrinkingSizesDecipherAlike)
{
    // The receive stream keeps its key for the whole connection; frames of
    // every size in any order must decipher the same as a fresh stream would.
    for (const Bytes& keyBytes : {Bytes{0x5A}, Bytes{1, 2, 3}, Bytes(16, 0x77), Bytes(300, 0x31)}) {
        auto key = MakeKey(keyBytes);
        FlashCryptStream receive(FlashFrame::BufferSize);
        receive.Key = key;
        // The lengths jump to both sides of 16 and 2048, and 5000 runs past the longest key, so
        // short frames follow long ones in one stream.
        for (int length : {3, 3, 4, 1, 17, 16, 2048, 2049, 5000, 2, 33}) {
            Bytes payload(static_cast<std::size_t>(length));
            for (int i = 0; i < length; ++i)
                payload[std::size_t(i)] = static_cast<std::uint8_t>(i * 7 + length);
            Bytes wire(payload.size());
            for (std::size_t i = 0; i < payload.size(); ++i)
                wire[i] = payload[i] ^ keyBytes[i % keyBytes.size()];
            receive.SetPosition(-1);
            receive.WriteFrame(1, wire.data(), length);
            ASSERT_EQ(receive.ToArray(), payload) << "key of " << keyBytes.size() << ", frame of " << length;
        }
    }
}


TEST(FlashCryptStream, EveryFrameLengthDeciphersAndLeavesTheBufferPastTheFrameAlone)
{
    // Short frames, the common sizes the receive path takes in whole wide
    // blocks, and longer ones, under keys shorter and longer than a block.
    for (int keyLength : {1, 3, 16, 33, 300}) {
        Bytes keyBytes(static_cast<std::size_t>(keyLength));
        // Neighbouring key bytes differ by 29 modulo 256, so a shifted key offset shows in the
        // output.
        for (std::size_t i = 0; i < keyBytes.size(); ++i)
            keyBytes[i] = static_cast<std::uint8_t>(i * 29 + 7);
        FlashCryptStream receive(FlashFrame::BufferSize);
        receive.Key = MakeKey(keyBytes);
        // A long frame first, as on a connection that has run a while: the
        // frames after it find the key ready for them.
        Bytes first(4096, 0);
        receive.SetPosition(-1);
        receive.WriteFrame(1, first.data(), static_cast<int>(first.size()));
        for (int length = 1; length <= 300; ++length) {
            Bytes payload(static_cast<std::size_t>(length));
            Bytes wire(payload.size());
            for (std::size_t i = 0; i < payload.size(); ++i) {
                payload[i] = static_cast<std::uint8_t>(i * 13 + std::size_t(length));
                wire[i] = payload[i] ^ keyBytes[i % keyBytes.size()];
            }
            auto buffer = receive.GetBuffer();
            // Must come before the write. Frames reach 300 bytes, so at least 100 marker bytes lie
            // behind the frame to show an overrun.
            std::fill(buffer.begin(), buffer.begin() + 400, std::uint8_t{0xEE});
            receive.SetPosition(-1);
            receive.WriteFrame(1, wire.data(), length);
            ASSERT_EQ(receive.ToArray(), payload) << "key of " << keyBytes.size() << ", frame of " << length;
            ASSERT_TRUE(std::all_of(buffer.begin() + length, buffer.begin() + 400, [](std::uint8_t b) { return b == 0xEE; }))
                << "key of " << keyBytes.size() << ", frame of " << length << " wrote past its end";
        }
    }
}

} // namespace
} // namespace game

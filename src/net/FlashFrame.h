#pragma once

#include "net/FlashCryptStream.h"

#include <cstdint>

#ifndef TACTICS_PACKET_SIZE_MAGIC
#error "TACTICS_PACKET_SIZE_MAGIC comes from the build (src/net/CMakeLists.txt)"
#endif

namespace game {

// The frame that carries every message on the game server connection:
//
//   0  u16  payload length L XOR PACKET_SIZE_MAGIC
//   2  u8   (L & 0xFF) XOR the first payload byte as it stands on the wire
//   3  u8   flag XOR (L & 0xFF)
//   4  L    payload, ciphered when flag bit 0 is set and a key is known
//
// Shared by the client's socket and the development server, so both sides
// agree on the mask by construction.
class FlashFrame {
public:
    static constexpr std::uint16_t PACKET_SIZE_MAGIC = TACTICS_PACKET_SIZE_MAGIC;
    static constexpr std::uint8_t PACKET_FLAG_CRYPTED = 1;
    static constexpr int HeaderSize = 4;
    // Each direction holds a whole frame, header included, in one buffer.
    static constexpr int BufferSize = 0x10000;
    static constexpr int MaxPayload = BufferSize - HeaderSize;

    enum class Check { NeedMore, Invalid, Valid };

    // Fills bytes 0-3 of `frame` for a payload of `payloadLength` bytes that
    // already sits ciphered at offset 4, with the plain flag byte at offset 3.
    static void BuildHeader(std::uint8_t* frame, int payloadLength);

    // Looks at the first `available` buffered bytes. Needs the header and the
    // first payload byte to decide; on Valid, `payloadLength` is L. A size
    // field equal to the mask (L = 0) or a length that cannot fit the buffer
    // is Invalid.
    static Check CheckHeader(const std::uint8_t* bytes, int available, int& payloadLength)
    {
        if (available < HeaderSize + 1)
            return Check::NeedMore;
        const auto size = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
        if (size == PACKET_SIZE_MAGIC)
            return Check::Invalid;
        const int length = size ^ PACKET_SIZE_MAGIC;
        // Such a frame could never complete in the receive buffer; saying so now
        // ends the connection at once instead of after the buffer has filled.
        if (length > MaxPayload)
            return Check::Invalid;
        if (bytes[4] != static_cast<std::uint8_t>((length & 0xFF) ^ bytes[2]))
            return Check::Invalid;
        payloadLength = length;
        return Check::Valid;
    }

    // The flag byte of a checked frame.
    static std::uint8_t UnmaskFlag(const std::uint8_t* frame, int payloadLength)
    {
        return static_cast<std::uint8_t>(frame[3] ^ (payloadLength & 0xFF));
    }

    // Takes the first frame of the `available` bytes at `bytes` when it is
    // whole: its flag byte and payload go into `stream` (which deciphers
    // them) and `consumed` is the frame's length. Valid when a frame was
    // taken, NeedMore when it is not all there yet. Inline with the stream's
    // WriteFrame: the receive path runs both once for every frame.
    static Check TakeFrame(const std::uint8_t* bytes, int available, FlashCryptStream& stream, int& consumed)
    {
        int length = 0;
        const Check check = CheckHeader(bytes, available, length);
        if (check != Check::Valid)
            return check;
        if (available < length + HeaderSize)
            return Check::NeedMore;
        const std::uint8_t flag = UnmaskFlag(bytes, length);
        // The flag goes first: it decides whether the payload is deciphered.
        stream.WriteFrame(flag, bytes + HeaderSize, length);
        consumed = length + HeaderSize;
        return Check::Valid;
    }
};

} // namespace game

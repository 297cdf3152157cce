#include "net/FlashFrame.h"

#include "net/FlashCryptStream.h"


namespace game {

void FlashFrame::BuildHeader(std::uint8_t* frame, int payloadLength)
{
    const auto length = static_cast<std::uint16_t>(payloadLength);
    const auto size = static_cast<std::uint16_t>(length ^ PACKET_SIZE_MAGIC);
    const auto low = static_cast<std::uint8_t>(length & 0xFF);
    frame[0] = static_cast<std::uint8_t>(size & 0xFF);
    frame[1] = static_cast<std::uint8_t>(size >> 8);
    frame[2] = static_cast<std::uint8_t>(low ^ frame[4]);
    frame[3] = static_cast<std::uint8_t>(frame[3] ^ low);
}

FlashFrame::Check FlashFrame::CheckHeader(const std::uint8_t* bytes, int available, int& payloadLength)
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

std::uint8_t FlashFrame::UnmaskFlag(const std::uint8_t* frame, int payloadLength)
{
    return static_cast<std::uint8_t>(frame[3] ^ (payloadLength & 0xFF));
}

FlashFrame::Check FlashFrame::TakeFrame(const std::uint8_t* bytes, int available, FlashCryptStream& stream,
                                        int& consumed)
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

} // namespace game

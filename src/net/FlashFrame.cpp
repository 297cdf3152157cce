/*
 * Masks the four header bytes in place; the flag and the ciphered payload must already be behind
 * them.
 */
#include "net/FlashFrame.h"

namespace game {

void FlashFrame::BuildHeader(std::uint8_t* frame, int payloadLength)
{
    const auto length = static_cast<std::uint16_t>(payloadLength);
    const auto size = static_cast<std::uint16_t>(length ^ PACKET_SIZE_MAGIC);
    const auto low = static_cast<std::uint8_t>(length & 0xFF);
    frame[0] = static_cast<std::uint8_t>(size & 0xFF);
    frame[1] = static_cast<std::uint8_t>(size >> 8);
    frame[2] = static_cast<std::uint8_t>(low ^ frame[4]);
    // A second run would unmask the flag again.
    frame[3] = static_cast<std::uint8_t>(frame[3] ^ low);
}

} // namespace game

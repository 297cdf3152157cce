/*
 * Turns a voice packet into its 18-byte header plus data and back, independent of the machine's
 * own byte order. Put and Get must stay mirror images, and Parse's fixed offsets must follow the
 * order of writes in SerializeTo.
 */
#include "voice/VoiceChatPacket.h"

#include <algorithm>
#include <cstring>

namespace game {
namespace {

template <class T>
void Put(std::vector<std::uint8_t>& out, T value)
{
    // The low byte goes first: the u16 0x0102 is written as 02 01.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
}

template <class T>
T Get(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    std::uint64_t value = 0;
    // There is no bounds check here; Parse makes sure of the whole header before the first call.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= std::uint64_t(bytes[offset + i]) << (8 * i);
    return static_cast<T>(value);
}

} // namespace

void VoiceChatPacket::SerializeTo(std::vector<std::uint8_t>& out) const
{
    out.clear();
    out.reserve(SerializedSize());
    Put<std::uint32_t>(out, NetworkId);
    Put<std::uint64_t>(out, PacketId);
    Put<std::uint16_t>(out, static_cast<std::uint16_t>(Compression));
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(Length));
    out.insert(out.end(), Data.begin(), Data.end());
}

std::vector<std::uint8_t> VoiceChatPacket::Serialize() const
{
    std::vector<std::uint8_t> out;
    SerializeTo(out);
    return out;
}

std::optional<VoiceChatPacket> VoiceChatPacket::Parse(std::span<const std::uint8_t> body, std::size_t maxData)
{
    if (body.size() < HeaderSize)
        return std::nullopt;
    VoiceChatPacket packet;
    packet.NetworkId = Get<std::uint32_t>(body, 0);
    packet.PacketId = Get<std::uint64_t>(body, 4);
    packet.Compression = static_cast<VoiceChatCompression>(body[12]);
    packet.Length = Get<std::int32_t>(body, 14);
    // With a 118-byte body and maxData 40, 100 bytes follow the header and 40 are kept. Length
    // keeps its wire value, even if negative or larger than that, so readers of Data go by
    // ValidBytes.
    const std::size_t count = std::min(body.size() - HeaderSize, maxData);
    packet.Data.assign(body.begin() + HeaderSize, body.begin() + std::ptrdiff_t(HeaderSize + count));
    return packet;
}

std::size_t VoiceChatPacket::ValidBytes() const
{
    if (Length <= 0)
        return 0;
    return std::min(static_cast<std::size_t>(Length), Data.size());
}

} // namespace game

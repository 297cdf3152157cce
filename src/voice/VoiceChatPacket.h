#pragma once

#include "voice/VoiceChatCompression.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace game {

// One coded slice of the microphone, as the recorder makes it and the player
// takes it. Its bytes (little-endian):
//
//   0  u32 NetworkId   4  u64 PacketId   12  i16 Compression   14  i32 Length
//   18 the whole Data array, not only its first Length bytes (peers read it so)
struct VoiceChatPacket {
    static constexpr std::size_t HeaderSize = 18;

    VoiceChatCompression Compression = VoiceChatCompression::Alaw;
    // Valid bytes at the start of Data (for Alaw: the number of samples).
    std::int32_t Length = 0;
    std::vector<std::uint8_t> Data;
    std::uint32_t NetworkId = 0;
    std::uint64_t PacketId = 0;

    std::size_t SerializedSize() const { return HeaderSize + Data.size(); }
    void SerializeTo(std::vector<std::uint8_t>& out) const;
    std::vector<std::uint8_t> Serialize() const;
    // None for a body shorter than the header. Data takes at most `maxData`
    // bytes (fewer when the body ends earlier); Compression is the low byte of
    // the i16, as peers read it, so an unknown value stays unknown.
    static std::optional<VoiceChatPacket> Parse(std::span<const std::uint8_t> body, std::size_t maxData);
    // Length clamped to 0 .. Data's size: what a decoder may read.
    std::size_t ValidBytes() const;
};

} // namespace game

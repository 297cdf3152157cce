#pragma once

#include <cstdint>

namespace game {

// How a voice packet's Data is coded; one byte in memory, an i16 on the wire.
enum class VoiceChatCompression : std::uint8_t { Alaw = 0, AlawZlib = 1, Speex = 2, Opus = 3 };

// The rate, packet size and codec chosen together (VoiceChatSettings::SetPreset).
enum class VoiceChatPreset : std::int32_t {
    Speex_8K = 0,
    Speex_16K = 1,
    Alaw_4k = 2,
    Alaw_8k = 3,
    Alaw_16k = 4,
    Alaw_Zlib_4k = 5,
    Alaw_Zlib_8k = 6,
    Alaw_Zlib_16k = 7,
    Opus = 8,
};

} // namespace game

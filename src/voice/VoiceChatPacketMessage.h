#pragma once

#include "voice/VoiceChatPacket.h"

#include <cstdint>
#include <memory>

namespace game {

class FlashBaseRequest;
class FlashResponseBase;

// A voice packet on the wire: its bytes as Base64 text (standard alphabet,
// padded) in a request text field.
//
//   request 66           u16 66, u16 byte count, the text
//   request 12 (relay)   cross-pass head of sub-type 5 to one player, the text
//   message 513          u16 513, u16 byte count, the text
//   message 6 / 8        u16 id, u32 sender, u16 sub-type 5, u16 byte count, the text
class VoiceChatPacketMessage {
public:
    static constexpr int CMD_VOICE_CHAT = 66;
    static constexpr int MSG_VOICE_CHAT = 513;
    static constexpr int RELAY_VOICE_CHAT = 5;

    VoiceChatPacketMessage() = default;
    explicit VoiceChatPacketMessage(VoiceChatPacket value) : packet(std::move(value)) {}

    // Request 66 through the network manager's ordered queue.
    void Serialize() const;
    // The same body as relay request 12 of sub-type 5 to that player.
    void Serialize(std::uint32_t targetPlayerID) const;
    std::shared_ptr<FlashBaseRequest> MakeRequest() const;
    std::shared_ptr<FlashBaseRequest> MakeRequest(std::uint32_t targetPlayerID) const;

    // Reads the text from the message's read position on. False, with the
    // packet left empty, when there is no text, the text is not Base64 or the
    // body is shorter than a packet header; Data takes at most the settings'
    // SampleSize bytes.
    bool Deserialize(FlashResponseBase& message);

    VoiceChatPacket packet;
};

} // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "voice/VoiceChatPacketMessage.h"

#include <cstdint>
#include <optional>

namespace game {

class FlashResponseBase;
class VoiceChatPlayer;
class VoiceChatRecorder;

// Connects the recorder and the player to the connection: every transmitted
// packet becomes one request 66, and received packets reach the player while
// the recorder listens. Part of the voice player object (StartVoiceChat).
//
// Received packets go to the process-wide handler slot, which holds the
// listening proxy (at most one). The proxy plays only its partner: a packet
// whose NetworkId is not TargetPlayerID, or a relay whose sender is not, is
// dropped, so nobody else's packets mix into the partner's.
class VoiceChatNetworkProxy final : public engine::Component {
public:
    using Handler = engine::ListenerList<const VoiceChatPacketMessage&, std::optional<std::uint32_t>>;

    // Hands a received packet to what the slot holds (nothing: dropped). A
    // relay passes its sender; message 513 has none.
    static void OnClientPacketReceived(const VoiceChatPacketMessage& data,
                                       std::optional<std::uint32_t> sender = std::nullopt);
    static Handler& VoiceChatPacketReceived();

    // The entries of the server-message table. Message 513 (the reader after
    // its id) and a relay of sub-type 5 (the reader after the sub-type):
    // nothing is read while no recorder exists; a packet that cannot be read
    // is dropped; a relay of the own player's packet is dropped.
    static void OnVoiceChat(FlashResponseBase& message);
    static void OnFriendVoiceChat(std::uint32_t senderPlayerID, FlashResponseBase& message);

    void OnNewSample(const VoiceChatPacket& packet);
    void OnReceivePacket(const VoiceChatPacketMessage& data, std::optional<std::uint32_t> sender);
    // Takes the slot while the recorder listens, leaves it when it does not.
    void SwitchEventPacketReceived();
    bool IsReceiving() const { return slotId_ != 0; }

    std::uint32_t NetworkId() const { return networkId_; }
    std::uint32_t TargetPlayerID() const { return targetNetworkId_; }
    void SetTargetPlayerID(std::uint32_t id) { targetNetworkId_ = id; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::uint32_t networkId_ = 0;
    std::uint32_t targetNetworkId_ = 0;
    VoiceChatPlayer* player_ = nullptr;
    engine::Ref<VoiceChatRecorder> recorder_;  // whose NewSample this proxy sends
    engine::ListenerList<const VoiceChatPacket&>::Id sampleId_ = 0;
    Handler::Id slotId_ = 0;
};

} // namespace game

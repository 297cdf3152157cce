/*
 * Carries coded packets between the recorder, the connection and the player. Outgoing, the
 * recorder's NewSample calls OnNewSample, which sends the packet. Incoming, the two static entries
 * decode a message and invoke the shared slot, where the listening proxy filters by partner. Awake
 * is the one place that subscribes to NewSample, so a recorder must exist by then; OnDestroy
 * undoes both subscriptions, because their lambdas hold this.
 */
#include "voice/VoiceChatNetworkProxy.h"

#include "net/FlashResponseBase.h"
#include "player/profile/PlayerGlobal.h"
#include "voice/VoiceChatPlayer.h"
#include "voice/VoiceChatRecorder.h"
#include "voice/VoiceChatScreens.h"

#include <utility>

namespace game {
std::uint32_t VoiceChatOwnPlayerId()
{
    // Until PlayerGlobal has been touched, the own id is reported as 0.
    return PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->playerID() : 0;
}

VoiceChatNetworkProxy::Handler& VoiceChatNetworkProxy::VoiceChatPacketReceived()
{
    static Handler slot;
    return slot;
}

void VoiceChatNetworkProxy::OnClientPacketReceived(const VoiceChatPacketMessage& data,
                                                   std::optional<std::uint32_t> sender)
{
    VoiceChatPacketReceived().Invoke(data, sender);
}

void VoiceChatNetworkProxy::OnVoiceChat(FlashResponseBase& message)
{
    if (!VoiceChatRecorder::Instance())
        return;
    VoiceChatPacketMessage data;
    if (!data.Deserialize(message))
        return;
    OnClientPacketReceived(data);
}

void VoiceChatNetworkProxy::OnFriendVoiceChat(std::uint32_t senderPlayerID, FlashResponseBase& message)
{
    if (!VoiceChatRecorder::Instance())
        return;
    VoiceChatPacketMessage data;
    if (!data.Deserialize(message))
        return;
    // The server's echo of the own packet.
    if (senderPlayerID == VoiceChatOwnPlayerId())
        return;
    OnClientPacketReceived(data, senderPlayerID);
}

void VoiceChatNetworkProxy::Awake()
{
    networkId_ = VoiceChatOwnPlayerId();
    player_ = GetComponent<VoiceChatPlayer>();
    if (VoiceChatRecorder* recorder = VoiceChatRecorder::Instance()) {
        recorder_ = recorder;
        sampleId_ = recorder->NewSample.Add([this](const VoiceChatPacket& packet) { OnNewSample(packet); });
    }
}

void VoiceChatNetworkProxy::OnDestroy()
{
    if (VoiceChatRecorder* recorder = recorder_.Get(); recorder && sampleId_ != 0)
        recorder->NewSample.Remove(sampleId_);
    sampleId_ = 0;
    if (slotId_ != 0)
        VoiceChatPacketReceived().Remove(slotId_);
    slotId_ = 0;
}

void VoiceChatNetworkProxy::OnNewSample(const VoiceChatPacket& packet)
{
    // The message holds its own copy of the packet, since the recorder gives Data back to its pool
    // after NewSample.
    VoiceChatPacketMessage(packet).Serialize();
}

void VoiceChatNetworkProxy::OnReceivePacket(const VoiceChatPacketMessage& data, std::optional<std::uint32_t> sender)
{
    if (data.packet.NetworkId != targetNetworkId_)
        return;
    // A relay must match twice: with partner 42, a packet marked 42 but relayed by 7 is dropped.
    if (sender && *sender != targetNetworkId_)
        return;
    if (player_)
        player_->OnPlayerNewSample(data.packet);
}

void VoiceChatNetworkProxy::SwitchEventPacketReceived()
{
    VoiceChatRecorder* recorder = VoiceChatRecorder::Instance();
    const bool listening = recorder && recorder->IsListening();
    Handler& slot = VoiceChatPacketReceived();
    // An occupied slot is left alone, and a proxy that did not get it keeps slotId_ at 0, so it
    // cannot remove another proxy's handler.
    if (listening && slot.Count() == 0) {
        slotId_ = slot.Add([this](const VoiceChatPacketMessage& data, std::optional<std::uint32_t> sender) {
            OnReceivePacket(data, sender);
        });
    } else if (!listening && slot.Count() > 0 && slotId_ != 0) {
        slot.Remove(slotId_);
        slotId_ = 0;
    }
}

} // namespace game

/*
 * Wraps a packet as Base64 text in a request and unwraps it from a response. Both kinds of request
 * share EncodedBody and differ in their head; the Serialize methods send what MakeRequest builds.
 */
#include "voice/VoiceChatPacketMessage.h"

#include "core/Base64Kid.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashResponseBase.h"
#include "net/NetManager.h"
#include "net/NetSenderGlobal.h"
#include "voice/VoiceChatSettings.h"

namespace game {
namespace {

std::string EncodedBody(const VoiceChatPacket& packet)
{
    // Base64 makes 4 characters of 3 bytes: 160 data bytes and the 18-byte header are 178 bytes,
    // hence 240 characters.
    return Base64Kid::encode(packet.Serialize());
}

} // namespace

std::shared_ptr<FlashBaseRequest> VoiceChatPacketMessage::MakeRequest() const
{
    auto request = std::make_shared<FlashBaseRequest>(CMD_VOICE_CHAT);
    request->WriteString(EncodedBody(packet));
    return request;
}

std::shared_ptr<FlashBaseRequest> VoiceChatPacketMessage::MakeRequest(std::uint32_t targetPlayerID) const
{
    auto request = NetSenderGlobal::Instance().MakeCrossPass(RELAY_VOICE_CHAT, targetPlayerID);
    request->WriteString(EncodedBody(packet));
    return request;
}

void VoiceChatPacketMessage::Serialize() const
{
    NetManager::Instance().Send(MakeRequest());
}

void VoiceChatPacketMessage::Serialize(std::uint32_t targetPlayerID) const
{
    NetManager::Instance().Send(MakeRequest(targetPlayerID));
}

bool VoiceChatPacketMessage::Deserialize(FlashResponseBase& message)
{
    // Cleared first, so that a reused message does not keep its earlier packet when a check below
    // fails.
    packet = {};
    const int length = message.ReadC_StringLen();
    if (length <= 0)
        return false;
    const auto text = message.ReadC_String(length);
    if (!text || text->empty())
        return false;
    const Base64Result body = Base64Kid::decode(*text);
    if (!body.Ok())
        return false;
    // A negative SampleSize would turn into a huge size_t and lift the limit, hence the clamp to
    // 0.
    const auto parsed = VoiceChatPacket::Parse(
        body.bytes, std::size_t(std::max(0, VoiceChatSettings::Current().SampleSize())));
    if (!parsed)
        return false;
    packet = *parsed;
    return true;
}

} // namespace game

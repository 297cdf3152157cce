/*
 * Runs a chat from the facade down to the voice player and checks which incoming packets get
 * through. Messages enter by two static handlers, one for message 513 and one for relays from a
 * friend; a packet reaches the player when listening is on and it comes from the partner. The chat
 * hangs on singletons and shared events, so listeners are counted to prove that a second start or
 * a stop leaves no extra ones. Fewer packets are sent than the player needs to start a spurt, so
 * its buffered count tells how many were accepted.
 */
#include "voice/VoiceChatNetworkProxy.h"

#include "core/Base64Kid.h"
#include "engine/audio/AudioSource.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"
#include "net/FlashResponseBase.h"
#include "voice/VoiceChatEvent.h"
#include "voice/VoiceChatPlayer.h"
#include "voice/VoiceChatUtils.h"
#include "voice/VoiceTestWorld.h"
#include "voice/VoiceTone.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace voice_testing;
using Bytes = std::vector<std::uint8_t>;

class VoiceChatProxyTest : public VoiceTestWorld {
protected:
    static constexpr std::uint32_t Partner = 77;

    VoiceChatProxyTest()
    {
        // The facade builds its objects from templates, so the component types are registered
        // first.
        RegisterVoiceChatComponents(engine::ComponentRegistry::Shared());
        engine::Microphone::AddVirtualDevice("mic");
    }
    // The facade outlives a test, so the chat is ended here, before the base class takes its world
    // down.
    ~VoiceChatProxyTest() override { VoiceChatEvent::Instance().StopVoiceChat(); }

    // The facade's way: the recorder from its template, then the voice player for the partner.
    void StartChat()
    {
        VoiceChatEvent::Instance().InitVoiceChat(false);
        recorder = VoiceChatRecorder::Instance();
        // ASSERT_ macros need a function that returns void, so the objects are handed over through
        // members.
        ASSERT_NE(recorder, nullptr);
        VoiceChatEvent::Instance().StartVoiceChat(Partner);
        ASSERT_NE(recorder->ProxyObject(), nullptr);
        proxy = recorder->ProxyObject()->GetComponent<VoiceChatNetworkProxy>();
        player = recorder->ProxyObject()->GetComponent<VoiceChatPlayer>();
        ASSERT_NE(proxy, nullptr);
        ASSERT_NE(player, nullptr);
        Frame();
    }

    static std::string Text(std::uint32_t networkId, std::uint64_t packetId)
    {
        VoiceChatPacket packet;
        packet.Compression = VoiceChatCompression::Alaw;
        packet.Length = 4;
        // Four bytes and the 18-byte header make a text of 32 characters.
        packet.Data = {0xD5, 0xD5, 0xD5, 0xD5};
        packet.NetworkId = networkId;
        packet.PacketId = packetId;
        return Base64Kid::encode(packet.Serialize());
    }

    static Bytes WithText(Bytes head, const std::string& text)
    {
        head.push_back(std::uint8_t(text.size()));
        head.push_back(std::uint8_t(text.size() >> 8));
        head.insert(head.end(), text.begin(), text.end());
        return head;
    }

    // Message 513 as the server sends it; the table hands it over after the id.
    static void Message513(std::uint32_t networkId, std::uint64_t packetId = 1)
    {
        // A new reader already stands behind the two id bytes, which is where the handler takes
        // over.
        FlashResponseBase message(WithText({0x01, 0x02}, Text(networkId, packetId)));
        VoiceChatNetworkProxy::OnVoiceChat(message);
    }

    // Relay message 6 of sub-type 5; the table reads the sender and the sub-type.
    static void Relay5(std::uint32_t sender, std::uint32_t networkId, std::uint64_t packetId = 1)
    {
        Bytes head = {0x06, 0x00, std::uint8_t(sender), std::uint8_t(sender >> 8), std::uint8_t(sender >> 16),
                      std::uint8_t(sender >> 24), 0x05, 0x00};
        FlashResponseBase message(WithText(head, Text(networkId, packetId)));
        // These two reads move the reader to the text length, where the handler expects it.
        const std::uint32_t from = message.ReadC_DWORD();
        ASSERT_EQ(message.ReadC_WORD(), 5);
        VoiceChatNetworkProxy::OnFriendVoiceChat(from, message);
    }

    VoiceChatNetworkProxy* proxy = nullptr;
    VoiceChatPlayer* player = nullptr;
};

TEST_F(VoiceChatProxyTest, TheFacadeBuildsTheObjectsFromTheirTemplates)
{
    StartChat();
    EXPECT_EQ(recorder->NetworkId(), OwnPlayer);
    EXPECT_EQ(proxy->NetworkId(), OwnPlayer);
    EXPECT_EQ(proxy->TargetPlayerID(), Partner);
    ASSERT_NE(VoiceChatSettings::Instance(), nullptr);
    EXPECT_EQ(VoiceChatSettings::Instance()->Preset(), VoiceChatPreset::Speex_16K);
    EXPECT_TRUE(recorder->ProxyObject()->GetComponent<engine::AudioSource>()->streaming);
    // A second start replaces the voice player: one proxy sends.
    VoiceChatEvent::Instance().StartVoiceChat(Partner);
    Frame();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<VoiceChatNetworkProxy>().size(), 1u);
    // A listener left from the first voice player would hand each new sample to a second proxy.
    EXPECT_EQ(recorder->NewSample.Count(), 1u);
    recorder->CheckMicrophoneAvailable();
    EXPECT_TRUE(recorder->IsRecording());
    VoiceChatEvent::Instance().StopVoiceChat();
    Frame();
    EXPECT_FALSE(recorder->IsRecording());
    EXPECT_EQ(recorder->ProxyObject(), nullptr);
    EXPECT_EQ(recorder->NewSample.Count(), 0u);
    EXPECT_EQ(VoiceChatNetworkProxy::VoiceChatPacketReceived().Count(), 0u);
}

TEST_F(VoiceChatProxyTest, OnlyThePartnersPacketsArePlayed)
{
    StartChat();
    // Listening starts off; left that way, the zero counts below would prove nothing about the
    // sender.
    recorder->ToggleListener();
    ASSERT_TRUE(proxy->IsReceiving());

    Relay5(OwnPlayer, Partner);  // the echo of an own relay
    EXPECT_EQ(player->BufferedCount(), 0u);
    Message513(OwnPlayer);       // reaches the proxy, which is not its target
    EXPECT_EQ(player->BufferedCount(), 0u);
    Message513(555);
    // The packet inside names the partner, but the relay comes from 555: the sender decides.
    Relay5(555, Partner);
    EXPECT_EQ(player->BufferedCount(), 0u);
    Message513(Partner, 1);
    // The id differs from the packet before because the player ignores a duplicate.
    Relay5(Partner, Partner, 2);
    EXPECT_EQ(player->BufferedCount(), 2u);
}

TEST_F(VoiceChatProxyTest, ListeningDecidesWhetherPacketsArePlayed)
{
    StartChat();
    Message513(Partner);  // listening is off: read and dropped
    EXPECT_EQ(player->BufferedCount(), 0u);
    EXPECT_FALSE(proxy->IsReceiving());

    recorder->ToggleListener();
    // Subscribing again must not add a second handler. The player drops duplicates, so the
    // listener count reveals it where the buffer would not.
    proxy->SwitchEventPacketReceived();
    EXPECT_EQ(VoiceChatNetworkProxy::VoiceChatPacketReceived().Count(), 1u);
    Message513(Partner);
    EXPECT_EQ(player->BufferedCount(), 1u);

    recorder->ToggleListener();
    EXPECT_EQ(VoiceChatNetworkProxy::VoiceChatPacketReceived().Count(), 0u);
    // Id 2 is new to the player, so an unchanged count means the packet was dropped and not taken
    // for a duplicate.
    Message513(Partner, 2);
    EXPECT_EQ(player->BufferedCount(), 1u);
}

TEST_F(VoiceChatProxyTest, WithoutARecorderNothingIsRead)
{
    FlashResponseBase message(WithText({0x01, 0x02}, Text(Partner, 1)));
    VoiceChatNetworkProxy::OnVoiceChat(message);
    // 2 is the position right after the id: without a recorder even the text length is left
    // unread.
    EXPECT_EQ(message.Position(), 2);
    VoiceChatNetworkProxy::OnFriendVoiceChat(Partner, message);
    EXPECT_EQ(message.Position(), 2);
}

} // namespace
} // namespace game

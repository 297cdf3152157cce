#include "net/receiver/ReceiverFixture.h"

#include "battle/flow/BattleChatRelay.h"
#include "battle/flow/BattlePingRelay.h"
#include "battle/flow/BattleRelayHandler.h"
#include "engine/core/GameObject.h"
#include "player/profile/ManagerMatch.h"
#include "scenes/SceneBase.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Message;

class RecordingRelays final : public BattleRelayHandler {
public:
    void OnBattleChat(std::uint32_t playerID, const BattleChatRelay& chat) override
    {
        chats.emplace_back(playerID, chat.lineNumber, chat.unitID);
    }
    void OnBattlePingSpot(std::uint32_t playerID, const BattlePingRelay& ping) override
    {
        pings.emplace_back(playerID, ping.cell.x, ping.cell.y);
    }
    std::vector<std::tuple<std::uint32_t, int, int>> chats;
    std::vector<std::tuple<std::uint32_t, int, int>> pings;
};

class NamedScene final : public SceneBase {
public:
    explicit NamedScene(std::string name) : SceneBase(SceneType::Main), name_(std::move(name)) {}

protected:
    void OnSceneAwake() override { SetSceneName(name_); }
    void OnSceneStart() override {}
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}

private:
    std::string name_;
};

class ReceiverRelayTest : public testing::ReceiverTest {
protected:
    ReceiverRelayTest()
    {
        ManagerMatch::Untouch();
        NetReceiverGlobal::InstallBattleRelayHandler(relays);
    }
    ~ReceiverRelayTest() override
    {
        NetReceiverGlobal::InstallBattleRelayHandler(nullptr);
        ManagerMatch::Untouch();
    }
    void EnterScene(const std::string& name)
    {
        engine::GameObject::Create(name)->AddComponent<NamedScene>(name);
        engine.Frame(1.0 / 30.0);
    }

    std::shared_ptr<RecordingRelays> relays = std::make_shared<RecordingRelays>();
};

TEST_F(ReceiverRelayTest, LoadingProgressGoesToTheSendersMatchPlayerAndStopsAt100)
{
    auto player = std::make_shared<MatchPlayer>();
    player->PlayerID = 77;
    ManagerMatch::Instance()->PlayerList().push_back(player);
    SendFixture("006_relay_loading.hex");
    EXPECT_EQ(player->Loading, 100);
    // A sender outside the match changes nothing; relay 8 is relay 6.
    Send(Message(8).u32(78).u16(4).u8(50));
    Send(Message(8).u32(77).u16(4).u8(40));
    EXPECT_EQ(player->Loading, 40);
}

TEST_F(ReceiverRelayTest, BattleChatAndPingsReachTheBattleScreenOnlyInTheBattle)
{
    EnterScene("lobby");
    SendFixture("008_relay_chat.hex");
    SendFixture("006_relay_ping.hex");
    EXPECT_TRUE(relays->chats.empty());
    EXPECT_TRUE(relays->pings.empty());

    EnterScene("battle");
    SendFixture("008_relay_chat.hex");
    SendFixture("006_relay_ping.hex");
    EXPECT_EQ(relays->chats, (std::vector<std::tuple<std::uint32_t, int, int>>{{77, 2, 5}}));
    EXPECT_EQ(relays->pings, (std::vector<std::tuple<std::uint32_t, int, int>>{{77, 2, 3}}));
}

TEST_F(ReceiverRelayTest, VoiceWithoutARecorderIsDropped)
{
    testing_support::LogCapture log;
    Send(Message(513).u8(1).u8(2).u8(3));
    Send(Message(6).u32(77).u16(5).u8(1));
    EXPECT_TRUE(log.Lines(engine::LogType::Warning).empty());
}

} // namespace
} // namespace game

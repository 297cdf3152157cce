/*
 * Checks how relayed messages, numbers 6 and 8, are passed on by their 16-bit kind: loading to the
 * match player, chat and pings to the battle scene, voice to a recorder. Handling depends on the
 * sender, on the name of the current scene and on whether the battle is only watched. The battle
 * is a second test fixture held inside the first, and its warnings serve as the sign that a
 * message got through to it.
 */
#include "receiver/ReceiverFixture.h"

#include "battle/SceneFixture.h"
#include "engine/core/GameObject.h"
#include "player/profile/ManagerMatch.h"
#include "scenes/SceneBase.h"

#include <gmock/gmock.h>

#include <optional>

namespace game {
namespace {

using testing::Bytes;
using testing::Message;

// A battle scene of players 1 (the local one) and 2 over an empty board.
class BattleOfTwo final : public testing::SceneTest {
public:
    explicit BattleOfTwo(bool viewMode = false) : SceneTest(true, viewMode) {}
    // An empty body for the pure virtual of the test base class, without which the fixture could
    // not be created as a plain object.
    void TestBody() override {}
    // The player number also serves as the hero's third argument; the returned objID is what chat
    // and ping messages name.
    int UnitOf(std::uint32_t player, MapVector cell) { return Hero(cell, player, static_cast<int>(player)).objID; }
    std::vector<std::string> BattleWarnings() const { return Warnings(); }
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
    }
    ~ReceiverRelayTest() override
    {
        // Ends the battle before the match manager is reset, not after it as the member's own
        // destruction would.
        battle.reset();
        ManagerMatch::Untouch();
    }
    // The frame after creation lets the scene wake and take its name, which decides whether chat
    // and pings are let through.
    void EnterScene(const std::string& name)
    {
        engine::GameObject::Create(name)->AddComponent<NamedScene>(name);
        engine.Frame(1.0 / 30.0);
    }

    std::optional<BattleOfTwo> battle;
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
    // Going from 100 down to 40 shows that the value is replaced, not only raised.
    Send(Message(8).u32(77).u16(4).u8(40));
    EXPECT_EQ(player->Loading, 40);
}

TEST_F(ReceiverRelayTest, BattleChatAndPingsReachTheBattleScenesRelayDecoderOnlyInTheBattle)
{
    battle.emplace();
    const int mine = battle->UnitOf(1, {1, 1});
    const int theirs = battle->UnitOf(2, {4, 6});
    // Player 2 speaks and pings through player 1's unit: the battle scene
    // drops both with a warning each, which shows that they reached it.
    const Bytes chat = Message(8).u32(2).u16(1).i32(2).i32(mine).bytes();
    const Bytes ping = Message(6).u32(2).u16(3).i32(1).i32(mine).i32(2).i32(3).bytes();

    EnterScene("lobby");
    Send(chat);
    Send(ping);
    EXPECT_TRUE(battle->BattleWarnings().empty()) << "outside the battle scene both are dropped";

    EnterScene("battle");
    Send(Message(8).u32(2).u16(1).i32(2).i32(theirs));
    EXPECT_TRUE(battle->BattleWarnings().empty()) << "a line through the sender's own unit is shown";
    Send(chat);
    Send(ping);
    const auto warnings = battle->BattleWarnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[0], ::testing::HasSubstr("chat line 2 of player 2 names unit " + std::to_string(mine)));
    EXPECT_THAT(warnings[1], ::testing::HasSubstr("ping 1 of player 2 names unit " + std::to_string(mine)));
}

TEST_F(ReceiverRelayTest, AWatchedBattlesChatAndPingsAreNotRead)
{
    battle.emplace(true);
    const int mine = battle->UnitOf(1, {1, 1});
    EnterScene("battle");
    // The same messages cause two warnings in a battle that is played, so silence here means they
    // were not handed on.
    Send(Message(8).u32(2).u16(1).i32(2).i32(mine));
    Send(Message(6).u32(2).u16(3).i32(1).i32(mine).i32(2).i32(3));
    EXPECT_TRUE(battle->BattleWarnings().empty());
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

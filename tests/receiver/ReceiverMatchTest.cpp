/*
 * Runs the match messages against the match manager, a recording lobby and small real scenes.
 * Messages for the player list, join, invitations, leaving and match records go through the
 * receiver; the results are read from ManagerMatch, GameGlobal, the player and the calls the lobby
 * received. What a join does depends on the current main scene, its sub scene and the fight type,
 * so these have to be in place before the message. Scene switches and the expiry of invitations
 * need frames to pass, which the tests step by hand.
 */
#include "receiver/ReceiverFixture.h"

#include "battle/GameGlobal.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "receiver/ReceiverScreens.h"
#include "player/profile/ManagerMatch.h"
#include "scenes/SceneBase.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Message;

// Records the lobby modes in order and counts hero list updates. The hero tests have a class of
// the same name; both sit in unnamed namespaces, so the two definitions do not clash.
class RecordingLobby final : public ILobbyServices {
public:
    void SetLobbyShowType(int type) override { modes.push_back(type); }
    void UpdateHeroList() override { ++heroListUpdates; }
    void UpdateMissionList() override {}
    void NeedUpdateHeroList() override {}
    void ChooseHeroID(std::int32_t) override {}
    std::vector<int> modes;
    int heroListUpdates = 0;
};

// The smallest sub scene that can be switched to: it takes its name when it awakes and reports
// itself ready through a coroutine started on enabling. The other hooks have nothing to do but
// must be overridden.
class Page final : public SceneBase {
public:
    explicit Page(std::string name) : name_(std::move(name)) {}

protected:
    void OnSceneAwake() override { SetSceneName(name_); }
    void OnSceneStart() override {}
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override { CoroutineWorker() + RoutinePtr(coReady()); }
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}

private:
    Task coReady() { co_yield SceneReady(); }
    std::string name_;
};

// The main scene around the pages. Its type is Main and its name is chosen by the test, as a join
// is handled differently in "lobby" and in "battle".
class Lobby final : public SceneBase {
public:
    explicit Lobby(std::string name) : SceneBase(SceneType::Main), name_(std::move(name)) {}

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

class ReceiverMatchTest : public testing::ReceiverTest {
protected:
    // Untouch comes first, so that each test starts without the match state of an earlier one. Id
    // 42 is the player that the list fixture is expected to yield as Self.
    ReceiverMatchTest()
    {
        ManagerMatch::Untouch();
        ILobbyServices::Install(lobby);
        Player().playerID(42);
    }
    ~ReceiverMatchTest() override
    {
        ILobbyServices::Install(nullptr);
        ManagerMatch::Untouch();
        // These are static values that a ready state or a test writes, so they are put back for
        // later suites.
        GameGlobal::StageID = 0;
        GameGlobal::RandSeed = 0;
        GameGlobal::BattleName.clear();
    }
    ManagerMatch& Match() { return *ManagerMatch::Instance(); }

    // A main scene of that name with the sub scenes "home", "shop" and "showvs".
    SceneBase* Scene(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        SceneBase* scene = object->AddComponent<Lobby>(name);
        // The pages are created as children of the main scene's object through its transform.
        for (const char* page : {"home", "shop", "showvs"})
            engine::GameObject::Create(page, &object->GetTransform())->AddComponent<Page>(page);
        // Two frames let the scene and its pages start up before a test switches between them.
        Frames(2);
        return scene;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 30.0);
    }

    std::shared_ptr<RecordingLobby> lobby = std::make_shared<RecordingLobby>();
};

// The second message depends on nothing checked from the first: it moves the map state to ready
// and stores stage, random seed and battle name where the battle reads them.
TEST_F(ReceiverMatchTest, ThePlayerListFindsTheOwnPlayerAndTheReadyStateStoresTheBattle)
{
    const auto messages = Fixture("073_match_activity.hex");
    ASSERT_EQ(messages.size(), 2u);
    Send(messages[0]);
    ASSERT_EQ(Match().PlayerList().size(), 2u);
    EXPECT_EQ(Match().MaxPlayerNum(), 2);
    const MatchPlayer& first = *Match().PlayerList()[0];
    EXPECT_EQ(first.PlayerName, "Eve");
    EXPECT_EQ(first.GuildName, "");
    EXPECT_EQ(first.HeroID[0], 5);
    EXPECT_EQ(first.SkinIndex[0], 1);
    EXPECT_TRUE(first.isLock);
    EXPECT_EQ(first.Score, 1200);
    EXPECT_TRUE(first.isYearVip);
    EXPECT_EQ(first.MasterCount, 2);
    ASSERT_NE(Match().Self(), nullptr);
    EXPECT_EQ(Match().Self()->PlayerID, 42u);
    EXPECT_EQ(Match().Self()->GuildName, "G");

    Send(messages[1]);
    EXPECT_EQ(Match().MapState(), ManagerMatch::MAP_STATE_READY);
    EXPECT_EQ(GameGlobal::StageID, 12);
    EXPECT_EQ(GameGlobal::RandSeed, 99);
    EXPECT_EQ(GameGlobal::BattleName, "b1");
}

// The one player listed has id 7 while the own id is 42. The list is still stored, and Self stays
// null, so code that uses Self has to allow for that.
TEST_F(ReceiverMatchTest, AListWithoutTheOwnPlayerHasNoSelf)
{
    Send(Message(73).records(1).record(1).u8(2).u8(1).u32(7).str("Eve").str("").u16(1).u8(0).u16(2).u8(0)
             .u8(0).u8(1).u8(0).i32(0).i32(0).u8(0).u8(0).i32(0));
    EXPECT_EQ(Match().PlayerList().size(), 1u);
    EXPECT_EQ(Match().Self(), nullptr);
}

TEST_F(ReceiverMatchTest, JoiningInTheLobbyGoesHomeAndSetsTheLobbyMode)
{
    SceneBase* scene = Scene("lobby");
    // Starts from "shop", so that arriving at "home" is a visible change. A switch takes several
    // frames to finish, hence the four frames after each one.
    scene->SwitchSubScene("shop", {}, false, true);
    Frames(4);
    ASSERT_EQ(scene->SubSceneName(), "shop");

    Match().FightType(ManagerMatch::FIGHT_FRIEND_1V1);
    SendFixture("074_battle_join.hex");
    Frames(4);
    EXPECT_EQ(Match().MapState(), 3);
    EXPECT_EQ(scene->SubSceneName(), "home");
    EXPECT_EQ(lobby->modes, std::vector<int>{ILobbyServices::Match_Friend});

    // From "showvs" it does not switch; fight type 4 keeps the mode.
    scene->SwitchSubScene("showvs", {}, false, true);
    Frames(4);
    Match().FightType(ManagerMatch::FIGHT_FRIEND_2V2);
    SendFixture("074_battle_join.hex");
    Frames(4);
    EXPECT_EQ(scene->SubSceneName(), "showvs");
    // The count is still the 1 from the first join, so the second one set no mode.
    EXPECT_EQ(lobby->modes.size(), 1u);
}

TEST_F(ReceiverMatchTest, JoiningInTheBattleOnlyMovesTheMapState)
{
    Scene("battle");
    Match().FightType(ManagerMatch::FIGHT_FRIEND_1V1);
    SendFixture("074_battle_join.hex");
    EXPECT_EQ(Match().MapState(), 3);
    EXPECT_TRUE(lobby->modes.empty());
}

TEST_F(ReceiverMatchTest, AnInvitationDuringAMatchIsNotReadElseItExpiresAfterAMinute)
{
    Match().MapState(ManagerMatch::MAP_STATE_MATCH);
    SendFixture("072_match_invite.hex");
    EXPECT_EQ(Match().InviteCount(), 0u);

    Match().MapState(ManagerMatch::MAP_STATE_NONE);
    SendFixture("072_match_invite.hex");
    ASSERT_EQ(Match().InviteCount(), 1u);
    // The time limit lies between the two loops: after 59 seconds the invitation can still be
    // taken, after 61 it is gone. Taking the first one out also empties the queue for the second
    // round.
    for (int i = 0; i < 59; ++i) engine.Frame(1.0);
    auto invite = Match().DeQueueInvite();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->PlayerID, 77u);
    EXPECT_EQ(invite->PlayerName, "Kim");
    EXPECT_EQ(invite->FightType, 1);
    EXPECT_EQ(invite->StageID, 4);

    SendFixture("072_match_invite.hex");
    for (int i = 0; i < 61; ++i) engine.Frame(1.0);
    EXPECT_EQ(Match().DeQueueInvite(), nullptr);
}

TEST_F(ReceiverMatchTest, AWithdrawnInvitationGoesAndARefusalShowsCommonString55)
{
    SendFixture("072_match_invite.hex");
    // Withdrawing goes by the inviter's player id; 77 is the one in the invitation fixture.
    Send(Message(71).u32(77));
    EXPECT_EQ(Match().InviteCount(), 0u);

    SendFixture("070_reject_invite.hex");
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(global->boxes[0]->title, GameData::GetCommonString(55));
}

TEST_F(ReceiverMatchTest, LeavingAndResettingEndTheMatch)
{
    for (std::uint16_t id : {75, 67}) {
        // Set again in each round, as the message before has already ended the match.
        Match().MapState(ManagerMatch::MAP_STATE_MATCH);
        Send(Message(id).u8(0));
        EXPECT_EQ(Match().MapState(), ManagerMatch::MAP_STATE_NONE) << id;
    }
}

TEST_F(ReceiverMatchTest, TheMatchModuleFillsRecordsAndAllowances)
{
    SendFixture("076_match_module.hex");
    EXPECT_EQ(Player().FreeWin(), 3);
    EXPECT_EQ(Player().FreeKillHero(), 10);
    EXPECT_EQ(Player().FreeKillMinion(), 20);
    EXPECT_EQ(Player().TodayPvpMoney(), 150u);
    EXPECT_EQ(Player().MaxPvpMoney(), 500u);

    Send(Message(76).records(1).record(3).u8(47).i32(5).u8(40).u8(50).u64(3600));
    EXPECT_EQ(Player().Rank_Score, 5);
    // One update counted over both messages of this test.
    EXPECT_EQ(lobby->heroListUpdates, 1);
}

} // namespace
} // namespace game

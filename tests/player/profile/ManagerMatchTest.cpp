/*
 * Drives ManagerMatch through the life of a match: fight type, player list, locking and loading,
 * scene changes, reset and invitations. Most input comes through the PlayerApply match functions,
 * which change the shared ManagerMatch; where the player has to be moved, it calls MatchScenes,
 * and the fixture installs a recorder there that keeps each call as a string. Which calls are
 * expected depends on the fight type, the map state and the scene the recorder claims to be in.
 * The last test puts the default scenes back and checks their effect on the lobby frame and the
 * installed services.
 */
#include "player/profile/ManagerMatch.h"

#include "battle/GameGlobal.h"
#include "player/profile/MatchApply.h"
#include "player/profile/MatchScenes.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/RecordingScenes.h"
#include "player/profile/StageManager.h"

#include "player/PlayerFixture.h"
#include "panels/WidgetNeighbours.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace game {
namespace {

using ::testing::ElementsAre;
using testing::RecordingScenes;

class ManagerMatchTest : public testing::PlayerTest {
protected:
    // Member initializers run before the constructor body, so the recorder already exists here
    // although it is declared further down.
    ManagerMatchTest() { MatchScenes::Install(scenes); }
    ~ManagerMatchTest() override
    {
        // Installing null brings the default scenes back. The stage id, test mode and next stage
        // are global too and would otherwise carry over into the next test.
        MatchScenes::Install(nullptr);
        GameGlobal::StageID = 0;
        GameGlobal::TestMode = false;
        StageManager::Instance().GoNextStage = 0;
    }

    // An id of 0 makes a computer player. The other ids in these tests stand for humans.
    static MatchPlayer Player(std::uint32_t id, int team)
    {
        MatchPlayer player;
        player.PlayerID = id;
        player.TeamID = team;
        return player;
    }

    ManagerMatch& match = *ManagerMatch::Instance();
    std::shared_ptr<RecordingScenes> scenes = std::make_shared<RecordingScenes>();
};

TEST_F(ManagerMatchTest, EveryFightTypeHasItsPredicates)
{
    // A size of 0 means that neither the two-player nor the four-player predicate holds. It
    // doesn't mean that the match has no players.
    struct Row {
        int type;
        bool multi, pvp, pve, single;
        int size;
        bool view;
    };
    const Row rows[] = {
        {0, false, false, false, false, 0, true},  {1, true, true, false, false, 2, true},
        {2, true, true, false, false, 2, true},    {3, true, true, false, false, 2, true},
        {4, true, true, false, false, 4, true},    {5, true, true, false, false, 4, true},
        {6, true, true, false, false, 4, true},    {7, false, false, true, true, 0, false},
        {8, false, false, true, true, 0, true},    {9, false, false, true, true, 0, false},
        {10, false, false, true, true, 0, true},   {11, true, false, true, false, 2, true},
        {12, false, false, true, true, 0, false},  {13, false, false, true, true, 0, true},
        {14, false, false, true, true, 0, true},   {15, false, false, false, false, 0, true},
        {16, false, false, true, true, 0, true},   {17, true, true, false, false, 2, true},
        {18, true, true, false, false, 4, true},   {19, false, false, true, true, 0, true},
    };
    // The fight type's own predicate, by type.
    const auto own = [&](int type) {
        // The position in the array is the fight type. All entries are evaluated for the type now
        // set on the match, so asking for another type's entry tells whether its predicate wrongly
        // holds too. The first entry is negated because type 0 is no battle at all.
        const bool values[] = {!match.isBattleMode(), match.isFriendMode(), match.isRankMode(), match.isFreeMode(),
                               match.isFriendMode(), match.isRankMode(), match.isFreeMode(), match.isTutorial(),
                               match.isAdventureMode(), match.isDailyMode(), match.isWeaponHuntMode(),
                               match.isFriendWeaponMode(), match.isHeroChallengeMode(), match.isEventMode(),
                               match.isPVPTutorialMode(), match.isViewMode(), match.is1V1AI(),
                               match.isChallengeMode(), match.isChallengeMode(), match.isHeroChallengeMode()};
        return values[type];
    };
    int owned = 0;
    for (const Row& row : rows) {
        match.FightType(row.type);
        EXPECT_EQ(match.isMultiPlayer(), row.multi) << row.type;
        EXPECT_EQ(match.isPVPMode(), row.pvp) << row.type;
        EXPECT_EQ(match.isPVEMode(), row.pve) << row.type;
        EXPECT_EQ(match.isSinglePlayer(), row.single) << row.type;
        EXPECT_EQ(match.isTwoPlayer(), row.size == 2) << row.type;
        EXPECT_EQ(match.isFourPlayer(), row.size == 4) << row.type;
        EXPECT_EQ(ManagerMatch::CheckViewMode(row.type), row.view) << row.type;
        EXPECT_TRUE(own(row.type)) << row.type;
        for (int other = 0; other < 20; ++other)
            owned += own(other) ? 1 : 0;
    }
    // Each type answers yes to its own predicate and to no other type's,
    // but for the shared ones (friend, rank, free, challenge, hero challenge).
    EXPECT_EQ(owned, 20 + 10);

    // Test mode makes even a rank match count as PvE for a single player. It has to be set after
    // the table loop, whose rank rows expect the opposite.
    GameGlobal::TestMode = true;
    match.FightType(ManagerMatch::FIGHT_RANK_1V1);
    EXPECT_TRUE(match.isPVEMode());
    EXPECT_TRUE(match.isSinglePlayer());
    EXPECT_TRUE(match.TestMode());
}

TEST_F(ManagerMatchTest, ANewMatchPlayerTakesItsPagesFromTheLoadout)
{
    const MatchPlayer player;
    EXPECT_TRUE(player.isNeedSetEquip[0]);
    EXPECT_TRUE(player.isNeedSetEquip[1]);
    EXPECT_EQ(player.PlayerID, 0u);
    EXPECT_EQ(player.PlayerName, "");
    EXPECT_EQ(player.GuildName, "");
    EXPECT_EQ(player.HeroID[0] + player.HeroID[1] + player.SkinIndex[0] + player.RebornCount[1], 0);
    EXPECT_EQ(player.TeamID + player.Rank + player.Score + player.Loading + player.Ranking + player.MasterCount, 0);
    EXPECT_FALSE(player.isLock || player.isYearVip || player.isSuperVip);

    // Clear resets the id and the equipment flags but not rank, score or the tower reborn count.
    // An object that is used again keeps those until they are overwritten.
    MatchPlayer used = Player(5, 1);
    used.Rank = 40;
    used.Score = 900;
    used.TowerRebornCount = 2;
    used.isNeedSetEquip = {false, false};
    used.Clear();
    EXPECT_EQ(used.PlayerID, 0u);
    EXPECT_TRUE(used.isNeedSetEquip[0]);
    EXPECT_EQ(used.Rank, 40) << "kept by Clear";
    EXPECT_EQ(used.Score, 900);
    EXPECT_EQ(used.TowerRebornCount, 2);
}

TEST_F(ManagerMatchTest, TheMatchListFindsTheOwnPlayerOrTheWatchedOne)
{
    PlayerGlobal::Instance()->playerID(8);
    // The own player is found by the id set above: 8 is the second entry, so its index is 1.
    PlayerApply::MatchList(2, {Player(7, 1), Player(8, 2), Player(0, 2)});
    ASSERT_NE(match.Self(), nullptr);
    EXPECT_EQ(match.Self()->PlayerID, 8u);
    EXPECT_EQ(match.SelfIndex(), 1);
    // Through the base class the list gives the entries themselves, while ManagerMatch's own list
    // holds pointers to them.
    const ServerMatch& services = match;
    ASSERT_EQ(services.PlayerList().size(), 3u);
    EXPECT_EQ(services.PlayerList()[1].PlayerID, 8u);
    EXPECT_EQ(services.PlayerList()[1].HeroID.size(), 2u);
    // The computer player is in the list of three but is not counted here. Its team is the one
    // reported as the AI team.
    EXPECT_EQ(match.GetPlayers().size(), 2u);
    EXPECT_EQ(match.GetAITeam(), 2);
    EXPECT_EQ(match.GetMatchPartners()->size(), 1u);
    EXPECT_EQ(match.GetMatchEnemies()->size(), 1u);

    // While watching, Self is the player named by ViewID, here 7, although the own id is still 8.
    match.FightType(ManagerMatch::FIGHT_VIEW);
    match.ViewID = 7;
    PlayerApply::MatchList(2, {Player(7, 1), Player(8, 2)});
    EXPECT_EQ(match.Self()->PlayerID, 7u);

    match.InitFightInfo();
    // After a reset the partners and enemies are absent rather than empty, so a caller must test
    // for a value before using them.
    EXPECT_FALSE(match.GetMatchPartners().has_value());
    EXPECT_FALSE(match.GetMatchEnemies().has_value());
    EXPECT_EQ(match.SelfIndex(), -1);
}

TEST_F(ManagerMatchTest, AllAreReadyWhenTheHumansAreLocked)
{
    EXPECT_TRUE(match.AllReady()) << "no players, none needed";
    MatchPlayer one = Player(7, 1);
    MatchPlayer two = Player(8, 2);
    // One human is locked and the other is not, so the match is not ready until the second lock
    // below.
    one.isLock = true;
    PlayerApply::MatchList(2, {one, two, Player(0, 3)});
    EXPECT_FALSE(match.AllReady());
    match.PlayerList()[1]->isLock = true;
    EXPECT_TRUE(match.AllReady()) << "the computer player behind them counts not";
    // Two locked humans are fewer than the three now needed, and the computer player doesn't fill
    // the gap.
    match.MaxPlayerNum(3);
    EXPECT_FALSE(match.AllReady());

    EXPECT_FALSE(match.CheckPlayerLoading());
    PlayerApply::MatchLoading(7, 100);
    // Loading is done at 100 for both humans, so 99 still holds the match back. The computer
    // player reports no progress and is not waited for.
    PlayerApply::MatchLoading(8, 99);
    EXPECT_FALSE(match.CheckPlayerLoading());
    PlayerApply::MatchLoading(8, 100);
    EXPECT_TRUE(match.CheckPlayerLoading());
}

TEST_F(ManagerMatchTest, InitFightInfoKeepsInvitationsAndTheRentedWeapon)
{
    match.FightType(2);
    match.ViewID = 3;
    match.ViewTeam = 1;
    match.MaxPlayerNum(2);
    match.rentWeapon(501);
    match.rentFriend(9);
    PlayerApply::MatchList(2, {Player(7, 1)});
    match.PlayerHeroSetting().insert(11);
    // The invitation is accepted because the map state is still 0. In a running match it would be
    // dropped.
    PlayerApply::MatchInvite(1, 0, 4, "four");
    // The fight type, view ids, player list and hero set-up belong to one match and go. The rented
    // weapon, the rented friend and waiting invitations outlive it.
    match.InitFightInfo();
    EXPECT_EQ(match.FightType(), 0);
    EXPECT_EQ(match.ViewID + match.ViewTeam + match.MaxPlayerNum() + match.MapState(), 0);
    EXPECT_EQ(match.Self(), nullptr);
    EXPECT_TRUE(match.PlayerList().empty());
    EXPECT_TRUE(match.PlayerHeroSetting().empty());
    EXPECT_EQ(match.rentWeapon(), 501);
    EXPECT_EQ(match.rentFriend(), 9);
    EXPECT_TRUE(match.IsGetInvite());
}

TEST_F(ManagerMatchTest, LeavingAMatchOutsideTheLobbyOnlyGoesThere)
{
    scenes->scene = "battle";
    match.FightType(8);
    match.MapState(5);
    // Outside the lobby the scene change is the sole call, and the fight type is left as it was.
    PlayerApply::MatchLeave();
    EXPECT_THAT(scenes->calls, ElementsAre("lobby"));
    EXPECT_EQ(match.FightType(), 8) << "the lobby's return resets the match";
}

TEST_F(ManagerMatchTest, LeavingInTheLobbyResetsTheMatchAndGoesHome)
{
    GameGlobal::StageID = 4001;
    match.FightType(3);
    // In this state leaving gives up the whole match: fight type and stage id go back to 0 and the
    // frame, lobby and sub-scene return home.
    match.MapState(4);
    PlayerApply::MatchReset();
    EXPECT_THAT(scenes->calls, ElementsAre("frame home", "lobby home", "sub home", "dirty Panel_lobby",
                                           "dirty Panel_lobby_Legend", "dirty Panel_frame"));
    EXPECT_EQ(match.FightType(), 0);
    EXPECT_EQ(GameGlobal::StageID, 0);

    scenes->calls.clear();
    // With a panel open, that panel is shown again in place of the home sub-scene, and the frame
    // mode is left alone. The three panels are redrawn in both cases.
    scenes->activePanel = "Panel_guild";
    PlayerApply::MatchLeave();
    EXPECT_THAT(scenes->calls, ElementsAre("lobby home", "show Panel_guild", "dirty Panel_lobby",
                                           "dirty Panel_lobby_Legend", "dirty Panel_frame"));
}

TEST_F(ManagerMatchTest, LeavingTheSearchInTheLobbyOnlyRedrawsThreePanels)
{
    GameGlobal::StageID = 4001;
    match.FightType(3);
    PlayerApply::MatchJoin(ManagerMatch::MAP_STATE_LOOK);
    // Joining the search has already opened the versus screen, so that call is removed before the
    // leave is checked.
    scenes->calls.clear();
    PlayerApply::MatchLeave();
    EXPECT_THAT(scenes->calls, ElementsAre("dirty Panel_lobby", "dirty Panel_lobby_Legend", "dirty Panel_frame"));
    EXPECT_EQ(match.FightType(), 3) << "the fight information stays";
    EXPECT_EQ(GameGlobal::StageID, 4001);
    // Leaving the search clears just the map state. The fight type and the stage stay, so the same
    // match is still chosen.
    EXPECT_EQ(match.MapState(), 0);
}

TEST_F(ManagerMatchTest, LookingForOpponentsOfAFriendMatchOnlyStoresTheState)
{
    // Types 1 and 4 are the two friend matches. The rank match below stores the same state but
    // also opens the versus screen.
    for (int type : {1, 4}) {
        match.FightType(type);
        PlayerApply::MatchJoin(ManagerMatch::MAP_STATE_LOOK);
        EXPECT_EQ(match.MapState(), 2);
        EXPECT_TRUE(scenes->calls.empty()) << type;
    }
    match.FightType(2);
    PlayerApply::MatchJoin(ManagerMatch::MAP_STATE_LOOK);
    EXPECT_THAT(scenes->calls, ElementsAre("sub showvs"));
}

TEST_F(ManagerMatchTest, ARoomAndTheHeroChoiceGoHomeForPlayerMatches)
{
    match.FightType(8);
    PlayerApply::MatchJoin(ManagerMatch::MAP_STATE_INIT);
    EXPECT_TRUE(scenes->calls.empty()) << "a PvE match stays where it is";
    match.FightType(3);
    scenes->subScene = "showvs";
    PlayerApply::MatchJoin(ManagerMatch::MAP_STATE_INIT);
    PlayerApply::MatchJoin(ManagerMatch::MAP_STATE_CHAR);
    // The recorder is put at home by hand, so the joins that follow find the player already there.
    // The six joins of type 3 make two trips home in all.
    scenes->subScene = "home";
    PlayerApply::MatchJoin(ManagerMatch::MAP_STATE_INIT);
    PlayerApply::MatchJoin(ManagerMatch::MAP_STATE_CHAR);
    PlayerApply::MatchJoin(ManagerMatch::MAP_STATE_MATCH);
    PlayerApply::MatchJoin(ManagerMatch::MAP_STATE_DONE);
    EXPECT_THAT(scenes->calls, ElementsAre("sub home", "dirty Panel_lobby", "sub home", "dirty Panel_lobby"));
    // The last join is stored as the map state, and 7 is the value of the done state.
    EXPECT_EQ(match.MapState(), 7);
}

TEST_F(ManagerMatchTest, ReadyRestartsARepeatedStageInPlace)
{
    scenes->scene = "battle";
    // A next stage other than 0 makes ready start the battle again without leaving the scene. It
    // is set back to 0 on the way, so the second ready below does not restart anything.
    StageManager::Instance().GoNextStage = 61;
    match.PlayerHeroSetting().insert(3);
    PlayerApply::MatchJoin(ManagerMatch::MAP_STATE_READY);
    EXPECT_THAT(scenes->calls, ElementsAre("rebattle"));
    EXPECT_EQ(StageManager::Instance().GoNextStage, 0);
    EXPECT_TRUE(match.PlayerHeroSetting().empty());

    scenes->calls.clear();
    match.PlayerHeroSetting().insert(4);
    PlayerApply::MatchJoin(ManagerMatch::MAP_STATE_READY);
    EXPECT_TRUE(scenes->calls.empty()) << "in the battle scene it only empties the set-up waits";
    EXPECT_TRUE(match.PlayerHeroSetting().empty());
}

TEST_F(ManagerMatchTest, ReadyShowsTheVersusScreenForMatchesAgainstPlayers)
{
    // The scene and sub-scene are where the player is when ready arrives, and the calls are what
    // must follow from there.
    struct Case {
        int type;
        const char* scene;
        const char* sub;
        std::vector<std::string> calls;
    };
    // Types 2, 3 and 17 show the versus screen first, from the lobby as well as from login. Types
    // 7 and 8 are PvE and go straight to battle, and so does friend match 1, although it is
    // against players. The last two rows expect no call: the versus screen is already up, or the
    // player is still in prelogin.
    const Case cases[] = {
        {2, "lobby", "home", {"sub showvs"}},  {3, "login", "", {"sub showvs"}},    {17, "lobby", "", {"sub showvs"}},
        {8, "lobby", "home", {"battle"}},      {7, "login", "", {"battle"}},        {1, "lobby", "", {"battle"}},
        {2, "lobby", "showvs", {}},            {8, "prelogin", "", {}},
    };
    for (const Case& c : cases) {
        scenes->calls.clear();
        scenes->scene = c.scene;
        scenes->subScene = c.sub;
        match.FightType(c.type);
        PlayerApply::MatchJoin(ManagerMatch::MAP_STATE_READY);
        EXPECT_EQ(scenes->calls, c.calls) << c.type << " in " << c.scene << "/" << c.sub;
    }
}

TEST_F(ManagerMatchTest, ExpiredInvitationsAreDroppedOnTheWay)
{
    PlayerApply::MatchInvite(1, 0, 1, "one");
    PlayerApply::MatchInvite(2, 0, 2, "two");
    // At the end 30 + 31 = 61 seconds have passed. The first two invitations are then over a
    // minute old, and the third is 31 seconds old.
    Run(30);
    PlayerApply::MatchInvite(3, 0, 3, "three");
    Run(31);
    // Old invitations stay in the count, because time alone doesn't remove them. Taking the next
    // one does: it skips both expired entries and returns the third.
    ASSERT_EQ(match.InviteCount(), 3u);
    const auto invite = match.DeQueueInvite();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->PlayerName, "three");
    EXPECT_EQ(match.CurInvite(), invite);
    EXPECT_FALSE(match.IsGetInvite());
    EXPECT_FALSE(invite->isDone());
    // Setting the focus flag ends the invitation at once, long before its minute is over.
    invite->isFocus = true;
    EXPECT_TRUE(invite->isDone());

    // Asking an empty queue gives null and also lets go of the invitation shown until now, so the
    // current one is null as well.
    EXPECT_EQ(match.DeQueueInvite(), nullptr);
    EXPECT_EQ(match.CurInvite(), nullptr);
}

TEST_F(ManagerMatchTest, CancellingDropsOnlyThatPlayersInvitations)
{
    for (std::uint32_t id : {7u, 9u, 7u, 3u})
        PlayerApply::MatchInvite(1, 0, id, std::to_string(id));
    // This takes the first invitation of player 7 out of the queue 7, 9, 7, 3. The cancel then
    // removes the second one, which leaves 9 and 3 in their order.
    const auto shown = match.DeQueueInvite();
    PlayerApply::MatchInviteCancel(7);
    EXPECT_EQ(match.CurInvite(), shown) << "the invitation shown stays";
    std::vector<std::uint32_t> left;
    while (const auto invite = match.DeQueueInvite())
        left.push_back(invite->PlayerID);
    EXPECT_EQ(left, (std::vector<std::uint32_t>{9, 3}));
}

TEST_F(ManagerMatchTest, AnInvitationInAMatchIsDroppedAndOtherwiseWaitsAMinute)
{
    // With a map state other than 0 the invitation is not queued for later, so it has to be sent
    // again after the match.
    match.MapState(1);
    PlayerApply::MatchInvite(1, 0, 7, "seven");
    EXPECT_FALSE(match.IsGetInvite());
    match.MapState(0);
    PlayerApply::MatchInvite(1, 0, 7, "seven");
    ASSERT_TRUE(match.IsGetInvite());
    // At 59.5 seconds the invitation can still be taken. One second later it is done, so the
    // minute runs from its arrival and not from the moment it is shown.
    Run(59.5);
    auto invite = match.DeQueueInvite();
    ASSERT_NE(invite, nullptr);
    Run(1);
    EXPECT_TRUE(invite->isDone()) << "a minute to answer";
    // A null invitation is ignored and does not become an entry that a later call would hand out.
    match.AddInvite(nullptr);
    EXPECT_FALSE(match.IsGetInvite());
}

// The default scenes (nothing installed) reach the lobby frame's class-wide
// mode and the lobby home through what the client installs above the flow.
class LobbyHomeServices final : public GameGlobalServices {
public:
    ServerMatch* Match() override { return nullptr; }
    int MapState() const override { return 0; }
    void DiscardPlayerData() override {}
    // This is the one call that leaves a trace here, so the test can see whether it was passed on
    // and how often.
    void SetLobbyHome() override { ++lobbyHome; }
    int lobbyHome = 0;
};

TEST(DefaultMatchScenesTest, TheHomeCallsSetTheFrameModeAndTheLobbyHome)
{
    MatchScenes::Install(nullptr);
    auto services = std::make_shared<LobbyHomeServices>();
    GameGlobal::InstallServices(services);
    // Starting from the shop makes the change to home visible and gives the last mode a value that
    // differs from the new one.
    PanelFrame::panelFrameMode(PanelFrame::eFrameMode::Shop);

    MatchScenes& scenes = MatchScenes::Current();
    scenes.SetFrameModeHome();
    EXPECT_EQ(PanelFrame::panelFrameMode(), PanelFrame::eFrameMode::Home);
    EXPECT_EQ(PanelFrame::lastPanelFrameMode(), PanelFrame::eFrameMode::Shop);
    // The frame mode and the lobby home are separate steps. Setting the first must not trigger the
    // second.
    EXPECT_EQ(services->lobbyHome, 0);

    scenes.SetLobbyShowTypeHome();
    EXPECT_EQ(services->lobbyHome, 1);
    EXPECT_EQ(PanelFrame::panelFrameMode(), PanelFrame::eFrameMode::Home);

    // The services and the frame mode are shared by the whole process, so both are put back for
    // the tests that follow.
    GameGlobal::InstallServices(nullptr);
    PanelFrame::BackHomeMode();
}

} // namespace
} // namespace game

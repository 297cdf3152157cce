// The PvP match room against the development server: the search and its
// answers, the search the room starts by itself, the default fight type,
// the computer levels, the invitations and the friend room's guard and lock.

#include "ui/lobby/modes/PanelLobbyMatchScreen.h"

#include "ui/lobby/scene/LobbyTestWorld.h"
#include "ui/lobby/LobbyServerFrames.h"

#include "battle/GameGlobal.h"
#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "devserver/DevMatch.h"
#include "player/DevServerSession.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/SingleEquipWeapon.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "player/social/SinglePlayer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using lobby_testing::Logged;
using Bytes = std::vector<std::uint8_t>;
using LobbyType = SubSceneHome::LobbyType;

// Runs the match room's coroutines against a development server and checks what is sent, what is
// shown and whether the hero carousel ends up locked. SetUp enters the lobby with a free duel
// chosen, and OpenRoom shows the page as a match room or a friend room. Tests then set the fight
// type in ManagerMatch, give the page's worker a search, invitation or lock, and pump until the
// link has counted the request. The fight type is set after opening except where the opening
// itself is tested, because opening can replace it.
class PanelLobbyMatchTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(link.server.Logic().LoadSamplePlayer(
            R"({"profile": {"playerID": 10001}, "stages": {"open": [17001, 17501, 18001]}})", error))
            << error;
        link.Connect();
        ReturningPlayer({20, 21, 22, 25}, {}, {10, 14});
        for (int id = 1; id <= 12; ++id)
            if (SingleHero* hero = ManagerHero::Instance().GetItem(id)) hero->isBought = true;
        PanelLobby::ChooseHeroID = 1;
        ClientPrefs::SetLastUseHeroID(1);
        ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_FREE_1V1);
        EnterLobby();
        page = Panels().GetPanel<PanelLobbyMatchScreen>(PanelLobby_Match::PanelName);
        ASSERT_NE(page, nullptr);
        // The stages are also opened in the client's StageManager, once the lobby is up.
        for (int id : {17001, 17501, 18001}) StageManager::Instance().SetStageOpen(id, true);
        PlayerGlobal::Instance()->MaxEnergy(60);
        PlayerGlobal::Instance()->Energy(60);
    }
    void TearDown() override {
        ManagerMatch::Instance()->InitFightInfo();
        ManagerMatch::Instance()->MapState(ManagerMatch::MAP_STATE_NONE);
        // These statics start a search when the room opens, so a value left over would send a
        // request in the next test.
        PanelLobby_Match::AutoNextFight = 0;
        PanelLobby_Match::AutoNextHero = 0;
        PanelLobby_Match::AutoNextSkin = 0;
        PanelLobby_Match::BackToPvpLobby = false;
        PanelLobby_Match::MatchTimer.End();
        SubSceneHome::LobbyHeroScroller().isLockHero = false;
    }
    bool Pump(const std::function<bool()>& condition, int limit = 600) {
        return lobby_testing::PumpUntil(engine, link, condition, limit);
    }
    void Frames(int count) { lobby_testing::PumpFrames(engine, link, count); }
    // One page serves both modes: Match for searches, Match_Friend for the friend room. The wait
    // ends when the worker is idle and the carousel has stopped, so a coroutine added next does
    // not compete with the opening.
    void OpenRoom(LobbyType mode = LobbyType::Match) {
        SubSceneHome::SetLobbyShowType(mode);
        ASSERT_TRUE(Pump([this] {
            return page->IsActive() && page->GetWorker().isDone() && !SubSceneHome::LobbyHeroScroller().IsSwipeing();
        }, 300));
    }
    static bool Locked() { return SubSceneHome::LobbyHeroScroller().isLockHero; }
    // The text may be anywhere in the list of boxes recorded since the last clear.
    bool Boxed(const std::string& text) const {
        return std::find(global->boxes.begin(), global->boxes.end(), text) != global->boxes.end();
    }

    testing::DevServerLink link;
    PanelLobbyMatchScreen* page = nullptr;
};

TEST_F(PanelLobbyMatchTest, ALadderSearchSendsTheHeroAndSkinAndStoresTheStage) {
    OpenRoom();
    // Cleared so that a value other than 0 can come only from the server's answer.
    GameGlobal::StageID = 0;
    // Hero 5 and skin 1 are passed in and must reach the request unchanged; the hero takes two
    // bytes, low byte first, hence 5, 0.
    page->GetWorker() + RoutinePtr(page->coRequestBattle(5, 1, ManagerMatch::FIGHT_RANK_1V1));
    ASSERT_TRUE(Pump([this] { return link.Count(57) == 1; }));
    EXPECT_EQ(link.bodies[57], (Bytes{2, 5, 0, 1})) << "u8 fight type, u16 hero, u8 skin";
    ASSERT_TRUE(Pump([] { return GameGlobal::StageID != 0; }, 60));
    EXPECT_EQ(GameGlobal::StageID, devserver::DevMatch::DuelStage);
    EXPECT_TRUE(Locked()) << "the carousel stays locked for the match";
    EXPECT_TRUE(PanelLobby_Match::BackToPvpLobby);
}

TEST_F(PanelLobbyMatchTest, ASearchWithoutAReplyReleasesTheLockAndSaysSo) {
    OpenRoom();
    testing_support::LogCapture log;
    // Held back so that the search is still waiting when the connection is closed below.
    link.server.Logic().HoldAnswers(57);
    page->GetWorker() + RoutinePtr(page->coRequestBattle(1, 0, ManagerMatch::FIGHT_RANK_1V1));
    ASSERT_TRUE(Pump([this] { return link.Count(57) == 1; }));
    // The request times out on the connection's clock.
    NetManager::Instance().Disconnect(true);
    ASSERT_TRUE(Pump([] { return !Locked(); }, 120));
    EXPECT_TRUE(Boxed(GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, 40)));
    EXPECT_TRUE(Logged(log, engine::LogType::Error, "進入失敗"));
    // A search that ends without an answer must not leave the return to the PvP lobby set.
    EXPECT_FALSE(PanelLobby_Match::BackToPvpLobby);
}

TEST_F(PanelLobbyMatchTest, AnUnfilledWeaponPageAsksFirstAndNoSendsNothing) {
    OpenRoom();
    SingleHero* hero = ManagerHero::Instance().GetItem(1);
    ASSERT_NE(hero, nullptr);
    hero->SetWeaponPageCount(1);
    hero->UseWeaponPage = 0;
    SingleEquipWeapon* weapons = hero->GetWeaponPage(hero->UseWeaponPage);
    ASSERT_NE(weapons, nullptr);
    ReturningPlayer({20, 21, 22, 25, 172}, {20, 21, 22, 25, 172}, {10, 14});
    const std::string question = GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, 55);
    // The page is full at 12 weapons: 11 bring up the question, and the answer No stops the
    // search; 12 send it without asking.
    for (const auto& [count, asks] : {std::pair{11, true}, std::pair{12, false}}) {
        SCOPED_TRACE(count);
        weapons->EquipList.assign(static_cast<std::size_t>(count), 5001);
        global->boxes.clear();
        global->answer = MsgboxAck::No;
        const int sent = link.Count(57);
        page->GetWorker() + RoutinePtr(page->coRequestBattle(1, 0, ManagerMatch::FIGHT_FREE_1V1));
        // A fixed number of frames, since one of the two cases has no request to wait for.
        Frames(10);
        EXPECT_EQ(Boxed(question), asks);
        EXPECT_EQ(link.Count(57), asks ? sent : sent + 1);
        if (asks) {
            // Declining the question has to give the carousel back, or the player could not change
            // heroes.
            EXPECT_FALSE(Locked());
        }
        ManagerMatch::Instance()->MapState(ManagerMatch::MAP_STATE_NONE);
    }
}

TEST_F(PanelLobbyMatchTest, TheNextBattleSearchStartsOnceWithinHalfASecond) {
    PanelLobby_Match::AutoNextFight = ManagerMatch::FIGHT_RANK_1V1;
    PanelLobby_Match::AutoNextHero = 3;
    PanelLobby_Match::AutoNextSkin = 1;
    // Set directly instead of through OpenRoom, so that the limit of 20 pumps runs from the moment
    // the room starts to open.
    SubSceneHome::SetLobbyShowType(LobbyType::Match);
    ASSERT_TRUE(Pump([this] { return link.Count(57) == 1; }, 20)) << "within 0.5 s of the room opening";
    EXPECT_EQ(link.bodies[57], (Bytes{2, 3, 0, 1}));
    // The three values are used up by the search; the 30 frames that follow show that no second
    // one starts from them.
    EXPECT_EQ(PanelLobby_Match::AutoNextFight, 0);
    EXPECT_EQ(PanelLobby_Match::AutoNextHero, 0);
    EXPECT_EQ(PanelLobby_Match::AutoNextSkin, 0);
    Frames(30);
    EXPECT_EQ(link.Count(57), 1);
}

TEST_F(PanelLobbyMatchTest, OpeningOutsideAPvpTypeFallsBackByTheLadderFunction) {
    struct Case {
        int fightType;
        bool ladderOpen;
        int expected;
    };
    // Type 8 does not belong in this room and becomes 3, or 2 when the ladder is open. Type 16
    // belongs here and stays, ladder or not being no matter to it.
    for (const Case& c : {Case{8, false, 3}, Case{8, true, 2}, Case{16, false, 16}}) {
        SCOPED_TRACE(c.fightType);
        // The fallback happens on opening, so the room is left first; otherwise later passes would
        // find it already open.
        SubSceneHome::SetLobbyShowType(LobbyType::Home);
        Frames(3);
        // The two lists differ in 22 alone, the function that opens the ladder.
        if (c.ladderOpen) ReturningPlayer({20, 21, 22, 25}, {}, {10, 14});
        else ReturningPlayer({20, 21, 25}, {}, {10, 14});
        ManagerMatch::Instance()->FightType(c.fightType);
        OpenRoom();
        EXPECT_EQ(ManagerMatch::Instance()->FightType(), c.expected);
    }
}

// Each level in a room of its own: an entered stage heads for its battle.
class PanelLobbyMatchLevelTest : public PanelLobbyMatchTest, public ::testing::WithParamInterface<int> {};

TEST_P(PanelLobbyMatchLevelTest, EachComputerLevelEntersItsStageAsFightType16) {
    const int level = GetParam();
    ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_1V1_AI);
    OpenRoom();
    // Without an answer the page stays in the room after its request instead of going on to the
    // battle.
    link.server.Logic().HoldAnswers(341);
    page->OnOnClick1V1AILevelCmd(level);
    EXPECT_EQ(page->AI_1v1_hard, level);
    // Levels run from 0 to 2, so 3 is the first value past the end and must leave the chosen one
    // standing.
    page->OnOnClick1V1AILevelCmd(3);
    EXPECT_EQ(page->AI_1v1_hard, level) << "a row that is not there changes nothing";
    page->GetWorker() + RoutinePtr(page->On1v1AIStart());
    ASSERT_TRUE(Pump([this] { return link.Count(341) == 1; }, 60));
    // The expected bytes are built from the page's own table, low byte first. Two bytes are enough
    // for a stage number below 65536; the upper two are written as 0.
    const std::int32_t stage = PanelLobbyMatchScreen::AIStages[level];
    EXPECT_EQ(link.bodies[341], (Bytes{std::uint8_t(stage), std::uint8_t(stage >> 8), 0, 0, 16, 0, 0, 0}))
        << "i32 stage, i32 fight type 16";
}

// Values are indexes into AIStages, and each gets a fixture and a room of its own.
INSTANTIATE_TEST_SUITE_P(Levels, PanelLobbyMatchLevelTest, ::testing::Values(0, 1, 2));

TEST_F(PanelLobbyMatchTest, AFreeDuelInvitationGoesAsAFriendDuel) {
    OpenRoom();
    ManagerMatch& match = *ManagerMatch::Instance();
    match.FightType(ManagerMatch::FIGHT_FREE_1V1);
    page->GetWorker() + RoutinePtr(page->coInviteFriend(10002));
    ASSERT_TRUE(Pump([this] { return link.Count(55) == 1; }, 30));
    EXPECT_EQ(link.bodies[55], (Bytes{1, 0x12, 0x27, 0, 0})) << "u8 1, i32 friend";
    // Inviting from a free duel switches the room's own type as well, whereas a 2v2 invitation in
    // the next test leaves it as it was.
    EXPECT_EQ(match.FightType(), ManagerMatch::FIGHT_FRIEND_1V1);
}

TEST_F(PanelLobbyMatchTest, AFree2v2InvitationGoesAsATeamAndOtherTypesSendNothing) {
    OpenRoom();
    testing_support::LogCapture log;
    ManagerMatch& match = *ManagerMatch::Instance();
    match.FightType(ManagerMatch::FIGHT_1V1_AI);
    page->GetWorker() + RoutinePtr(page->coInviteFriend(10002));
    Frames(10);
    // Counts cannot be negative, so a sum of 0 means that neither kind of invitation went out.
    EXPECT_EQ(link.Count(55) + link.Count(63), 0);
    EXPECT_TRUE(Logged(log, engine::LogType::Warning, "is not sent"));
    match.FightType(ManagerMatch::FIGHT_FREE_2V2);
    page->GetWorker() + RoutinePtr(page->coInviteFriend(10002));
    ASSERT_TRUE(Pump([this] { return link.Count(63) == 1; }, 30));
    EXPECT_EQ(link.bodies[63], (Bytes{6, 0x12, 0x27, 0, 0}));
    EXPECT_EQ(match.FightType(), ManagerMatch::FIGHT_FREE_2V2);
}

TEST_F(PanelLobbyMatchTest, ThePickerListsOnlineFriendsThatTakeTheInvitationIdleOnesFirst) {
    auto player = [](std::uint32_t id, int server, int map, std::uint32_t bits) {
        auto p = std::make_shared<SinglePlayer>();
        p->dwPlayerID = id;
        p->nMapSvrID = server;
        p->nMapID = map;
        p->dwPlayerConfig = bits;
        return p;
    };
    // Friends 3 and 5 are online on map 51 and take bit 4, so they come first in their given
    // order; friend 1 takes it too but is on map 3 and follows. Friend 2 has both bits but server
    // 0, so it appears in neither list, which leaves friend 4 alone for bit 16.
    const std::vector<std::shared_ptr<SinglePlayer>> friends{
        player(1, 1, 3, 4), player(2, 0, 51, 4 | 16), player(3, 1, 51, 4), player(4, 1, 51, 16), player(5, 1, 51, 4)};
    auto ids = [](const std::vector<std::shared_ptr<SinglePlayer>>& list) {
        std::vector<std::uint32_t> out;
        for (const auto& p : list) out.push_back(p->dwPlayerID);
        return out;
    };
    EXPECT_EQ(ids(PanelLobbyMatchScreen::PickerList(friends, 4)), (std::vector<std::uint32_t>{3, 5, 1}));
    EXPECT_EQ(ids(PanelLobbyMatchScreen::PickerList(friends, 16)), (std::vector<std::uint32_t>{4}));
    for (int type : {1, 2, 4})
        EXPECT_EQ(PanelLobbyMatchScreen::InviteBitOf(type), 0u) << type;
    EXPECT_EQ(PanelLobbyMatchScreen::InviteBitOf(3), 4u);
    EXPECT_EQ(PanelLobbyMatchScreen::InviteBitOf(6), 16u);
    EXPECT_EQ(PanelLobbyMatchScreen::InviteBitOf(5), 32u);
    // In a ladder duel the picker opens empty with its note.
    OpenRoom();
    // A ladder duel has no invitation bit, so no friend can qualify and the note is shown instead.
    ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_RANK_1V1);
    page->showPopFriend();
    EXPECT_TRUE(page->PickerIds().empty());
    EXPECT_TRUE(page->lbNoFriend->ActiveSelf());
    EXPECT_TRUE(page->PopFriendPage->ActiveSelf());
    page->hidePopFriend();
    EXPECT_FALSE(page->PopFriendPage->ActiveSelf());
}

TEST_F(PanelLobbyMatchTest, TheCancelButtonWaitsOutTheGuardThenLeaves) {
    OpenRoom(LobbyType::Match_Friend);
    const std::string warning = GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, 21);
    PanelLobby_Match::MatchTimer.Start(10.0f);
    // At 30 frames a second this is 9 s into the 10 s guard, so the first cancel gets the warning.
    // The second comes after 335 frames in all, past the guard, and goes out as request 56.
    Frames(9 * 30);
    page->OnFriendCancel();
    Frames(5);
    EXPECT_TRUE(Boxed(warning));
    EXPECT_EQ(link.Count(56), 0);
    Frames(2 * 30);
    page->OnFriendCancel();
    ASSERT_TRUE(Pump([this] { return link.Count(56) == 1; }, 30));
}

TEST_F(PanelLobbyMatchTest, LockingTheHeroTheLockedPartnerUsesIsRefusedWithoutARequest) {
    OpenRoom(LobbyType::Match_Friend);
    ManagerMatch& match = *ManagerMatch::Instance();
    match.FightType(ManagerMatch::FIGHT_FREE_2V2);
    auto self = std::make_shared<MatchPlayer>();
    self->PlayerID = 10001;
    self->TeamID = 1;
    auto partner = std::make_shared<MatchPlayer>();
    partner->PlayerID = 10002;
    partner->TeamID = 1;
    partner->isLock = true;
    // The partner is given the carousel's current hero and is locked, which together make the
    // clash.
    partner->HeroID = {SubSceneHome::LobbyHeroScroller().GetCurHeroID(), 0};
    match.Self(self);
    match.PlayerList() = {self, partner};
    page->GetWorker() + RoutinePtr(page->coLockHero());
    Frames(5);
    EXPECT_TRUE(Boxed(GameData::GetCommonString(49)));
    EXPECT_EQ(link.Count(59), 0);
    EXPECT_FALSE(Locked());
    // Another hero goes out as request 59.
    partner->HeroID = {99, 0};
    page->GetWorker() + RoutinePtr(page->coLockHero());
    ASSERT_TRUE(Pump([this] { return link.Count(59) == 1; }, 30));
    EXPECT_EQ(link.bodies[59].size(), 3u) << "u16 hero, u8 skin";
}

} // namespace
} // namespace game

// The lobby frame's battle invitations against the development server:
// the settings' bits, the button's flight, presses, answers, refusals and
// expiry; the legend button; the guild invitation.

#include "ui/lobby/frame/PanelFrameScreen.h"

#include "ui/lobby/scene/LobbyTestWorld.h"
#include "ui/lobby/LobbyServerFrames.h"

#include "battle/GameGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "player/social/ManagerGuild.h"
#include "panels/QxEventListener.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using Bytes = std::vector<std::uint8_t>;
using Mode = PanelFrame::eFrameMode;

// Drives the lobby frame's battle and guild invitations and its legend button against an
// in-process server. SetUp records the requests, enters the lobby with the invitation bits off and
// waits until the frame is ready. A battle test sets the bits it wants, queues an invitation in
// ManagerMatch, pumps frames until the button shows and starts the answer routine with a prepared
// box answer. Results are read from counted requests (50 accepts, 58 refuses), the collected boxes
// and the fight type. ManagerMatch outlives the test, so TearDown clears its fight type and queue.
class PanelFrameInvitesTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        link.Connect();
        link.server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            sent.emplace_back(request.command, Bytes(request.body.begin(), request.body.end()));
        });
        ReturningPlayer({21, 22, 23, 24, 30});
        PlayerGlobal::Instance()->myInviteConfig(0);
        EnterLobby();
        frame = Panels().GetPanel<PanelFrameScreen>(PanelFrame::PanelName);
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(PumpUntil([this] { return frame->IsPanelInReady(); }));
    }
    void TearDown() override {
        ManagerMatch::Instance()->FightType(0);
        // Each call takes one invitation off the queue; the loop ends when an empty result comes
        // back.
        while (ManagerMatch::Instance()->DeQueueInvite()) {
        }
    }
    void Pump(int frames) { lobby_testing::PumpFrames(engine, link, frames); }
    bool PumpUntil(const std::function<bool()>& condition, int limit = 300) {
        return lobby_testing::PumpUntil(engine, link, condition, limit);
    }
    // Stage 2 costs no energy.
    std::shared_ptr<SingleInvite> Invite(int fightType, int stage = 2, std::uint32_t from = 10021) {
        auto invite = std::make_shared<SingleInvite>();
        invite->FightType = fightType;
        invite->StageID = stage;
        invite->PlayerID = from;
        // The name carries square brackets so that the tests can see whether it is escaped before
        // it is shown.
        invite->PlayerName = "Brin[ff0000]";
        // Sixty seconds are 1800 frames of 1/30 s, well past the 300 of a wait, so an invitation
        // runs out only where a test restarts its timer with zero.
        invite->timer.Start(60.0f);
        ManagerMatch::Instance()->AddInvite(invite);
        return invite;
    }
    int Count(std::uint16_t command) const {
        return int(std::count_if(sent.begin(), sent.end(), [command](const auto& request) { return request.first == command; }));
    }
    // Searches from the newest request backwards; an empty body means the command was not sent.
    Bytes Last(std::uint16_t command) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->first == command) return it->second;
        return {};
    }
    // Nine bytes: the type, then stage and player with the lowest byte first. Type 6, stage 2 and
    // player 10021 give 06, 02 00 00 00, 25 27 00 00.
    static Bytes InviteBody(std::uint8_t type, std::int32_t stage, std::uint32_t player) {
        Bytes body{type};
        for (std::uint32_t word : {std::uint32_t(stage), player})
            for (int i = 0; i < 4; ++i) body.push_back(std::uint8_t(word >> (8 * i)));
        return body;
    }
    bool InviteShown() const { return frame->btnInvite->ActiveSelf(); }

    testing::DevServerLink link;
    std::vector<std::pair<std::uint16_t, Bytes>> sent;
    PanelFrameScreen* frame = nullptr;
};

TEST_F(PanelFrameInvitesTest, AnInvitationWhoseBitIsOffIsRefusedUnshownAndTypesWithoutABitAlwaysShow) {
    Invite(ManagerMatch::FIGHT_FREE_2V2);
    ASSERT_TRUE(PumpUntil([this] { return Count(58) == 1; }));
    EXPECT_EQ(Last(58), InviteBody(6, 2, 10021)) << "u8 type, i32 stage, u32 inviter";
    EXPECT_FALSE(InviteShown());
    // Ten more frames leave time for a late box before the check that there is none.
    Pump(10);
    EXPECT_TRUE(global->boxes.empty()) << "an automatic refusal says nothing";

    // Type 4 has no bit in the settings, so it shows although all bits are off.
    Invite(4);
    ASSERT_TRUE(PumpUntil([this] { return InviteShown(); }));
    EXPECT_EQ(frame->lbInvite->Text(), GameData::GetUIString(PanelUiDefine::FIGHT_MODE, 4));
    EXPECT_EQ(Count(58), 1);
}

TEST_F(PanelFrameInvitesTest, TheButtonGrowsThenSettlesAboveTheBottomBar) {
    PlayerGlobal::Instance()->myInviteConfig(PlayerGlobal::INVITE_FREE_2V2);
    Invite(ManagerMatch::FIGHT_FREE_2V2);
    ASSERT_TRUE(PumpUntil([this] { return InviteShown(); }));
    engine::Transform& button = frame->btnInvite->GetTransform();
    // Frames count from the one that first shows the button, so nothing may be pumped in between.
    // Nine frames of 1/30 s reach the full size of 2; 24 more make 33 frames, 1.1 s in all.
    Pump(9);  // 0.3 s
    EXPECT_NEAR(button.LocalScale().x, 2.0f, 0.05f);
    Pump(24);  // 1.1 s: both later tweens are over
    EXPECT_NEAR(button.LocalScale().x, 1.0f, 0.01f);
    EXPECT_NEAR(button.LocalPosition().x, 180.0f, 0.5f);
    EXPECT_NEAR(button.LocalPosition().y, PanelFrame::GetBottomAnchor().y + 70.0f, 0.5f);
}

TEST_F(PanelFrameInvitesTest, AnUnpressedInvitationIsRefusedWhenItsTimeRunsOutAndAPressedOneIsNot) {
    PlayerGlobal::Instance()->myInviteConfig(PlayerGlobal::INVITE_FRIEND_1V1);
    auto invite = Invite(ManagerMatch::FIGHT_FRIEND_1V1);
    ASSERT_TRUE(PumpUntil([this] { return InviteShown(); }));
    // Restarting the shared timer with zero lets the time run out at once, and the frame sends the
    // refusal by itself.
    invite->timer.Start(0.0f);
    ASSERT_TRUE(PumpUntil([this] { return Count(58) == 1; }));
    EXPECT_TRUE(PumpUntil([this] { return !InviteShown(); }));

    global->answer = MsgboxAck::Close;
    auto pressed = Invite(ManagerMatch::FIGHT_FRIEND_1V1, 2, 10022);
    ASSERT_TRUE(PumpUntil([this] { return InviteShown(); }));
    // The mark is set by hand, without running the answer routine, so that only its effect on the
    // expiry is tested.
    pressed->isFocus = true;  // the player opened it
    pressed->timer.Start(0.0f);
    // Forty frames, about 1.3 s, give a refusal time to arrive; the count must stay at the one
    // from the first invitation.
    Pump(40);
    EXPECT_EQ(Count(58), 1) << "its expiry no longer counts";
}

TEST_F(PanelFrameInvitesTest, RankAndFreeOneVersusOneAreNeverRefusedToTheServer) {
    PlayerGlobal::Instance()->myInviteConfig(0);
    Invite(ManagerMatch::FIGHT_RANK_1V1);
    Invite(ManagerMatch::FIGHT_FREE_1V1);
    // Two seconds of frames for two invitations: neither may reach the server as a refusal.
    Pump(60);
    EXPECT_EQ(Count(58), 0) << "bits off: dropped, not refused";
    PlayerGlobal::Instance()->myInviteConfig(PlayerGlobal::INVITE_RANK_1V1);
    auto invite = Invite(ManagerMatch::FIGHT_RANK_1V1);
    ASSERT_TRUE(PumpUntil([this] { return InviteShown(); }));
    global->answer = MsgboxAck::Yes;
    // Hands the routine to the frame's worker and goes on at once. It advances as frames are
    // pumped, so its results are waited for.
    frame->GetWorker() / RoutinePtr(frame->coOnInvite());
    ASSERT_TRUE(PumpUntil([] { return SubSceneHome::LobbyShowType() == SubSceneHome::LobbyType::Match; }));
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), ManagerMatch::FIGHT_RANK_1V1);
    EXPECT_EQ(Count(50), 0) << "yes to a ranked 1v1 sends nothing";
    // The focus set while the invitation was open has to be gone once it is answered.
    EXPECT_FALSE(invite->isFocus);
}

TEST_F(PanelFrameInvitesTest, RefusingSendsFiftyEightAndConfirmsOnlyOnceTheServerHasIt) {
    PlayerGlobal::Instance()->myInviteConfig(PlayerGlobal::INVITE_FRIEND_1V1);
    Invite(ManagerMatch::FIGHT_FRIEND_1V1);
    ASSERT_TRUE(PumpUntil([this] { return InviteShown(); }));
    global->answer = MsgboxAck::No;
    global->boxes.clear();
    frame->GetWorker() / RoutinePtr(frame->coOnInvite());
    ASSERT_TRUE(PumpUntil([this] { return Count(58) == 1; }));
    // Two boxes in order: first the invitation, then the confirmation, which is checked only after
    // the server has counted the refusal.
    ASSERT_TRUE(PumpUntil([this] { return global->boxes.size() == 2; }));
    EXPECT_EQ(global->boxes[1], GameData::GetCommonString(84));
    // An opening bracket turns into "[[]", so the colour code in the name appears as text and does
    // not colour it.
    EXPECT_EQ(global->boxes[0], "Brin[[]ff0000]") << "the inviter's name is escaped";
    EXPECT_EQ(ManagerMatch::Instance()->CurInvite(), nullptr);
}

TEST_F(PanelFrameInvitesTest, AnAcceptAnsweredZeroKeepsTheFightTypeAndRedrawsTheHomeAndTheFrame) {
    // The server's answer 0 to the accept, whatever room it has.
    link.server.Logic().PlayerRequests().SetAck(50, 0);
    PlayerGlobal::Instance()->myInviteConfig(0xFF);
    // Enough energy for each stage below, so no case ends in a refusal over its cost.
    PlayerGlobal::Instance()->Energy(100);
    struct Case {
        int fightType;
        int stage;
        int stageAfter;  // GameGlobal::StageID once accepted
    };
    // A value that is no stage of the cases, so a StageID left alone can be told from one that was
    // set. Only the weapon fight takes its stage, 2001, on the accept.
    constexpr int Before = 7;
    const Case cases[] = {
        {ManagerMatch::FIGHT_FRIEND_1V1, 2, Before},
        {ManagerMatch::FIGHT_RANK_2V2, 2, Before},
        {ManagerMatch::FIGHT_FREE_2V2, 2, Before},
        {ManagerMatch::FIGHT_FRIEND_WEAPON, 2001, 2001},
    };
    PanelBase* home = Panels().GetPanel("Panel_lobby");
    ASSERT_NE(home, nullptr);
    std::uint32_t from = 10030;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fightType);
        ManagerMatch::Instance()->FightType(0);
        GameGlobal::StageID = Before;
        // Each case gets its own inviter, 10031 to 10034, so the body compared below cannot be
        // that of an earlier case.
        auto invite = Invite(c.fightType, c.stage, ++from);
        ASSERT_TRUE(PumpUntil([&] { return ManagerMatch::Instance()->CurInvite() == invite && InviteShown(); }));
        // Both redraw marks must be clear before the press; otherwise a mark left from showing the
        // button would pass for the accept's own.
        ASSERT_TRUE(PumpUntil([&] { return !home->IsDirty() && !frame->IsDirty(); }));
        // The record runs on through all cases, so the accept is checked as one more than before.
        const int accepted = Count(50);
        global->answer = MsgboxAck::Yes;
        // The press and the answer run without a frame of the screens: their
        // redraw marks are still there afterwards.
        link.RunTask(RoutinePtr(frame->coOnInvite()));
        ASSERT_EQ(Count(50), accepted + 1);
        EXPECT_EQ(Last(50), InviteBody(static_cast<std::uint8_t>(c.fightType), c.stage, from));
        EXPECT_EQ(ManagerMatch::Instance()->FightType(), c.fightType);
        EXPECT_FALSE(invite->isFocus);
        EXPECT_TRUE(home->IsDirty()) << "the home redraws";
        EXPECT_TRUE(frame->IsDirty()) << "the frame redraws";
        EXPECT_EQ(GameGlobal::StageID, c.stageAfter);
        // The frame's watch saw no frame while the answer ran: the
        // invitation's time runs out for it, and nothing is refused.
        invite->timer.Start(0.0f);
        // The button must be gone before the next case, whose own wait asks for it to show.
        ASSERT_TRUE(PumpUntil([this] { return !InviteShown(); }));
        EXPECT_EQ(Count(58), 0);
    }
    // StageID is static and would keep 2001 from the last case.
    GameGlobal::StageID = 0;
}

TEST_F(PanelFrameInvitesTest, AnAcceptWithoutAnAnswerLeavesNoFightTypeAndSaysSo) {
    // The server takes request 50 but holds back its answer, so the accept stays pending until the
    // connection is cut.
    link.server.Logic().HoldAnswers(50);
    PlayerGlobal::Instance()->myInviteConfig(PlayerGlobal::INVITE_FREE_2V2);
    auto invite = Invite(ManagerMatch::FIGHT_FREE_2V2);
    ASSERT_TRUE(PumpUntil([this] { return InviteShown(); }));
    global->answer = MsgboxAck::Yes;
    frame->GetWorker() / RoutinePtr(frame->coOnInvite());
    ASSERT_TRUE(PumpUntil([this] { return Count(50) == 1; }));
    EXPECT_EQ(Last(50), InviteBody(6, 2, 10021));
    // The fight type is set while the answer is still awaited, so the failure has to take it back
    // to 0.
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), ManagerMatch::FIGHT_FREE_2V2);
    // Cleared after the invitation's own box, so that index 0 is the failure message.
    global->boxes.clear();
    link.manager.Disconnect(true);  // the request fails without an answer
    ASSERT_TRUE(PumpUntil([this] { return !global->boxes.empty(); }));
    EXPECT_EQ(global->boxes[0], GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, 40));
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), 0);
    EXPECT_FALSE(invite->isFocus);
}

TEST_F(PanelFrameInvitesTest, YesWithTooLittleEnergyIsRefusedAsAFailedCostCheckIs) {
    PlayerGlobal::Instance()->myInviteConfig(PlayerGlobal::INVITE_FRIEND_1V1);
    PlayerGlobal::Instance()->Energy(0);
    Invite(ManagerMatch::FIGHT_FRIEND_1V1, 1001);  // costs 6 energy
    ASSERT_TRUE(PumpUntil([this] { return InviteShown(); }));
    global->answer = MsgboxAck::Yes;
    global->boxes.clear();
    frame->GetWorker() / RoutinePtr(frame->coOnInvite());
    ASSERT_TRUE(PumpUntil([this] { return Count(58) == 1; }));
    // A few more frames, so that an accept sent along with the refusal would be counted.
    Pump(5);
    EXPECT_EQ(Count(50), 0) << "short of energy: refused, never accepted";
    EXPECT_EQ(global->boxes.size(), 2u) << "the invitation and the energy note, no refusal confirmation";
}

TEST_F(PanelFrameInvitesTest, YesToAStageWithoutRecordIsRefusedBeforeItsCostIsRead) {
    PlayerGlobal::Instance()->myInviteConfig(PlayerGlobal::INVITE_FRIEND_1V1);
    // With 100 energy the cost cannot be the reason for the refusal; only the stage, which has no
    // record, is left.
    PlayerGlobal::Instance()->Energy(100);
    Invite(ManagerMatch::FIGHT_FRIEND_1V1, 987654);
    ASSERT_TRUE(PumpUntil([this] { return InviteShown(); }));
    global->answer = MsgboxAck::Yes;
    frame->GetWorker() / RoutinePtr(frame->coOnInvite());
    ASSERT_TRUE(PumpUntil([this] { return Count(58) == 1; }));
    Pump(5);
    EXPECT_EQ(Count(50), 0);
}

TEST_F(PanelFrameInvitesTest, WithoutACurrentInvitationTheAnswerWarns) {
    global->boxes.clear();
    // The answer step is started directly, without the box of coOnInvite, because no invitation is
    // queued to ask about.
    frame->GetWorker() / RoutinePtr(frame->OnInviteEvent(MsgboxAck::Yes));
    ASSERT_TRUE(PumpUntil([this] { return !global->boxes.empty(); }));
    EXPECT_EQ(global->boxes[0], GameData::GetCommonString(28));
}

TEST_F(PanelFrameInvitesTest, ClosingRefusesEveryInvitationButTheOneVersusOnes) {
    PlayerGlobal::Instance()->myInviteConfig(0xFF);
    Invite(ManagerMatch::FIGHT_FRIEND_1V1);
    ASSERT_TRUE(PumpUntil([this] { return InviteShown(); }));
    // These two wait behind the shown one. Closing refuses the friend 1v1 and the free 2v2 to the
    // server and drops the free 1v1 silently, so three invitations make two refusals.
    Invite(ManagerMatch::FIGHT_FREE_1V1, 0, 10022);
    Invite(ManagerMatch::FIGHT_FREE_2V2, 0, 10023);
    global->boxes.clear();
    PanelFrame::CloseInvite();
    EXPECT_FALSE(InviteShown());
    ASSERT_TRUE(PumpUntil([this] { return Count(58) == 2; }));
    // Ten more frames, so that a third refusal or a box would show up before the last checks.
    Pump(10);
    EXPECT_EQ(Count(58), 2);
    EXPECT_TRUE(global->boxes.empty());
    EXPECT_FALSE(ManagerMatch::Instance()->IsGetInvite());
}

TEST_F(PanelFrameInvitesTest, TheGuildInvitationNamesTheGuildEscapedAndYesOpensItsList) {
    auto guild = std::make_shared<SingleGuildBase>();
    guild->GuildName = "Owls[b]";
    ManagerGuild::Instance().InviteGuild = guild;
    global->answer = MsgboxAck::Yes;
    global->boxes.clear();
    frame->GetWorker() / RoutinePtr(frame->coGuildInvite());
    ASSERT_TRUE(PumpUntil([this] { return lobby->SubSceneName() == "guild"; }));
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_NE(global->boxes[0].find("Owls[[]b]"), std::string::npos);
    // The list then holds just the inviting guild, the same object and not a copy, and the pending
    // invitation is cleared.
    EXPECT_EQ(ManagerGuild::Instance().GuildList, std::vector<ManagerGuild::GuildPtr>{guild});
    EXPECT_EQ(ManagerGuild::Instance().InviteGuild, nullptr);
}

TEST_F(PanelFrameInvitesTest, TheLegendButtonCountsWholeSecondsInRedThenReadsReadyAndWarnsWhilePressedEarly) {
    ManagerMatch& match = *ManagerMatch::Instance();
    match.MapState(ManagerMatch::MAP_STATE_READY);
    ASSERT_TRUE(match.isBattleState());
    // 3.5 seconds read "3": the caption cuts the fraction off and does not round up to 4.
    // ChatButtonUpdate is called directly, so no frame lowers the timer first.
    PanelLobby_Legend::MatchTimer.Start(3.5f);
    frame->ChatButtonUpdate();
    engine::UILabel* caption = frame->btnGuildLegend->GetComponentInChildren<engine::UILabel>(true);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Text(), "3");
    EXPECT_EQ(caption->GetColor().g, 0.0f) << "red";
    EXPECT_EQ(PanelFrame::panelFrameMode(), Mode::GuildLegendWait);
    global->boxes.clear();
    // While the count runs, a press only brings the warning, and command 56 is not sent.
    frame->GetWorker() / RoutinePtr(frame->GoGuildLegend());
    ASSERT_TRUE(PumpUntil([this] { return !global->boxes.empty(); }));
    EXPECT_EQ(global->boxes[0], GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, 21));
    EXPECT_EQ(Count(56), 0);
    // At zero the caption changes to the ready text, and the same press now sends command 56.
    PanelLobby_Legend::MatchTimer.Start(0.0f);
    frame->ChatButtonUpdate();
    EXPECT_EQ(caption->Text(), GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, 19));
    frame->GetWorker() / RoutinePtr(frame->GoGuildLegend());
    EXPECT_TRUE(PumpUntil([this] { return Count(56) == 1; })) << "after the count it cancels";
    // TearDown leaves the map state alone, so the test takes it back to 0 itself.
    match.MapState(0);
}

} // namespace
} // namespace game

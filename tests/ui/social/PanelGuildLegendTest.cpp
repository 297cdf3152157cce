// The guild legend screen in the lobby against the development server: the
// open groups as stage buttons and the stored choice, the guild-wide and the
// member invitations with their checks and answers, the invite pop-up's
// members, the special reward, the info page, the energy, a member's profile,
// and the screen at its design size.

#include "ui/social/PanelGuildLegend.h"

#include "ui/lobby/scene/LobbyTestWorld.h"
#include "ui/lobby/LobbyServerFrames.h"

#include "battle/GameGlobal.h"
#include "core/Base64Kid.h"
#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/DevServerSession.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerGuild.h"
#include "player/social/ManagerRank.h"
#include "support/LogCapture.h"
#include "support/ReferenceImage.h"
#include "panels/IRewardItemHandler.h"
#include "panels/InfoPageHandler.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/UIEnergyWater.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/lobby/modes/StageIconHandler.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "ui/social/GuildMemberHandler.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using lobby_testing::Logged;
using Bytes = std::vector<std::uint8_t>;

// The player's own id. It has to agree with the playerID written out in the sample profile in
// SetUp, so that server and client mean the same player.
constexpr std::uint32_t Own = 10001;

// Writes a number as four bytes, lowest first, as the request bodies carry it. The cast to
// unsigned makes the shifts work on the plain bit pattern for negative values too. For example,
// 2001 is 0x07D1 and gives D1 07 00 00.
Bytes Le(std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}

// Request 71's body: u8 11, i32 stage, the invitation text as u16 length and bytes.
Bytes GuildInviteBody(std::int32_t stage)
{
    // The five bytes built here are used twice: as the start of the body, and as the input that is
    // encoded into the invitation text. Both must therefore name the same stage. For 2001 the body
    // is 5 bytes, 2 bytes of length and 8 characters, 15 in all.
    Bytes invitation{0x0B};
    const Bytes id = Le(stage);
    invitation.insert(invitation.end(), id.begin(), id.end());
    const std::string text = Base64Kid::encode(invitation);
    Bytes body = invitation;
    // The length is written low byte first. Its high byte can be a fixed 0 because the text is far
    // shorter than 256 characters.
    body.push_back(static_cast<std::uint8_t>(text.size()));
    body.push_back(0);
    body.insert(body.end(), text.begin(), text.end());
    return body;
}

// The fixture runs the guild legend screen in a real lobby, connected to a development server
// whose answers a test can set, refuse or hold back. A test calls Open, acts through Tap or
// RunOnPage, and pumps engine and link together until the expected state appears. Results are read
// from the page, the recorded request bodies, the boxes and the log. Much of the state lives in
// singletons, static timers and stored preferences, so SetUp gives it known values and TearDown
// puts it back.
class PanelGuildLegendTest : public LobbyTestWorld {
protected:
    void SetUp() override
    {
        std::string error;
        // The sample player is loaded before the link connects, so the server already knows the
        // player when the connection is made. A failed load ends SetUp here with the loader's
        // message.
        ASSERT_TRUE(link.server.Logic().LoadSamplePlayer(R"({"profile": {"playerID": 10001}})", error)) << error;
        link.Connect();
        ReturningPlayer({20, 21, 22, 25, 39}, {}, {10, 13, 14});
        PlayerGlobal::Instance()->playerID(Own);
        // Index 0 is the first open group. The tests compare the stored index, the stage id and
        // the fight type with these starting zeros to tell whether an action changed them.
        ClientPrefs::SetWeaponHuntLevel(0);
        GameGlobal::StageID = 0;
        // Full energy, 60 of 60, so an invitation is not held up by energy unless a test lowers
        // it.
        PlayerGlobal::Instance()->MaxEnergy(60);
        PlayerGlobal::Instance()->Energy(60);
        ManagerMatch::Instance()->FightType(0);
        // Two open groups, 31 and 32, set before the lobby is entered. Their first stages are 2001
        // and 2101, which most expected values below derive from.
        StageManager::Instance().SetGroupOpen(lobby_testing::Bits({31, 32}));
        EnterLobby();
    }
    void TearDown() override
    {
        // A test may end with a match entered or an invitation out, so the fight data and type are
        // reset for whatever runs next.
        ManagerMatch::Instance()->InitFightInfo();
        ManagerMatch::Instance()->FightType(0);
        ManagerGuild::Instance().MemberList.clear();
        StageManager& stages = StageManager::Instance();
        stages.SetGroupOpen(ServerBitArray());
        // Finished groups are kept separately for each star, so every star's set has to be
        // emptied.
        for (int star = 0; star < StageManager::MAX_STAR_NUM; ++star)
            stages.SetGroupfinishStar(star, ServerBitArray());
        stages.SetGroupSpecialCollect(ServerBitArray());
        // An accepted invitation leaves this static timer running. If it ran on, a later check
        // that no countdown has started would fail.
        PanelLobby_Legend::MatchTimer.End();
        PlayerGlobal::Instance()->FullEnergyTime.End();
        ClientPrefs::SetWeaponHuntLevel(0);
        GameGlobal::StageID = 0;
    }
    bool Pump(const std::function<bool()>& condition, int limit = 600)
    {
        // Returns false when the limit is reached without the condition holding, so callers wrap
        // it in an assertion.
        return lobby_testing::PumpUntil(engine, link, condition, limit);
    }
    void Frames(int count) { lobby_testing::PumpFrames(engine, link, count); }
    // The screen shown and drawn, its work done.
    PanelGuild_Legend* Open()
    {
        lobby->SwitchSubScene("guild_legend", {}, false, true);
        // The panel may not exist yet right after the switch, so the pointer is fetched again on
        // every turn below. The screen counts as ready once it is active, its worker is done and
        // no redraw is pending.
        page = Panels().GetPanel<PanelGuild_Legend>(PanelGuild_Legend::PanelName);
        EXPECT_TRUE(Pump([this] {
            page = Panels().GetPanel<PanelGuild_Legend>(PanelGuild_Legend::PanelName);
            return page && page->IsActive() && page->GetWorker().isDone() && !page->IsDirty();
        }, 300));
        // Can be null when the screen never came up, which is why tests wrap Open in ASSERT_TRUE
        // before they touch page.
        return page;
    }
    void Redraw()
    {
        // Marks the page for drawing and waits at most 5 turns for it to be drawn, so checks that
        // follow see widgets built from the current data.
        page->MarkUIDirty();
        ASSERT_TRUE(Pump([this] { return !page->IsDirty(); }, 5));
    }
    void Tap(engine::GameObject& object)
    {
        // Calls the click listener directly, without a pointer position, then lets two frames pass
        // so that work started by the click gets going.
        QxEventListener::Get(object)->OnClick();
        Frames(2);
    }
    // Runs the routine beside the screen's own work, to its end.
    void RunOnPage(RoutinePtr task)
    {
        // The task is added in parallel, so it does not have to queue behind work the screen
        // already has. The wait ends when the routine is done, which makes this unsuitable for a
        // routine whose answer is held back.
        QxCoroutine node = page->GetWorker().AddParalleledTask(std::move(task));
        ASSERT_TRUE(Pump([&node] { return node.isDone(); }, 600));
        Frames(2);
    }
    static std::shared_ptr<SingleGuildMember> Member(std::uint32_t id, std::string name, bool online,
                                                     std::uint32_t config)
    {
        auto member = std::make_shared<SingleGuildMember>();
        member->dwPlayerID = id;
        member->szName = std::move(name);
        // A member counts as online through a server id other than 0, so 3 stands for online here
        // and 0 for offline.
        member->nMapSvrID = online ? 3 : 0;
        member->dwPlayerConfig = config;
        member->GuildPower = 4200;
        // Members are appended in call order to the shared guild list. A test that later removes
        // one by index relies on that order and on the list being empty at the start.
        ManagerGuild::Instance().MemberList.push_back(member);
        return member;
    }
    // Asks for the state in the hierarchy, so an object that is active under a hidden parent
    // counts as not shown, and so does null.
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return Shown(object.Get()); }
    template <class T>
    static bool Shown(const engine::Ref<T>& part)
    {
        // A component has no visibility of its own, so its game object is asked, and an empty
        // reference counts as not shown.
        return part.Get() && part->GetGameObject().ActiveInHierarchy();
    }
    bool Boxed(const std::string& text) const
    {
        // Looks for a box with exactly this text among those recorded so far. Tests clear the
        // record first when an older box could be mistaken for a new one.
        return std::find(global->boxes.begin(), global->boxes.end(), text) != global->boxes.end();
    }
    std::string Center(int id) const { return GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, id); }

    testing::DevServerLink link;
    PanelGuild_Legend* page = nullptr;
};

TEST_F(PanelGuildLegendTest, WithoutAnOpenGroupNothingIsShownAndNoInvitationGoesOut)
{
    // Takes back the two groups SetUp opened. This has to come before Open so that the page is
    // built from the empty set.
    StageManager::Instance().SetGroupOpen(ServerBitArray());
    ASSERT_TRUE(Open());
    for (const auto& level : page->btnWeaponHuntLevel)
        EXPECT_FALSE(Shown(level));
    EXPECT_FALSE(Shown(page->btnReward));
    EXPECT_FALSE(Shown(page->HeroIcon));
    // Group 0 means that nothing is chosen. The same 0 is passed on to the member invitation
    // below, which must turn it down.
    EXPECT_EQ(page->SelectedGroup(), 0);

    testing_support::LogCapture log;
    RunOnPage(RoutinePtr(page->coSendGuildInvite()));
    EXPECT_TRUE(Logged(log, engine::LogType::Warning, "LegendGroup = 0"));
    RunOnPage(RoutinePtr(page->coSendMemberInvite(page->SelectedGroup(), 10002)));
    // The sum is 0 only if neither the guild invitation, 71, nor the member invitation, 49, was
    // sent.
    EXPECT_EQ(link.Count(71) + link.Count(49), 0);
    EXPECT_FALSE(Shown(page->btnHuntAlone));
    // The button is hidden, so the routine is called directly to show that it checks for a stage
    // itself.
    RunOnPage(RoutinePtr(page->coHuntAlone()));
    EXPECT_EQ(link.Count(341), 0) << "no stage to hunt alone";
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), 0);
}

// The weapon hunt alone: the chosen group's first stage entered as a stage
// page enters its stage (request 341 with fight type 10), with the lobby's
// hero; no invitation, no room.
TEST_F(PanelGuildLegendTest, HuntingAloneEntersTheChosenGroupsFirstStageAsAWeaponHuntWithTheLobbysHero)
{
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Shown(page->btnHuntAlone));
    // The second button chooses group 32, whose first stage is 2101. A page that ignored the
    // choice would send 2001 instead.
    Tap(page->btnWeaponHuntLevel[1]->GetGameObject());
    Frames(2);
    Tap(*page->btnHuntAlone);
    ASSERT_TRUE(Pump([this] { return link.Count(341) == 1; }, 120));
    // 2101 is 0x0835, so its bytes are 35 08 00 00, followed by the fight type 10 as 0A 00 00 00.
    EXPECT_EQ(link.bodies[341], (Bytes{0x35, 0x08, 0, 0, 10, 0, 0, 0})) << "i32 stage 2101, i32 fight type 10";
    ManagerMatch& match = *ManagerMatch::Instance();
    // The request having gone out does not mean the match is filled in, so this waits for the
    // player's own entry before reading its hero.
    ASSERT_TRUE(Pump([&match] { return match.Self() != nullptr; }, 120));
    EXPECT_EQ(match.FightType(), ManagerMatch::FIGHT_WEAPON_HUNT);
    EXPECT_EQ(match.Self()->HeroID[0], SubSceneHome::LobbyHeroScroller().GetCurHeroID());
    EXPECT_EQ(link.Count(71) + link.Count(49), 0);
}

TEST_F(PanelGuildLegendTest, AStoredChoicePastTheOpenGroupsFallsBackToTheFirstAndAButtonChoosesAnother)
{
    // With two open groups the valid indexes are 0 and 1. The value 3 lies past the end and -1
    // before the start, and both must end at index 0, which is also written back to the
    // preference.
    for (const int stored : {3, -1}) {
        SCOPED_TRACE(stored);
        ClientPrefs::SetWeaponHuntLevel(stored);
        ASSERT_TRUE(Open());
        Redraw();
        EXPECT_EQ(page->OpenGroups(), (std::vector<int>{31, 32}));
        EXPECT_EQ(page->SelectedGroup(), 31);
        EXPECT_EQ(page->SelectedStage(), 2001);
        EXPECT_EQ(ClientPrefs::weaponHuntLevel(), 0);
    }
    const SingleStage* first = StageManager::Instance().GetItem(2001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(page->WeaponHuntTitle->Text(), first->Name);
    // The page has three buttons however many groups are open, and the ones without a group are
    // hidden.
    ASSERT_EQ(page->btnWeaponHuntLevel.size(), 3u);
    EXPECT_TRUE(Shown(page->btnWeaponHuntLevel[0]));
    EXPECT_TRUE(Shown(page->btnWeaponHuntLevel[1]));
    EXPECT_FALSE(Shown(page->btnWeaponHuntLevel[2])) << "two groups, two buttons";
    EXPECT_TRUE(page->btnWeaponHuntLevel[0]->isSelect());
    EXPECT_FALSE(page->btnWeaponHuntLevel[1]->isSelect());
    EXPECT_EQ(page->btnWeaponHuntLevel[1]->lbName->Text(), StageManager::Instance().GetItem(2101)->Name);
    // The sample legend stages' boss, monster 1113, has a skin of its own
    // without a hero: its portrait shows, and the battle's enemy stays the monster.
    ASSERT_TRUE(Shown(page->HeroIcon));
    EXPECT_EQ(page->HeroIcon->SpriteName(), "head_1113");
    const auto bosses = StageManager::FillEnemyPlayer(ManagerMatch::FIGHT_FRIEND_WEAPON, *first, 2);
    ASSERT_FALSE(bosses.empty());
    EXPECT_EQ(bosses.front()->HeroID[0], 0) << "no hero takes the monster's place";
    EXPECT_TRUE(Shown(page->rewardItem));

    // Index 1 now means group 32, so the selected stage, the stored index and the highlighted
    // button must all change together.
    Tap(page->btnWeaponHuntLevel[1]->GetGameObject());
    Frames(2);
    EXPECT_EQ(page->SelectedGroup(), 32);
    EXPECT_EQ(page->SelectedStage(), 2101);
    EXPECT_EQ(ClientPrefs::weaponHuntLevel(), 1);
    EXPECT_TRUE(page->btnWeaponHuntLevel[1]->isSelect());
    EXPECT_FALSE(page->btnWeaponHuntLevel[0]->isSelect());
    // Calls the command with the hidden third button's index. It lies past the two open groups, so
    // the choice must stay as it was.
    page->OnLevelCmd(2);
    Frames(2);
    EXPECT_EQ(page->SelectedGroup(), 32) << "no group behind the third button";
}

TEST_F(PanelGuildLegendTest, TheGuildInvitationCarriesTheStageAndItsTextThenTheGuildScreenAndTheCountdownFollow)
{
    // An ack of 0 accepts the invitation. The refusal test below sets 2 for the same request.
    link.server.Logic().PlayerRequests().SetAck(PanelGuild_Legend::GuildLegendRequest, 0);
    struct Case {
        int index;
        std::int32_t stage;
    };
    for (const Case& c : {Case{0, 2001}, Case{1, 2101}}) {
        SCOPED_TRACE(c.stage);
        ASSERT_TRUE(Open());
        page->OnLevelCmd(c.index);
        Frames(2);
        // The choice is stored again from the group that was invited to.
        ClientPrefs::SetWeaponHuntLevel(0);
        // Ends the countdown, so that a running timer after the tap was started by this round's
        // invitation and not left over from the round before.
        PanelLobby_Legend::MatchTimer.End();
        // The link counts requests over the whole test, so each round compares with the count it
        // started from.
        const int sent = link.Count(71);
        Tap(*page->btnBattleStart);
        ASSERT_TRUE(Pump([this] { return lobby->SubSceneName() == "guild"; }, 120));
        EXPECT_EQ(link.Count(71), sent + 1);
        EXPECT_EQ(link.bodies[71], GuildInviteBody(c.stage));
        EXPECT_EQ(GameGlobal::StageID, c.stage);
        EXPECT_EQ(ManagerMatch::Instance()->FightType(), ManagerMatch::FIGHT_FRIEND_WEAPON);
        // The preference was set back to 0 after the choice, so in the second round the 1 found
        // here must have been written by the invitation.
        EXPECT_EQ(ClientPrefs::weaponHuntLevel(), c.index);
        EXPECT_FALSE(PanelLobby_Legend::MatchTimer.IsTimeUp());
    }
    // The stage the first group's text names, as the chat rows decode it.
    EXPECT_EQ(GuildInviteBody(2001), (Bytes{0x0B, 0xD1, 0x07, 0, 0, 0x08, 0x00, 'C', '9', 'E', 'H', 'A', 'A', 'A', '='}));
}

TEST_F(PanelGuildLegendTest, ARefusedOrUnansweredInvitationStaysOnTheScreenWithoutTheLegendFightType)
{
    ASSERT_TRUE(Open());
    link.server.Logic().PlayerRequests().SetAck(PanelGuild_Legend::GuildLegendRequest, 2);
    // Emptied so that any box found after the call belongs to the refused invitation.
    global->boxes.clear();
    RunOnPage(RoutinePtr(page->coSendGuildInvite()));
    EXPECT_EQ(link.Count(71), 1);
    EXPECT_FALSE(global->boxes.empty()) << "the answer's box";
    // The routine has run to its end here. The fight type must be back at 0, and neither the stage
    // id nor the countdown may have been set.
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), 0);
    EXPECT_EQ(lobby->SubSceneName(), "guild_legend");
    EXPECT_EQ(GameGlobal::StageID, 0);
    EXPECT_TRUE(PanelLobby_Legend::MatchTimer.IsTimeUp());

    testing_support::LogCapture log;
    link.server.Logic().HoldAnswers(PanelGuild_Legend::GuildLegendRequest);
    // Added to the worker by hand instead of through RunOnPage, which would wait for an end that
    // cannot come while the answer is held.
    QxCoroutine held = page->GetWorker().AddParalleledTask(RoutinePtr(page->coSendGuildInvite()));
    ASSERT_TRUE(Pump([this] { return link.Count(71) == 2; }, 60));
    // The legend fight type is already set while the answer is awaited. That is why a failed
    // invitation has to take it back, as checked after the disconnect.
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), ManagerMatch::FIGHT_FRIEND_WEAPON);
    // Losing the connection is what ends the wait: the routine must finish, reset the fight type
    // and stay on this screen.
    link.manager.Disconnect(true);
    ASSERT_TRUE(Pump([&held] { return held.isDone(); }, 600));
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), 0);
    EXPECT_EQ(lobby->SubSceneName(), "guild_legend");
}

TEST_F(PanelGuildLegendTest, ShortOfEnergyTheBoxShowsAndNoInvitationGoesOut)
{
    ASSERT_TRUE(Open());
    PlayerGlobal::Instance()->FullEnergyTime.Start(3600.0f);
    // With 3 of 60 the player cannot afford the invitation, so the energy check has to stop it
    // before anything is sent.
    PlayerGlobal::Instance()->Energy(3);
    global->boxes.clear();
    RunOnPage(RoutinePtr(page->coSendGuildInvite()));
    EXPECT_TRUE(Boxed(GameData::GetCommonString(42)));
    // The member invitation has to make the same energy check. Neither request may go out, and the
    // fight type must not be left changed.
    RunOnPage(RoutinePtr(page->coSendMemberInvite(page->SelectedGroup(), 10002)));
    EXPECT_EQ(link.Count(71) + link.Count(49), 0) << "a box closed is no yes";
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), 0);
}

TEST_F(PanelGuildLegendTest, ThePopUpListsOnlineMembersWhoTakeLegendInvitationsAndItsInviteButtonSends49)
{
    // Each member but Mira fails one condition: the first is the player, Olaf is offline and Tom
    // lacks the legend flag. Mira has a further bit set as well, so the flag must be tested as a
    // bit and not by comparing the whole value.
    Member(Own, "Me", true, PanelGuild_Legend::LegendConfigFlag);
    Member(10002, "Mira", true, PanelGuild_Legend::LegendConfigFlag | 2);
    Member(10003, "Olaf", false, PanelGuild_Legend::LegendConfigFlag);
    Member(10004, "Tom", true, 2);
    ASSERT_TRUE(Open());
    Tap(*page->btnSelectFriendWeaponHunt);
    EXPECT_TRUE(Shown(page->PopFriendPage));
    ASSERT_EQ(page->InvitableMembers().size(), 1u);
    EXPECT_EQ(page->InvitableMembers()[0]->dwPlayerID, 10002u);
    EXPECT_FALSE(Shown(page->lbNoFriend));

    GuildMemberHandler* row = nullptr;
    QxScrollView& list = *page->InviteFriendsv;
    // Takes the first active row. The list may hold places that are null or inactive, and these
    // are skipped.
    for (int i = 0; i < list.GetActualTransformCount() && !row; ++i)
        if (engine::Transform* item = list.GetActualTransform(i); item && item->GetGameObject().ActiveSelf())
            row = item->GetGameObject().GetComponent<GuildMemberHandler>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetPlayerID(), 10002u);
    ASSERT_TRUE(row->btnInvitePVP);
    link.server.Logic().PlayerRequests().SetAck(PanelGuild_Legend::MemberInviteRequest, 0);
    Tap(*row->btnInvitePVP);
    ASSERT_TRUE(Pump([this] { return lobby->SubSceneName() == "guild"; }, 120));
    // Byte 0B, the stage 2001 as D1 07 00 00, then the invited player: 10002 is 0x2712 and gives
    // 12 27 00 00.
    EXPECT_EQ(link.bodies[49], (Bytes{0x0B, 0xD1, 0x07, 0, 0, 0x12, 0x27, 0, 0}));
    EXPECT_EQ(GameGlobal::StageID, 2001);
    EXPECT_FALSE(PanelLobby_Legend::MatchTimer.IsTimeUp());

    // Index 1 is Mira, the second member added. With her gone nobody can be invited, and the
    // pop-up must show its empty text.
    ManagerGuild::Instance().MemberList.erase(ManagerGuild::Instance().MemberList.begin() + 1);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Shown(page->PopFriendPage)) << "hidden again when the screen shows";
    page->showPopFriend();
    EXPECT_TRUE(page->InvitableMembers().empty());
    EXPECT_TRUE(Shown(page->lbNoFriend));
    Tap(*page->btnFriendBack);
    EXPECT_FALSE(Shown(page->PopFriendPage));
}

TEST_F(PanelGuildLegendTest, AnEarnedSpecialRewardIsAskedForAndAnyOtherIsPreviewed)
{
    ASSERT_TRUE(Open());
    StageManager& stages = StageManager::Instance();
    // Not yet earned: the preview, by the reward's kind.
    page->OnClickSpecialReward(2001);
    Frames(5);
    EXPECT_TRUE(Active("Panel_show_reward"));
    page->OnClickSpecialReward(2101);
    Frames(5);
    EXPECT_TRUE(Active("Panel_show_weapon")) << "a weapon shows its detail";
    EXPECT_EQ(link.Count(64), 0);

    // Marks group 31 as finished at star index 0. That makes its stage 2001 finished, so the same
    // click now asks for the reward.
    stages.SetGroupfinishStar(0, lobby_testing::Bits({31}));
    ASSERT_TRUE(stages.IsStageFinish(2001));
    testing_support::LogCapture log;
    page->OnClickSpecialReward(2001);
    ASSERT_TRUE(Pump([this] { return link.Count(64) == 1; }, 60));
    // The body is nothing but the stage id, D1 07 00 00.
    EXPECT_EQ(link.bodies[64], Le(2001));
    // The server holds no progress of this player's: its refusal is logged, not shown.
    global->boxes.clear();
    ASSERT_TRUE(Pump([&log] {
        return Logged(log, engine::LogType::Warning, "This stage") ||
               Logged(log, engine::LogType::Warning, "StageData is null");
    }, 60));
    EXPECT_TRUE(global->boxes.empty());

    // Taken: the preview again.
    stages.SetGroupSpecialCollect(lobby_testing::Bits({31}));
    page->OnClickSpecialReward(2001);
    Frames(5);
    EXPECT_EQ(link.Count(64), 1);
    // Runs the request routine directly, past the choice the click makes. It has to refuse by
    // itself with an error and send nothing.
    RunOnPage(RoutinePtr(page->coSpecialReward(2001)));
    EXPECT_TRUE(Logged(log, engine::LogType::Error, "can't collect special reward(2001)"));
    EXPECT_EQ(link.Count(64), 1);
}

TEST_F(PanelGuildLegendTest, TheInfoPageShowsTheStagesFourDescriptionsUnderTheirTitles)
{
    ASSERT_TRUE(Open());
    Tap(*page->btnWeaponHuntInfo);
    InfoPageHandler& info = *page->infoPage;
    EXPECT_TRUE(info.GetGameObject().ActiveSelf());
    ASSERT_EQ(info.infos.size(), 4u);
    const SingleStage& stage = *StageManager::Instance().GetItem(2001);
    // Guards the loop below, which reads the first four descriptions by index.
    ASSERT_GE(stage.Description.size(), 4u);
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        // Titles have the fixed text ids 50 to 53, while the contents use the ids listed in the
        // stage's Description. Both are looked up in the same table.
        EXPECT_EQ(info.infos[static_cast<std::size_t>(j)].subTitle, Center(50 + j));
        EXPECT_EQ(info.infos[static_cast<std::size_t>(j)].content,
                  Center(stage.Description[static_cast<std::size_t>(j)]));
    }
    EXPECT_EQ(info.labelMainTitle->Text(), stage.Name);
}

TEST_F(PanelGuildLegendTest, TheEnergyLabelAndGaugeFollowThePlayersEnergy)
{
    PlayerGlobal::Instance()->FullEnergyTime.Start(3600.0f);
    PlayerGlobal::Instance()->Energy(15);
    ASSERT_TRUE(Open());
    Frames(20);
    EXPECT_EQ(page->lbPlayerEnergy->Text(), "15/60");
    // The gauge takes a share and not an amount: 15 of 60 is 0.25.
    EXPECT_FLOAT_EQ(page->uiEnergyWater->targetValue, 0.25f);
    // Changed while the screen is open and without a call to Redraw, so the label has to follow
    // the player's energy by itself.
    PlayerGlobal::Instance()->Energy(30);
    Frames(20);
    EXPECT_EQ(page->lbPlayerEnergy->Text(), "30/60");
}

TEST_F(PanelGuildLegendTest, AMembersProfileOpensWithTheirGuildPowerAsRankScoreAndAGoneMemberOpensNothing)
{
    auto mira = Member(10002, "Mira", true, PanelGuild_Legend::LegendConfigFlag);
    mira->fullData = true;
    ASSERT_TRUE(Open());
    testing_support::LogCapture log;
    // No member has the id 10009. The click must log a warning with that id and leave the lobby on
    // this screen.
    page->OnPlayerInfo(10009);
    Frames(5);
    EXPECT_EQ(lobby->SubSceneName(), "guild_legend");
    EXPECT_TRUE(Logged(log, engine::LogType::Warning, "10009"));

    // Set to a different mode first, so that finding WPCT afterwards shows that opening the
    // profile changed it.
    PanelPlayerInfo::PlayerInfoMode(PanelPlayerInfo::ePlayerInfoMode::Rank);
    page->OnPlayerInfo(10002);
    ASSERT_TRUE(Pump([this] { return lobby->SubSceneName() == "playerinfo"; }, 120));
    // The helper gave the member a guild power of 4200. The profile reads the rank score, so the
    // value has to be carried over into it.
    EXPECT_EQ(mira->Rank1v1Score(), 4200);
    EXPECT_EQ(ManagerRank::Instance().InfoType, ManagerRank::PlayerInfoType::guild);
    EXPECT_EQ(PanelPlayerInfo::PlayerInfoMode(), PanelPlayerInfo::ePlayerInfoMode::WPCT);
}

TEST_F(PanelGuildLegendTest, TheScreenAtTheDesignSizeMatchesItsReference)
{
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    // Attached before the screen opens, so that what the engine shows is drawn into the headless
    // device the pixels are read from.
    renderer.Attach(engine);
    PlayerGlobal::Instance()->FullEnergyTime.Start(3600.0f);
    // 42 of 60 puts the gauge at 0.7, so the picture shows it partly filled.
    PlayerGlobal::Instance()->Energy(42);
    // Stored before the screen opens, so the picture shows the second group selected and not the
    // default first one.
    ClientPrefs::SetWeaponHuntLevel(1);
    ASSERT_TRUE(Open());
    Frames(30);
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(),
                                                 testing_support::testDataDir() / "ui" / "social" /
                                                     "panel_guild_legend.png",
                                                 "panel_guild_legend");
}

} // namespace
} // namespace game

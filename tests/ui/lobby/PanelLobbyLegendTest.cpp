// The legend room against the development server: the invitation (49) and
// its answers, the energy check before it, the group the room chooses, the
// activity's progress and box, the partner, the hero lock (59) and the
// guarded cancel, and the room at its design size.

#include "ui/lobby/modes/PanelLobbyLegendScreen.h"

#include "ui/lobby/scene/LobbyTestWorld.h"
#include "ui/lobby/LobbyServerFrames.h"

#include "battle/GameGlobal.h"
#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/DevServerSession.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerActivity.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SingleActivity.h"
#include "player/social/SinglePlayer.h"
#include "support/LogCapture.h"
#include "support/ReferenceImage.h"
#include "panels/UIEnergyWater.h"
#include "ui/items/WeaponSmallHandler.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using lobby_testing::Logged;
using Bytes = std::vector<std::uint8_t>;
using LobbyType = SubSceneHome::LobbyType;

// Tests the legend room from invitation to hero lock, with a development server answering its
// requests. SetUp opens groups 31 to 33 and enters the lobby; OpenRoom then shows the room, and
// FillRoom and Activity write a partner or a running hunt straight into the managers the page
// draws from, which Redraw makes visible. Message boxes are read from the recorded list in global,
// requests from the link's counts and bodies. Nearly all the state is in singletons and statics,
// so TearDown has to reset it for the next test.
std::string Center(int id) { return GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, id); }

// Fixture for the legend room. A new one is built for each test, so the link starts with no
// counted requests, while the managers carry over and are set in SetUp and reset in TearDown.
// Helpers that assert return void, as gtest requires.
class PanelLobbyLegendTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(link.server.Logic().LoadSamplePlayer(R"({"profile": {"playerID": 10001}})", error)) << error;
        link.Connect();
        ReturningPlayer({20, 21, 22, 25}, {}, {10, 14});
        for (int id = 1; id <= 12; ++id)
            if (SingleHero* hero = ManagerHero::Instance().GetItem(id)) hero->isBought = true;
        PanelLobby::ChooseHeroID = 1;
        ClientPrefs::SetLastUseHeroID(1);
        // Index 0 and no invited stage make the room start on group 31 with stage 2001, which the
        // first test relies on.
        ClientPrefs::SetWeaponHuntLevel(0);
        GameGlobal::StageID = 0;
        // Full energy lets invitations past the energy check; the test for that check lowers it
        // itself.
        PlayerGlobal::Instance()->MaxEnergy(60);
        PlayerGlobal::Instance()->Energy(60);
        StageManager::Instance().SetGroupOpen(lobby_testing::Bits({31, 32, 33}));
        EnterLobby();
        page = Panels().GetPanel<PanelLobbyLegendScreen>(PanelLobby_Legend::PanelName);
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override {
        ManagerMatch::Instance()->InitFightInfo();
        ManagerMatch::Instance()->MapState(ManagerMatch::MAP_STATE_NONE);
        ManagerActivity::Instance().Clear();
        ManagerFriend::Instance().Clear();
        StageManager::Instance().SetGroupOpen(ServerBitArray());
        // The guard timer is static: left running, it would hold back a cancel in a later test.
        PanelLobby_Legend::MatchTimer.End();
        PlayerGlobal::Instance()->FullEnergyTime.End();
        SubSceneHome::LobbyHeroScroller().isLockHero = false;
        GameGlobal::StageID = 0;
    }
    bool Pump(const std::function<bool()>& condition, int limit = 600) {
        return lobby_testing::PumpUntil(engine, link, condition, limit);
    }
    void Frames(int count) { lobby_testing::PumpFrames(engine, link, count); }
    // Shows the room and waits until it is active, idle, drawn and the carousel has stopped. Tests
    // fill the room after this call, so that the opening does not run over what they set.
    void OpenRoom() {
        SubSceneHome::SetLobbyShowType(LobbyType::Legend_Friend);
        ASSERT_TRUE(Pump([this] {
            return page->IsActive() && page->GetWorker().isDone() && !page->IsDirty() &&
                   !SubSceneHome::LobbyHeroScroller().IsSwipeing();
        }, 300));
    }
    // Changes made in the managers reach the labels at the next draw, so a test calls this between
    // changing state and reading the page. The flag has to clear within 5 pumps.
    void Redraw() {
        page->MarkUIDirty();
        ASSERT_TRUE(Pump([this] { return !page->IsDirty(); }, 5));
    }
    // A full room: the player and a partner of that name and hero.
    std::shared_ptr<MatchPlayer> FillRoom(const std::string& name, int hero, bool partnerLocked) {
        ManagerMatch& match = *ManagerMatch::Instance();
        match.FightType(ManagerMatch::FIGHT_FRIEND_WEAPON);
        match.MaxPlayerNum(2);
        // The room must be choosing heroes here, since a hero lock started in MAP_STATE_MATCH ends
        // at once.
        match.MapState(ManagerMatch::MAP_STATE_CHAR);
        auto self = std::make_shared<MatchPlayer>();
        // The id matches the sample player loaded in SetUp, and the shared TeamID makes the other
        // player the partner.
        self->PlayerID = 10001;
        self->TeamID = 1;
        auto partner = std::make_shared<MatchPlayer>();
        partner->PlayerID = 10002;
        partner->TeamID = 1;
        partner->PlayerName = name;
        // The pair is hero, then skin, so the partner has the hero's skin 0.
        partner->HeroID = {hero, 0};
        partner->isLock = partnerLocked;
        match.Self(self);
        match.PlayerList() = {self, partner};
        return partner;
    }
    // Builds a running hunt and also adds it to ManagerActivity, so even a call made just for its
    // return value leaves an activity behind. The id is 701 in each case; tests clear the manager
    // before they add another.
    static std::shared_ptr<SingleActivity> Activity(int ifNum, int matchNum, bool impact) {
        auto activity = std::make_shared<SingleActivity>(701);
        activity->Post = PanelLobbyLegendScreen::WeaponHuntPost;
        activity->InActivityTime = true;
        activity->IfNum = ifNum;
        activity->MatchNum = matchNum;
        activity->Impact = impact;
        // This value comes back as the weapon id on the reward button.
        activity->Thenv2 = 5001;
        ManagerActivity::Instance().AddItem(activity);
        return activity;
    }
    static bool Locked() { return SubSceneHome::LobbyHeroScroller().isLockHero; }
    // Looks through all boxes since the list was last cleared, so a test expecting the same text
    // twice, or none, clears the list first.
    bool Boxed(const std::string& text) const {
        return std::find(global->boxes.begin(), global->boxes.end(), text) != global->boxes.end();
    }
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveSelf(); }
    // For parts such as labels and sprites, which are shown when their game object is. A reference
    // to a game object itself goes through Get() to the overload above; both take null as not
    // shown.
    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        return part.Get() && part->GetGameObject().ActiveSelf();
    }

    testing::DevServerLink link;
    PanelLobbyLegendScreen* page = nullptr;
};

TEST_F(PanelLobbyLegendTest, AnInvitationSendsTheRoomsStageAndTheFriendAndOpensTheGuard) {
    // Answer code 0 accepts the invitation; codes 1 to 4 are the refusals tried in the next test.
    link.server.Logic().PlayerRequests().SetAck(PanelLobbyLegendScreen::InviteRequest, 0);
    OpenRoom();
    ASSERT_EQ(page->SelectedStage(), 2001);
    page->GetWorker() + RoutinePtr(page->coRequestBattleInvite(10002));
    ASSERT_TRUE(Pump([this] { return link.Count(49) == 1; }, 30));
    // Both numbers go low byte first: 0xD1 + 0x07 * 256 = 2001 and 0x12 + 0x27 * 256 = 10002.
    EXPECT_EQ(link.bodies[49], (Bytes{0x0B, 0xD1, 0x07, 0, 0, 0x12, 0x27, 0, 0})) << "u8 11, i32 stage, i32 friend";
    // The timer counts as up until it is started, so this waits for the accepted answer to start
    // the guard.
    ASSERT_TRUE(Pump([] { return !PanelLobby_Legend::MatchTimer.IsTimeUp(); }, 60));
    EXPECT_TRUE(Boxed(Center(PanelLobbyLegendScreen::InviteSentWarning)));
    EXPECT_FALSE(PanelLobby_Legend::MatchTimer.IsTimeUp());
    EXPECT_EQ(SubSceneHome::LobbyShowType(), LobbyType::Legend_Friend);
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), ManagerMatch::FIGHT_FRIEND_WEAPON);
}

TEST_F(PanelLobbyLegendTest, EachRefusalShowsItsTextAndFallsBackToTheSoloHunt) {
    OpenRoom();
    struct Case {
        std::uint8_t code;
        int common;  // 0: no box
    };
    for (const Case& c : {Case{1, 61}, Case{2, 54}, Case{3, 24}, Case{4, 0}}) {
        SCOPED_TRACE(int(c.code));
        // A capture and an empty box list for each code keep one refusal's output from satisfying
        // the check for another.
        testing_support::LogCapture log;
        global->boxes.clear();
        link.server.Logic().PlayerRequests().SetAck(PanelLobbyLegendScreen::InviteRequest, c.code);
        const int sent = link.Count(49);
        page->GetWorker() + RoutinePtr(page->coRequestBattleInvite(10002));
        ASSERT_TRUE(Pump([this, sent] { return link.Count(49) == sent + 1; }, 60));
        // A refusal falls back to the solo hunt before it says why.
        ASSERT_TRUE(Pump([] { return ManagerMatch::Instance()->FightType() == ManagerMatch::FIGHT_WEAPON_HUNT; }, 60));
        // The fight type changes before the text appears, so two more frames are needed before the
        // boxes are read.
        Frames(2);
        if (c.common != 0) {
            EXPECT_TRUE(Boxed(GameData::GetCommonString(c.common)));
        } else {
            EXPECT_TRUE(global->boxes.empty());
            EXPECT_TRUE(Logged(log, engine::LogType::Error, "energy not enough"));
        }
        EXPECT_TRUE(PanelLobby_Legend::MatchTimer.IsTimeUp()) << "no guard without a room";
        // Undoes the fallback. If the type stayed at the solo hunt, the wait for it in the next
        // pass could succeed before any answer came.
        ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_FRIEND_WEAPON);
    }
}

TEST_F(PanelLobbyLegendTest, ShortOfEnergyTheBoxShowsAndNoInvitationGoesOut) {
    OpenRoom();
    // Short of energy until the refill is due.
    PlayerGlobal::Instance()->FullEnergyTime.Start(3600.0f);
    PlayerGlobal::Instance()->Energy(3);
    global->boxes.clear();
    page->GetWorker() + RoutinePtr(page->coRequestBattleInvite(10002));
    ASSERT_TRUE(Pump([this] { return Boxed(GameData::GetCommonString(42)); }, 60)) << "the not-enough-energy box";
    // Gives a request that should not exist ten frames to show up before the count is read.
    Frames(10);
    EXPECT_EQ(link.Count(49), 0);
}

TEST_F(PanelLobbyLegendTest, TheRoomChoosesTheInvitedGroupOrAStoredIndexWithinTheOpenGroups) {
    OpenRoom();
    EXPECT_EQ(page->OpenGroups(), (std::vector<int>{31, 32, 33}));
    EXPECT_FALSE(Shown(page->Group_Level.Get())) << "the room shows no level rows";
    // Three groups are open, so the valid indexes are 0 to 2. One value above and one below both
    // give group 31, and the corrected 0 is written back to the preferences.
    for (const int stored : {4, -1}) {
        SCOPED_TRACE(stored);
        ClientPrefs::SetWeaponHuntLevel(stored);
        Redraw();
        EXPECT_EQ(page->SelectedGroup(), 31);
        EXPECT_EQ(ClientPrefs::weaponHuntLevel(), 0);
    }
    // Index 2 is the third open group, 33, whose first stage is 2201.
    ClientPrefs::SetWeaponHuntLevel(2);
    Redraw();
    EXPECT_EQ(page->SelectedStage(), 2201) << "a stored index in range stands";
    // Invited for the second stage of the first group: its first stage.
    GameGlobal::StageID = 2002;
    Redraw();
    EXPECT_EQ(page->SelectedGroup(), 31);
    EXPECT_EQ(page->SelectedStage(), 2001);
    EXPECT_EQ(ClientPrefs::weaponHuntLevel(), 0);
    // Stage 2101 belongs to group 32, the second open one, so the invitation replaces the stored
    // index 0 with 1.
    GameGlobal::StageID = 2101;
    Redraw();
    EXPECT_EQ(ClientPrefs::weaponHuntLevel(), 1);
    EXPECT_EQ(page->SelectedStage(), 2101);
    EXPECT_EQ(page->WeaponHuntTitle->Text(), "Legend of the Frost Spear");
    // A group that is not open keeps the last one, with the line the logs look for.
    testing_support::LogCapture log;
    // The invited stage is still 2101, but its group 32 is now closed. The page keeps 32 chosen
    // instead of falling back to 31, and logs the miss.
    StageManager::Instance().SetGroupOpen(lobby_testing::Bits({31, 33}));
    Redraw();
    EXPECT_EQ(page->SelectedGroup(), 32);
    EXPECT_TRUE(Logged(log, engine::LogType::Error, "Invite Group Not Found Error 32"));
}

TEST_F(PanelLobbyLegendTest, TheActivityShowsItsProgressBoxAndRewardWeapon) {
    // 2 of 3 is 66.7 percent, rounded to 67. With a goal of 0 there is nothing to divide by, and
    // the match count 2 comes back as it is.
    EXPECT_EQ(PanelLobbyLegendScreen::ProgressOf(*Activity(3, 2, false)), 67);
    ManagerActivity::Instance().Clear();
    EXPECT_EQ(PanelLobbyLegendScreen::ProgressOf(*Activity(0, 2, false)), 2);
    // The two calls above registered their activities; clearing them lets the room open with no
    // hunt running.
    ManagerActivity::Instance().Clear();
    OpenRoom();
    EXPECT_EQ(page->lbWeaponHuntText->Text(), Center(38)) << "no hunt runs";
    EXPECT_FALSE(Shown(page->btnReward));
    EXPECT_FALSE(page->animLegendBox->GetBool("enabled"));
    EXPECT_FALSE(Shown(page->fxLegenBox.Get()));
    Activity(3, 2, false);
    Redraw();
    EXPECT_EQ(page->lbWeaponHuntScore->Text(), "67");
    EXPECT_FALSE(Shown(page->lbWeaponHuntText));
    EXPECT_TRUE(page->animLegendBox->GetBool("enabled"));
    EXPECT_FALSE(page->animLegendBox->GetBool("isOpening"));
    EXPECT_TRUE(Shown(page->fxLegenBox.Get()));
    ASSERT_TRUE(Shown(page->btnReward));
    EXPECT_EQ(page->btnReward->GetWeaponID(), 5001);
    ManagerActivity::Instance().Clear();
    // Goal reached and Impact set: a text takes the place of the score, and the box turns from
    // enabled to opening, with its effect off.
    Activity(3, 3, true);
    Redraw();
    EXPECT_EQ(page->lbWeaponHuntText->Text(), Center(39));
    EXPECT_FALSE(Shown(page->lbWeaponHuntScore));
    EXPECT_TRUE(page->animLegendBox->GetBool("isOpening"));
    EXPECT_TRUE(Shown(page->animLegendBox->openedLook.Get()));
    EXPECT_FALSE(Shown(page->fxLegenBox.Get()));
}

TEST_F(PanelLobbyLegendTest, ThePartnersNameIsTextAndItsSkinShowsOnlyAsAKnownSkin) {
    OpenRoom();
    // The square brackets would read as markup in a label, so the expected text is the escaped
    // name and not the raw one.
    FillRoom("Dara [b]", 2, false);
    Redraw();
    ASSERT_TRUE(Shown(page->PlayerInfo.Get()));
    EXPECT_EQ(page->lbPlayerName->Text(), engine::TextMarkup::Escape("Dara [b]"));
    EXPECT_TRUE(Shown(page->spHeroIcon));
    EXPECT_FALSE(Shown(page->spWhoIcon));
    // 9999 stands for a hero that has no skin to show, which must bring up the placeholder and
    // hide the icon.
    FillRoom("Dara", 9999, false);
    Redraw();
    EXPECT_FALSE(Shown(page->spHeroIcon)) << "a hero without that skin: the placeholder";
    EXPECT_TRUE(Shown(page->spWhoIcon));
}

TEST_F(PanelLobbyLegendTest, TheLockIsRefusedOutsideTheRoomAndAnEarlyEndGivesTheCarouselBack) {
    OpenRoom();
    // The room is filled before leaving it, so the mode alone is what makes OnStart do nothing.
    FillRoom("Dara", 2, false);
    SubSceneHome::SetLobbyShowType(LobbyType::Home);
    Frames(3);
    page->OnStart();
    EXPECT_FALSE(Locked()) << "outside the Legend_Friend mode nothing happens";
    OpenRoom();
    FillRoom("Dara", 2, false);
    // The room is not choosing heroes: the task ends at once, undoing the lock.
    ManagerMatch::Instance()->MapState(ManagerMatch::MAP_STATE_MATCH);
    page->OnStart();
    // OnStart takes the lock at once, before any frame runs; the frames after it let the task end,
    // release the carousel and bring the hero button back.
    EXPECT_TRUE(Locked());
    Frames(3);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(Shown(page->btnHero.Get()));
    EXPECT_EQ(link.Count(59), 0);
}

TEST_F(PanelLobbyLegendTest, LockingTheLockedPartnersHeroIsRefusedAndAnotherGoesOutAs59) {
    OpenRoom();
    // The partner has locked the very hero the carousel shows, so the clash is found on the client
    // and nothing is sent.
    FillRoom("Dara", SubSceneHome::LobbyHeroScroller().GetCurHeroID(), true);
    page->OnStart();
    ASSERT_TRUE(Pump([this] { return Boxed(GameData::GetCommonString(PanelLobbyLegendScreen::PartnerClashCommon)); }, 10));
    EXPECT_TRUE(Boxed(GameData::GetCommonString(PanelLobbyLegendScreen::PartnerClashCommon)));
    EXPECT_EQ(link.Count(59), 0);
    EXPECT_FALSE(Locked());
    // The partner stays locked but on hero 99, so the hero is the one thing that differs from the
    // refused case.
    FillRoom("Dara", 99, true);
    // The development server seats nobody: its refusal releases the carousel.
    page->OnStart();
    ASSERT_TRUE(Pump([this] { return link.Count(59) == 1; }, 60));
    EXPECT_EQ(link.bodies[59].size(), 3u) << "u16 hero, u8 skin";
    EXPECT_TRUE(Pump([] { return !Locked(); }, 60));
}

TEST_F(PanelLobbyLegendTest, ALockWithoutAReplySaysSo) {
    OpenRoom();
    FillRoom("Dara", 99, false);
    testing_support::LogCapture log;
    // Holding the answer keeps the lock request open, which makes the locked state visible until
    // the connection is cut.
    link.server.Logic().HoldAnswers(59);
    page->OnStart();
    ASSERT_TRUE(Pump([this] { return link.Count(59) == 1; }, 30));
    EXPECT_TRUE(Locked());
    NetManager::Instance().Disconnect(true);
    ASSERT_TRUE(Pump([] { return !Locked(); }, 120));
    EXPECT_TRUE(Boxed(Center(PanelLobbyLegendScreen::NoReplyText)));
    EXPECT_TRUE(Logged(log, engine::LogType::Error, "進入失敗"));
}

TEST_F(PanelLobbyLegendTest, TheCancelWaitsOutTheGuardInARoomAndTheGaugeNeedsAMaximum) {
    OpenRoom();
    ManagerMatch::Instance()->MapState(ManagerMatch::MAP_STATE_MATCH);
    PanelLobby_Legend::MatchTimer.Start(10.0f);
    // The tests count 30 frames to a second: 270 frames are 9 s of the 10 s guard, and 5 more
    // still fall short, so this cancel brings the warning. Another 60 make 335 frames, about 11.2
    // s, and the second cancel sends request 56.
    Frames(9 * 30);
    page->OnCancel();
    Frames(5);
    EXPECT_TRUE(Boxed(Center(PanelLobbyLegendScreen::InviteSentWarning)));
    EXPECT_EQ(link.Count(56), 0);
    Frames(2 * 30);
    page->OnCancel();
    ASSERT_TRUE(Pump([this] { return link.Count(56) == 1; }, 30));
    // A maximum of 0 must not be divided by: the label still reads 5/0, while the gauge aims at 0.
    PlayerGlobal::Instance()->MaxEnergy(0);
    PlayerGlobal::Instance()->Energy(5);
    page->UpdateEnergy();
    EXPECT_EQ(page->lbPlayerEnergy->Text(), "5/0");
    EXPECT_FLOAT_EQ(page->uiEnergyWater->targetValue, 0.0f);
}

TEST_F(PanelLobbyLegendTest, ThePickerListsOnlineFriendsThatTakeWeaponHunts) {
    ManagerFriend& friends = ManagerFriend::Instance();
    // One friend for each way to be left out: 10003 is on server 0, which counts as offline, and
    // 10004 is online but has bit 4 instead of the 8 needed for weapon hunts.
    for (const auto& [id, server, bits] : {std::tuple{10002u, 1, 8u}, std::tuple{10003u, 0, 8u}, std::tuple{10004u, 1, 4u}}) {
        auto player = friends.AddMyFriendList(id);
        player->nMapSvrID = server;
        player->nMapID = 51;
        player->dwPlayerConfig = bits;
    }
    OpenRoom();
    page->showPopFriend();
    EXPECT_EQ(page->PickerIds(), (std::vector<std::uint32_t>{10002}));
    EXPECT_FALSE(Shown(page->lbNoFriend.Get()));
    EXPECT_TRUE(Shown(page->PopFriendPage.Get()));
    page->hidePopFriend();
    EXPECT_FALSE(Shown(page->PopFriendPage.Get()));
}

TEST_F(PanelLobbyLegendTest, TheRoomMatchesItsReference) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    auto renderer = std::make_unique<engine::RenderSystem>(*device);
    renderer->Attach(engine);
    // Added before the room opens, so the first draw already has the hunt; the partner comes after
    // and needs the Redraw.
    Activity(3, 2, false);
    OpenRoom();
    FillRoom("Dara", 2, false);
    Redraw();
    Frames(45);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "lobby_legend_room");
    renderer->Detach();
}

} // namespace
} // namespace game

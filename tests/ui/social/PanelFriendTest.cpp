// The friend screen: its page and order, the delete mode, and what its
// buttons ask and send.
#include "SocialTestWorld.h"
#include "panels/PanelTestWorld.h"

#include "core/ClientPrefs.h"
#include "design/DesignAssetSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "net/CallBackSimpleCommand1.h"
#include "player/DevServerSession.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerFriend.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "support/DesignSource.h"
#include "support/LogCapture.h"
#include "panels/QxEventListener.h"
#include "panels/UIEffectTriggers.h"
#include "panels/QxScrollView.h"
#include "ui/social/FriendHandler.h"
#include "ui/social/PanelFriend.h"
#include "ui/social/RankNum.h"
#include "ui/social/SocialComponents.h"

namespace {

using namespace social_testing;
using game::FriendHandler;
using game::ManagerFriend;
using game::PanelFriend;
using Bytes = std::vector<std::uint8_t>;
using Mode = PanelFriend::eFriendMode;


// The fixture seeds ManagerFriend with friends and askers, opens the friend screen against the
// session's server, and calls the panel's handlers. What they do is read from the list the panel
// shows, the boxes it put up and the request bodies the session recorded. The friend lists and the
// stored page are shared by the whole process, so both are cleared before and after each test.
class PanelFriendTest : public social_testing::ConnectedPanelWorld {
protected:
    PanelFriendTest() : ConnectedPanelWorld(10001)
    {
        // Without this, a page stored earlier would decide which page the screen opens on, and the
        // first test expects Myfriend when nothing is stored.
        game::ClientPrefs::Delete(game::ConfigVar::panel_friend_mode);
        ManagerFriend::Instance().Clear();
        ManagerFriend::Instance().MaxFriendNum = 20;
    }
    ~PanelFriendTest() override
    {
        game::ClientPrefs::Delete(game::ConfigVar::panel_friend_mode);
        ManagerFriend::Instance().Clear();
    }

    PanelFriend* Open() { return OpenPanel<PanelFriend>(PanelFriend::PanelName); }
    void Close()
    {
        // The panel is hidden, not destroyed: tests go on using their pointer to it after closing.
        manager->SetPanelActive(PanelFriend::PanelName, false);
        Step(2);
    }
    std::shared_ptr<game::SinglePlayer> Friend(std::uint32_t id, const std::string& name, int score)
    {
        // The record is filled in after it has been added, through the shared pointer, so Friend
        // has to run before the screen is opened to be listed with its name and score. Friends
        // carry relation type 2, askers type 1.
        auto record = ManagerFriend::Instance().AddMyFriendList(id);
        record->szName = name;
        record->nRelationType = 2;
        record->Rank1v1Score(score);
        return record;
    }
    std::shared_ptr<game::SinglePlayer> Asker(std::uint32_t id, const std::string& name)
    {
        auto record = ManagerFriend::Instance().AddInvitefriendList(id);
        record->szName = name;
        record->nRelationType = 1;
        return record;
    }
    FriendHandler* RowOf(PanelFriend& panel, std::uint32_t id)
    {
        // Finds the row by player id instead of by index, because the order differs between pages.
        // The result can be null when no row matches, so tests check it where the row's presence
        // is in question.
        return ShownRow<FriendHandler>(*panel.svFriendList,
                                       [id](FriendHandler& row) { return row.GetPlayerID() == id; });
    }
    std::vector<std::uint32_t> ShownIds(PanelFriend& panel)
    {
        std::vector<std::uint32_t> ids;
        // Reads the records behind the list, not the row objects, so the order is checked apart
        // from how the rows are drawn.
        for (const auto& record : panel.Shown())
            ids.push_back(record->dwPlayerID);
        return ids;
    }
    // The position a row shows, or none when its number is hidden.
    static std::optional<int> Position(FriendHandler& row) { return ShownPlace(*row.Rank); }
    void FillFourAndTwo()
    {
        // Two askers and three friends. The scores 40, 90 and 60 do not follow the ids, so sorting
        // by score gives 22, 23, 21, which cannot be mistaken for the order of adding.
        Asker(31, "Ivo");
        Asker(32, "Jon");
        Friend(21, "Kim", 40);
        Friend(22, "Lou", 90);
        Friend(23, "Max", 60);
    }
};

TEST_F(PanelFriendTest, TheRankPageIsRestoredAndAStoredPlatformPageIsNot)
{
    PanelFriend* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->FriendMode(), Mode::Myfriend) << "nothing stored";
    panel->OnChangeSoft();
    EXPECT_EQ(panel->FriendMode(), Mode::Rank);
    EXPECT_EQ(game::ClientPrefs::PanelFriendMode(), 1);
    EXPECT_EQ(game::ClientPrefs::GetPlayerPrefName(game::ConfigVar::panel_friend_mode), "VyrConf_panel_friend_mode");
    Close();
    // Puts the hidden panel back on Myfriend, so that Rank after reopening can come from the
    // stored 1 and not from the mode left in the panel. The call must leave the stored value as it
    // is.
    panel->ChangePage(Mode::Myfriend, true);
    panel = Open();
    EXPECT_EQ(panel->FriendMode(), Mode::Rank) << "restored";

    Close();
    // The value 2 is stored from outside while the screen is hidden. Opening must neither switch
    // to that page nor fall back to Myfriend: the panel stays on Rank.
    game::ClientPrefs::SetPanelFriendMode(2);
    panel = Open();
    EXPECT_EQ(panel->FriendMode(), Mode::Rank) << "a stored platform page is ignored";
}

TEST_F(PanelFriendTest, TheRankPageListsRequestsUnnumberedThenFriendsByScoreAndDeleteModeDropsTheRequests)
{
    FillFourAndTwo();
    PanelFriend* panel = Open();
    EXPECT_EQ(ShownIds(*panel), (std::vector<std::uint32_t>{31, 32, 21, 22, 23})) << "the player data's order";
    panel->OnChangeSoft();
    Step(2);
    // The askers keep their place at the top, then the friends follow by falling score: 22 with
    // 90, 23 with 60, 21 with 40.
    ASSERT_EQ(ShownIds(*panel), (std::vector<std::uint32_t>{31, 32, 22, 23, 21}));
    for (std::uint32_t asker : {31u, 32u}) {
        FriendHandler* row = RowOf(*panel, asker);
        ASSERT_NE(row, nullptr) << asker;
        EXPECT_EQ(Position(*row), std::nullopt) << asker;
        EXPECT_TRUE(row->btnAgree->ActiveSelf());
    }
    // Positions count friends alone. Player 22 is third in the list, after the two askers, yet
    // shows 1.
    const std::vector<std::pair<std::uint32_t, int>> positions{{22, 1}, {23, 2}, {21, 3}};
    for (const auto& [id, position] : positions) {
        FriendHandler* row = RowOf(*panel, id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(Position(*row), position) << id;
    }

    // GoDeletefriend is a toggle: this call enters delete mode and the second one below leaves it.
    panel->GoDeletefriend();
    Step(2);
    EXPECT_TRUE(panel->DeleteMode());
    EXPECT_EQ(ShownIds(*panel), (std::vector<std::uint32_t>{22, 23, 21})) << "requests gone";
    // The rank numbers stay on the rows in delete mode, next to the delete button.
    EXPECT_EQ(Position(*RowOf(*panel, 22)), 1);
    EXPECT_TRUE(RowOf(*panel, 22)->btnDelete->ActiveSelf());
    EXPECT_TRUE(panel->btnCancel->ActiveSelf());
    EXPECT_FALSE(panel->btnDeleteFriend->ActiveSelf());
    panel->GoDeletefriend();
    Step(2);
    EXPECT_FALSE(panel->DeleteMode());
    // The two requests are back beside the three friends.
    EXPECT_EQ(ShownIds(*panel).size(), 5u);
}

TEST_F(PanelFriendTest, DeletingAsksWithTheNameAndSlotsAskInBuyStyleBeforeTheirRequests)
{
    Friend(21, "Kim", 40);
    PanelFriend* panel = Open();
    // OnDeleteFriend is a coroutine that waits for the box's answer before it sends, so it has to
    // be run as a task. The answer is left at its default here, which lets the request go out.
    session.RunTask(game::RoutinePtr(panel->OnDeleteFriend(21)));
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0]->msgType, game::MsgboxType::YesNo);
    EXPECT_NE(boxes->shown[0]->title.find("Kim"), std::string::npos) << boxes->shown[0]->title;
    EXPECT_EQ(boxes->shown[0]->itemValue_1, -1) << "not buy style";
    // Byte 0x02, then the friend's id as four bytes with the lowest first: 21 becomes 21, 0, 0, 0.
    EXPECT_EQ(session.bodies[51], (Bytes{0x02, 21, 0, 0, 0}));

    session.RunTask(game::RoutinePtr(panel->GoOfficial()));
    ASSERT_EQ(boxes->shown.size(), 2u);
    EXPECT_EQ(boxes->shown[1]->title, game::GameData::GetUIString(game::PanelUiDefine::PANEL_FRIEND, 32));
    EXPECT_EQ(boxes->shown[1]->itemValue_1, 1) << "buy style";
    // This request shares number 51 with the deletion and is told apart by its first byte, 0x04.
    // It has no further data.
    EXPECT_EQ(session.bodies[51], (Bytes{0x04}));

    boxes->answer = game::MsgboxAck::No;
    session.RunTask(game::RoutinePtr(panel->GoOfficial()));
    // The count stays at 2, one deletion and one slot request from the steps above.
    EXPECT_EQ(session.Count(51), 2) << "no: nothing sent";
}

TEST_F(PanelFriendTest, AnInvitationAndADeletionPlayTheirSounds)
{
    Friend(21, "Kim", 40);
    PanelFriend* panel = Open();
    // Checks that both sources exist and have a clip first, so a wrong count below points at the
    // playing and not at a missing asset.
    for (const auto* sound : {&panel->seFriendPK, &panel->seFriendDel}) {
        ASSERT_TRUE(*sound);
        EXPECT_TRUE((*sound)->audioClip) << "the sounds are the template's";
    }
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    audio.StopAllEffects();
    session.RunTask(game::RoutinePtr(panel->onInviteFriend(21)));
    EXPECT_EQ(audio.PlayingEffectCount(), 1);
    // Puts the lobby's show type back to None after the invitation. It is set through a static
    // function, so it does not go away with the panel.
    game::SubSceneHome::SetLobbyShowType(game::SubSceneHome::LobbyType::None);
    audio.StopAllEffects();
    // The deletion sound is expected although the answer is No, so it must not depend on the
    // friend really being deleted.
    boxes->answer = game::MsgboxAck::No;
    session.RunTask(game::RoutinePtr(panel->OnDeleteFriend(21)));
    EXPECT_EQ(audio.PlayingEffectCount(), 1);
    EXPECT_EQ(session.Count(51), 0) << "no: nothing sent";
}

TEST_F(PanelFriendTest, AFriendTheServerRemovedOrABlockedSpectateDoNothingButLog)
{
    PanelFriend* panel = Open();
    testing_support::LogCapture log;
    // Player 99 was never added. The handler must stop before the question: no box, no request,
    // and exactly one warning.
    session.RunTask(game::RoutinePtr(panel->OnDeleteFriend(99)));
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_EQ(session.Count(51), 0);
    ASSERT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);

    // With the answers to request 329 held back, the command sent next stays pending, and
    // onViewBattle then meets a connection that is still waiting.
    session.server.Logic().HoldAnswers(329);
    auto pending = std::make_shared<game::CallBackSimpleCommand1>(6, 1);
    ASSERT_TRUE(pending->Send());
    session.RunTask(game::RoutinePtr(panel->onViewBattle(21)));
    bool logged = false;
    // One matching line is enough, so other errors logged at the same time do not matter.
    for (const std::string& line : log.Lines(engine::LogType::Error))
        logged = logged || line.find("Error : IsBlocking") != std::string::npos;
    EXPECT_TRUE(logged);
    // The held answer never comes, so the connection is dropped here with the command still
    // pending.
    session.manager.Disconnect(true);
}

TEST_F(PanelFriendTest, HidingTheScreenStopsARowsPendingProfileFetch)
{
    Friend(21, "Kim", 40);
    PanelFriend* panel = Open();
    FriendHandler* row = RowOf(*panel, 21);
    ASSERT_NE(row, nullptr);
    // Holding the answer keeps the fetch unfinished, so the worker is still busy when the screen
    // is hidden. With a quick answer it might be idle already and the last check would prove
    // nothing.
    session.server.Logic().HoldAnswers(329);
    // The click goes through the row's own listener, so the path from the row to the panel's
    // worker is part of the test.
    game::QxEventListener::Get(*row->btnSelf)->OnClick();
    Step(2);
    ASSERT_EQ(session.Count(329), 1) << "the offline friend's full record is asked for";
    EXPECT_FALSE(panel->GetWorker().isIdle());
    Close();
    // No answer has arrived and the link is still up, so hiding the screen is what ended the work.
    EXPECT_TRUE(panel->GetWorker().isIdle()) << "the fetch stopped with the screen";
    session.manager.Disconnect(true);
}

TEST_F(PanelFriendTest, TheScreenAtTheDesignSizeMatchesItsReference)
{
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    // The renderer has to be attached before the screen is opened and drawn, and is detached again
    // at the end, before it and the device go out of scope.
    renderer.Attach(engine);
    FillFourAndTwo();
    // Each shows the portrait of the skin it plays.
    const std::vector<std::pair<std::uint32_t, int>> skins{{31, 10}, {32, 30}, {21, 40}, {22, 50}, {23, 60}};
    for (const auto& [id, skin] : skins) {
        ManagerFriend& friends = ManagerFriend::Instance();
        // Ids above 30 are the askers from FillFourAndTwo, which are kept in a separate list from
        // the friends, so each id has to be looked up in its own list.
        if (auto record = id > 30 ? friends.GetInvitefriendData(id) : friends.GetMyFriendData(id))
            record->nHeroID = skin;
    }
    // Friends 22 and 23 are given different server, state and map values while 21 keeps its own,
    // so the picture covers rows in different states.
    auto online = ManagerFriend::Instance().GetMyFriendData(22);
    online->nMapSvrID = 1;
    online->dwPlayerConfig = 4;
    auto busy = ManagerFriend::Instance().GetMyFriendData(23);
    busy->nMapSvrID = 1;
    busy->dwPlayerState = 9;
    busy->nMapID = 7;
    PanelFriend* panel = Open();
    panel->OnChangeSoft();
    // Gives the screen time to settle after the page change before the pixels are read.
    Step(30);
    ExpectMatchesReference(device->ReadPixels(), "panel_friend");
    renderer.Detach();
}

} // namespace

// The friend search and add screen: the refresh and its countdown, the
// search, the recommended players' requests and the platform page's filter.
#include "SocialTestWorld.h"
#include "panels/PanelTestWorld.h"

#include "design/DesignAssetSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/ui/UIInput.h"
#include "player/DevServerSession.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerFriend.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneServices.h"
#include "support/DesignSource.h"
#include "support/LogCapture.h"
#include "panels/QxScrollView.h"
#include "ui/social/FriendHandler.h"
#include "engine/ui/UICamera.h"
#include "panels/QxEventListener.h"
#include "engine/ui/UIEventHandler.h"
#include "ui/social/PanelFriendAdd.h"
#include "ui/social/SocialComponents.h"

#include <fstream>
#include <sstream>

namespace {

using game::ManagerFriend;
using game::PanelFriendAdd;
using Bytes = std::vector<std::uint8_t>;


// Reads the whole sample file as text. A file that cannot be opened yields an empty string, not an
// error here.
std::string SampleText()
{
    std::ifstream in(testing_support::resourceDir() / "devserver" / "sample-player.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The screen talks to a development server loaded with the sample player, while message boxes are
// recorded in a list the tests can read. The platform plugin, login type and friend singleton are
// shared between tests, so the destructor clears them.
class PanelFriendAddTest : public social_testing::SocialPanelWorld {
protected:
    PanelFriendAddTest()
    {
        game::PlayerGlobal::Instance()->playerID(10001);
        ManagerFriend::Instance().Clear();
        std::string error;
        // The sample is loaded before the client connects, so the server has a player to answer
        // with from the first request.
        EXPECT_TRUE(session.server.Logic().LoadSamplePlayer(SampleText(), error)) << error;
        session.Connect();
    }
    ~PanelFriendAddTest() override
    {
        ManagerFriend::Instance().Clear();
        game::QXOrvoGamePlugin::inviteFriendsList.clear();
        game::QXOrvoGamePlugin::ownerProviderId = 0;
        game::SceneGlobal::LoginType = game::SceneGlobal::eLoginType::NONE;
    }
    // The length of a frame can be chosen, so waits of many seconds take few frames. As elsewhere
    // the frame comes first, then the server, then the client's connection.
    void Step(int frames = 1, double seconds = 1.0 / 30.0)
    {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(seconds);
            session.server.Poll();
            session.manager.Update();
        }
    }
    PanelFriendAdd* Open()
    {
        manager->CoroutineWorker() + manager->LoadPanelAndActive(PanelFriendAdd::PanelName, root);
        Step(6);
        return manager->GetPanel<PanelFriendAdd>(PanelFriendAdd::PanelName);
    }
    std::string RefreshCaption(PanelFriendAdd& screen)
    {
        return screen.btnRefresh->GetComponentInChildren<engine::UILabel>(true)->Text();
    }
    engine::Color RefreshColour(PanelFriendAdd& screen)
    {
        return screen.btnRefresh->GetComponentInChildren<engine::UILabel>(true)->GetColor();
    }
    // The list's shown row (the last one shown), or null.
    static game::FriendHandler* ShownRow(PanelFriendAdd& screen)
    {
        // The list recycles its rows, and hidden ones remain in it. Only active ones are
        // considered, and with several shown the last wins, so tests use this with a single
        // expected entry.
        game::FriendHandler* row = nullptr;
        for (int i = 0; i < screen.svFriendList->GetActualTransformCount(); ++i)
            if (auto* item = screen.svFriendList->GetActualTransform(i); item && item->GetGameObject().ActiveSelf())
                row = item->GetGameObject().GetComponent<game::FriendHandler>();
        return row;
    }
    // Runs one of the screen's coroutines, which the tests call directly instead of tapping, and
    // then lets two frames redraw the result. It hides the inherited Run that takes a frame count;
    // Step does that job here.
    void Run(game::Task task)
    {
        session.RunTask(game::RoutinePtr(std::move(task)));
        Step(2);
    }

    game::testing::DevServerLink session;
};

TEST_F(PanelFriendAddTest, ARefreshAsksForRecommendationsAndCountsItsThirtySecondsDownInRed)
{
    PanelFriendAdd* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(RefreshCaption(*screen), game::GameData::GetUIString(game::PanelUiDefine::PANEL_FRIEND, 8));
    Run(screen->OnForceRefresh());
    EXPECT_EQ(session.bodies[329], (Bytes{0x52, 0, 0, 0, 0, 0, 0, 0}));
    // Whole seconds left, cut: a moment after the start 29.
    EXPECT_EQ(RefreshCaption(*screen), "29");
    EXPECT_EQ(RefreshColour(*screen), engine::Color(1, 0, 0, 1));
    // One frame a full second long takes the count from 29 to 28.
    Step(1, 1.0);
    EXPECT_EQ(RefreshCaption(*screen), "28");
    // The request count staying at 1 shows that a press during the countdown is dropped, neither
    // sent nor kept for later.
    Run(screen->OnForceRefresh());
    EXPECT_EQ(session.Count(329), 1) << "pressed again during the count: nothing";
    // With the second already passed this makes over 31 s, beyond the end of the 30 s count, so
    // the button's ordinary caption is back.
    Step(30, 1.0);
    EXPECT_EQ(RefreshCaption(*screen), game::GameData::GetUIString(game::PanelUiDefine::PANEL_FRIEND, 8));
}

TEST_F(PanelFriendAddTest, AnEmptySearchIsNotSentAndAFoundPlayersYesSendsTheRequest)
{
    PanelFriendAdd* screen = Open();
    // The input is still empty here, so the search has to stop before sending anything.
    Run(screen->OnSearchFriend());
    EXPECT_EQ(session.Count(51), 0);
    screen->_inputPageInpbox->SetValue("Bram");
    Run(screen->OnSearchFriend());
    // Search and friend request share command 51, so one successful search counts 2. The body kept
    // is that of the later one.
    ASSERT_EQ(session.Count(51), 2) << "the search, then the request";
    EXPECT_EQ(boxes->shown.front()->msgType, game::MsgboxType::Friend);
    // After the first byte comes the player's id in little endian: 12 27 00 00 is 0x2712, or
    // 10002, the player who was found.
    EXPECT_EQ(session.bodies[51], (Bytes{0x01, 0x12, 0x27, 0, 0}));
}

TEST_F(PanelFriendAddTest, ARecommendedPlayersRequestConfirmsAndItsButtonGoes)
{
    // The recommendation is put in the singleton before the screen opens, so the first fill of the
    // list already has it and no refresh is needed.
    auto asked = ManagerFriend::Instance().AddReCommendList(10003);
    asked->szName = "Cato";
    PanelFriendAdd* screen = Open();
    ASSERT_EQ(screen->Recommended().size(), 1u);
    game::FriendHandler* row = ShownRow(*screen);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->btnInvite->ActiveSelf());
    // The row's own button takes the tap (a pooled row's button was once never bound).
    engine::UICamera::Notify(row->btnInvite.Get(), [](engine::UIEventHandler& h) { h.OnClick(); });
    // The frames are stepped inside the condition, because the tap's work goes on in the screen's
    // coroutines. It waits for the confirming box as well as the request, since the box may come
    // later.
    ASSERT_TRUE(session.RunUntil([&] {
        Step(1);
        return session.Count(51) == 1 && !boxes->shown.empty();
    }));
    // The id is 13 27 00 00, which is 0x2713, or 10003, the recommended player above.
    EXPECT_EQ(session.bodies[51], (Bytes{0x01, 0x13, 0x27, 0, 0}));
    ASSERT_FALSE(boxes->shown.empty());
    EXPECT_EQ(boxes->shown.back()->title, game::GameData::GetUIString(game::PanelUiDefine::PANEL_FRIEND, 13));
    Step(3);
    EXPECT_FALSE(row->btnInvite->ActiveSelf()) << "asked: no button";
}

TEST_F(PanelFriendAddTest, ThePlatformPageListsTheFriendsWhoseNamesHoldEveryWord)
{
    game::SceneGlobal::LoginType = game::SceneGlobal::eLoginType::ORVO_LOGIN;
    // The guest test shows that an owner value of 1 keeps the platform page closed, so the
    // platform tests set 3.
    game::QXOrvoGamePlugin::ownerProviderId = 3;
    for (const char* name : {"Ada Lovelace", "Ada Byron", "Lovelace Ada King"}) {
        auto entry = std::make_shared<game::QXOrvoGamePlugin::OrvoFriendData>();
        entry->friendDisplayName = name;
        entry->friendProviderKey = std::string("key-") + name;
        game::QXOrvoGamePlugin::inviteFriendsList.push_back(entry);
    }
    // Marks the invite list as arrived, so the page shows it at once instead of waiting for the
    // platform.
    PanelFriendAdd::isOrvoInviteListUpadte = true;
    PanelFriendAdd* screen = Open();
    // The double space must not count as an empty word. Ada Byron lacks Lovelace and drops out,
    // while Lovelace Ada King stays because the order of the words does not matter.
    screen->_inputPageInpbox->SetValue("Ada  Lovelace");
    Run(screen->OnModeCmd());
    Step(6);
    ASSERT_EQ(screen->AddMode(), PanelFriendAdd::eFriendAddMode::Orvo);
    std::vector<std::string> names;
    for (const auto& entry : screen->PlatformShown())
        names.push_back(entry->friendDisplayName);
    EXPECT_EQ(names, (std::vector<std::string>{"Ada Lovelace", "Lovelace Ada King"}));
    screen->_inputPageInpbox->SetValue("");
    // Changing the field alone does not filter again, so the list is marked as changed before the
    // redraw is asked for.
    game::ManagerFriend::Instance().FriendListDirty = true;
    screen->MarkUIDirty();
    Step(6);
    EXPECT_EQ(screen->PlatformShown().size(), 3u) << "an empty field lists all";
}

// A platform friend's row invites that friend: the invitation box, request
// 72 with the friend's key once it is answered yes, then the reward's box.
TEST_F(PanelFriendAddTest, APlatformFriendsRowInvitesTheFriendAndTheRewardIsTold)
{
    game::SceneGlobal::LoginType = game::SceneGlobal::eLoginType::ORVO_LOGIN;
    game::QXOrvoGamePlugin::ownerProviderId = 3;
    auto entry = std::make_shared<game::QXOrvoGamePlugin::OrvoFriendData>();
    entry->friendDisplayName = "Nia Rowe";
    entry->friendProviderKey = "orvo-friend-nia";
    game::QXOrvoGamePlugin::inviteFriendsList = {entry};
    PanelFriendAdd::isOrvoInviteListUpadte = true;
    PanelFriendAdd* screen = Open();
    Run(screen->OnModeCmd());
    Step(6);
    ASSERT_EQ(screen->PlatformShown().size(), 1u);
    game::FriendHandler* row = ShownRow(*screen);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->btnInvite->ActiveInHierarchy());
    engine::UICamera::Notify(row->btnInvite.Get(), [](engine::UIEventHandler& h) { h.OnClick(); });
    ASSERT_TRUE(session.RunUntil([&] {
        Step(1);
        // Two boxes are expected, the invitation and then the reward, so a single one means that
        // the exchange is still under way.
        return session.Count(72) == 1 && boxes->shown.size() >= 2;
    }));
    EXPECT_EQ(boxes->shown.front()->msgType, game::MsgboxType::InviteSocial);
    const Bytes& body = session.bodies[72];
    // The key starts at byte 7 and has 15 characters, so at least 22 bytes are needed for the
    // slice below to stay within the body.
    ASSERT_GE(body.size(), 7u + 15u);
    EXPECT_EQ(body[0], 1) << "sub-command 1";
    EXPECT_EQ(std::string(body.begin() + 7, body.begin() + 7 + 15), "orvo-friend-nia");
    EXPECT_EQ(boxes->shown.back()->title, "Invitation sent: you earn Gems x1.");
    EXPECT_TRUE(game::QXOrvoGamePlugin::inviteFriendsList.empty()) << "an invited friend leaves the list";
}

// The platform answers the invite list once, or never: the page waits for
// it on the stepped clock, and after 30 s gives up with a warning and shows
// what it has.
TEST_F(PanelFriendAddTest, ThePlatformPageWaitsThirtySecondsForTheInviteListAndThenShowsWhatItHas)
{
    struct Case {
        const char* what;
        double answerAfter;  // seconds; negative: never
        bool warned;
    };
    game::SceneGlobal::LoginType = game::SceneGlobal::eLoginType::ORVO_LOGIN;
    game::QXOrvoGamePlugin::ownerProviderId = 3;
    // A list is held already, so the page asks for none: the wait alone is looked at.
    auto ada = std::make_shared<game::QXOrvoGamePlugin::OrvoFriendData>();
    ada->friendDisplayName = "Ada";
    game::QXOrvoGamePlugin::inviteFriendsList = {ada};
    PanelFriendAdd* screen = Open();
    ASSERT_NE(screen, nullptr);
    for (const Case c : {Case{"the list comes after 10 s", 10.0, false}, Case{"the list never comes", -1.0, true}}) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so that a warning from one cannot be counted in the other.
        testing_support::LogCapture log;
        auto gaveUp = [&log] {
            for (const std::string& line : log.Lines(engine::LogType::Warning))
                if (line.find("invite list did not come in 30 s") != std::string::npos) return true;
            return false;
        };
        // The flag says whether the platform has answered. It is cleared before the page is
        // opened, which is what makes the page wait.
        PanelFriendAdd::isOrvoInviteListUpadte = false;
        Run(screen->OnModeCmd());
        ASSERT_EQ(screen->AddMode(), PanelFriendAdd::eFriendAddMode::Orvo);
        // The case without an answer is followed to 29.5 s, just short of the limit, to show that
        // the page does not give up early.
        const double until = c.answerAfter >= 0.0 ? c.answerAfter : 29.5;
        for (double waited = 0.0; waited < until; waited += 0.1)
            Step(1, 0.1);
        EXPECT_FALSE(screen->GetWorker().isDone()) << "still waiting after " << until << " s";
        EXPECT_FALSE(gaveUp());
        if (c.answerAfter >= 0.0)
            PanelFriendAdd::isOrvoInviteListUpadte = true;
        // Another 1.5 s. In the unanswered case that makes about 31 s and passes the 30 s limit;
        // in the other the page has time to notice the flag set just above.
        Step(15, 0.1);
        EXPECT_EQ(screen->PlatformShown().size(), 1u) << "what it has";
        EXPECT_EQ(gaveUp(), c.warned);
        EXPECT_TRUE(screen->GetWorker().isDone()) << "the page takes touches again";
        // Goes back to the first page, so that the next case enters the platform page from the
        // same state.
        Run(screen->OnModeCmd());
        ASSERT_EQ(screen->AddMode(), PanelFriendAdd::eFriendAddMode::Official);
        Step(2);
    }
}

TEST_F(PanelFriendAddTest, AGuestAskedForThePlatformPageGetsTheBindingQuestionAndStays)
{
    // This owner value marks a guest, who has no platform account bound yet. The press must leave
    // the mode unchanged and only bring up a box.
    game::QXOrvoGamePlugin::ownerProviderId = 1;
    PanelFriendAdd* screen = Open();
    Run(screen->OnModeCmd());
    EXPECT_EQ(screen->AddMode(), PanelFriendAdd::eFriendAddMode::Official);
    EXPECT_FALSE(boxes->shown.empty()) << "the binding question";
}

} // namespace

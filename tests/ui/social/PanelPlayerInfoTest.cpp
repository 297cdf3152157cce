// The player profile: the own and another player's profile page, the rank
// list with its rows and scroll target, the replay pages, the help view, the
// tab strip's entrance and what the screen sends.
#include "SocialTestWorld.h"
#include "panels/PanelTestWorld.h"
#include "panels/LessonPlayer.h"
#include "panels/TutorialStandIn.h"

#include "battle/ManagerReplay.h"
#include "core/ServerBitArray.h"
#include "design/GameData.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UITap.h"
#include "player/DevServerSession.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerRank.h"
#include "support/LogCapture.h"
#include "panels/InfoPageHandler.h"
#include "panels/Lessons.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/UIVariableHeightItemList.h"
#include "ui/items/HeroHandler.h"
#include "ui/shop/ShopComponents.h"
#include "ui/social/PanelPlayerInfoScreen.h"
#include "ui/social/RankHandler.h"
#include "ui/social/ReplayExpandableGroupHandler.h"
#include "ui/social/ReplayExpandableHandler.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace social_testing;
using game::ManagerRank;
using game::PanelPlayerInfoScreen;
using Bytes = std::vector<std::uint8_t>;
using Mode = game::PanelPlayerInfo::ePlayerInfoMode;
using Entrance = PanelPlayerInfoScreen::eEntrance;

// The id of the local player. A screen that shows this id is on the own profile.
constexpr std::uint32_t OwnID = 10001;

// The string table counts grades from 1 while the code counts from 0, so grade 2 is Rank(3).
std::string Rank(int number) { return game::GameData::GetUIString(game::PanelUiDefine::RANK_NAME, number); }
// A replay of `players` players named P0, P1, ...
game::SingleReplay Replay(const std::string& id, int players)
{
    game::SingleReplay entry;
    entry.ReplayID = id;
    // The number of players matters to the personal page: a replay with one player is left out
    // there, one with two or more is listed.
    for (int i = 0; i < players; ++i) {
        game::ReplayPlayer player;
        player.PlayerName = "P" + std::to_string(i);
        entry.AddPlayer(player);
    }
    return entry;
}
// Counted from 1 like the grades: level 3 is Level(4).
std::string Level(int number) { return game::GameData::GetUIString(game::PanelUiDefine::RANK_LEVEL, number); }

// Fixture for the profile screen. The page mode, the rank list, the replays and the tutorial flags
// live in singletons or statics that outlast a panel, so the constructor sets them to a known
// start and the destructor puts back what a test is likely to leave behind.
class PanelPlayerInfoTest : public social_testing::SocialPanelWorld {
protected:
    // With `shippedTutorial` the real tutorial panel plays the shipped lessons.
    explicit PanelPlayerInfoTest(bool shippedTutorial = false)
    {
        engine::Screen::SetSize(720, 1280);
        // The help view's reward card.
        game::RegisterShopComponents(engine::ComponentRegistry::Shared());
        game::PlayerGlobal::Instance()->playerID(OwnID);
        game::PlayerGlobal::Instance()->Name("Commander");
        game::PanelPlayerInfo::PlayerInfoMode(Mode::WPCT);
        ManagerRank::Instance().TopRank1v1list.clear();
        ManagerRank::Instance().InfoType = ManagerRank::PlayerInfoType::Rank;
        game::ManagerReplay::Instance().MasterFight.clear();
        game::ManagerReplay::Instance().PersonalReplay.clear();
        // The profile's tutorial counts as played unless a test says otherwise.
        game::ServerBitArray played;
        // With this flag unset, the first opening of the own profile would play the tutorial in
        // the middle of unrelated tests. The tests about the tutorial clear it again themselves.
        played.SetBit(PanelPlayerInfoScreen::FirstVisitFlag, true);
        game::FunctionStateManager::Instance().SetUITutData(played);
        if (shippedTutorial)
            lessons = std::make_unique<panel_testing::LessonPlayer>(*manager, root, [this] { Step(); });
        else
            tutorial = MakePanel<panel_testing::TutorialStandIn>(game::PanelBase::TutorialPanelName, {90});
        session.Connect();
        // Fills the session's list of commands and its bodies, which the tests read. A body in the
        // session is overwritten by the next one of the same command, so those of 326, which come
        // in pairs, are also collected in the order they arrive.
        session.server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            session.received.push_back(request.command);
            session.bodies[request.command].assign(request.body.begin(), request.body.end());
            if (request.command == 326)
                simple.emplace_back(request.body.begin(), request.body.end());
        });
    }
    ~PanelPlayerInfoTest() override
    {
        // The list and the replays are shared by the whole process; entries left here would appear
        // as rows in the next test.
        ManagerRank::Instance().TopRank1v1list.clear();
        game::ManagerReplay::Instance().MasterFight.clear();
        game::ManagerReplay::Instance().PersonalReplay.clear();
        // A flag that is still set would make the next opening jump to a replay page.
        game::ManagerReplay::Instance().returnToMasterFight = false;
        game::ManagerReplay::Instance().returnToPersonalReplay = false;
        game::FunctionStateManager::Instance().Clear();
        game::PanelPlayerInfo::PlayerInfoMode(Mode::WPCT);
    }

    // A panel frame, then the server, then the client's network, so that a request made in the
    // frame can be served and its answer taken in within the same step.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            Run(1);
            session.server.Poll();
            session.manager.Update();
        }
    }
    // An empty value opens the own profile, a SinglePlayer that player's. The value is handed over
    // on both paths, since a panel loaded earlier is shown again rather than built anew. Twelve
    // frames let the load and the first fill finish.
    PanelPlayerInfoScreen* Open(std::any value = {})
    {
        if (!manager->PanelIsExist(PanelPlayerInfoScreen::PanelName))
            manager->CoroutineWorker() + manager->LoadPanelAndActive(PanelPlayerInfoScreen::PanelName, root, value);
        else
            manager->SetPanelActive(PanelPlayerInfoScreen::PanelName, true, value);
        Step(12);
        return manager->GetPanel<PanelPlayerInfoScreen>(PanelPlayerInfoScreen::PanelName);
    }
    // Hides the panel but keeps it loaded, so the next Open gets the same instance and tests what
    // a second show does.
    void Close()
    {
        manager->SetPanelActive(PanelPlayerInfoScreen::PanelName, false);
        Step(2);
    }
    // The score packs the rank as grade * 20 + level * 4 + a remainder: 107 is grade 5, level 1
    // and 3 left over. The full-data flag is not set here; a test that wants a complete record
    // sets it itself.
    static std::shared_ptr<game::SinglePlayer> Other(std::uint32_t id, const std::string& name, int score)
    {
        auto player = Player(id, name, 0);
        player->Rank1v1Score(score);
        return player;
    }
    // Delivers the click straight to the object's handlers, with no hit test, so it works even
    // where a finger would not reach. The test of the Play button uses real touches for that
    // reason.
    static void Click(engine::GameObject* object)
    {
        ASSERT_NE(object, nullptr);
        engine::UICamera::Notify(object, [](engine::UIEventHandler& h) { h.OnClick(); });
    }
    // The filled and visible rows from the top. Slots that are missing, hidden or without a player
    // are skipped, so the result can be shorter than the list's slot count.
    std::vector<game::RankHandler*> Rows(PanelPlayerInfoScreen& panel)
    {
        std::vector<game::RankHandler*> rows;
        game::QxScrollView& list = *panel.svRankList;
        for (int i = 0; i < list.GetActualTransformCount(); ++i) {
            engine::Transform* item = list.GetActualTransform(i);
            if (item && item->GetGameObject().ActiveSelf())
                if (auto* row = item->GetGameObject().GetComponent<game::RankHandler>(); row && row->Data())
                    rows.push_back(row);
        }
        return rows;
    }
    // In the order btn01, btn03, btn04, btn05. Another player's profile therefore reads false,
    // true, false, false.
    static std::vector<bool> TabsShown(PanelPlayerInfoScreen& panel)
    {
        return {panel.btn01->ActiveSelf(), panel.btn03->ActiveSelf(), panel.btn04->ActiveSelf(),
                panel.btn05->ActiveSelf()};
    }
    // The simple commands' sub-types in the order they came.
    std::vector<int> SimpleSubTypes() const
    {
        std::vector<int> types;
        for (const Bytes& body : simple)
            if (body.size() >= 5)
                types.push_back(body[1] | body[2] << 8);
        return types;
    }
    // Appends to the shared rank list and returns a copy of it. The copy holds the same player
    // objects, so an entry such as list[12] can be compared by pointer with what the panel shows.
    static std::vector<std::shared_ptr<game::SinglePlayer>> FillRankList(int count)
    {
        auto& list = ManagerRank::Instance().TopRank1v1list;
        for (int i = 0; i < count; ++i) {
            auto player = Other(20000 + static_cast<std::uint32_t>(i), "Ranked" + std::to_string(i), 100 - i);
            // Ranks start at 1 and indexes at 0: entry 12 is rank 13 with score 100 - 12 = 88.
            player->nRankNum = i + 1;
            // Cycles through twelve hero ids from 10 to 120: entry 11 gets 120 and entry 12 starts
            // again with 10.
            player->nHeroID = (i % 12 + 1) * 10;
            // Alternates between players with and without a guild, so both kinds of row are
            // filled.
            player->GuildName = i % 2 ? "Owls" : "";
            // Marks the record as complete, which lets a row open without asking the server first.
            player->fullData = true;
            list.push_back(player);
        }
        return list;
    }

    game::testing::DevServerLink session;
    panel_testing::TutorialStandIn* tutorial = nullptr;
    std::unique_ptr<panel_testing::LessonPlayer> lessons;
    // Bodies of command 326 in order of arrival, which is how a test can tell which list was asked
    // for first.
    std::vector<Bytes> simple;
};

// The same fixture with the real tutorial panel. It is a class of its own because the choice has
// to be made in the constructor.
class PanelPlayerInfoLessonTest : public PanelPlayerInfoTest {
protected:
    PanelPlayerInfoLessonTest() : PanelPlayerInfoTest(true) {}
};

TEST_F(PanelPlayerInfoTest, TheOwnProfileShowsTheProfilePageAndAsksForTheRankAndMasterFightLists)
{
    game::PlayerGlobal& own = *game::PlayerGlobal::Instance();
    // 2 * 20 + 3 * 4 + 2 = 54. Taken apart again: 54 / 20 is grade 2 with 14 left, and 14 / 4 is
    // level 3 with 2 left. The names count from 1, so the label reads Rank(3) and Level(4).
    own.Rank(2 * 20 + 3 * 4 + 2);
    // Zero means no ranking here, and the same goes for the master count below: the labels are
    // hidden instead of showing a 0. The end of the test sets both to see them appear.
    own.Rank_ranking(0);
    own.MasterCount(0);
    own.RankWin(12);
    own.RankKillHero(34);
    own.RankKillMinion(56);
    PanelPlayerInfoScreen* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The front of the list is read only when the expectation fails, and then the list has at
    // least one entry.
    EXPECT_TRUE(panel->MissingParts().empty()) << panel->MissingParts().front();
    EXPECT_TRUE(session.RunUntil([&] { return simple.size() >= 2; }));
    // The wait ends at two or more requests; this line makes it exactly two and guards the indexes
    // below.
    ASSERT_EQ(simple.size(), 2u);
    EXPECT_EQ(simple[0], (Bytes{0, 65, 0, 0, 0, 0, 0, 0, 0})) << "the rank list first";
    EXPECT_EQ(simple[1], (Bytes{0, 56, 0, 0, 0, 0, 0, 0, 0})) << "then the master fights";

    EXPECT_EQ(panel->Entrance(), Entrance::Home);
    EXPECT_EQ(game::PanelPlayerInfo::PlayerInfoMode(), Mode::WPCT);
    EXPECT_TRUE(panel->PageWPCT->ActiveSelf());
    EXPECT_FALSE(panel->PageInfo->ActiveSelf());
    EXPECT_FALSE(panel->PageREPLAY->ActiveSelf());
    EXPECT_EQ(TabsShown(*panel), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(panel->btnInfoPage->ActiveSelf());
    EXPECT_EQ(panel->txtPlayerName->Text(), "Commander");
    EXPECT_EQ(panel->Label_1v1Level->Text(), Rank(3) + Level(4)) << "grade 2 level 3";
    EXPECT_FALSE(panel->Label_1v1RankNum->GetGameObject().ActiveSelf()) << "rank number 0";
    EXPECT_FALSE(panel->lbMasterCount->GetGameObject().ActiveSelf()) << "master count 0";
    EXPECT_EQ(panel->Label_Num01->Text(), "12");
    EXPECT_EQ(panel->Label_Num02->Text(), "34");
    EXPECT_EQ(panel->Label_Num03->Text(), "56");
    // Of the grade pictures just the one at index 2 may be on. The index is the grade counted from
    // 0, unlike the numbers of the names.
    for (int grade = 0; grade < PanelPlayerInfoScreen::GradeCount; ++grade)
        EXPECT_EQ(panel->tf1v1Rank[static_cast<std::size_t>(grade)]->ActiveSelf(), grade == 2) << grade;
    EXPECT_EQ(panel->Label_Title->Text(), game::GameData::GetUIString(game::PanelUiDefine::PANEL_AD, 34));
    EXPECT_TRUE(tutorial->played.empty()) << "its tutorial was played before";

    own.Rank_ranking(7);
    own.MasterCount(3);
    // Changing the player's values does not go through the panel, so it is marked dirty to read
    // them again.
    panel->MarkUIDirty();
    Step(2);
    EXPECT_TRUE(panel->Label_1v1RankNum->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->Label_1v1RankNum->Text(), "7");
    EXPECT_EQ(panel->lbMasterCount->Text(), "3");
}

TEST_F(PanelPlayerInfoTest, RankNamesReadGradeAndLevelBelowTheTopGradeAndTheGradeAloneAtIt)
{
    // The level is dropped at grade 5, the top one: levels 0 and 3 both give the bare grade name.
    // Below it the level is part of the name.
    EXPECT_EQ(PanelPlayerInfoScreen::RankName(5, 0), Rank(6));
    EXPECT_EQ(PanelPlayerInfoScreen::RankName(5, 3), Rank(6));
    EXPECT_EQ(PanelPlayerInfoScreen::RankName(2, 3), Rank(3) + Level(4));
    EXPECT_EQ(PanelPlayerInfoScreen::RankName(0, 0), Rank(1) + Level(1));
    // The shipped strings read as words: the grade, a space, the level ("GoldII" once).
    EXPECT_EQ(PanelPlayerInfoScreen::RankName(2, 1), "Gold II");
    EXPECT_EQ(PanelPlayerInfoScreen::RankName(3, 0), "Platinum I");
    EXPECT_EQ(PanelPlayerInfoScreen::RankName(5, 2), "Master");
    // Guards the comparisons at the top: with an empty string for the top grade they could pass
    // without showing a name.
    EXPECT_FALSE(Rank(6).empty());
}

TEST_F(PanelPlayerInfoTest, APlayerWithoutEnabledHeroesShowsHeroTwoWithNoWins)
{
    // A precondition, not the subject: with any enabled hero the screen would have a real one to
    // show in place of the default.
    ASSERT_TRUE(game::ManagerHero::Instance().GetSortHerosByWins().empty());
    PanelPlayerInfoScreen* panel = Open();
    ASSERT_EQ(panel->HeroHandlers.size(), 4u);
    EXPECT_TRUE(panel->HeroHandlers[0]->GetGameObject().ActiveSelf());
    // The first slot falls back to the default hero with 0 wins, so the row of portraits is not
    // empty; the remaining slots stay hidden.
    EXPECT_EQ(panel->HeroHandlers[0]->GetHeroID(), PanelPlayerInfoScreen::DefaultHero);
    EXPECT_EQ(panel->HeroWins[0]->Text(), "0");
    for (std::size_t i = 1; i < panel->HeroHandlers.size(); ++i)
        EXPECT_FALSE(panel->HeroHandlers[i]->GetGameObject().ActiveSelf()) << i;
}

TEST_F(PanelPlayerInfoTest, AnotherPlayersProfileShowsOnlyItsProfileTabWithItsRecordEscaped)
{
    // The name carries a colour tag, which has to be shown as text and not colour the label. The
    // score 107 is grade 5 with level 1, and as grade 5 is the top one the level must not appear.
    auto other = Other(30001, "[FF0000]Mallory", 5 * 20 + 7);
    other->nRankNum = 0;
    other->MasterCount = 0;
    other->fullData = true;
    other->RankWin = 3;
    // The unknown hero 999 stands between two known ones to show that slots do not close up: hero
    // 1 fills slot 0, slot 1 stays hidden and hero 3 remains in slot 2. With three entries, slot 3
    // is hidden as well.
    other->TopHeroList = {{1, 9}, {999, 5}, {3, 2}};
    // Tells the screen where the player was reached from. It is set before opening, and the
    // entrance checked below follows from it.
    ManagerRank::Instance().InfoType = ManagerRank::PlayerInfoType::Friend;
    PanelPlayerInfoScreen* panel = Open(other);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Entrance(), Entrance::Friend);
    EXPECT_EQ(panel->ShownPlayerID(), 30001u);
    EXPECT_EQ(TabsShown(*panel), (std::vector<bool>{false, true, false, false})) << "only btn03";
    EXPECT_FALSE(panel->btnInfoPage->ActiveSelf());
    EXPECT_TRUE(panel->PageWPCT->ActiveSelf());
    EXPECT_EQ(panel->txtPlayerName->Text(), engine::TextMarkup::Escape("[FF0000]Mallory"));
    EXPECT_EQ(panel->Label_1v1Level->Text(), Rank(6)) << "grade 5 alone";
    EXPECT_FALSE(panel->Label_1v1RankNum->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->lbMasterCount->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->Label_Num01->Text(), "3");
    EXPECT_EQ(game::PanelFrame::displaybackGround, 7);
    // Hero 999 is not in the hero table: its slot stays hidden.
    const bool heroOne = game::ManagerHero::Instance().GetItem(1) != nullptr;
    const bool heroThree = game::ManagerHero::Instance().GetItem(3) != nullptr;
    // Both heroes have to be in the table, or their slots would be hidden for the same reason as
    // the one of 999 and the checks below would mean nothing.
    ASSERT_TRUE(heroOne && heroThree);
    EXPECT_TRUE(panel->HeroHandlers[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->HeroWins[0]->Text(), "9");
    EXPECT_FALSE(panel->HeroHandlers[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->HeroHandlers[2]->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->HeroWins[2]->Text(), "2");
    EXPECT_FALSE(panel->HeroHandlers[3]->GetGameObject().ActiveSelf());

    // A record without its full data: one error line and no top heroes.
    testing_support::LogCapture log;
    other->fullData = false;
    panel->MarkUIDirty();
    Step(2);
    for (const auto& portrait : panel->HeroHandlers)
        EXPECT_FALSE(portrait->GetGameObject().ActiveSelf());
    int errors = 0;
    // Adds 1 for a line that contains the message and 0 otherwise. The total must be exactly 1
    // over two frames, so the message may not repeat with the frames.
    for (const std::string& line : log.Lines(engine::LogType::Error))
        errors += line.find("完整資料沒有被載入") != std::string::npos;
    EXPECT_EQ(errors, 1);

    // A recommended player counts as reached from the friend-add screen.
    Close();
    ManagerRank::Instance().InfoType = ManagerRank::PlayerInfoType::ReCommend;
    panel = Open(other);
    EXPECT_EQ(panel->Entrance(), Entrance::FriendAdd);
}

TEST_F(PanelPlayerInfoTest, HidingTheScreenSetsThePageBackToTheProfile)
{
    PanelPlayerInfoScreen* panel = Open();
    // Moves to the rank page first, so that the return to the profile page is a visible change.
    Click(panel->btn01.Get());
    Step(2);
    EXPECT_EQ(game::PanelPlayerInfo::PlayerInfoMode(), Mode::Rank);
    EXPECT_TRUE(panel->PageInfo->ActiveSelf());
    Close();
    // The mode is static and would survive the hiding; because it is set back, the next show
    // starts on the profile again.
    EXPECT_EQ(game::PanelPlayerInfo::PlayerInfoMode(), Mode::WPCT);
    panel = Open();
    EXPECT_TRUE(panel->PageWPCT->ActiveSelf());
    EXPECT_FALSE(panel->PageInfo->ActiveSelf());
}

TEST_F(PanelPlayerInfoTest, TheTabStripSlidesInFromTheRightOneTabAfterAnother)
{
    PanelPlayerInfoScreen* panel = manager->GetPanel<PanelPlayerInfoScreen>(PanelPlayerInfoScreen::PanelName);
    // The panel must not be loaded yet. Open is not used in this test, since its twelve frames
    // would run past the start of the slide.
    ASSERT_EQ(panel, nullptr);
    manager->CoroutineWorker() + manager->LoadPanelAndActive(PanelPlayerInfoScreen::PanelName, root);
    panel = nullptr;
    // Steps one frame at a time and stops at the first one in which the panel is active. An
    // inactive panel is put back to null so the loop goes on; after twelve frames without success
    // the assertion below fails.
    for (int i = 0; i < 12 && !panel; ++i) {
        Step(1);
        panel = manager->GetPanel<PanelPlayerInfoScreen>(PanelPlayerInfoScreen::PanelName);
        if (panel && !panel->IsActive())
            panel = nullptr;
    }
    ASSERT_NE(panel, nullptr);
    // Right after the show every tab still waits at x 220, btn01 scaled up.
    auto x = [](const engine::Ref<engine::GameObject>& tab) { return tab->GetTransform().LocalPosition().x; };
    EXPECT_FLOAT_EQ(x(panel->btn01), 220.0f);
    EXPECT_FLOAT_EQ(x(panel->btn05), 220.0f);
    // Only the x position is animated. The tabs have their heights from the start, 95 apart, so
    // the fourth one in the strip is at -285.
    EXPECT_FLOAT_EQ(panel->btn03->GetTransform().LocalPosition().y, -95.0f);
    EXPECT_FLOAT_EQ(panel->btn05->GetTransform().LocalPosition().y, -285.0f);
    EXPECT_FLOAT_EQ(panel->btn01->GetTransform().LocalScale().x, 1.1f);
    // 0.3 s in: btn01 has started (delay 0.25 s), btn03 (0.35 s) not yet.
    Step(9);
    // The two tabs are told apart by their delays: 9 frames of 1/30 s are past 0.25 s but short of
    // 0.35 s.
    EXPECT_LT(x(panel->btn01), 220.0f);
    EXPECT_FLOAT_EQ(x(panel->btn03), 220.0f);
    EXPECT_FLOAT_EQ(x(panel->btn05), 220.0f);
    // 0.25 s of OutCubic after its 0.45 s delay, every tab is home.
    Step(15);
    // 9 + 15 = 24 frames are 0.8 s, more than the 0.45 + 0.25 = 0.7 s that the last tab needs, so
    // the end positions can be compared exactly.
    EXPECT_FLOAT_EQ(x(panel->btn01), 0.0f);
    EXPECT_FLOAT_EQ(x(panel->btn03), 0.0f);
    EXPECT_FLOAT_EQ(x(panel->btn04), 0.0f);
    EXPECT_FLOAT_EQ(x(panel->btn05), 0.0f);
    EXPECT_FLOAT_EQ(panel->btn05->GetTransform().LocalPosition().y, -285.0f);
    EXPECT_NEAR(panel->Spriteback->GetTransform().LocalScale().y, 1.6f, 1e-4f);
}

TEST_F(PanelPlayerInfoTest, ARankRowWithoutFullDataAsksForItAndShowsThePlayerOnceAnswered)
{
    auto& list = ManagerRank::Instance().TopRank1v1list;
    // Made without the full-data flag, which is what makes the click ask the server. The id has
    // four different bytes, so the byte order in the request shows.
    auto partial = Other(0x01020304, "Partial", 40);
    partial->nRankNum = 1;
    list.push_back(partial);
    // Set before opening, so the screen comes up on the rank page without a click on its tab.
    game::PanelPlayerInfo::PlayerInfoMode(Mode::Rank);
    PanelPlayerInfoScreen* panel = Open();
    ASSERT_TRUE(panel->PageInfo->ActiveSelf());
    const std::vector<game::RankHandler*> rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 1u) << panel->svRankList->GetActualTransformCount();
    EXPECT_EQ(rows[0]->GetPlayerID(), 0x01020304u);
    EXPECT_FALSE(panel->Label_CountDay->Text().empty());

    // A wrong value on purpose: that it reads Rank afterwards can then come only from the click on
    // the row.
    ManagerRank::Instance().InfoType = ManagerRank::PlayerInfoType::Friend;
    Click(&rows[0]->GetGameObject());
    // The condition steps a frame itself, so the panel's own work goes on while the network is
    // waited for.
    EXPECT_TRUE(session.RunUntil([&] {
        Step(1);
        return session.Count(329) == 1;
    }));
    // Eight bytes: 6 as a four-byte number, then the player's id, both lowest byte first.
    EXPECT_EQ(session.bodies[329], (Bytes{0x06, 0, 0, 0, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(ManagerRank::Instance().InfoType, ManagerRank::PlayerInfoType::Rank);
    // A second wait, as the profile changes once the answer is in and not when the request is
    // sent.
    EXPECT_TRUE(session.RunUntil([&] {
        Step(1);
        return panel->Entrance() == Entrance::TopRank;
    }));
    Step(2);
    EXPECT_EQ(panel->ShownPlayerID(), 0x01020304u);
    // Showing the player also leaves the rank page for the profile page, with its single tab.
    EXPECT_EQ(game::PanelPlayerInfo::PlayerInfoMode(), Mode::WPCT);
    EXPECT_TRUE(panel->PageWPCT->ActiveSelf());
    EXPECT_EQ(TabsShown(*panel), (std::vector<bool>{false, true, false, false}));
}

TEST_F(PanelPlayerInfoTest, BackFromARankedPlayerReturnsToTheOwnListScrolledToTheRowAbove)
{
    const auto list = FillRankList(25);
    game::PanelPlayerInfo::PlayerInfoMode(Mode::Rank);
    PanelPlayerInfoScreen* panel = Open();
    // Row 12 holds rank 13; a complete record opens without a request.
    panel->OnClickHeroIcon(list[12]);
    Step(2);
    // No request went out, which separates this path from the one of an incomplete record.
    EXPECT_EQ(session.Count(329), 0);
    EXPECT_EQ(panel->Entrance(), Entrance::TopRank);
    EXPECT_TRUE(panel->PageWPCT->ActiveSelf());

    Click(panel->btnBack.Get());
    Step(2);
    EXPECT_EQ(panel->Entrance(), Entrance::Home);
    // The screen is back on the own player although the viewed one is still remembered; the two
    // are separate values, and the remembered one is what the list scrolls to.
    EXPECT_EQ(panel->ShownPlayerID(), OwnID);
    EXPECT_EQ(panel->ShownPlayer(), list[12]) << "kept as the scroll target";
    EXPECT_TRUE(panel->PageInfo->ActiveSelf());
    EXPECT_EQ(TabsShown(*panel), (std::vector<bool>{true, true, true, true}));
    // The row above the viewed player (rank 12) is row 11, scrolled to
    // 11 / (25 - 5) of the way: of 25 rows of 120 in a view of 900, the
    // list moved near 0.55 * (3000 - 900) = 1155 up.
    const auto* clip = panel->svRankList->GetGameObject().GetComponent<engine::UIPanel>();
    // The scroll distance is read from the clipping panel of the list, so it has to be there
    // before its offset is used.
    ASSERT_NE(clip, nullptr);
    // The sign is ignored because just the distance counts. The tolerance of 60 is half a row, so
    // a list that stopped one row off would fail.
    EXPECT_NEAR(std::abs(clip->ClipOffset().y), 1155.0f, 60.0f) << clip->ClipOffset().y;
}

TEST_F(PanelPlayerInfoTest, TheHelpViewOffersThreePagesOnTheOwnProfileAndTwoOnAnothers)
{
    PanelPlayerInfoScreen* panel = Open();
    panel->OnClickInfoPage();
    Step(2);
    EXPECT_TRUE(panel->infoPage->GetGameObject().ActiveSelf());
    // The own profile has the tutorial as its third page. Its text pages are filled from the
    // screen's own strings, which the two lines below sample.
    EXPECT_EQ(panel->infoPage->infos.size(), 3u);
    EXPECT_EQ(panel->infoPage->infos[0].subTitle, panel->GetUIString(23));
    EXPECT_EQ(panel->infoPage->infos[1].content, panel->GetUIString(26));
    EXPECT_EQ(panel->infoPage->tutorialObjs.size(), 1u);
    // The help view is closed before the screen, so that the next opening starts without it.
    panel->infoPage->Hide();
    Close();

    panel = Open(Other(30002, "Trent", 10));
    panel->OnClickInfoPage();
    Step(2);
    EXPECT_EQ(panel->infoPage->infos.size(), 2u) << "the tutorial page is not offered";
}

TEST_F(PanelPlayerInfoTest, TheFirstOwnVisitPlaysTheProfileTutorialOnce)
{
    // Takes back the flag that the fixture set, so the tutorial counts as not yet played.
    game::FunctionStateManager::Instance().SetUITutData(game::ServerBitArray());
    // Another player's profile comes first: it must neither play the tutorial nor use up the first
    // visit, or the own profile opened next would play nothing.
    Open(Other(30003, "Visitor", 10));
    EXPECT_TRUE(tutorial->played.empty()) << "not on another player's profile";
    Close();
    Open();
    EXPECT_EQ(tutorial->played, (std::vector<int>{PanelPlayerInfoScreen::FirstVisitTutorial}));
    // Playing it also sets the flag, which is why the third opening below leaves the count at 1.
    EXPECT_TRUE(game::FunctionStateManager::Instance().CheckUITutorial(PanelPlayerInfoScreen::FirstVisitFlag));
    Close();
    Open();
    EXPECT_EQ(tutorial->played.size(), 1u);
}

// The shipped lesson of the first own visit, tapped through: the ranking,
// then the masters' replays, then the first of them asked for.
TEST_F(PanelPlayerInfoLessonTest, TheFirstVisitsLessonShowsTheRankingTheMastersAndAsksForTheFirstMastersBattle)
{
    // The fixture marks the tutorial as played; cleared here, the lesson starts by itself when the
    // own profile opens.
    game::FunctionStateManager::Instance().SetUITutData(game::ServerBitArray());
    // The last step asks for the first battle of the masters, so there has to be one.
    game::ManagerReplay::Instance().MasterFight = {Replay("m1", 2)};
    PanelPlayerInfoScreen* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(lessons->Playing(), game::Lessons::Profile);
    auto tap = [this] { Tap(); };
    ASSERT_TRUE(lessons->TapStep(tap));
    EXPECT_EQ(game::PanelPlayerInfo::PlayerInfoMode(), Mode::Rank);
    ASSERT_TRUE(lessons->TapStep(tap));
    EXPECT_EQ(game::PanelPlayerInfo::PlayerInfoMode(), Mode::REPLAY);
    // Still nothing asked for after two taps, so the request counted below belongs to the third.
    EXPECT_EQ(session.Count(335), 0);
    ASSERT_TRUE(lessons->TapStep(tap));
    EXPECT_TRUE(session.RunUntil([&] { return session.Count(335) == 1; })) << "the first masters' battle is asked for";
    // The body ends with the replay's id, two characters here.
    EXPECT_EQ(std::string(session.bodies[335].end() - 2, session.bodies[335].end()), "m1");
    EXPECT_FALSE(lessons->WaitForTapStep()) << "and the lesson ends";
    EXPECT_EQ(lessons->messages,
              (std::vector<std::string>{"Your profile: your rank, your wins and the heroes you win with most.",
                                        "Ranking lists the best players of the season. Ranked matches move you up.",
                                        "Masters keeps the battles of the best players. Tap to watch the first one."}));
}

// An empty replay page says why it is empty (it once showed nothing at all).
TEST_F(PanelPlayerInfoTest, AnEmptyReplayPageShowsItsTipAndAFilledOneHidesIt)
{
    PanelPlayerInfoScreen* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->lbNoReplayTip);
    // The personal replays and the masters' battles share one label, so both pages are visited to
    // see that its text changes with the page.
    panel->GoClientReplay();
    Step(2);
    // Asks for the whole chain of parents, as a label that is on inside a hidden page would not be
    // seen. For the hidden case at the end its own state is enough.
    ASSERT_TRUE(panel->lbNoReplayTip->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(panel->lbNoReplayTip->Text(), "No replays yet: your battles against other players are kept here.");
    panel->GoReplay();
    Step(2);
    ASSERT_TRUE(panel->lbNoReplayTip->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(panel->lbNoReplayTip->Text(), "No battles of the masters to watch yet.");

    // Two players, because a replay with a single one would be left out and the page would still
    // count as empty.
    game::ManagerReplay::Instance().PersonalReplay = {Replay("duel", 2)};
    panel->GoClientReplay();
    Step(2);
    EXPECT_EQ(panel->ShownReplays().size(), 1u);
    EXPECT_FALSE(panel->lbNoReplayTip->GetGameObject().ActiveSelf());
}

// The masters' rows are made as the page fills, after the panel was loaded
// on the UI layer: they once stayed on the default layer, where no camera
// hands out touches, and a finger on a row's Play reached nothing.
TEST_F(PanelPlayerInfoTest, AFingerOnAMastersRowsPlayAsksForThatBattlesLog)
{
    // Two battles, so the id in the request also shows that the touched row's battle was asked for
    // and not the other one.
    game::ManagerReplay::Instance().MasterFight = {Replay("m1", 2), Replay("m2", 2)};
    PanelPlayerInfoScreen* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->GoReplay();
    Step(12);
    ASSERT_TRUE(panel->vhiReplaylist);
    std::vector<engine::GameObject*> plays;
    // The list can hold group headers next to the rows. The cast yields null for anything that is
    // not a row, and rows that are hidden or hold no replay are passed over too.
    for (const auto& item : panel->vhiReplaylist->items) {
        const auto* row = dynamic_cast<const game::ReplayExpandableHandler*>(item.Get());
        if (row && row->IsActive() && row->Current())
            plays.push_back(row->Current()->btnReplay.Get());
    }
    ASSERT_EQ(plays.size(), 2u);
    for (engine::GameObject* play : plays) {
        ASSERT_NE(play, nullptr);
        // Compared with the panel's own layer instead of a fixed one: the button has to be where
        // the panel is for the camera to find it.
        EXPECT_EQ(play->Layer(), panel->GetGameObject().Layer());
    }
    const std::optional<glm::vec2> centre = engine::UITap::DrawnCentre(*plays[0]);
    ASSERT_TRUE(centre);
    // Checks the hit test on its own first. If something covers the button the test stops here,
    // and not later with a request that merely failed to come.
    ASSERT_EQ(engine::UITap::Reached(*centre), plays[0]);
    // The finger goes down and up at the same point, which makes it a tap and not a drag.
    camera->TouchDown(1, *centre);
    camera->TouchUp(1, *centre);
    // The Play's download runs on the panel's frames.
    for (int frame = 0; frame < 30 && session.Count(335) == 0; ++frame)
        Step();
    ASSERT_EQ(session.Count(335), 1);
    const Bytes& asked = session.bodies[335];
    EXPECT_EQ(std::string(asked.end() - 2, asked.end()), "m1");
}

TEST_F(PanelPlayerInfoTest, AReplayReturnOpensItsPageAndThePersonalPageSkipsSinglePlayerReplays)
{
    game::ManagerReplay& replays = game::ManagerReplay::Instance();
    replays.MasterFight = {Replay("m1", 2), Replay("m2", 2)};
    // One, two and four players: the first is dropped, so the personal page lists duel and team in
    // this order. All three stay in the manager; it is the page that filters.
    replays.PersonalReplay = {Replay("solo", 1), Replay("duel", 2), Replay("team", 4)};
    // Set before opening, as it would be on the way back from watching a battle; the screen then
    // starts on the masters' page instead of the profile.
    replays.returnToMasterFight = true;
    PanelPlayerInfoScreen* panel = Open();
    Step(2);
    EXPECT_FALSE(replays.returnToMasterFight) << "the flag is consumed";
    EXPECT_EQ(game::PanelPlayerInfo::PlayerInfoMode(), Mode::REPLAY);
    EXPECT_TRUE(panel->PageREPLAY->ActiveSelf());
    // The count also guards the index below.
    ASSERT_EQ(panel->ShownReplays().size(), 2u);
    EXPECT_EQ(panel->ShownReplays()[0].ReplayID, "m1");

    // Tutorial hook 3 asks for the first master fight's log.
    panel->onPanelTutorial({3});
    EXPECT_TRUE(session.RunUntil([&] { return session.Count(335) == 1; }));
    const Bytes& asked = session.bodies[335];
    // The string table's count, u32 sub-type 3, i32 0, the id's length and bytes.
    ASSERT_EQ(asked.size(), 13u);
    // Byte 0 is the count of the string table, so byte 1 is the low byte of the sub-type. The
    // sizes add up as 1 + 4 + 4 + 2 for the length + 2 for the id = 13.
    EXPECT_EQ(asked[1], 3);
    EXPECT_EQ(std::string(asked.end() - 2, asked.end()), "m1");

    Close();
    // The same for the other flag, on a panel that is already loaded: it has to be looked at on a
    // second show too.
    replays.returnToPersonalReplay = true;
    panel = Open();
    Step(2);
    EXPECT_FALSE(replays.returnToPersonalReplay);
    EXPECT_EQ(game::PanelPlayerInfo::PlayerInfoMode(), Mode::CLIENTREPLAY);
    ASSERT_EQ(panel->ShownReplays().size(), 2u);
    EXPECT_EQ(panel->ShownReplays()[0].ReplayID, "duel");
    EXPECT_EQ(panel->ShownReplays()[1].ReplayID, "team");

    // With nothing to ask for, hook 3 sends nothing.
    replays.MasterFight.clear();
    // The list was just emptied, so the hook finds no first battle. The frames after it give a
    // wrong request time to arrive before the count is compared with the 1 from before.
    panel->onPanelTutorial({3});
    Step(3);
    EXPECT_EQ(session.Count(335), 1);
}

TEST_F(PanelPlayerInfoTest, TheOwnAndAnotherPlayersProfileAtTheDesignSizeMatchTheirReferences)
{
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    game::PlayerGlobal& own = *game::PlayerGlobal::Instance();
    // 3 * 20 + 1 * 4 + 2 = 66: grade 3 and level 1, which reads as Platinum II.
    own.Rank(3 * 20 + 1 * 4 + 2);
    own.Rank_Score = 66;
    own.Rank_ranking(42);
    own.MasterCount(2);
    own.RankWin(18);
    own.RankKillHero(64);
    own.RankKillMinion(230);
    PanelPlayerInfoScreen* panel = Open();
    ASSERT_NE(panel, nullptr);
    // 30 frames are one second, enough for the tab strip, which needs 0.7 s, to come to rest
    // before the picture is taken.
    Step(30);
    ExpectMatchesReference(device->ReadPixels(), "panel_playerinfo");

    // Filled while the profile page is showing; the click on the tab then brings up the rank page
    // with these eight rows.
    FillRankList(8);
    Click(panel->btn01.Get());
    Step(30);
    ExpectMatchesReference(device->ReadPixels(), "panel_playerinfo_rank");

    // The masters' battles: each row with its players and Play, beside the tabs.
    game::ManagerReplay::Instance().MasterFight = {Replay("m1", 2), Replay("m2", 4)};
    Click(panel->btn04.Get());
    Step(30);
    ExpectMatchesReference(device->ReadPixels(), "panel_playerinfo_masters");
    // Emptied before closing, so the next picture, of another player's profile, does not depend on
    // these battles.
    game::ManagerReplay::Instance().MasterFight.clear();
    Close();

    // 5 * 20 + 2 = 102 is the top grade, shown without a level, and so a different look from the
    // own profile above.
    auto other = Other(30004, "Mallory", 5 * 20 + 2);
    other->nRankNum = 3;
    other->fullData = true;
    // Two heroes for four slots, so the picture also covers hidden slots.
    other->TopHeroList = {{1, 21}, {3, 8}};
    panel = Open(other);
    Step(30);
    ExpectMatchesReference(device->ReadPixels(), "panel_playerinfo_other");
    // The renderer and the device are local while the engine belongs to the fixture, so they are
    // separated before the locals are destroyed.
    renderer.Detach();
}

} // namespace

// The guild screen's frame, guild list and search: the order and numbering
// of the guilds, joining and its refusals, the search request, the pages an
// opening, a tab or the back and home buttons lead to, and the screen at its
// design size.
#include "GuildTestWorld.h"

#include "core/ServerBitArray.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/DevServerSession.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerGuild.h"
#include "ui/lobby/scene/HeroScrollControler.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/LessonPlayer.h"
#include "panels/Lessons.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/UISwitch.h"
#include "panels/WidgetNeighbours.h"
#include "support/LogCapture.h"
#include "ui/social/GuildHandler.h"
#include "ui/social/GuildMemberHandler.h"
#include "ui/social/PanelGuild.h"
#include "ui/social/RankNum.h"

namespace {

using namespace guild_testing;
using PanelGuildTest = GuildScreenWorld;

// The guild screen with the real tutorial panel playing the shipped lessons.
class PanelGuildLessonTest : public GuildScreenWorld {
protected:
    // The base fixture is built before this member, so manager and root exist when they are passed
    // in. The lambda lends the fixture's Step to the player, which can then run frames while it
    // waits for a lesson.
    PanelGuildLessonTest() : lessons(*manager, root, [this] { Step(); }) {}
    panel_testing::LessonPlayer lessons;
};

// The shipped lessons tapped through: the first visit's ends on the founding
// page for a player without a guild; the lesson button's on the member list.
TEST_F(PanelGuildLessonTest, TheFirstVisitsLessonLeadsToFoundingAGuildAndTheButtonsToTheMembers)
{
    // The function is open and its tutorial is not yet done, which is the state in which opening
    // the panel starts the first visit's lesson by itself.
    Functions(true, false);
    PanelGuild* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(lessons.Playing(), game::Lessons::GuildFirstVisit);
    ASSERT_TRUE(lessons.TapStep([this] { Tap(); }));
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::GuildList);
    ASSERT_TRUE(lessons.TapStep([this] { Tap(); }));
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::Config) << "no guild: the founding page";
    // No further step to tap means the lesson has ended. This must hold before the second lesson
    // starts, or the later taps could belong to the first one.
    EXPECT_FALSE(lessons.WaitForTapStep());
    EXPECT_EQ(lessons.messages, (std::vector<std::string>{"Guilds play legend stages together and talk in a chat of their own.",
                                                          "Join a guild from the list, or found your own."}));

    // The same open panel is used again, now with a guild. OnFirstTutorial picks its lesson by
    // that state, so joining has to come before the call.
    JoinOwnGuild();
    Member(10022, "Cora", 0);
    panel->OnFirstTutorial();
    Step(2);
    ASSERT_EQ(lessons.Playing(), game::Lessons::GuildButton);
    ASSERT_TRUE(lessons.TapStep([this] { Tap(); }));
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::MemberList);
    ASSERT_TRUE(lessons.TapStep([this] { Tap(); }));
    EXPECT_FALSE(lessons.WaitForTapStep());
}

// Ash and Birch share rank 3, so their last ranks 5 and 4 decide and Birch comes first. The place
// shown is the position in the sorted list, not the stored rank: Birch is 2, Ash 3, and Elm with
// rank 5 is 4.
TEST_F(PanelGuildTest, TheListAsksForTheRankingAndShowsItByRankThenLastRankWithoutEmptyGuilds)
{
    Guild(11, "Ash", 3, 5);
    Guild(12, "Birch", 3, 4);
    Guild(13, "Cedar", 1, 1);
    Guild(14, "Dust", 0, 0, 0);
    Guild(15, "Elm", 5, 3);
    PanelGuild* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The body is one command byte followed by a four-byte number, here zero. Later tests tell the
    // guild requests apart by that first byte.
    EXPECT_EQ(LastGuildBody(), (Bytes{0x03, 0, 0, 0, 0})) << "the list is asked for on opening";
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::GuildList);
    ASSERT_EQ(ShownIds(*panel), (std::vector<std::uint32_t>{13, 12, 11, 15})) << "no guild without members";
    const std::vector<std::pair<std::uint32_t, int>> places{{13, 1}, {12, 2}, {11, 3}, {15, 4}};
    for (const auto& [id, place] : places) {
        GuildHandler* row = RowOf(*panel, id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(Place(*row), place) << id;
    }
    GuildHandler& up = *RowOf(*panel, 11);
    // Guild 11 was made without a member count, so this also pins the helper's default of 12
    // members against the limit of 30.
    EXPECT_EQ(up.lbMember->Text(), game::GameData::GetUIString(PanelUiDefine::PANEL_FRIEND, 4, "12", "30"));
    ASSERT_TRUE(up.lbRankChange->GetGameObject().ActiveSelf());
    // The change is last rank minus rank: Ash gives 5 - 3 = 2, a rise in blue, and Elm gives 3 - 5
    // = -2, a fall in red. Cedar gives 1 - 1 = 0 and its label is hidden.
    EXPECT_EQ(up.lbRankChange->Text(), "2");
    EXPECT_EQ(up.lbRankChange->GetColor(), (engine::Color{0, 0, 1, 1}));
    EXPECT_NE(up.spRankChange->SpriteName().find("guild_rankUp"), std::string::npos);
    GuildHandler& down = *RowOf(*panel, 15);
    EXPECT_EQ(down.lbRankChange->Text(), "-2");
    EXPECT_EQ(down.lbRankChange->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_NE(down.spRankChange->SpriteName().find("guild_rankDown"), std::string::npos);
    EXPECT_FALSE(RowOf(*panel, 13)->lbRankChange->GetGameObject().ActiveSelf()) << "unchanged places show no change";
    EXPECT_FALSE(panel->lbNoMsgTip->GetGameObject().ActiveSelf());
}

// Two different kinds of empty are told apart here. With no guild at all the tip replaces the
// scroll view; with nothing but memberless guilds the tip stays away and the list is simply blank.
TEST_F(PanelGuildTest, OnlyAListWithoutGuildsSaysSoAndSearchResultsAreUnnumbered)
{
    PanelGuild* panel = Open();
    EXPECT_TRUE(panel->lbNoMsgTip->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->svGuild->GetGameObject().ActiveSelf());

    Guild(14, "Dust", 0, 0, 0);
    panel->MarkUIDirty();
    Step(2);
    EXPECT_FALSE(panel->lbNoMsgTip->GetGameObject().ActiveSelf()) << "the emptiness test comes before the filter";
    EXPECT_TRUE(ShownIds(*panel).empty());

    // Rank 0 and last rank 2 would give a change of 2 in the ranking. The missing number and marks
    // below therefore come from the search mode set on the next line and not from equal ranks.
    Guild(16, "Fir", 0, 2);
    PanelGuild::SetPage(PanelGuild::GuildList, true);
    panel->MarkUIDirty();
    Step(2);
    GuildHandler* row = RowOf(*panel, 16);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Place(*row), std::nullopt);
    EXPECT_FALSE(row->lbRankChange->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row->spRankChange->GetGameObject().ActiveSelf());
}

// Each case rebuilds guild 21 with one member count, one config word and one player rank score. A
// refusal must show its box and send nothing; a pass must send the application and then report it.
TEST_F(PanelGuildTest, JoiningChecksTheSizeTheClosedBitAndTheWholeWordRankTestBeforeAsking)
{
    struct Case {
        const char* what;
        std::uint32_t members, config;
        int rankScore;
        std::string box; // empty: the application goes out
    };
    // Word 34 is 2 + 32: the bit of join switch 1 plus the bit of rank switch 2. A score of 45 is
    // grade 2 and passes it, while 25 is grade 1 and does not. Word 4 refuses even the score that
    // passes word 34.
    const std::vector<Case> cases{
        {"29 members pass", 29, 2, 45, ""},
        {"30 members are full", 30, 2, 45, Ui(PanelUiDefine::GUILD_ERROR, 5)},
        {"closed", 12, 4, 45, Ui(PanelUiDefine::GUILD_ERROR, 6)},
        {"word 34 takes grade 2", 12, 34, 45, ""},
        {"word 34 refuses grade 1", 12, 34, 25, Ui(PanelUiDefine::GUILD_ERROR, 6)},
    };
    PanelGuild* panel = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clearing, the guild of the previous case would stay in the list under the same
        // id, and the lookup could find its old count and word.
        ManagerGuild::Instance().GuildList.clear();
        Guild(21, "Gale", 0, 0, c.members, c.config);
        game::PlayerGlobal::Instance()->Rank(c.rankScore);
        boxes->shown.clear();
        // Opening the panel and earlier cases have already sent guild requests. Dropping the
        // stored body lets an empty result mean that this case sent nothing.
        session.bodies.erase(ManagerGuild::GuildRequest);
        session.RunTask(game::RoutinePtr(panel->OnJoinGuild(21)));
        Step(3);
        if (c.box.empty()) {
            // The application is command 0x04 and the guild id in four bytes, low byte first, so
            // 21 becomes 15 00 00 00 in hex.
            Bytes expected{0x04};
            for (int i = 0; i < 4; ++i)
                expected.push_back(static_cast<std::uint8_t>(21u >> (8 * i)));
            EXPECT_EQ(LastGuildBody(), expected);
            EXPECT_EQ(LastBox(), Ui(PanelUiDefine::GUILD_ERROR, 1)) << "code 0 says the application went out";
        } else {
            EXPECT_TRUE(LastGuildBody().empty()) << "nothing sent";
            EXPECT_EQ(LastBox(), c.box);
        }
    }
    boxes->shown.clear();
    // Guild 21 still carries the last case's word 34 and the player is still grade 1, which alone
    // would give refusal text 6. Getting the timed box instead shows that a running cooldown takes
    // precedence.
    ManagerGuild::Instance().SetCooldownTime(90);
    session.RunTask(game::RoutinePtr(panel->OnJoinGuild(21)));
    ASSERT_FALSE(boxes->shown.empty());
    EXPECT_EQ(boxes->shown.back()->msgType, game::MsgboxType::TimeCost);
    EXPECT_EQ(boxes->shown.back()->title, Ui(PanelUiDefine::GUILD_ERROR, 10));
}

// The three guilds give the three row states for a grade 1 player without a guild: word 2 shows
// the join button, word 34 the rank marks, word 4 the closed cover. The states exclude one
// another.
TEST_F(PanelGuildTest, ARowShowsTheJoinButtonTheRankMarksWithTheirTipOrTheClosedCover)
{
    game::PlayerGlobal::Instance()->Rank(25); // grade 1
    Guild(31, "Open", 0, 0, 12, 2);
    Guild(32, "Gold", 1, 1, 12, 34);
    Guild(33, "Shut", 2, 2, 12, 4);
    PanelGuild* panel = Open();
    GuildHandler& open = *RowOf(*panel, 31);
    EXPECT_TRUE(open.btnAdd->ActiveSelf());
    EXPECT_FALSE(open.tf->ActiveSelf());
    EXPECT_FALSE(open.block->ActiveSelf());
    GuildHandler& gold = *RowOf(*panel, 32);
    EXPECT_FALSE(gold.btnAdd->ActiveSelf());
    ASSERT_TRUE(gold.tf->ActiveSelf());
    for (std::size_t i = 0; i < gold.tf1v1Rank.size(); ++i)
        EXPECT_EQ(gold.tf1v1Rank[i]->ActiveSelf(), i == 2) << i;
    // The marks are indexed from 0 but the rank names from 1, so the lit mark 2 is announced with
    // name 3.
    gold.OnJoinTip();
    EXPECT_EQ(LastBox(), Ui(PanelUiDefine::PANEL_GUILD, 46, Ui(PanelUiDefine::RANK_NAME, 3)));
    GuildHandler& shut = *RowOf(*panel, 33);
    EXPECT_TRUE(shut.block->ActiveSelf());
    EXPECT_FALSE(shut.btnAdd->ActiveSelf());

    // A player who already has a guild cannot apply anywhere, so the redraw must take away the
    // button, the marks and the cover alike, whatever the guild's word says.
    JoinOwnGuild();
    PanelGuild::SetPage(PanelGuild::GuildList, false);
    panel->MarkUIDirty();
    Step(2);
    for (std::uint32_t id : {31u, 32u, 33u}) {
        GuildHandler& row = *RowOf(*panel, id);
        EXPECT_FALSE(row.btnAdd->ActiveSelf()) << id;
        EXPECT_FALSE(row.tf->ActiveSelf()) << id;
        EXPECT_FALSE(row.block->ActiveSelf()) << id;
    }
}

TEST_F(PanelGuildTest, TheSearchSendsItsFieldsReadsNonNumbersAsZeroAndBackReturnsToTheRanking)
{
    PanelGuild* panel = Open();
    panel->GoSearch();
    EXPECT_TRUE(panel->PageSearch->ActiveSelf());
    EXPECT_FALSE(panel->btnBack->ActiveSelf());
    panel->InputName_Search->SetValue("ab");
    EXPECT_FALSE(panel->InputNameBlock_Search->ActiveSelf());
    panel->OnSearchGuild();
    Step(4);
    // After command 0x08 come the name's length in two bytes, the name, and four numbers of four
    // bytes, low byte first: lower member bound, upper bound, power and config word. An untouched
    // form sends 0, 999 (E7 03), 0 and 0.
    EXPECT_EQ(LastGuildBody(), (Bytes{0x08, 0x02, 0x00, 0x61, 0x62, 0, 0, 0, 0, 0xE7, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(PanelGuild::IsSearch());
    EXPECT_FALSE(panel->PageSearch->ActiveSelf());

    // The name is not typed again, yet the second request still carries "ab": reopening the search
    // page keeps what was entered.
    panel->GoSearch();
    panel->OnAddConfig_Search(1);
    panel->OnRankConfig_Search(0);
    panel->OnRankConfig_Search(2); // the group keeps one switch on
    EXPECT_FALSE(panel->Group_btnRank_Search[0]->Value());
    // "x" and "-3" both go out as 0, while "25" takes the place of the default 999. The word is 34
    // because join switch 1 gives 2 and rank switch 2 gives 32; rank switch 0, turned off by the
    // group, adds nothing.
    panel->InputNumDown_Search->SetValue("x");
    panel->InputNumUp_Search->SetValue("25");
    panel->InputPower_Search->SetValue("-3");
    panel->OnSearchGuild();
    Step(4);
    EXPECT_EQ(LastGuildBody(), (Bytes{0x08, 0x02, 0x00, 0x61, 0x62, 0, 0, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0, 34, 0, 0, 0}));

    // With the search request dropped, the body read below can come from nothing but the step
    // back.
    session.bodies.erase(ManagerGuild::GuildRequest);
    panel->OnBack();
    Step(4);
    EXPECT_FALSE(PanelGuild::IsSearch());
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::GuildList);
    EXPECT_EQ(LastGuildBody(), (Bytes{0x03, 0, 0, 0, 0})) << "the ranking is asked for again";
}

// Three openings are compared: without a guild the list, with a guild the chat, and with a page
// passed in that page, even though the guild would lead to the chat.
TEST_F(PanelGuildTest, OpeningPicksChatWithAGuildAndPlaysTheFirstVisitTutorialOnceWithout)
{
    Functions(true, false);
    Open();
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::GuildList);
    EXPECT_TRUE(game::FunctionStateManager::Instance().CheckUITutorial(PanelGuild::GuildUITutorial)) << "marked done";
    // The page is chosen when the panel opens, so it is closed and given frames to finish before
    // each new Open.
    manager->SetPanelActive(PanelGuild::PanelName, false);
    Step(2);

    JoinOwnGuild();
    Member(10022, "Cora", 0);
    PanelGuild* panel = Open();
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::Chat);
    EXPECT_FALSE(panel->btnFirstTutorial->ActiveSelf());
    manager->SetPanelActive(PanelGuild::PanelName, false);
    Step(2);
    Open(PanelGuild::Config);
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::Config) << "a value names the page";
}

// One obstacle is removed at a time to show the order of the checks: first the closed function,
// then the cooldown of 120, then nothing. Both refusals must leave the page where it was.
TEST_F(PanelGuildTest, TheMemberTabWithoutAGuildChecksTheFunctionAndTheCooldownBeforeTheCreatePage)
{
    PanelGuild* panel = Open();
    Functions(false, true);
    Click(*panel->btnMember);
    EXPECT_EQ(LastBox(), game::FunctionStateManager::Instance().GetFunctionComment(PanelGuild::GuildFunction));
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::GuildList);
    Functions(true, true);
    ManagerGuild::Instance().SetCooldownTime(120);
    Click(*panel->btnMember);
    EXPECT_EQ(boxes->shown.back()->msgType, game::MsgboxType::TimeCost);
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::GuildList);
    ManagerGuild::Instance().SetCooldownTime(0);
    Click(*panel->btnMember);
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::Config);
    EXPECT_TRUE(panel->btnMemberSprite->ActiveSelf());
    EXPECT_FALSE(panel->btnGuildSprite->ActiveSelf());
}

// With a guild, the list leads back to the chat, and both the status and the settings page lead to
// the member list. During a match the same call changes no page and shows a warning instead.
TEST_F(PanelGuildTest, BackLeadsFromEachPageToTheNextAndOnlyWarnsDuringAMatch)
{
    JoinOwnGuild();
    PanelGuild* panel = Open();
    struct Case {
        PanelGuild::eGuildMode from;
        PanelGuild::eGuildMode to;
    };
    for (const Case& c : {Case{PanelGuild::GuildList, PanelGuild::Chat}, Case{PanelGuild::Status, PanelGuild::MemberList},
                          Case{PanelGuild::Config, PanelGuild::MemberList}}) {
        panel->ChangePage(c.from, false);
        panel->OnBack();
        EXPECT_EQ(PanelGuild::GetPage(), c.to) << c.from;
    }
    game::ManagerMatch::Instance()->MapState(game::ManagerMatch::MAP_STATE_MATCH);
    panel->ChangePage(PanelGuild::Status, false);
    panel->OnBack();
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::Status);
    EXPECT_EQ(LastBox(), Ui(PanelUiDefine::COMMON, 68));
}

TEST_F(PanelGuildTest, HomeDuringALegendMatchWaitsForTheCountdownThenCallsTheMatchOff)
{
    PanelGuild* panel = Open();
    engine::UILabel& caption = *panel->btnHome->GetComponentInChildren<engine::UILabel>();
    // The caption is refreshed as frames run, so each change of the match state or timer needs
    // some steps before the text is read.
    Step(4);
    EXPECT_EQ(caption.Text(), Ui(PanelUiDefine::PANEL_FRAME, 1));
    EXPECT_EQ(caption.GetColor(), engine::Color::White());

    game::ManagerMatch::Instance()->MapState(game::ManagerMatch::MAP_STATE_MATCH);
    // A few frames use up a little of the ten seconds, and the fraction is cut off, so the caption
    // reads 9 and not 10.
    game::PanelLobby_Legend::MatchTimer.Start(10.0f);
    Step(4);
    EXPECT_EQ(caption.Text(), "9") << "the whole seconds left";
    EXPECT_EQ(caption.GetColor(), (engine::Color{1, 0, 0, 1}));
    panel->OnHome();
    EXPECT_EQ(LastBox(), Ui(PanelUiDefine::PANEL_LOBBY_CENTER, 21));
    // Message 56 is the call-off. While the countdown runs, pressing home shows a box and must not
    // send it.
    EXPECT_EQ(session.Count(56), 0);

    // A default timer stands for a countdown that is over, which spares the test from running ten
    // seconds of frames.
    game::PanelLobby_Legend::MatchTimer = game::QXTimeCost();
    Step(4);
    EXPECT_EQ(caption.Text(), Ui(PanelUiDefine::PANEL_LOBBY_CENTER, 19));
    // The lock is set by hand so that its release can be seen. The answer arrives some frames
    // later, so the loop polls for it and gives up after 300 frames instead of hanging.
    game::SubSceneHome::LobbyHeroScroller().isLockHero = true;
    panel->OnHome();
    for (int frame = 0; frame < 300 && game::SubSceneHome::LobbyHeroScroller().isLockHero; ++frame)
        Step();
    EXPECT_FALSE(game::SubSceneHome::LobbyHeroScroller().isLockHero) << "code 0 unlocks the carousel";
    EXPECT_EQ(session.Count(56), 1) << "the call-off went out";
    EXPECT_TRUE(session.bodies[56].empty());
}

TEST_F(PanelGuildTest, TheGuildListAtTheDesignSizeMatchesItsReference)
{
    // The renderer is built on the device and declared after it, so it is destroyed first.
    // Attaching it before the panel opens puts the screen's frames on the headless 720 by 1280
    // target.
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    game::PlayerGlobal::Instance()->Rank(25);
    // Last rank minus rank gives 2, 0, -2 and 0 for the four guilds, and their words and member
    // counts differ too, so one picture covers several looks of a row.
    Guild(41, "Owls", 0, 2, 3, 10)->GuildPower = 5400;
    Guild(42, "Falcons", 1, 1, 12, 2)->GuildPower = 4800;
    Guild(43, "Wolves", 2, 0, 29, 66)->GuildPower = 4100;
    Guild(44, "Bears", 3, 3, 30, 4)->GuildPower = 3900;
    PanelGuild* panel = Open();
    ASSERT_NE(panel, nullptr);
    Step(20);
    ExpectMatchesReference(device->ReadPixels(), "panel_guild_list");
}

// Applicants have grade 4 and lead the list, 61 before 62 by power 90 over 10. Cora follows with
// power 50. Among those with power 40, grade 1 puts 65 first, devotion 9 puts 66 and 64 before 63
// with 5, and the higher id puts 66 before 64.
TEST_F(PanelGuildTest, TheOwnMemberListPutsApplicantsFirstUnnumberedThenOrdersByPowerGradeDevotionAndId)
{
    JoinOwnGuild();
    Member(10022, "Cora", 0, 50);
    Member(61, "Applicant A", 4, 90);
    Member(62, "Applicant B", 4, 10);
    Member(63, "Tied low devotion", 3, 40, 5);
    Member(64, "Tied high devotion", 3, 40, 9);
    Member(65, "Tied vice", 1, 40, 0);
    Member(66, "Tied same", 3, 40, 9);
    PanelGuild* panel = Open();
    session.RunTask(game::RoutinePtr(panel->GoMemberList()));
    Step(3);
    std::vector<std::uint32_t> ids;
    for (const auto& member : panel->ShownMembers())
        ids.push_back(member->dwPlayerID);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{61, 62, 10022, 65, 66, 64, 63}));
    // The view may hold inactive entries or ones without a member handler, so a row counts only if
    // it is active and shows the id. Throwing makes a missing row fail the test instead of
    // returning an invalid reference.
    auto row = [&](std::uint32_t id) -> game::GuildMemberHandler& {
        game::QxScrollView& list = *panel->svMember;
        for (int i = 0; i < list.GetActualTransformCount(); ++i)
            if (auto* found = list.GetActualTransform(i)->GetGameObject().GetComponent<game::GuildMemberHandler>();
                found && found->GetGameObject().ActiveSelf() && found->GetPlayerID() == id)
                return *found;
        throw std::runtime_error("no row");
    };
    EXPECT_FALSE(row(61).Rank->GetGameObject().ActiveSelf()) << "applicants are unnumbered";
    EXPECT_TRUE(row(61).btnAgree->ActiveSelf()) << "the chief decides";
    EXPECT_FALSE(row(61).lbPoint1->GetGameObject().ActiveSelf());
    EXPECT_TRUE(row(10022).Rank->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row(10022).btnAdd->ActiveSelf()) << "no friend request to oneself";
    EXPECT_TRUE(row(65).btnAdd->ActiveSelf());
    // The total of 7 includes the two applicants, although they have no number in the list.
    EXPECT_EQ(panel->lbOnlineList->Text(), game::GameData::GetUIString(PanelUiDefine::PANEL_FRIEND, 4, "0", "7"));
    EXPECT_TRUE(panel->btnGuildSetting->ActiveSelf());
    EXPECT_EQ(panel->lbGuildMsg->Text(), "Night flyers");

    session.RunTask(game::RoutinePtr(panel->OnAgree(61)));
    // Accepting uses the grade change command 0x06: the member's id in four bytes, the present
    // grade, then the new one. Here an applicant goes from 4 to 3.
    EXPECT_EQ(LastGuildBody(), (Bytes{0x06, 61, 0, 0, 0, 4, 3}));
}

// Members of other guilds are kept in SearchMemberList, apart from the own guild's MemberList. The
// page draws from the former here, while GoStatus looks in the latter and so finds nobody with id
// 71.
TEST_F(PanelGuildTest, AnotherGuildsMembersAreNumberedWithoutButtonsAndOpenNoStatus)
{
    Guild(70, "Falcons", 1, 1);
    auto stranger = std::make_shared<game::SingleGuildMember>();
    stranger->dwPlayerID = 71;
    stranger->szName = "[FF0000]Red";
    stranger->GuildPower = 30;
    ManagerGuild::Instance().SearchMemberList.push_back(stranger);
    PanelGuild* panel = Open();
    session.RunTask(game::RoutinePtr(panel->OnMemberList(70)));
    Step(3);
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::MemberList);
    EXPECT_EQ(LastGuildBody(), (Bytes{0x09, 70, 0, 0, 0}));
    ASSERT_EQ(panel->ShownMembers().size(), 1u);
    EXPECT_FALSE(panel->lbOnlineList->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->btnGuildSetting->ActiveSelf());
    EXPECT_EQ(panel->lbGuildMsg->Text(), Ui(PanelUiDefine::PANEL_GUILD, 61)) << "a guild without a message";
    panel->GoStatus(71);
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::MemberList) << "nobody of the own guild: no status";
    // The guild's record supplies the message text, but the members come from their own list. The
    // redraw must cope with the record being gone.
    ManagerGuild::Instance().GuildList.clear();
    panel->MarkUIDirty();
    Step(2);
    EXPECT_EQ(panel->ShownMembers().size(), 1u) << "a guild gone from the list still draws its members";
    // Another guild's members were reached from the guild list, so back returns there.
    panel->OnBack();
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::GuildList);
}

// The player is grade 1. Over a grade 2 member all three buttons show; over grade 3 there is no
// step down, since grade 4 means applicant. Members of grade 0 or 1, the player included, get
// none.
TEST_F(PanelGuildTest, TheStatusButtonsFollowTheGradesAndAGoneMemberTurnsBackToTheList)
{
    JoinOwnGuild();
    Member(10022, "Cora", 1);
    Member(81, "Chief", 0);
    Member(82, "Vice", 1);
    Member(83, "Head", 2);
    Member(84, "Plain", 3);
    for (const auto& member : ManagerGuild::Instance().MemberList)
        member->fullData = true;
    PanelGuild* panel = Open();
    struct Case {
        std::uint32_t id;
        bool remove, up, down;
    };
    for (const Case& c : {Case{83, true, true, true}, Case{84, true, true, false}, Case{81, false, false, false},
                          Case{82, false, false, false}, Case{10022, false, false, false}}) {
        SCOPED_TRACE(c.id);
        panel->GoStatus(c.id);
        Step(3);
        ASSERT_EQ(PanelGuild::GetPage(), PanelGuild::Status);
        EXPECT_EQ(panel->btnRemove->ActiveSelf(), c.remove);
        EXPECT_EQ(panel->btnGradeUp->ActiveSelf(), c.up);
        EXPECT_EQ(panel->btnGradeDown->ActiveSelf(), c.down);
    }
    panel->GoStatus(83);
    Step(3);
    session.RunTask(game::RoutinePtr(panel->OnGuildGradeUp(panel->ShowPlayer())));
    EXPECT_EQ(LastBox(), game::GameData::GetUIString(PanelUiDefine::PANEL_GUILD, 44, "Head", game::ManagerGuild::GetGradeName(1)));
    // The promotion sends the grade before and after, 2 then 1, and the box names the new grade.
    EXPECT_EQ(LastGuildBody(), (Bytes{0x06, 83, 0, 0, 0, 0x02, 0x01}));

    // The status page still points at id 83 when its member vanishes. The next redraw fails to
    // find it and has to change the page instead of drawing a missing member.
    std::erase_if(ManagerGuild::Instance().MemberList, [](const auto& member) { return member->dwPlayerID == 83; });
    panel->MarkUIDirty();
    Step(3);
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::MemberList) << "the member left";

    testing_support::LogCapture log;
    panel->GoStatus(999);
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::MemberList);
    EXPECT_TRUE(Logged(log, "999")) << "an id of nobody is logged";
}

// The count of members decides the case: a chief with others gets a plain notice and no request, a
// chief alone gets a yes or no question and, once agreed, the leave command 0x05.
TEST_F(PanelGuildTest, LeavingAsksTheRightQuestionAndAChiefWithMembersCannotLeave)
{
    JoinOwnGuild();
    Member(10022, "Cora", 0);
    Member(91, "Other", 3);
    PanelGuild* panel = Open();
    session.RunTask(game::RoutinePtr(panel->OnLeaveGuild()));
    EXPECT_EQ(boxes->shown.back()->msgType, game::MsgboxType::Confirm);
    EXPECT_EQ(LastBox(), Ui(PanelUiDefine::PANEL_GUILD, 60));
    // Opening the screen may already have sent another guild request, so the test rules out the
    // leave command instead of asking for an empty body.
    EXPECT_TRUE(LastGuildBody().empty() || LastGuildBody()[0] != 0x05);

    // This removes Other, the member added last, and leaves the chief alone in the guild.
    ManagerGuild::Instance().MemberList.pop_back();
    session.RunTask(game::RoutinePtr(panel->OnLeaveGuild()));
    EXPECT_EQ(boxes->shown.back()->msgType, game::MsgboxType::YesNo);
    EXPECT_EQ(LastBox(), Ui(PanelUiDefine::PANEL_GUILD, 106));
    EXPECT_EQ(LastGuildBody(), (Bytes{0x05, 0x26, 0x27, 0, 0})) << "the own id, 10022";
}

TEST_F(PanelGuildTest, CreatingSendsTheNameMessageWordPictureAndCostAfterItsChecks)
{
    // The Config page serves two purposes. Without a guild it founds one and shows the build
    // button; with a guild it edits the settings and shows the setting button.
    PanelGuild* panel = Open();
    panel->ChangePage(PanelGuild::Config, true);
    Step(3);
    session.bodies.erase(ManagerGuild::GuildRequest);
    ASSERT_TRUE(panel->btnMoneyBuild->ActiveSelf());
    EXPECT_FALSE(panel->btnSetting->ActiveSelf());
    EXPECT_EQ(panel->InputName->Value(), game::GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, 54));
    EXPECT_EQ(panel->lbMoneyPrice->Text(), std::to_string(game::GameData::GetUseNumValue(53, 0)));
    EXPECT_EQ(panel->InputName->byteLimit, 21);
    EXPECT_EQ(panel->InputMsg->byteLimit, 126);

    panel->InputName->SetValue("Two words");
    // The tip follows the text as it is set, before any attempt to build.
    EXPECT_EQ(panel->lbNameTip->Text(), Ui(PanelUiDefine::COMMON, 20));
    panel->OnBuild(7);
    Step(3);
    EXPECT_TRUE(LastGuildBody().empty()) << "a name with a space is not sent";

    panel->InputName->SetValue("");
    panel->OnBuild(7);
    EXPECT_EQ(LastBox(), Ui(PanelUiDefine::PANEL_GUILD, 15));

    panel->InputName->SetValue("Ravens");
    panel->InputMsg->SetValue("Hi");
    panel->OnAddConfig(0); // the only join switch goes off
    panel->OnBuild(7);
    Step(3);
    EXPECT_TRUE(LastGuildBody().empty()) << "no join mode: nothing";

    panel->OnAddConfig(1);
    const std::int32_t skin = ManagerGuild::Instance().ShowSkin();
    // The refused attempts passed 7 and this one passes 8, so the 8 at the end of the body proves
    // which call was sent.
    panel->OnBuild(8);
    Step(4);
    // Both texts are preceded by a two-byte length. The word 10 is 2 + 8, from join switch 1 just
    // chosen and rank switch 0, which was on from the start. The picture and the cost follow, four
    // bytes each.
    Bytes expected{0x01, 6, 0, 'R', 'a', 'v', 'e', 'n', 's', 2, 0, 'H', 'i', 10, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        expected.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(skin) >> (8 * i)));
    for (std::uint8_t byte : {8, 0, 0, 0})
        expected.push_back(byte);
    EXPECT_EQ(LastGuildBody(), expected);
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::Chat) << "code 0 opens the chat";
    // The chat is open although the new guild's record is not there yet. A redraw in this gap must
    // log the fact and carry on.
    testing_support::LogCapture log;
    panel->MarkUIDirty();
    Step(2);
    EXPECT_TRUE(Logged(log, "has not arrived")) << "the guild's record comes with message 122";
}

// Saving compares the form with the guild's current settings. It returns to the member list either
// way, but command 0x02 goes out only after the message has changed.
TEST_F(PanelGuildTest, SavingUnchangedSettingsSendsNothingAndAHeadIsTurnedToTheMemberList)
{
    JoinOwnGuild();
    Member(10022, "Cora", 1);
    PanelGuild* panel = Open();
    panel->ChangePage(PanelGuild::Config, true);
    Step(3);
    EXPECT_TRUE(panel->btnSetting->ActiveSelf());
    // The name is fixed once the guild exists, so the settings form leaves its input out.
    EXPECT_FALSE(panel->goNameInput->ActiveSelf());
    EXPECT_TRUE(panel->Group_btnAdd[1]->Value());
    EXPECT_TRUE(panel->Group_btnRank[0]->Value());
    session.bodies.erase(ManagerGuild::GuildRequest);
    panel->OnSet();
    Step(3);
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::MemberList);
    EXPECT_TRUE(LastGuildBody().empty()) << "nothing changed";

    panel->ChangePage(PanelGuild::Config, true);
    Step(3);
    panel->InputMsg->SetValue("New words");
    panel->OnSet();
    Step(4);
    EXPECT_EQ(LastGuildBody().front(), 0x02);
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::MemberList);

    // Grade 1 could open the page above and grade 2 cannot, so the right to change settings ends
    // between them.
    ManagerGuild::Instance().Self->GuildGrade = 2;
    panel->ChangePage(PanelGuild::Config, true);
    Step(3);
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::MemberList) << "a head does not change settings";
}

TEST_F(PanelGuildTest, TheMemberAndCreatePagesAtTheDesignSizeMatchTheirReferences)
{
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    // The founding page exists only for a player without a guild, so its picture has to be taken
    // before JoinOwnGuild.
    PanelGuild* panel = Open();
    panel->ChangePage(PanelGuild::Config, true);
    Step(20);
    ExpectMatchesReference(device->ReadPixels(), "panel_guild_create");

    JoinOwnGuild();
    // By the list's order the applicant Edda comes first, then Finn, Cora and Brin with powers 75,
    // 64 and 61. Two members have a map server id and two do not, so the picture holds both kinds
    // of row.
    Member(10022, "Cora", 0, 64, 300)->nMapSvrID = 1;
    Member(101, "Brin", 3, 61, 150)->nMapSvrID = 1;
    Member(102, "Edda", 4, 33);
    Member(103, "Finn", 2, 75, 90);
    session.RunTask(game::RoutinePtr(panel->GoMemberList()));
    Step(20);
    ExpectMatchesReference(device->ReadPixels(), "panel_guild_members");
}

} // namespace

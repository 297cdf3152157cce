// The guild screen's frame, guild list and search: the order and numbering
// of the guilds, joining and its refusals, the search request, the pages an
// opening, a tab or the back and home buttons lead to, and the screen at its
// design size.
#include "SocialTestWorld.h"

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
#include "scenes/lobby/HeroScrollControler.h"
#include "scenes/lobby/SubSceneHome.h"
#include "ui/framework/QxEventListener.h"
#include "ui/framework/QxScrollView.h"
#include "ui/framework/UISwitch.h"
#include "ui/framework/WidgetNeighbours.h"
#include "ui/social/GuildHandler.h"
#include "ui/social/PanelGuild.h"
#include "ui/social/RankNum.h"

namespace {

using namespace social_testing;
using game::GuildHandler;
using game::ManagerGuild;
using game::PanelGuild;
using game::PanelUiDefine;
using Bytes = std::vector<std::uint8_t>;

std::string Ui(PanelUiDefine section, int number, std::string_view a = {})
{
    return game::GameData::GetUIString(section, number, a);
}

class PanelGuildTest : public social_testing::SocialPanelWorld {
protected:
    PanelGuildTest()
    {
        engine::Screen::SetSize(720, 1280);
        game::PlayerGlobal::Instance()->playerID(10022);
        // Rank grade 2.
        game::PlayerGlobal::Instance()->Rank(45);
        Reset();
        Functions(true, true);
        session.Connect();
    }
    ~PanelGuildTest() override
    {
        Reset();
        game::FunctionStateManager::Instance().Clear();
        game::PanelLobby_Legend::MatchTimer = game::QXTimeCost();
        game::ManagerMatch::Instance()->MapState(game::ManagerMatch::MAP_STATE_NONE);
    }
    static void Reset()
    {
        ManagerGuild& guild = ManagerGuild::Instance();
        guild.SelfGuild = nullptr;
        guild.Self = nullptr;
        guild.SelfGuildID = 0;
        guild.MemberList.clear();
        guild.GuildList.clear();
        guild.SearchMemberList.clear();
        guild.SetCooldownTime(0);
        PanelGuild::SetPage(PanelGuild::GuildList, false);
    }
    // The guild function unlocked and the guild's UI tutorial done or not.
    static void Functions(bool unlocked, bool tutorialDone)
    {
        game::ServerBitArray functions, tutorials;
        functions.SetRawDataNum(4);
        tutorials.SetRawDataNum(4);
        functions.SetBit(PanelGuild::GuildFunction, unlocked);
        tutorials.SetBit(PanelGuild::GuildUITutorial, tutorialDone);
        game::FunctionStateManager::Instance().SetFunctionStateData(functions);
        game::FunctionStateManager::Instance().SetUITutData(tutorials);
    }
    static std::shared_ptr<game::SingleGuildBase> Guild(std::uint32_t id, std::string name, int rank, int lastRank,
                                                        std::uint32_t members = 12, std::uint32_t config = 2)
    {
        auto guild = std::make_shared<game::SingleGuildBase>();
        guild->GuildID = id;
        guild->GuildName = std::move(name);
        guild->GuildRank = rank;
        guild->GuildLastRank = lastRank;
        guild->GuildMemberCount = members;
        guild->GuildConfig = config;
        ManagerGuild::Instance().GuildList.push_back(guild);
        return guild;
    }
    static void JoinOwnGuild()
    {
        ManagerGuild& guild = ManagerGuild::Instance();
        guild.SelfGuild = std::make_shared<game::SingleGuildBase>();
        guild.SelfGuild->GuildID = 501;
        guild.SelfGuildID = 501;
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            Run(1);
            session.server.Poll();
            session.manager.Update();
        }
    }
    PanelGuild* Open(std::any value = {})
    {
        if (!manager->PanelIsExist(PanelGuild::PanelName))
            manager->CoroutineWorker() + manager->LoadPanelAndActive(PanelGuild::PanelName, root, value);
        else
            manager->SetPanelActive(PanelGuild::PanelName, true, value);
        Step(12);
        return manager->GetPanel<PanelGuild>(PanelGuild::PanelName);
    }
    GuildHandler* RowOf(PanelGuild& panel, std::uint32_t id)
    {
        game::QxScrollView& list = *panel.svGuild;
        for (int i = 0; i < list.GetActualTransformCount(); ++i) {
            engine::Transform* item = list.GetActualTransform(i);
            if (!item || !item->GetGameObject().ActiveSelf())
                continue;
            auto* row = item->GetGameObject().GetComponent<GuildHandler>();
            if (row && row->GetGuildID() == id)
                return row;
        }
        return nullptr;
    }
    std::vector<std::uint32_t> ShownIds(PanelGuild& panel)
    {
        std::vector<std::uint32_t> ids;
        for (const auto& guild : panel.ShownGuilds())
            ids.push_back(guild->GuildID);
        return ids;
    }
    // The place a row shows, or none when its number is hidden.
    static std::optional<int> Place(GuildHandler& row)
    {
        game::RankNum& number = *row.Rank;
        if (!number.GetGameObject().ActiveSelf())
            return std::nullopt;
        std::string digits;
        for (int i = static_cast<int>(number.spRank.size()) - 1; i >= 0; --i) {
            engine::UISprite& sprite = *number.spRank[static_cast<std::size_t>(i)];
            if (sprite.GetGameObject().ActiveSelf())
                digits += sprite.SpriteName().substr(5, 1);
        }
        return std::stoi(digits);
    }
    // The body of the last request 69, after its request id.
    Bytes LastGuildBody() { return session.bodies[ManagerGuild::GuildRequest]; }
    void Click(engine::GameObject& object)
    {
        game::QxEventListener* relay = game::QxEventListener::Get(object);
        if (relay->runClick)
            session.RunTask(relay->runClick(object));
        else if (relay->onClick)
            relay->onClick(object);
        Step(3);
    }
    std::string LastBox() { return boxes->shown.empty() ? std::string() : boxes->shown.back()->title; }

    game::testing::DevServerLink session;
};

TEST_F(PanelGuildTest, TheListAsksForTheRankingAndShowsItByRankThenLastRankWithoutEmptyGuilds)
{
    Guild(11, "Ash", 3, 5);
    Guild(12, "Birch", 3, 4);
    Guild(13, "Cedar", 1, 1);
    Guild(14, "Dust", 0, 0, 0);
    Guild(15, "Elm", 5, 3);
    PanelGuild* panel = Open();
    ASSERT_NE(panel, nullptr);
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
    EXPECT_EQ(up.lbMember->Text(), game::GameData::GetUIString(PanelUiDefine::PANEL_FRIEND, 4, "12", "30"));
    ASSERT_TRUE(up.lbRankChange->GetGameObject().ActiveSelf());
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

TEST_F(PanelGuildTest, JoiningChecksTheSizeTheClosedBitAndTheWholeWordRankTestBeforeAsking)
{
    struct Case {
        const char* what;
        std::uint32_t members, config;
        int rankScore;
        std::string box; // empty: the application goes out
    };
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
        ManagerGuild::Instance().GuildList.clear();
        Guild(21, "Gale", 0, 0, c.members, c.config);
        game::PlayerGlobal::Instance()->Rank(c.rankScore);
        boxes->shown.clear();
        session.bodies.erase(ManagerGuild::GuildRequest);
        session.RunTask(game::RoutinePtr(panel->OnJoinGuild(21)));
        Step(3);
        if (c.box.empty()) {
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
    ManagerGuild::Instance().SetCooldownTime(90);
    session.RunTask(game::RoutinePtr(panel->OnJoinGuild(21)));
    ASSERT_FALSE(boxes->shown.empty());
    EXPECT_EQ(boxes->shown.back()->msgType, game::MsgboxType::TimeCost);
    EXPECT_EQ(boxes->shown.back()->title, Ui(PanelUiDefine::GUILD_ERROR, 10));
}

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
    gold.OnJoinTip();
    EXPECT_EQ(LastBox(), Ui(PanelUiDefine::PANEL_GUILD, 46, Ui(PanelUiDefine::RANK_NAME, 3)));
    GuildHandler& shut = *RowOf(*panel, 33);
    EXPECT_TRUE(shut.block->ActiveSelf());
    EXPECT_FALSE(shut.btnAdd->ActiveSelf());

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
    EXPECT_EQ(LastGuildBody(), (Bytes{0x08, 0x02, 0x00, 0x61, 0x62, 0, 0, 0, 0, 0xE7, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(PanelGuild::IsSearch());
    EXPECT_FALSE(panel->PageSearch->ActiveSelf());

    panel->GoSearch();
    panel->OnAddConfig_Search(1);
    panel->OnRankConfig_Search(0);
    panel->OnRankConfig_Search(2); // the group keeps one switch on
    EXPECT_FALSE(panel->Group_btnRank_Search[0]->Value());
    panel->InputNumDown_Search->SetValue("x");
    panel->InputNumUp_Search->SetValue("25");
    panel->InputPower_Search->SetValue("-3");
    panel->OnSearchGuild();
    Step(4);
    EXPECT_EQ(LastGuildBody(), (Bytes{0x08, 0x02, 0x00, 0x61, 0x62, 0, 0, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0, 34, 0, 0, 0}));

    session.bodies.erase(ManagerGuild::GuildRequest);
    panel->OnBack();
    Step(4);
    EXPECT_FALSE(PanelGuild::IsSearch());
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::GuildList);
    EXPECT_EQ(LastGuildBody(), (Bytes{0x03, 0, 0, 0, 0})) << "the ranking is asked for again";
}

TEST_F(PanelGuildTest, OpeningPicksChatWithAGuildAndPlaysTheFirstVisitTutorialOnceWithout)
{
    Functions(true, false);
    Open();
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::GuildList);
    EXPECT_TRUE(game::FunctionStateManager::Instance().CheckUITutorial(PanelGuild::GuildUITutorial)) << "marked done";
    manager->SetPanelActive(PanelGuild::PanelName, false);
    Step(2);

    JoinOwnGuild();
    PanelGuild* panel = Open();
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::Chat);
    EXPECT_FALSE(panel->btnFirstTutorial->ActiveSelf());
    manager->SetPanelActive(PanelGuild::PanelName, false);
    Step(2);
    Open(PanelGuild::Config);
    EXPECT_EQ(PanelGuild::GetPage(), PanelGuild::Config) << "a value names the page";
}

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
    Step(4);
    EXPECT_EQ(caption.Text(), Ui(PanelUiDefine::PANEL_FRAME, 1));
    EXPECT_EQ(caption.GetColor(), engine::Color::White());

    game::ManagerMatch::Instance()->MapState(game::ManagerMatch::MAP_STATE_MATCH);
    game::PanelLobby_Legend::MatchTimer.Start(10.0f);
    Step(4);
    EXPECT_EQ(caption.Text(), "9") << "the whole seconds left";
    EXPECT_EQ(caption.GetColor(), (engine::Color{1, 0, 0, 1}));
    panel->OnHome();
    EXPECT_EQ(LastBox(), Ui(PanelUiDefine::PANEL_LOBBY_CENTER, 21));
    EXPECT_EQ(session.Count(56), 0);

    game::PanelLobby_Legend::MatchTimer = game::QXTimeCost();
    Step(4);
    EXPECT_EQ(caption.Text(), Ui(PanelUiDefine::PANEL_LOBBY_CENTER, 19));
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
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    game::PlayerGlobal::Instance()->Rank(25);
    Guild(41, "Owls", 0, 2, 3, 10)->GuildPower = 5400;
    Guild(42, "Falcons", 1, 1, 12, 2)->GuildPower = 4800;
    Guild(43, "Wolves", 2, 0, 29, 66)->GuildPower = 4100;
    Guild(44, "Bears", 3, 3, 30, 4)->GuildPower = 3900;
    PanelGuild* panel = Open();
    ASSERT_NE(panel, nullptr);
    Step(20);
    ExpectMatchesReference(device->ReadPixels(), "panel_guild_list");
}

} // namespace

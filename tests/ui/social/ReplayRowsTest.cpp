// Replay rows: the layout for the number of players, their slots, and what
// play and share send or refuse.
#include "SocialTestWorld.h"
#include "panels/PanelTestWorld.h"

#include "battle/ManagerReplay.h"
#include "design/DesignAssetSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/core/Engine.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateLibrary.h"
#include "player/DevServerSession.h"
#include "player/profile/ManagerMatch.h"
#include "player/social/ManagerGuild.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "support/DesignSource.h"
#include "support/LogCapture.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "ui/social/ReplayExpandableGroupHandler.h"
#include "ui/social/ReplayExpandableHandler.h"
#include "ui/social/ReplayHandler.h"
#include "ui/social/SocialComponents.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::ReplayExpandableHandler;
using Bytes = std::vector<std::uint8_t>;
using Type = ReplayExpandableHandler::ReplayType;


// Places one real row from its template under a recording panel and connects it to a development
// server. Tests fill the row with SetInfo, choose its type with SetType, run its routines and read
// what the server received and which boxes appeared.
class ReplayRowsTest : public social_testing::SocialPanelWorld {
protected:
    ReplayRowsTest()
    {
        game::ManagerMatch::Untouch();
        game::ManagerReplay::Instance().returnToMasterFight = false;
        game::ManagerReplay::Instance().returnToPersonalReplay = false;
        session.Connect();
        panel = MakePanel("Panel_replays", {10});
        panel->SetActive(true);
        // The panel gets a frame of its own before the row is put under it, and the row gets
        // another below before a test touches it.
        Run(1);
        engine::GameObject* made = engine::TemplateLibrary::Shared().Instantiate("gui/parts/ReplayRow", &panel->GetGameObject().GetTransform());
        // An ASSERT cannot be used in a constructor, as it returns from the function. A missing
        // template is reported here and leaves row null.
        EXPECT_NE(made, nullptr);
        row = made ? made->GetComponent<ReplayExpandableHandler>() : nullptr;
        Run(1);
    }
    ~ReplayRowsTest() override
    {
        // The guild, the match state and the return flags are global and would otherwise still be
        // set for the next test.
        game::ManagerGuild::Instance().SelfGuild = nullptr;
        game::ManagerMatch::Untouch();
        game::ManagerReplay::Instance().returnToMasterFight = false;
        game::ManagerReplay::Instance().returnToPersonalReplay = false;
    }
    // The players differ on purpose: number 0 has no guild, number 1 has no hero, and the others
    // have both. The default master index of -1 stands for none. The index 7 is what a share
    // sends, while the id is what play sends.
    static game::SingleReplay Replay(int players, std::string id = "R1", int masterIndex = -1)
    {
        game::SingleReplay replay;
        replay.ReplayID = std::move(id);
        replay.MasterIndex = masterIndex;
        replay.index = 7;
        replay.Round = 12;
        for (int i = 0; i < players; ++i) {
            game::ReplayPlayer player;
            player.PlayerID = 100 + static_cast<std::uint32_t>(i);
            player.PlayerName = "P" + std::to_string(i);
            player.GuildName = i == 0 ? "" : "Owls";
            player.HeroID = {i == 1 ? 0 : 5, 0};
            player.Rank = 45;
            replay.PlayerList.push_back(player);
        }
        return replay;
    }
    void Play()
    {
        session.RunTask(game::RoutinePtr(row->OnPlayReplay()));
        session.RunUntil([] { return true; });
    }

    game::testing::DevServerLink session;
    panel_testing::RecordingPanel* panel = nullptr;
    ReplayExpandableHandler* row = nullptr;
};

TEST_F(ReplayRowsTest, ARowTakesTheLayoutOfItsPlayersAndIsTallerThanIt)
{
    ASSERT_NE(row, nullptr);
    // Pairs of player count and the height added to the layout's outline: 20 for two players, 15
    // for three and four.
    for (const auto& [players, extra] : std::vector<std::pair<int, int>>{{2, 20}, {3, 15}, {4, 15}}) {
        SCOPED_TRACE(players);
        row->SetInfo(0, Replay(players));
        game::ReplayExpandableGroupHandler* shown = row->Current();
        ASSERT_NE(shown, nullptr);
        // The layout follows the number of players alone: 2 takes group1v1, 3 takes group2v1 and 4
        // takes group2v2.
        EXPECT_EQ(shown, players == 2 ? row->group1v1.Get() : players == 3 ? row->group2v1.Get() : row->group2v2.Get());
        EXPECT_TRUE(shown->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(row->Height(), static_cast<float>(shown->outline->Height() + extra));
        EXPECT_TRUE(row->IsDirty());
        // Called by hand, since no frame runs inside this loop to do it between two fills.
        row->OnLateUpdate();
    }
    // The last round left four players in group2v2, so slot 0 is the one without a guild and slot
    // 2 the one with guild and hero.
    const auto& slot = row->group2v2->players[0];
    EXPECT_FLOAT_EQ(slot.lbName->GetTransform().LocalPosition().y, slot.NamePos->LocalPosition().y - 16.0f)
        << "no guild: the name sits 16 lower";
    const auto& withGuild = row->group2v2->players[2];
    EXPECT_FLOAT_EQ(withGuild.lbName->GetTransform().LocalPosition().y, withGuild.NamePos->LocalPosition().y);
    EXPECT_FALSE(row->group2v2->players[1].handler->GetGameObject().ActiveSelf()) << "no hero: no card";
    // The number in the sprite's name is one above the grade: 45 is grade 2 and shows rank_3.
    EXPECT_EQ(row->group2v2->players[0].spRank->SpriteName(), "rank_3") << "score 45 is grade 2";

    // Starts only now, so that the warning counted below can come from the five-player fill alone.
    testing_support::LogCapture log;
    row->SetInfo(0, Replay(5));
    // No layout exists for five players. All three have to be off, including group2v2, which was
    // showing until then; otherwise the row would keep presenting the previous replay.
    for (auto* group : {row->group1v1.Get(), row->group2v1.Get(), row->group2v2.Get()})
        EXPECT_FALSE(group->GetGameObject().ActiveSelf());
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);
}

TEST_F(ReplayRowsTest, PlaySendsTheMasterIndexOrNinetyNineAndNothingDuringAMatch)
{
    row->SetInfo(0, Replay(2));
    row->SetType(Type::MasterFight);
    Play();
    ASSERT_TRUE(session.RunUntil([&] { return session.Count(335) == 1; }));
    // Read in order: the empty string table, the sub-type 3 in four bytes, the master index 0x63 =
    // 99 in place of the missing -1, the id's length 2 in two bytes, and 52 31 for R1.
    EXPECT_EQ(session.bodies[335], (Bytes{0x00, 0x03, 0x00, 0x00, 0x00, 0x63, 0x00, 0x00, 0x00, 0x02, 0x00, 0x52, 0x31}));
    EXPECT_TRUE(game::ManagerReplay::Instance().returnToMasterFight);
    EXPECT_EQ(game::ManagerReplay::Instance().ReplayHeader.ReplayID, "R1");

    row->SetInfo(0, Replay(2, "R2", 3));
    Play();
    ASSERT_TRUE(session.RunUntil([&] { return session.Count(335) == 2; }));
    // Byte 5 is the low byte of the master index, after one byte of string table and four of
    // sub-type. A real index of 3 goes out unchanged.
    EXPECT_EQ(session.bodies[335][5], 0x03);

    // Any play from here on happens while a match is under way.
    game::ManagerMatch::Instance()->MapState(2);
    Play();
    session.RunUntil([] { return true; });
    EXPECT_EQ(session.Count(335), 2) << "unsent during a match";
    // Exactly one box also shows that the two plays before it raised none.
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0]->msgType, game::MsgboxType::Warning);
    EXPECT_EQ(boxes->shown[0]->title, game::GameData::GetUIString(game::PanelUiDefine::COMMON, 68));
}

TEST_F(ReplayRowsTest, SharingSendsTheIndexOnceAndTheRowCountsDownBeforeTheNext)
{
    // A share goes to the player's guild, so there has to be one.
    game::ManagerGuild::Instance().SelfGuild = std::make_shared<game::SingleGuildBase>();
    row->SetInfo(0, Replay(2));
    row->SetType(Type::ClientReplay);
    EXPECT_TRUE(row->Current()->btnShare->ActiveSelf());
    // The server takes it (code 0).
    session.server.Logic().ScriptAnswer(329, {0});
    session.RunTask(game::RoutinePtr(row->OnShareReplay()));
    // The sub-type 0x2C = 44, then the replay's index 7. The id R1 is not part of a share.
    EXPECT_EQ(session.bodies[329], (Bytes{0x2C, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00}));
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0]->title, game::GameData::GetUIString(game::PanelUiDefine::COMMON, 67));

    row->SetInfo(1, Replay(2, "R9"));  // the same row, refilled
    // The refill with R9 does not lift the wait: the second share is held back although it
    // concerns another replay.
    session.RunTask(game::RoutinePtr(row->OnShareReplay()));
    EXPECT_EQ(session.Count(329), 1) << "within 180 s: not sent";
    ASSERT_EQ(boxes->shown.size(), 2u);
    EXPECT_EQ(boxes->shown[1]->msgType, game::MsgboxType::TimeCost);
    EXPECT_EQ(boxes->shown[1]->title, game::GameData::GetUIString(game::PanelUiDefine::GUILD_ERROR, 10));
    // The box carries the seconds left of the 180. The loose bound allows for up to ten seconds
    // passing in a slow test run.
    EXPECT_GT(boxes->shown[1]->itemValue_1, 170);

    // A replay that already comes from the guild offers no share button. Playing it sets neither
    // return flag, unlike the other two types.
    row->SetType(Type::GuildShare);
    EXPECT_FALSE(row->Current()->btnShare->ActiveSelf());
    Play();
    EXPECT_FALSE(game::ManagerReplay::Instance().returnToMasterFight);
    EXPECT_FALSE(game::ManagerReplay::Instance().returnToPersonalReplay);
}

TEST_F(ReplayRowsTest, AShareTheServerRefusesOrAnswersWithoutItsCodeIsNoShareAndHoldsNothingBack)
{
    game::ManagerGuild::Instance().SelfGuild = std::make_shared<game::SingleGuildBase>();
    row->SetInfo(0, Replay(2));
    row->SetType(Type::ClientReplay);
    const std::string shared = game::GameData::GetUIString(game::PanelUiDefine::COMMON, 67);
    testing_support::LogCapture log;
    // The server's own answer for a slot it does not keep (code 1), a guild's
    // refusal (62) and an answer cut before its code: each a failure box, and
    // the next share goes out at once.
    const std::vector<Bytes> answers{{}, {62}, {}};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (i > 0) session.server.Logic().ScriptAnswer(329, answers[i]);
        session.RunTask(game::RoutinePtr(row->OnShareReplay()));
        // The count grows with each round, so no failed share started the 180 s wait. The box type
        // checked below says the same from the player's side.
        EXPECT_EQ(session.Count(329), static_cast<int>(i + 1)) << i;
        ASSERT_EQ(boxes->shown.size(), i + 1) << i;
        EXPECT_NE(boxes->shown[i]->title, shared) << i;
        EXPECT_NE(boxes->shown[i]->msgType, game::MsgboxType::TimeCost) << i;
    }
    const std::vector<std::string> warnings = log.Lines(engine::LogType::Warning);
    // An answer too short to hold a code is reported as -1, which keeps it apart from the codes a
    // server sends.
    for (const char* code : {"1", "62", "-1"}) {
        const std::string line = std::string("the share of replay slot 7 was refused with code ") + code;
        // Exactly one line for each code. The search for code 1 does not also hit the line with
        // code -1, because the minus sign stands between.
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [&line](const std::string& w) { return w.find(line) != std::string::npos; }),
                  1)
            << line;
    }
}

TEST_F(ReplayRowsTest, AComputerSlotOfAStageWithoutItsBossStaysEmptyAndIsLogged)
{
    row->SetInfo(0, Replay(2));
    // This slot was just filled with the name P1 and the guild Owls, so the empty texts below show
    // that SetBoss clears old contents and does not merely skip the slot.
    auto& slot = row->group1v1->players[1];
    // Begins after the fill, so only what SetBoss logs is counted.
    testing_support::LogCapture log;
    slot.SetBoss(999999);
    EXPECT_FALSE(slot.handler->GetGameObject().ActiveSelf());
    EXPECT_EQ(slot.lbName->Text(), "");
    EXPECT_EQ(slot.lbGuildName->Text(), "");
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);
}

} // namespace

namespace {

// A layout of its own, with the share buttons' places as `places` gives them.
struct ShareLayout {
    // Declared first, so it exists before anything is instantiated and, as members go in reverse
    // order, is destroyed after the registry and the template.
    engine::Engine engine;
    engine::ComponentRegistry registry;
    std::shared_ptr<engine::ObjectTemplate> parsed;
    std::vector<std::string> errors;

    game::ReplayExpandableGroupHandler& Build(const nlohmann::json& places)
    {
        // The component types have to be registered before Parse, which gets the registry to look
        // up the type names in the layout.
        game::RegisterSocialComponents(registry);
        // In nlohmann::json a brace list made up of pairs that each start with a string becomes an
        // object, and other lists become arrays. So components is an array with one object, and
        // each place is an array of numbers.
        nlohmann::json layout = {{"name", "Layout"},
                                 {"components",
                                  {{{"type", "ReplayExpandableGroupHandler"},
                                    {"posBtnReplay", {40, -110}},
                                    {"posBtnReplayShare", places}}}}};
        parsed = engine::ObjectTemplate::Parse(layout.dump(), "Layout", registry);
        EXPECT_TRUE(parsed);
        engine::GameObject* made = parsed->Instantiate();
        // Collected after Instantiate, so that complaints about the component's values are
        // included. They are copied out for the tests to compare.
        errors = parsed->LastErrors();
        return *made->GetComponent<game::ReplayExpandableGroupHandler>();
    }
};

TEST(ReplayLayoutTemplateTest, TheShareButtonsTwoPlacesAreReadAndAnyOtherValueIsReportedAndLeavesThemAtRest)
{
    {
        ShareLayout layout;
        // The fraction in -110.5 checks that places are read as floating-point numbers and not cut
        // to whole ones.
        const auto& group = layout.Build({{130, -110}, {200, -110.5}});
        EXPECT_EQ(layout.errors, std::vector<std::string>{});
        EXPECT_EQ(group.posBtnReplay, glm::vec2(40, -110));
        EXPECT_EQ(group.posBtnReplayShare[0], glm::vec2(130, -110));
        EXPECT_EQ(group.posBtnReplayShare[1], glm::vec2(200, -110.5f));
    }
    // A place that is no pair of numbers once threw while the template was read.
    const std::vector<nlohmann::json> damaged = {
        {{130, "left"}, {200, -110}}, {{130, -110}}, {{130, -110}, {200}}, "@share", {{130, -110}, nullptr}};
    for (const nlohmann::json& places : damaged) {
        // A fresh layout for each value, so that the errors and places seen belong to this value
        // alone.
        ShareLayout layout;
        const auto& group = layout.Build(places);
        ASSERT_EQ(layout.errors.size(), 1u) << places;
        EXPECT_NE(layout.errors[0].find("\"posBtnReplayShare\" must be two places [x, y]"), std::string::npos)
            << layout.errors[0];
        // All or nothing: even where the first place was well formed, as in the case with null as
        // the second, it is not taken over and stays at zero.
        EXPECT_EQ(group.posBtnReplayShare[0], glm::vec2(0.0f)) << places;
        EXPECT_EQ(group.posBtnReplay, glm::vec2(40, -110)) << "the other values are read all the same";
    }
}

} // namespace

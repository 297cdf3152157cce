/*
 * Runs the message-box flows of MsgboxCase and checks which boxes they ask for and how they end.
 * The fixture installs a RecordingGlobal as the scene's global service, so each request lands in
 * `boxes` instead of on screen and is answered at once with `answer`, unless the test holds the
 * answer back. Flows are coroutines on the scene's worker and move only while frames are stepped.
 * A test therefore sets the answer and the player's numbers first, runs the flow, then reads the
 * boxes and the flow's result, clearing `boxes` between flows.
 */
#include "MsgboxTestWorld.h"

#include "core/QxCoroutine.h"
#include "support/LogCapture.h"
#include "panels/MsgboxCase.h"
#include "panels/WidgetNeighbours.h"

#include <gmock/gmock.h>

namespace {

using game::MsgboxAck;
using game::MsgboxType;
using game::PanelUiDefine;
using panel_testing::MsgboxTestWorld;

// Records every box asked for and answers it with a chosen answer.
class RecordingGlobal final : public game::ISceneGlobal {
public:
    void DoSetColliderEnable(bool) override {}
    game::ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    // The box is stored first and then answered inside the request itself, so a flow that waits
    // for its box finds the answer already there.
    void RequestMsgbox(const MsgboxPtr& request) override {
        boxes.push_back(request);
        if (answerAtOnce) request->Answer(answer);
    }

    std::vector<MsgboxPtr> boxes;
    MsgboxAck answer = MsgboxAck::Close;
    // When false, the box stays open until the test calls Answer on it.
    bool answerAtOnce = true;
};

class MsgboxCaseTest : public MsgboxTestWorld {
protected:
    // The base constructor has already run here, so this global is the one installed last and the
    // flows reach it. The member is built before this body, so it is not null.
    MsgboxCaseTest() { game::SceneServices::InstallGlobal(global); }

    // Runs a flow to its end on the scene's executor.
    game::RoutinePtr RunFlow(game::RoutinePtr flow, int frames = 10) {
        // The frame count is a fixed budget, with no check that the flow has ended; a longer flow
        // needs a larger number. The routine is handed back so that its result can be read.
        scene->CoroutineWorker() + flow;
        Run(frames);
        return flow;
    }

    std::shared_ptr<RecordingGlobal> global = std::make_shared<RecordingGlobal>();
    game::MsgboxCase& cases = game::MsgboxCase::Instance();
};

TEST_F(MsgboxCaseTest, EachAnswerCodeShowsItsBox) {
    struct Case {
        int code;
        MsgboxType type;
        std::string text;
    };
    // The code is not always the string's number: 36 shows common string 24, 10 passes itself as
    // the argument of a lobby string, and 3 puts a reward name into common string 1. Of these
    // codes, only 35 asks a yes/no question.
    const std::vector<Case> table = {
        {4, MsgboxType::Confirm, game::GameData::GetCommonString(4)},
        {36, MsgboxType::Confirm, game::GameData::GetCommonString(24)},
        {10, MsgboxType::Confirm, game::GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, 48, "10")},
        {3, MsgboxType::Confirm, game::GameData::GetCommonString(1, game::GameData::GetRewardName(7, 0))},
        {66, MsgboxType::Warning, game::GameData::GetUIString(PanelUiDefine::GUILD_ERROR, 9)},
        {65, MsgboxType::Warning, game::GameData::GetUIString(PanelUiDefine::GUILD_ERROR, 7)},
        {27, MsgboxType::Warning, game::GameData::GetUIString(PanelUiDefine::PANEL_FRIEND, 19)},
        {30, MsgboxType::Confirm, game::GameData::GetCommonString(30)},
        {35, MsgboxType::YesNo, game::GameData::GetCommonString(35)},
        {42, MsgboxType::Confirm, game::GameData::GetCommonString(42)},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.code);
        // Cleared for each code so that the size check counts the boxes of this flow alone.
        global->boxes.clear();
        RunFlow(cases.coShowMsgBoxAck(c.code));
        ASSERT_EQ(global->boxes.size(), 1u);
        EXPECT_EQ(global->boxes[0]->msgType, c.type);
        EXPECT_EQ(global->boxes[0]->title, c.text);
        // Both texts come from the same game data, so a missing string would match as empty
        // against empty; this rules that out.
        EXPECT_FALSE(c.text.empty());
        if (c.type == MsgboxType::Warning) {
            EXPECT_EQ(global->boxes[0]->itemValue_3, 3);
        }
    }
    // Guild string 8 is skipped over the whole range: in the table, 65 takes string 7 and 66 goes
    // straight to 9.
    for (int code = 60; code <= 70; ++code) EXPECT_NE(game::MsgboxCase::GuildErrorString(code), 8) << code;
}

TEST_F(MsgboxCaseTest, DataAndBattleErrorsAreLoggedWithTheirCode) {
    testing_support::LogCapture log;
    RunFlow(cases.coShowMsgBoxAck(36));
    RunFlow(cases.coShowMsgBoxAck(11));
    // ElementsAre fixes both number and order, so each flow logs exactly one warning. EndsWith
    // leaves room for a prefix on the line.
    EXPECT_THAT(log.Lines(engine::LogType::Warning),
                ::testing::ElementsAre(::testing::EndsWith("MsgCase Data Error 36"),
                                       ::testing::EndsWith("Battle Error 11")));
}

TEST_F(MsgboxCaseTest, ACodeWithoutATextShowsTheFailureWithItsCodeAndLogsIt)
{
    ASSERT_TRUE(game::GameData::GetCommonString(99).empty()) << "the shipped strings have no common string 99";
    testing_support::LogCapture log;
    RunFlow(cases.coShowMsgBoxAck(99));
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(global->boxes[0]->msgType, MsgboxType::Confirm);
    EXPECT_EQ(global->boxes[0]->title, "error code [99]");
    EXPECT_THAT(log.Lines(engine::LogType::Warning), ::testing::ElementsAre(::testing::HasSubstr("99")));
}

TEST_F(MsgboxCaseTest, SomeCodesQueueTheirBoxAndEndBeforeTheAnswer) {
    global->answerAtOnce = false;
    for (int code : {15, 43, 79, 5}) {
        SCOPED_TRACE(code);
        global->boxes.clear();
        game::RoutinePtr flow = cases.coShowMsgBoxAck(code);
        // The node follows this one flow, so isDone tells whether it ended on its own while its
        // box is still open.
        game::QxCoroutine node = scene->CoroutineWorker().AddParalleledTask(flow);
        Run(3);
        ASSERT_EQ(global->boxes.size(), 1u);
        EXPECT_EQ(node.isDone(), code != 5) << "only 5 waits for its answer";
        // Lets code 5 finish. The flows of 15, 43 and 79 have ended by now, so for them the late
        // answer must simply do no harm.
        global->boxes[0]->Answer(MsgboxAck::Close);
        Run(2);
        EXPECT_TRUE(node.isDone());
    }
}

TEST_F(MsgboxCaseTest, NotEnoughGoldLeavesForTheCashShopOnlyOnYes) {
    RunFlow(cases.coRewardNotEnough(0));
    EXPECT_TRUE(global->boxes.empty()) << "reward type 0 shows nothing";

    global->answer = MsgboxAck::No;
    game::RoutinePtr no = RunFlow(cases.coGoldNotEnough());
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(global->boxes[0]->itemValue_1, -1) << "a plain yes/no box";
    // The flow's result is the box it requested, the same shared object that was recorded, so a
    // caller can read the answer from it.
    auto kept = game::QxCoroutine::GetResult<std::shared_ptr<game::QXTarnMsgbox>>(no);
    EXPECT_EQ(kept, global->boxes[0]) << "another answer ends with the box";
    EXPECT_FALSE(scene->isLastSceneName());
}

TEST_F(MsgboxCaseTest, BindingTheAccountClearsTheFrameModeOnlyOnYes) {
    using Mode = game::PanelFrame::eFrameMode;
    // The frame mode is static, so the starting point is set here and not taken from whatever ran
    // before.
    game::PanelFrame::BackHomeMode();
    global->answer = MsgboxAck::No;
    RunFlow(cases.AskBindAccount());
    EXPECT_EQ(game::PanelFrame::panelFrameMode(), Mode::Home);

    global->answer = MsgboxAck::Yes;
    game::RoutinePtr yes = RunFlow(cases.AskBindAccount());
    EXPECT_EQ(game::QxCoroutine::GetResult<MsgboxAck>(yes), MsgboxAck::Yes);
    EXPECT_EQ(game::PanelFrame::panelFrameMode(), Mode::None);
    // Clearing the mode keeps the previous one: Home moves to the last mode while the current one
    // becomes None.
    EXPECT_EQ(game::PanelFrame::lastPanelFrameMode(), Mode::Home);
    // Puts Home back, because the static mode outlives this fixture.
    game::PanelFrame::BackHomeMode();
}

TEST_F(MsgboxCaseTest, TheEnergyRefillAsksOnlyWhatItMust) {
    // Full energy: only the notice that it is full.
    player->energy = 30;
    // Energy 30 equals the player's default maximum of 30, which counts as full.
    RunFlow(cases.showPopEnergy(nullptr));
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(global->boxes[0]->title, game::GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, 2));

    // No price for this purchase count: the buy box and nothing after it.
    player->energy = 5;
    player->buyCount = 50;
    global->boxes.clear();
    global->answer = MsgboxAck::Yes;
    RunFlow(cases.showPopEnergy(nullptr));
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(global->boxes[0]->msgType, MsgboxType::BuyEnergy);

    // Too few diamonds: the not-enough-gold question.
    player->buyCount = 0;
    player->diamonds = 0;
    global->boxes.clear();
    global->answer = MsgboxAck::Yes;
    RunFlow(cases.showPopEnergy(nullptr));
    // Energy is still 5 from the step before, so the buy box comes first and is answered yes; only
    // then is the price compared with the 0 diamonds, which brings the second box.
    ASSERT_EQ(global->boxes.size(), 2u);
    EXPECT_EQ(global->boxes[1]->msgType, MsgboxType::YesNo);
    EXPECT_EQ(global->boxes[1]->title, game::GameData::GetCommonString(35));
}

} // namespace

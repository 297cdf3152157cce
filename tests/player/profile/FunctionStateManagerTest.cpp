/*
 * Feeds unlock bits, tutorial bits, a VIP level and a function table to FunctionStateManager and
 * checks three results: its answers, the commands the recording sender took and the callbacks it
 * fired. Data goes in through the PlayerApply functions or straight through the manager's setters.
 * The manager is one shared instance, so the first fixture clears the player data and sets the
 * callbacks around each test. The second fixture loads the sample design data once and reads VIP
 * names and benefits from it.
 */
#include "player/profile/FunctionStateManager.h"

#include "design/FunctionDataPacket.h"
#include "player/PlayerDataLifecycle.h"
#include "player/profile/FunctionStateApply.h"
#include "player/profile/PlayerGlobal.h"

#include "player/PlayerFixture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace game {
namespace {

using testing::RecordingSender;
using Fsm = FunctionStateManager;

// An empty list gives an array with no bits set. The manager still takes that as data that has
// arrived, which is different from having no array.
ServerBitArray Bits(std::initializer_list<int> bits)
{
    ServerBitArray array;
    for (int bit : bits)
        array.SetBit(bit, true);
    return array;
}

class FunctionStateTest : public testing::PlayerTest {
protected:
    FunctionStateTest()
    {
        PlayerData::Clear();
        // The callbacks write into this fixture's members, so a test can compare what was reported
        // and in which order.
        Fsm::SetReports({[this](std::string_view key, std::string_view value) {
                             events.push_back(std::string(key) + "=" + std::string(value));
                         },
                         [this](int state) { userStates.push_back(state); }, [this] { ++newPlayerDone; }});
    }
    ~FunctionStateTest() override
    {
        // The callbacks hold this fixture's address, so they have to go before its members are
        // destroyed.
        Fsm::SetReports({});
        PlayerData::Clear();
        // Without this the function table made by one test would still answer in the next.
        FunctionDataPacket::ClearInstance();
    }

    Fsm& manager = Fsm::Instance();
    std::vector<std::string> events;
    std::vector<int> userStates;
    int newPlayerDone = 0;
};

TEST_F(FunctionStateTest, BeforeTheDataNothingIsUnlockedAndNoTutorialIsDue)
{
    // Missing data counts as locked for a function but as finished for its tutorial, so neither
    // can start anything.
    EXPECT_FALSE(manager.CheckFunctionState(Fsm::FUNCTION_TYPE_ADVENTURE));
    EXPECT_TRUE(manager.CheckFunctionTutorial(Fsm::FUNCTION_GUIDE_1V1_RANK));
    EXPECT_FALSE(manager.CheckUITutorial(Fsm::TUTORIAL_TYPE_MISSION));
    EXPECT_FALSE(manager.CheckFunctionTutorialPlay());
    // 0 means the due set was not computed yet. Once it has been computed and is empty, the answer
    // is -1.
    EXPECT_EQ(manager.GetFunctionTutorial(), 0);

    // Finishing a function tutorial before the data is nothing to tell.
    manager.SetFunctionTutorial(29);
    EXPECT_TRUE(sender->sent.empty());
}

TEST_F(FunctionStateTest, TheLowestUnlockedFunctionWithoutItsTutorialIsDueNext)
{
    Frame();
    PlayerApply::FunctionStateUnlocks(Bits({25, 29, 166}));
    // Due is what is unlocked and has no tutorial bit: 25, 29 and 166 without 25 and 166 leaves
    // 29.
    PlayerApply::FunctionStateTutorials(Bits({25, 166}));
    PlayerApply::FunctionStateScreenTutorials(Bits({3}));
    PlayerApply::FunctionStateVip(2);
    // The separate pieces leave the module untouched. The end call marks it, when the whole state
    // is there.
    EXPECT_FALSE(PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::FunctionState, 0));
    PlayerApply::FunctionStateEnd();
    EXPECT_TRUE(PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::FunctionState, 0));
    EXPECT_EQ(manager.VipLevel, 2);

    EXPECT_TRUE(manager.CheckFunctionTutorialPlay());
    EXPECT_EQ(manager.GetFunctionTutorial(), 29);
    manager.SetFunctionTutorial(29);
    EXPECT_EQ(sender->sent, (std::vector<RecordingSender::Command>{{19, 2, 29}}));
    // Telling 29 also sets its tutorial bit, which empties the due set without a new message.
    EXPECT_FALSE(manager.CheckFunctionTutorialPlay());
    EXPECT_EQ(manager.GetFunctionTutorial(), -1);
    EXPECT_TRUE(events.empty()) << "29 is no guide step";
    EXPECT_EQ(newPlayerDone, 0);
}

TEST_F(FunctionStateTest, TheDueSetSpansTheLongerArray)
{
    // Bit 70 makes the tutorial array reach further than the unlock array. Bit 3 is in both, so
    // nothing may be left over as due.
    ServerBitArray unlocks = Bits({3});
    ServerBitArray tutorials = Bits({3, 70});
    tutorials.SetRawDataValue(2, 0);
    manager.SetFunctionStateData(unlocks);
    manager.SetFunctionTutData(tutorials);
    EXPECT_FALSE(manager.CheckFunctionTutorialPlay());
    EXPECT_EQ(manager.GetFunctionTutorial(), -1) << "computed, and empty";
}

TEST_F(FunctionStateTest, TutorialBitsWithoutUnlockBitsDueNothingUntilTheUnlocksArrive)
{
    // The two arrays may come in either order. With 25 finished and 25 and 30 unlocked, 30 is due.
    manager.SetFunctionTutData(Bits({25}));
    EXPECT_FALSE(manager.CheckFunctionTutorialPlay());
    EXPECT_EQ(manager.GetFunctionTutorial(), 0) << "never computed";
    manager.SetFunctionStateData(Bits({25, 30}));
    EXPECT_TRUE(manager.CheckFunctionTutorialPlay());
    EXPECT_EQ(manager.GetFunctionTutorial(), 30);
}

TEST_F(FunctionStateTest, GuideStepsAreToldOnceAndReported)
{
    // Both arrays are needed even if empty, because the finished bit must have a place to be
    // stored.
    manager.SetFunctionStateData(Bits({}));
    manager.SetFunctionTutData(Bits({}));
    manager.SetFunctionTutorial(170);
    // The bit is already set by the first call, so the second sends nothing.
    manager.SetFunctionTutorial(170);
    EXPECT_EQ(sender->sent, (std::vector<RecordingSender::Command>{{19, 2, 170}}));
    EXPECT_TRUE(events.empty()) << "170 reports nothing";

    for (int id : {166, 168, 169, 171})
        manager.SetFunctionTutorial(id);
    EXPECT_TRUE(userStates.empty());
    manager.SetFunctionTutorial(172);
    EXPECT_EQ(events, (std::vector<std::string>{"INFLOW_SEQUENTIAL=TUT_NEW_PLAYER", "INFLOW_SEQUENTIAL=TUT_FIRST_GASHA",
                                                "INFLOW_SEQUENTIAL=TUT_EDIT_EQUIP", "INFLOW_SEQUENTIAL=TUT_ENERGY_SLOT",
                                                "INFLOW_SEQUENTIAL=TUT_1V1_RANK"}));
    EXPECT_EQ(userStates, std::vector<int>{1});
    // One command for 170 despite its two calls, four for the loop and one for 172.
    EXPECT_EQ(sender->sent.size(), 6u);
}

TEST_F(FunctionStateTest, TheTutorialKeyWithTheLastGuideStepTellsTheAttributionService)
{
    // This count depends on the bits received: 166 alone leaves it at 0, and adding 172 raises it
    // to 1.
    PlayerApply::FunctionStateTutorials(Bits({166}));
    EXPECT_EQ(newPlayerDone, 0);
    PlayerApply::FunctionStateTutorials(Bits({166, 172}));
    EXPECT_EQ(newPlayerDone, 1);
}

TEST_F(FunctionStateTest, AScreenTutorialIsToldEveryTime)
{
    manager.SetUITutorial(3);
    EXPECT_FALSE(manager.CheckUITutorial(3)) << "no array to mark";
    manager.SetUITutData(Bits({3}));
    // Bit 3 is set already and the command still goes out, unlike a function tutorial, which is
    // sent once.
    manager.SetUITutorial(3);
    manager.SetUITutorial(4);
    EXPECT_TRUE(manager.CheckUITutorial(4));
    EXPECT_EQ(sender->sent, (std::vector<RecordingSender::Command>{{19, 3, 3}, {19, 3, 3}, {19, 3, 4}}));
}

TEST_F(FunctionStateTest, ClearForgetsTheArraysButKeepsTheVipLevel)
{
    manager.SetFunctionStateData(Bits({25}));
    manager.SetFunctionTutData(Bits({}));
    manager.SetVipLevel(4);
    EXPECT_TRUE(manager.CheckFunctionTutorialPlay());
    PlayerData::Clear();
    EXPECT_FALSE(manager.CheckFunctionState(25));
    EXPECT_TRUE(manager.CheckFunctionTutorial(25));
    EXPECT_FALSE(manager.CheckFunctionTutorialPlay());
    // The computed state is forgotten too, so the answer is 0 again and not -1.
    EXPECT_EQ(manager.GetFunctionTutorial(), 0);
    EXPECT_EQ(manager.VipLevel, 4);
}

TEST_F(FunctionStateTest, TheFunctionTableGivesLevelsAndLockHints)
{
    auto table = std::make_shared<FunctionDataPacket>();
    FunctionGameData on;
    // The three ids cover the cases: 25 is active, 26 is in the table but inactive at level 99,
    // and 27 has no entry and gives level 0 and an empty text.
    on.id = 25;
    on.lv = 8;
    // The placeholder is filled with the entry's own level, here 8.
    on.comment = "Opens at level {0}";
    FunctionGameData off;
    off.id = 26;
    off.lv = 99;
    table->DataList = {on, off};
    table->Init();
    table->Touch();

    EXPECT_EQ(manager.GetFunctionLevel(25), 8);
    EXPECT_TRUE(manager.isFunctionActive(25));
    EXPECT_EQ(manager.GetFunctionComment(25), "Opens at level 8");
    EXPECT_FALSE(manager.isFunctionActive(26));
    EXPECT_EQ(manager.GetFunctionLevel(27), 0);
    EXPECT_FALSE(manager.isFunctionActive(27));
    EXPECT_EQ(manager.GetFunctionComment(27), "");
    EXPECT_EQ(Fsm::GetVipComment(0, 0), "");
}

} // namespace
} // namespace game

#include "design/DesignAssetSource.h"
#include "support/DesignSource.h"
#include "design/GameData.h"
#include "support/TestSupport.h"

namespace game {
namespace {

// The texts of the sample design data.
class SampleTextsTest : public ::testing::Test {
protected:
    // GoogleTest calls this once before the suite's first test, so the tests share the loaded data
    // and must not change it.
    static void SetUpTestSuite()
    {
        testing_support::installBuiltResources();
        GameData::Instance().LoadDesignDataFromBundle("en");
    }
    static void TearDownTestSuite() { DesignAssetSource::SetCurrent(nullptr); }
};

TEST_F(SampleTextsTest, VipNamesAndBenefitsComeFromTheLoginBonusSection)
{
    // Level 0 has its own text and level 5 is numbered. Levels outside that range, such as 6 and
    // -1, fall back to the plain name.
    EXPECT_EQ(Fsm::GetVipName(0), "No VIP");
    EXPECT_EQ(Fsm::GetVipName(5), GameData::GetUIString(PanelUiDefine::PANEL_LOGIN_BONUS, 26));
    EXPECT_EQ(Fsm::GetVipName(5), "VIP 5");
    EXPECT_EQ(Fsm::GetVipName(6), "VIP");
    EXPECT_EQ(Fsm::GetVipName(-1), "VIP");
    // The second argument picks the benefit. Level 7 still has a money bonus although its name is
    // no longer numbered.
    EXPECT_EQ(Fsm::GetVipComment(7, 0), "300% more money from battles");
    EXPECT_EQ(Fsm::GetVipComment(2, 3), "20% more experience from battles");
    EXPECT_EQ(Fsm::GetVipComment(1, 4), "") << "the first level has no free draws";
    EXPECT_EQ(Fsm::GetVipComment(3, 9), "") << "no text for that comment";
    EXPECT_EQ(GameData::GetCommonString(19), "Newcomer") << "a new player's provisional name";
}

} // namespace
} // namespace game

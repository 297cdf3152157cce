/*
 * Measures in battle frames how long two display actions hold up the battle: the one that lights
 * up skill ranges and the one that plays a tutorial. Each test puts an action on the board's
 * processor and ticks until the processor is idle, then compares the number of ticks with the
 * expected display time. The range tests also look at the highlights on the shared Map and at the
 * texts sent to the fake screens.
 */
#include <gtest/gtest.h>

#include "rules/ai/ShowSkillRangeAction.h"
#include "rules/ai/TutorialAction.h"
#include "rules/ai/TutorialServices.h"
#include "rules/board/GridPoolManager.h"
#include "rules/board/GridUnit.h"
#include "rules/board/Map.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillFixture.h"
#include "rules/skills/SkillSlot.h"
#include "engine/core/Engine.h"

namespace game {
namespace {

class ShowSkillRange : public ::testing::Test, protected testing::SkillFixture {
protected:
    ShowSkillRange()
    {
        // Row 1 is the main skill; 2 and 3 are copies used as chained skills, 3 with the
        // after-move type. The user and its skills already exist here, because member initialisers
        // run before this body, but the slot can only be set once the rows are loaded.
        SkillGameData main = Row(1);
        main.UseRange = GRID_TYPE::PLUS;
        main.Distance = 2;
        main.FireRange = GRID_TYPE::PLUS;
        main.DamageDistance = 1;
        main.Name = "Quake";
        SkillGameData chained = main;
        chained.id = 2;
        SkillGameData afterMove = main;
        afterMove.id = 3;
        afterMove.Type = SkillGameData::FLAG_AFTERMOVE;
        LoadRows({main, chained, afterMove});
        Unit({2, 4}, 2);
        slot = skills.SetOwnSkill(1, 1);
    }
    // LitCells reads the shared Map instance, so it is torn down with each test.
    ~ShowSkillRange() override { Map::Destory(); }

    std::shared_ptr<SkillAction> Use(int skillID)
    {
        // Skill 1 sits in the user's own slot; the chained skills have none and are looked up by
        // id.
        SkillSlot* s = skillID == 1 ? slot : skills.GetSkillState(skillID);
        return s->GetAction();
    }
    // Any highlight at all on the board.
    static int LitCells()
    {
        int lit = 0;
        for (int y = 0; y < MapVector::MAP_HEIGHT; ++y) {
            for (int x = 0; x < MapVector::MAP_WIDTH; ++x) {
                const GridUnit* unit = Map::Instance().GridManager().UnitAt({x, y});
                // Colour 0 is left out, and a cell lit in two colours counts twice. Cells without
                // a grid unit are skipped.
                for (int colour = 1; unit && colour < 16; ++colour) lit += unit->IsActive(static_cast<GridType>(colour));
            }
        }
        return lit;
    }
    // Processor steps until the action has ended.
    int StepsToEnd(const std::shared_ptr<ShowSkillRangeAction>& display)
    {
        user.AddExclusiveAction(display);
        int steps = 0;
        // The cap makes an action that never ends fail the step count instead of hanging the test.
        while (!factory.processor().isIdle() && steps < 500) {
            Tick();
            ++steps;
        }
        return steps;
    }

    engine::Engine engine;
    testing::FakeBattleScreens screens;
    CharObject& user = Unit({2, 2}, 1);
    UnitSkills& skills = Skills(user);
    SkillSlot* slot = nullptr;
};

// 24 frames for 1.5 s means 16 battle frames a second.
constexpr int Shown = 24; // 1.5 s of battle time in battle frames

TEST_F(ShowSkillRange, ASingleSkillShowsItsUseThenItsFireRangeThenItsName)
{
    auto display = std::make_shared<ShowSkillRangeAction>(&user, slot);
    display->AddSkillAction(Use(1));
    display->AddPosList({{2, 4}});
    user.AddExclusiveAction(display);
    Tick();
    EXPECT_GT(LitCells(), 0) << "the use range is shown at once";
    EXPECT_TRUE(screens.texts.empty());
    // Starts at 1 for the tick already made above.
    int steps = 1;
    while (!factory.processor().isIdle() && steps < 500) {
        Tick();
        ++steps;
    }
    // Use range and fire range at 24 frames each, plus one closing step: 49.
    EXPECT_EQ(steps, 2 * Shown + 1);
    EXPECT_EQ(LitCells(), 0) << "the ranges are cleared at the end";
    ASSERT_EQ(screens.texts.size(), 1u);
    EXPECT_EQ(screens.texts.front().text, "Quake");
    EXPECT_EQ(screens.texts.front().type, UITextType::Skill);
}

TEST_F(ShowSkillRange, AChainedUseShowsTheMainUseRangeThenEachChainedSkillsBothRanges)
{
    auto display = std::make_shared<ShowSkillRangeAction>(&user, slot);
    for (int chained : {2, 3}) {
        display->AddSkillAction(Use(chained));
        display->AddPosList({{2, 4}});
    }
    // The main skill is added last, after the skills chained to it.
    display->AddSkillAction(Use(1));
    display->AddPosList({{2, 3}});
    // 24 for the main use range, 2 * 2 * 24 = 96 for both ranges of two chained skills, and one
    // closing step: 121.
    EXPECT_EQ(StepsToEnd(display), Shown + 2 * 2 * Shown + 1);
}

class FakeTutorials : public TutorialServices {
public:
    FakeTutorials() { SetInstance(this); }
    ~FakeTutorials() override { SetInstance(nullptr); }
    RoutinePtr PlayTutorial(int tutorialID) override
    {
        played.push_back(tutorialID);
        // A null routine stands for a tutorial without a panel, and the action then has nothing to
        // wait for.
        return hasPanel ? std::make_shared<WaitForBattleTime>(0.5f) : nullptr;
    }
    bool hasPanel = true;
    std::vector<int> played;
};

TEST(TutorialActionTest, TheBattleWaitsWhileTheTutorialPlaysAndGoesOnAtOnceWithoutAPanel)
{
    for (const bool panel : {true, false}) {
        testing::SkillFixture board;
        FakeTutorials tutorials;
        tutorials.hasPanel = panel;
        auto action = std::make_shared<TutorialAction>(12);
        board.factory.processor() + action->Start();
        int steps = 0;
        while (!board.factory.processor().isIdle() && steps < 100) {
            board.Tick();
            ++steps;
        }
        EXPECT_EQ(tutorials.played, std::vector<int>{12});
        // 0.5 s is 8 frames at 16 a second, plus the closing step; without a panel only that one
        // step remains.
        EXPECT_EQ(steps, panel ? 9 : 1) << (panel ? "a tutorial of 0.5 s" : "no panel");
    }
}

} // namespace
} // namespace game

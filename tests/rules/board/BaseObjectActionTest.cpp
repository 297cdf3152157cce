/*
 * Checks the order in which the board's processor runs the actions queued on units: chained,
 * exclusive, referenced and cleared ones. Each action writes its name and step to one shared log.
 * Tick empties that log, runs a single update and returns what was written, so every expectation
 * describes exactly one update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "rules/board/WyObjectAction.h"

namespace game {
namespace {

using Log = std::vector<std::string>;

// A battle action that logs "<name> <step>" on each processor step it runs,
// for `steps` steps.
class SteppedAction : public WyObjectAction {
public:
    // Keeps a reference to the log, which must outlive the action; the name is moved into the
    // action.
    SteppedAction(Log& log, std::string name, int steps) : log_(log), name_(std::move(name)), steps_(steps) {}

protected:
    Task Action() override
    {
        for (int i = 0; i < steps_; ++i) {
            log_.push_back(name_ + " " + std::to_string(i));
            // Hands control back until the next update. An action of n steps therefore takes n + 1
            // updates: with 1 step it logs "start" and "0", then "end" in the second, and with 0
            // steps it starts and ends in the same one.
            co_yield nullptr;
        }
        log_.push_back(name_ + " end");
    }
    void V_Start() override { log_.push_back(name_ + " start"); }

private:
    Log& log_;
    std::string name_;
    int steps_;
};

class BoardActions : public ::testing::Test, protected testing::BoardFixture {
protected:
    WyObjectActionPtr Action(const std::string& name, int steps)
    {
        return std::make_shared<SteppedAction>(log, name, steps);
    }

    // One battle-clock tick of the board's processor; what it logged.
    Log Tick()
    {
        // Without this the result would also hold the lines of earlier updates.
        log.clear();
        factory.processor().Update();
        return log;
    }

    Log log;
};

TEST_F(BoardActions, AChainedActionWaitsForTheOneBeforeIt)
{
    CharObject& unit = Unit({2, 2});
    const auto first = Action("a", 1);
    // An empty predecessor means there is nothing to wait for. The second action names the first
    // one's executor and so waits for it.
    unit.AddChainAction({}, first);
    unit.AddChainAction(first->executor, Action("b", 0));

    EXPECT_EQ(Tick(), (Log{"a start", "a 0"}));
    // The successor starts in the very update in which its predecessor ends; no update is lost
    // between them.
    EXPECT_EQ(Tick(), (Log{"a end", "b start", "b end"}));
    EXPECT_TRUE(unit.IsActionDone());
}

TEST_F(BoardActions, AnActionChainedOnABrokenOneNeverRuns)
{
    CharObject& unit = Unit({2, 2});
    const auto first = Action("a", 3);
    unit.AddChainAction({}, first);
    unit.AddChainAction(first->executor, Action("b", 0));
    Tick();
    // The break is only queued here and takes effect in the next update.
    first->executor.InsertOrderedTask(QxCoroutine::Break);
    Tick();
    Tick();
    // This is the log of the third update, in which an unbroken "a" would have written "a 2".
    EXPECT_EQ(log, Log{});
    EXPECT_TRUE(unit.IsActionDone());
}

TEST_F(BoardActions, AnExclusiveActionHoldsTheRunningOnesUntilItEnds)
{
    CharObject& unit = Unit({2, 2});
    unit.AddChainAction({}, Action("walk", 3));
    EXPECT_EQ(Tick(), (Log{"walk start", "walk 0"}));

    unit.AddExclusiveAction(Action("hit", 1));
    EXPECT_EQ(Tick(), (Log{"hit start", "hit 0"}));
    EXPECT_EQ(Tick(), (Log{"hit end"}));
    // The held action goes on from the step it had reached, in the update after the exclusive one
    // ended.
    EXPECT_EQ(Tick(), (Log{"walk 1"}));
    EXPECT_EQ(Tick(), (Log{"walk 2"}));
    EXPECT_EQ(Tick(), (Log{"walk end"}));
    EXPECT_TRUE(unit.IsActionDone());
}

TEST_F(BoardActions, AReferenceActionMakesTheParticipantsOwnActionsWait)
{
    CharObject& attacker = Unit({2, 2});
    CharObject& target = Unit({2, 3}, 2);
    target.AddChainAction({}, Action("target", 2));
    EXPECT_EQ(Tick(), (Log{"target start", "target 0"}));

    const auto skill = Action("skill", 1);
    attacker.AddExclusiveAction(skill);
    // Ties the target to the attacker's action without running it a second time: "skill start"
    // appears once, and the target's own action rests until the skill has ended.
    target.AddReferenceAction(skill);
    EXPECT_FALSE(target.IsActionDone());
    EXPECT_EQ(Tick(), (Log{"skill start", "skill 0"}));
    EXPECT_EQ(Tick(), (Log{"skill end"}));
    EXPECT_EQ(Tick(), (Log{"target 1"}));
    EXPECT_EQ(Tick(), (Log{"target end"}));
    EXPECT_TRUE(target.IsActionDone());
}

TEST_F(BoardActions, TakingPartInOnesOwnActionChangesNothing)
{
    CharObject& unit = Unit({2, 2});
    const auto own = Action("own", 1);
    unit.AddChainAction({}, own);
    // An action made to wait for itself could never go on, so the reference must add nothing and
    // the unit keeps one processor.
    unit.AddReferenceAction(own);
    EXPECT_EQ(unit.Processors().size(), 1u);
    EXPECT_EQ(Tick(), (Log{"own start", "own 0"}));
    EXPECT_EQ(Tick(), (Log{"own end"}));
}

TEST_F(BoardActions, ClearingAbortsEveryActionAtItsNextStep)
{
    CharObject& unit = Unit({2, 2});
    EXPECT_TRUE(unit.IsActionDone()) << "no tasks";
    unit.AddChainAction({}, Action("a", 5));
    unit.AddChainAction({}, Action("b", 5));
    Tick();
    unit.ClearAllAction();
    // Clearing does not remove the actions at once. They still count as running until the next
    // update drops them without another step.
    EXPECT_FALSE(unit.IsActionDone());
    EXPECT_EQ(Tick(), Log{});
    EXPECT_TRUE(unit.IsActionDone());
    EXPECT_TRUE(factory.processor().isIdle());
}

TEST_F(BoardActions, AnActorWithoutAModelActsNoMore)
{
    CharObject& unit = Unit({2, 2});
    const auto action = Action("a", 0);
    action->SetActor(&unit);
    unit.RemoveModel();
    unit.AddChainAction({}, action);
    // With 0 steps the action would normally log its start and end here, so an empty log shows
    // that not even V_Start ran.
    EXPECT_EQ(Tick(), Log{});
    EXPECT_TRUE(unit.IsActionDone());
}

} // namespace
} // namespace game

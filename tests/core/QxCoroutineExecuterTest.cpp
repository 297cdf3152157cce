#include "core/QxCoroutineExecuter.h"
#include "core/QxWaitForComplete.h"
#include "core/QxWaitForCoroutine.h"
#include "core/QxWaitForResult.h"
#include "core/Task.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using game::QxCoroutine;
using game::QxCoroutineExecuter;
using game::RoutinePtr;
using game::Task;
using Log = std::vector<std::string>;

// Logs "<name> <n>" at each step it is resumed, pausing `pauses` times.
Task coSteps(Log& log, std::string name, int pauses) {
    for (int i = 0; i < pauses; ++i) {
        log.push_back(name + " " + std::to_string(i));
        co_yield nullptr;
    }
    log.push_back(name + " end");
}

Task coNested(Log& log, std::string name, int depth) {
    log.push_back(name + " enter " + std::to_string(depth));
    if (depth > 0) co_yield coNested(log, name, depth - 1);
    log.push_back(name + " leave " + std::to_string(depth));
}

class QxCoroutineExecuterTest : public ::testing::Test {
protected:
    // Runs one executor step and returns what was logged in it.
    Log Step() {
        log.clear();
        executor.Update();
        return log;
    }

    Log log;
    QxCoroutineExecuter executor;
};

TEST_F(QxCoroutineExecuterTest, NestedRoutinesThatNeverPauseFinishInOneStep) {
    executor / coNested(log, "a", 3);
    EXPECT_EQ(Step(), (Log{"a enter 3", "a enter 2", "a enter 1", "a enter 0", "a leave 0", "a leave 1", "a leave 2",
                           "a leave 3"}));
    EXPECT_TRUE(executor.isIdle());
}

TEST_F(QxCoroutineExecuterTest, OrderedTasksThatNeverPauseFinishInOneStepInTheirOrder) {
    executor / coSteps(log, "a", 0) / coSteps(log, "b", 0);
    EXPECT_EQ(Step(), (Log{"a end", "b end"}));
    EXPECT_TRUE(executor.isIdle());
}

TEST_F(QxCoroutineExecuterTest, AnOrderedTaskWaitsForTheOneBeforeItAndStartsInTheStepThatOneEnds) {
    executor / coSteps(log, "a", 2) / coSteps(log, "b", 1);
    EXPECT_EQ(Step(), (Log{"a 0"}));
    EXPECT_EQ(Step(), (Log{"a 1"}));
    EXPECT_EQ(Step(), (Log{"a end", "b 0"}));
    EXPECT_EQ(Step(), (Log{"b end"}));
    EXPECT_TRUE(executor.isIdle());
}

TEST_F(QxCoroutineExecuterTest, ARoutineThatYieldsNothingIsSteppedAgainInTheNextStepOnly) {
    executor + coSteps(log, "a", 1);
    EXPECT_EQ(Step(), (Log{"a 0"}));
    EXPECT_EQ(Step(), (Log{"a end"}));
}

TEST_F(QxCoroutineExecuterTest, YieldingAnObjectTheSchedulerDoesNotInterpretWaitsForTheNextStep) {
    auto yieldAll = [](Log& log) -> Task {
        co_yield 7;
        log.push_back("after number");
        co_yield std::string("text");
        log.push_back("after text");
        // A node is not something to wait on: that takes QxWaitForCoroutine.
        QxCoroutineExecuter other;
        QxCoroutine busy = other.AddParalleledTask(coSteps(log, "other", 5));
        co_yield busy;
        log.push_back("after node");
    };
    executor / yieldAll(log);
    EXPECT_EQ(Step(), Log{});
    EXPECT_EQ(Step(), Log{"after number"});
    EXPECT_EQ(Step(), Log{"after text"});
    EXPECT_EQ(Step(), Log{"after node"});
}

TEST_F(QxCoroutineExecuterTest, YieldingTheEmptyRoutineGoesOnInTheSameStep) {
    auto routine = [](Log& log) -> Task {
        log.push_back("before");
        co_yield QxCoroutine::Empty;
        log.push_back("after");
    };
    executor / routine(log);
    EXPECT_EQ(Step(), (Log{"before", "after"}));
}

TEST_F(QxCoroutineExecuterTest, ParallelNodesAreSteppedInTheOrderTheyWereLinkedAfterTheOrderedQueue) {
    executor + coSteps(log, "p1", 1);
    executor / coSteps(log, "o", 1);
    executor + coSteps(log, "p2", 1);
    EXPECT_EQ(Step(), (Log{"o 0", "p1 0", "p2 0"}));
    EXPECT_EQ(Step(), (Log{"o end", "p1 end", "p2 end"}));
    EXPECT_TRUE(executor.isIdle());
}

TEST_F(QxCoroutineExecuterTest, ForkAndJoinStartsTheNextOrderedTaskOneStepAfterTheLaterForkEnded) {
    auto c = [](Log& log) -> Task {
        log.push_back("c starts");
        co_return;
    };
    executor * coSteps(log, "a", 1) * coSteps(log, "b", 3) / c(log);
    EXPECT_EQ(Step(), (Log{"a 0", "b 0"}));
    EXPECT_EQ(Step(), (Log{"a end", "b 1"}));
    EXPECT_EQ(Step(), (Log{"b 2"}));
    EXPECT_EQ(Step(), (Log{"b end"}));
    EXPECT_EQ(Step(), (Log{"c starts"}));
    EXPECT_TRUE(executor.isIdle());
}

TEST_F(QxCoroutineExecuterTest, ForkedRoutinesAddedFromARoutineMakeTheirFirstStepInTheSameStep) {
    auto parent = [](QxCoroutineExecuter& executor, Log& log) -> Task {
        log.push_back("parent");
        executor + coSteps(log, "child", 1);
        co_return;
    };
    executor + parent(executor, log);
    EXPECT_EQ(Step(), (Log{"parent", "child 0"}));
}

TEST_F(QxCoroutineExecuterTest, AnOrderedTaskAddedWhileTheChainIsWalkedStartsInTheNextStep) {
    auto parent = [](QxCoroutineExecuter& executor, Log& log) -> Task {
        log.push_back("parent");
        executor / coSteps(log, "queued", 0);
        co_return;
    };
    executor + parent(executor, log);
    EXPECT_EQ(Step(), (Log{"parent"}));
    EXPECT_EQ(Step(), (Log{"queued end"}));
}

TEST_F(QxCoroutineExecuterTest, ANewParalleledNodeRunsOnlyOnceItHasWorkAndThenAfterTheNodesLinkedBefore) {
    QxCoroutine worker = executor.NewParalleledTask();
    executor + coSteps(log, "first", 3);
    EXPECT_EQ(Step(), (Log{"first 0"}));
    EXPECT_TRUE(worker.isDone());
    executor + coSteps(log, "second", 3);
    worker / coSteps(log, "worker", 1);
    EXPECT_EQ(Step(), (Log{"first 1", "second 0", "worker 0"}));
}

TEST_F(QxCoroutineExecuterTest, ANodeThatRanOutOfWorkIsLinkedAnewAtTheEndOfTheChain) {
    QxCoroutine worker = executor.NewParalleledTask();
    worker / coSteps(log, "worker", 0);
    executor + coSteps(log, "long", 5);
    EXPECT_EQ(Step(), (Log{"worker end", "long 0"}));
    worker /= coSteps(log, "worker again", 1);
    EXPECT_EQ(Step(), (Log{"long 1", "worker again 0"}));
}

// Pauses once, then calls a routine that pauses once.
Task coCallsAfterAPause(Log& log, std::string name) {
    log.push_back(name + " 0");
    co_yield nullptr;
    co_yield coSteps(log, name + " nested", 1);
    log.push_back(name + " end");
}

TEST_F(QxCoroutineExecuterTest, NodesThatMoveUpTheChainAsOthersFinishRunWhatTheirListHoldsNow) {
    executor + coSteps(log, "short", 0);
    executor + coSteps(log, "early", 1);
    QxCoroutine caller = executor.AddParalleledTask(coCallsAfterAPause(log, "caller"));
    QxCoroutine worker = executor.AddParalleledTask(coSteps(log, "worker", 5));
    EXPECT_EQ(Step(), (Log{"short end", "early 0", "caller 0", "worker 0"}));
    // Changed from outside after its node moved up a place, and from inside
    // (a nested call) while it moves up again.
    worker.InsertOrderedTask(coSteps(log, "inserted", 1));
    EXPECT_EQ(Step(), (Log{"early end", "caller nested 0", "inserted 0"}));
    EXPECT_EQ(Step(), (Log{"caller nested end", "caller end", "inserted end", "worker 1"}));
    worker.ClearTask();
    EXPECT_EQ(Step(), Log{});
    EXPECT_TRUE(executor.isIdle());
    worker / coSteps(log, "worker again", 0);
    EXPECT_EQ(Step(), Log{"worker again end"});
}

TEST_F(QxCoroutineExecuterTest, BreakAbortsTheWholeNodeWithTheTasksQueuedBehindIt) {
    auto breaker = [](Log& log) -> Task {
        log.push_back("breaker");
        co_yield nullptr;
        log.push_back("breaking");
        co_yield QxCoroutine::Break;
        log.push_back("never");
    };
    QxCoroutine worker = executor.NewParalleledTask();
    worker / breaker(log) / coSteps(log, "q1", 0) / coSteps(log, "q2", 0) / coSteps(log, "q3", 0);
    QxCoroutine completeWaiter = executor.AddParalleledTask(std::make_shared<game::QxWaitForComplete>(worker));
    completeWaiter / coSteps(log, "after complete", 0);
    QxCoroutine coroutineWaiter = executor.AddParalleledTask(std::make_shared<game::QxWaitForCoroutine>(worker));
    coroutineWaiter / coSteps(log, "after coroutine", 0);

    EXPECT_EQ(Step(), (Log{"breaker"}));
    EXPECT_EQ(Step(), (Log{"breaking", "after coroutine end"}));
    EXPECT_TRUE(worker.isDone());
    EXPECT_TRUE(worker.isBroken());
    // The wait for completion aborted its own node, with what was queued behind it.
    EXPECT_TRUE(completeWaiter.isDone());
    EXPECT_TRUE(completeWaiter.isBroken());
    EXPECT_FALSE(coroutineWaiter.isBroken());
    EXPECT_TRUE(executor.isIdle());
}

TEST_F(QxCoroutineExecuterTest, WaitingForCompletionOfANodeThatFinishedGoesOn) {
    QxCoroutine worker = executor.AddParalleledTask(coSteps(log, "worker", 1));
    QxCoroutine waiter = executor.AddParalleledTask(std::make_shared<game::QxWaitForComplete>(worker));
    waiter / coSteps(log, "after", 0);
    EXPECT_EQ(Step(), (Log{"worker 0"}));
    EXPECT_EQ(Step(), (Log{"worker end", "after end"}));
    EXPECT_FALSE(waiter.isBroken());
}

TEST_F(QxCoroutineExecuterTest, ABreakMarkerOfItsOwnActsLikeTheSharedOne) {
    auto breaker = []() -> Task { co_yield std::make_shared<game::QxBreakCoroutine>(); };
    executor / breaker() / coSteps(log, "queued", 0);
    EXPECT_EQ(Step(), Log{});
    EXPECT_TRUE(executor.isBroken());
    EXPECT_TRUE(executor.isIdle());
}

TEST_F(QxCoroutineExecuterTest, InsertedBreakAbortsBeforeTheRunningRoutineResumesWhileAddedBreakWaitsItsTurn) {
    QxCoroutine inserted = executor.AddParalleledTask(coSteps(log, "inserted", 2));
    QxCoroutine added = executor.AddParalleledTask(coSteps(log, "added", 2));
    EXPECT_EQ(Step(), (Log{"inserted 0", "added 0"}));
    inserted.InsertOrderedTask(QxCoroutine::Break);
    added.AddOrderedTask(QxCoroutine::Break);
    EXPECT_EQ(Step(), (Log{"added 1"}));
    EXPECT_TRUE(inserted.isBroken());
    EXPECT_EQ(Step(), (Log{"added end"}));
    EXPECT_TRUE(added.isBroken());
}

TEST_F(QxCoroutineExecuterTest, AnInsertedRoutineRunsInFrontOfTheRunningOneWhichResumesAfterIt) {
    QxCoroutine worker = executor.AddParalleledTask(coSteps(log, "running", 2));
    EXPECT_EQ(Step(), (Log{"running 0"}));
    worker.InsertOrderedTask(coSteps(log, "inserted", 1));
    EXPECT_EQ(Step(), (Log{"inserted 0"}));
    EXPECT_EQ(Step(), (Log{"inserted end", "running 1"}));
    EXPECT_EQ(Step(), (Log{"running end"}));
}

TEST_F(QxCoroutineExecuterTest, AnInsertedWaitHoldsARunningNodeUntilTheOtherNodeHasNoTask) {
    auto waiting = [](Log& log) -> Task {
        log.push_back("waits");
        co_yield coSteps(log, "nested", 3);
        log.push_back("resumed");
    };
    QxCoroutine worker = executor.AddParalleledTask(waiting(log));
    EXPECT_EQ(Step(), (Log{"waits", "nested 0"}));
    QxCoroutine exclusive = executor.AddParalleledTask(coSteps(log, "exclusive", 2));
    worker.InsertOrderedTask(std::make_shared<game::QxWaitForCoroutine>(exclusive));
    EXPECT_EQ(Step(), (Log{"exclusive 0"}));
    EXPECT_EQ(Step(), (Log{"exclusive 1"}));
    EXPECT_EQ(Step(), (Log{"exclusive end"}));
    EXPECT_EQ(Step(), (Log{"nested 1"}));
    EXPECT_EQ(Step(), (Log{"nested 2"}));
    EXPECT_EQ(Step(), (Log{"nested end", "resumed"}));
}

enum class Answer { Yes, No };

struct Reply {
    int code = 0;
};

TEST_F(QxCoroutineExecuterTest, ARoutineEndsWithTheResultItReturnsAndIsNeverSteppedAgain) {
    auto decide = [](Log& log) -> Task {
        log.push_back("decides");
        co_yield QxCoroutine::Return(true);
        log.push_back("never");
    };
    RoutinePtr routine = decide(log);
    executor / routine / coSteps(log, "next", 0);
    EXPECT_EQ(Step(), (Log{"decides", "next end"}));
    EXPECT_EQ(Step(), Log{});
    EXPECT_TRUE(QxCoroutine::GetResult<bool>(routine));
}

TEST_F(QxCoroutineExecuterTest, GetResultFallsBackForRoutinesWithoutAMatchingResult) {
    RoutinePtr plain = coSteps(log, "plain", 0);
    auto answer = []() -> Task { co_yield QxCoroutine::Return(Answer::No); };
    RoutinePtr answered = answer();
    auto noObject = []() -> Task { co_yield QxCoroutine::Return(std::shared_ptr<Reply>()); };
    RoutinePtr empty = noObject();
    auto reply = []() -> Task { co_yield QxCoroutine::Return(std::make_shared<Reply>(Reply{7})); };
    RoutinePtr replied = reply();
    executor / plain / answered / empty / replied;
    Step();

    EXPECT_FALSE(QxCoroutine::GetResult<bool>(plain));
    EXPECT_EQ(QxCoroutine::GetResult<Answer>(plain), Answer::Yes);
    EXPECT_EQ(QxCoroutine::GetResult<Answer>(answered), Answer::No);
    // A result of another type gives the fallback.
    EXPECT_EQ(QxCoroutine::GetResult<int>(answered, -1), -1);
    // A marker without a value: no object for object types, the fallback otherwise.
    EXPECT_EQ(QxCoroutine::GetResult<std::shared_ptr<Reply>>(empty), nullptr);
    EXPECT_EQ(QxCoroutine::GetResult<int>(empty, 5), 5);
    ASSERT_NE(QxCoroutine::GetResult<std::shared_ptr<Reply>>(replied), nullptr);
    EXPECT_EQ(QxCoroutine::GetResult<std::shared_ptr<Reply>>(replied)->code, 7);
}

TEST_F(QxCoroutineExecuterTest, ARoutineHandsTheResultOfTheRoutineItCalledOn) {
    auto inner = []() -> Task { co_yield QxCoroutine::Return(42); };
    auto outer = [inner]() -> Task {
        RoutinePtr called = inner();
        co_yield called;
        co_yield QxCoroutine::ReturnResult<int>(called);
    };
    auto outerOfPlain = [](Log& log) -> Task {
        RoutinePtr called = coSteps(log, "plain", 0);
        co_yield called;
        co_yield QxCoroutine::ReturnResult<int>(called);
    };
    RoutinePtr withResult = outer();
    RoutinePtr withoutResult = outerOfPlain(log);
    executor / withResult / withoutResult;
    Step();
    EXPECT_EQ(QxCoroutine::GetResult<int>(withResult, -1), 42);
    EXPECT_EQ(QxCoroutine::GetResult<int>(withoutResult, -1), 0);
}

TEST_F(QxCoroutineExecuterTest, WaitForResultHandsTheCallerTheResultOfARoutineOnAnotherNode) {
    auto slow = [](Log& log) -> Task {
        log.push_back("working");
        co_yield nullptr;
        co_yield QxCoroutine::Return(std::string("done"));
    };
    QxCoroutine service = executor.NewParalleledTask();
    auto caller = [&service, slow](Log& log) -> Task {
        RoutinePtr work = slow(log);
        service.AddOrderedTask(work);
        auto wait = std::make_shared<game::QxWaitForResult>(service, work);
        co_yield wait;
        log.push_back("caller got " + QxCoroutine::GetResult<std::string>(wait));
    };
    executor + caller(log);
    EXPECT_EQ(Step(), (Log{"working"}));
    // The caller's node is stepped before the service's, so it sees the
    // routine gone one step after the routine returned.
    EXPECT_EQ(Step(), Log{});
    EXPECT_EQ(Step(), (Log{"caller got done"}));
}

TEST_F(QxCoroutineExecuterTest, ANestedRoutineIsAnEntryOfTheNodeWhileItRuns) {
    auto inner = [](Log& log) -> Task {
        log.push_back("inner");
        co_yield nullptr;
    };
    RoutinePtr nested = inner(log);
    auto outer = [nested]() -> Task { co_yield nested; };
    QxCoroutine worker = executor.AddParalleledTask(outer());
    Step();
    EXPECT_TRUE(worker.Contains(nested));
    Step();
    EXPECT_FALSE(worker.Contains(nested));
}

TEST_F(QxCoroutineExecuterTest, ClearBreaksEveryNodeAndTheExecutorTakesWorkAgainAtTheNextStep) {
    QxCoroutine worker = executor.AddParalleledTask(coSteps(log, "worker", 5));
    executor / coSteps(log, "ordered", 5);
    Step();
    executor.Clear();
    EXPECT_TRUE(executor.isIdle());
    EXPECT_TRUE(executor.isBroken());
    EXPECT_TRUE(worker.isBroken());
    executor / coSteps(log, "fresh", 0);
    EXPECT_FALSE(executor.isBroken());
    EXPECT_EQ(Step(), (Log{"fresh end"}));
}

TEST_F(QxCoroutineExecuterTest, ARoutineMayClearItsOwnExecutorAndAddWorkAfterwards) {
    auto clearing = [](QxCoroutineExecuter& executor, Log& log) -> Task {
        log.push_back("clearing");
        executor.Clear();
        executor + coSteps(log, "after clear", 0);
        co_yield nullptr;
        log.push_back("never");
    };
    executor + coSteps(log, "before", 3);
    executor + clearing(executor, log);
    executor + coSteps(log, "behind", 3);
    EXPECT_EQ(Step(), (Log{"before 0", "clearing", "after clear end"}));
    EXPECT_EQ(Step(), Log{});
    EXPECT_TRUE(executor.isIdle());
}

TEST_F(QxCoroutineExecuterTest, ANodeClearedAndGivenWorkBeforeTheNextStepKeepsItsPlace) {
    QxCoroutine first = executor.AddParalleledTask(coSteps(log, "first", 5));
    executor + coSteps(log, "second", 5);
    Step();
    first.ClearTask();
    first / coSteps(log, "first again", 1);
    EXPECT_EQ(Step(), (Log{"first again 0", "second 1"}));
}

TEST_F(QxCoroutineExecuterTest, ANestedCallOfARoutineThatClearedItsOwnNodeIsDropped) {
    QxCoroutine worker = executor.NewParalleledTask();
    auto clearing = [](QxCoroutine& worker, Log& log) -> Task {
        worker.ClearTask();
        co_yield coSteps(log, "nested", 0);
        log.push_back("never");
    };
    worker / clearing(worker, log);
    EXPECT_EQ(Step(), Log{});
    EXPECT_TRUE(worker.isDone());
    EXPECT_TRUE(worker.isBroken());
}

TEST_F(QxCoroutineExecuterTest, AnExecutorDestroyedByOneOfItsRoutinesEndsItsStepSafely) {
    auto owned = std::make_unique<QxCoroutineExecuter>();
    auto closing = [](std::unique_ptr<QxCoroutineExecuter>& owned, Log& log) -> Task {
        log.push_back("closing");
        owned.reset();
        co_yield nullptr;
    };
    *owned + coSteps(log, "before", 3);
    *owned + closing(owned, log);
    *owned + coSteps(log, "behind", 3);
    owned->Update();
    EXPECT_EQ(log, (Log{"before 0", "closing"}));
    EXPECT_EQ(owned, nullptr);
}

TEST_F(QxCoroutineExecuterTest, ABreakMarkerSteppedByOtherCodeWaitsOnItselfForEver) {
    auto marker = std::make_shared<game::QxBreakCoroutine>();
    EXPECT_TRUE(marker->Step());
    ASSERT_NE(marker->Current().AsRoutine(), nullptr);
    EXPECT_EQ(marker->Current().AsRoutine()->get(), marker.get());
    EXPECT_EQ(marker.use_count(), 1);
}

TEST_F(QxCoroutineExecuterTest, AFinishedNodeIsUnlinkedInTheSameStep) {
    executor + coSteps(log, "a", 0);
    Step();
    EXPECT_TRUE(executor.isIdle());
}

TEST_F(QxCoroutineExecuterTest, AFailingRoutineDoesNotStarveTheNodesBehindItAndIsSteppedAgain) {
    struct Failing final : game::Routine {
        int steps = 0;
        bool Step() override {
            ++steps;
            throw std::runtime_error("request lost");
        }
    };
    testing_support::LogCapture capture;
    auto failing = std::make_shared<Failing>();
    QxCoroutine failingNode = executor.AddParalleledTask(failing);
    executor + coSteps(log, "behind", 1);
    EXPECT_EQ(Step(), (Log{"behind 0"}));
    EXPECT_EQ(Step(), (Log{"behind end"}));
    EXPECT_EQ(failing->steps, 2);
    EXPECT_TRUE(failingNode.Contains(failing));
    const auto errors = capture.Lines(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("request lost"), std::string::npos);
}

TEST_F(QxCoroutineExecuterTest, ACoroutineThatFailedIsOverAndItsCallerGoesOnAtItsNextStep) {
    auto failing = [](Log& log) -> Task {
        log.push_back("fails");
        throw std::runtime_error("bad reply");
        co_return;
    };
    auto caller = [failing](Log& log) -> Task {
        co_yield failing(log);
        log.push_back("caller resumed");
    };
    executor / caller(log);
    EXPECT_EQ(Step(), (Log{"fails"}));
    EXPECT_EQ(Step(), (Log{"caller resumed"}));
}

TEST_F(QxCoroutineExecuterTest, RoutinesAreReleasedWhenTheyFinishOrTheirNodeIsAborted) {
    auto alive = std::make_shared<int>(0);
    auto holding = [](std::shared_ptr<int> token, int pauses) -> Task {
        for (int i = 0; i < pauses; ++i) co_yield nullptr;
    };
    executor / holding(alive, 0);
    QxCoroutine worker = executor.AddParalleledTask(holding(alive, 10));
    worker / holding(alive, 10);
    EXPECT_EQ(alive.use_count(), 4);
    Step();
    EXPECT_EQ(alive.use_count(), 3);
    worker.InsertOrderedTask(QxCoroutine::Break);
    Step();
    EXPECT_EQ(alive.use_count(), 1);
}

TEST_F(QxCoroutineExecuterTest, NodesOutlivingTheirExecutorTakeNoWork) {
    QxCoroutine orphan;
    {
        QxCoroutineExecuter shortLived;
        orphan = shortLived.NewParalleledTask();
    }
    orphan / coSteps(log, "orphan", 0);
    EXPECT_FALSE(orphan.isDone());
}

TEST_F(QxCoroutineExecuterTest, EmptyRoutinesAreNotAdded) {
    executor / RoutinePtr();
    executor + RoutinePtr();
    executor * RoutinePtr();
    EXPECT_TRUE(executor.isIdle());
}

} // namespace

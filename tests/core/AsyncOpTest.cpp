/*
 * Exercises AsyncOpManager and the operations it pools, from making ids to the manager's conduct
 * while the application quits. The manager creates each operation and files it under a generated
 * id, engine frames step it, and it ends by Done, by a failure text from one of its hooks or by
 * its deadline. The fixture puts a plain variable in place of the epoch clock, so the second
 * inside an id moves only when a test moves it, while timeouts run on the seconds handed to the
 * engine's frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AsyncOpManager.h"
#include "core/GameRuntime.h"
#include "core/QxCoroutineExecuter.h"
#include "core/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/EpochTime.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

namespace game {
namespace {

// An operation whose outside party answers when the test says so.
class CountingOp : public AsyncOpBase {
public:
    using AsyncOpBase::AsyncOpBase;
    // Counts calls of the hook, not calls of IsDone(), so a step that was skipped shows as an
    // unchanged number.
    int ticks = 0;
    int executes = 0;
    std::optional<std::string> tickFailure;
    // Unset means the start succeeds. A text makes it fail, and that text ends up behind the colon
    // of the code 2 message.
    std::optional<std::string> executeFailure;

protected:
    // Returning nothing leaves the operation open; it then waits for Done, a failing tick or its
    // deadline.
    std::optional<std::string> OnExecute(const std::vector<std::any>&) override
    {
        ++executes;
        return executeFailure;
    }
    std::optional<std::string> OnTick() override
    {
        ++ticks;
        return tickFailure;
    }
};

// Serves only as the wrong type in a typed lookup; no test creates one.
class OtherOp : public AsyncOpBase {
public:
    using AsyncOpBase::AsyncOpBase;
};

class AsyncOpTest : public testing::Test {
protected:
    // The lambda reads the field at each call, so a test sets the time by assigning to
    // epochSeconds.
    void SetUp() override { manager.SetEpochClock([this] { return epochSeconds; }); }
    // The pool refresh runs on the manager's own object, so a frame of the
    // engine drives it.
    void Frame(double seconds = 0.02) { engine.Frame(seconds); }

    // Declared before the engine and so destroyed after it, because the manager's clock reads this
    // field. The half second is there to be cut off: ids carry 1'700'000'000.
    double epochSeconds = 1'700'000'000.5;
    engine::Engine engine;
    // Must follow the engine, since Instance() puts the manager on a game object of that engine.
    AsyncOpManager& manager = *AsyncOpManager::Instance();
};

// An id is the whole epoch second shifted left by 12 bits, with a sequence number in the low bits,
// so one second has room for 4096 ids.
TEST_F(AsyncOpTest, IdsCarryTheSecondAndASequenceThatRestartsEachSecond)
{
    const std::uint64_t first = manager.GenerateUniqueId();
    EXPECT_EQ(first, std::uint64_t{1'700'000'000} << 12);
    // Uses up the sequence numbers 1 to 4095; with the first id, which had 0, that is all the low
    // 12 bits can hold.
    for (int i = 1; i < 4096; ++i) {
        ASSERT_EQ(manager.GenerateUniqueId(), first + static_cast<std::uint64_t>(i));
    }
    EXPECT_EQ(manager.GenerateUniqueId(), 0u) << "the 4097th id of one second";
    // When no id can be made the caller still gets an operation, not null. It has already ended
    // with code 1 and is not in the pool.
    auto refused = manager.CreateManagedAsyncOp<CountingOp>(AsyncOpDefine::DEFAULT_TIMEOUT);
    EXPECT_TRUE(refused->IsDone());
    EXPECT_EQ(refused->Error()->Message(), "(0x0001) Failed to generate an unique ID");
    EXPECT_FALSE(manager.HasManagedAsyncOp(refused->Id()));
    epochSeconds += 1;
    EXPECT_EQ(manager.GenerateUniqueId(), std::uint64_t{1'700'000'001} << 12);
}

// No clock is injected here, so the real one is bracketed. The id's second must lie between the
// whole seconds read before and after it, which holds even if a second begins between the calls.
TEST(AsyncOpClockTest, IdsTakeTheirSecondFromTheDeviceClockCutToWholeSeconds)
{
    engine::Engine engine;
    AsyncOpManager& manager = *AsyncOpManager::Instance();
    const auto before = static_cast<std::uint64_t>(engine::EpochTime::Current());
    const std::uint64_t id = manager.GenerateUniqueId();
    const auto after = static_cast<std::uint64_t>(engine::EpochTime::Current());
    EXPECT_GE(id >> AsyncOpManager::ID_SHIFT_BITS, before);
    EXPECT_LE(id >> AsyncOpManager::ID_SHIFT_BITS, after);
}

TEST_F(AsyncOpTest, IdsKeepGrowingWhenTheClockIsSetBack)
{
    std::uint64_t last = manager.GenerateUniqueId();
    epochSeconds -= 3600;
    // The clock stands still an hour back and 5000 ids are more than the 4096 of one second, so
    // the sequence must also roll over without help from the clock. A refusal would show too,
    // since 0 is smaller than the last id.
    for (int i = 0; i < 5000; ++i) {
        const std::uint64_t id = manager.GenerateUniqueId();
        ASSERT_GT(id, last) << "at " << i;
        last = id;
    }
}

TEST_F(AsyncOpTest, AFullPoolReturnsAnOperationEndedWithCode3)
{
    for (std::size_t i = 0; i < AsyncOpDefine::MAX_MANAGED_COUNT; ++i) {
        // Moves the clock on so that no more than 4000 ids fall into one second. Otherwise the
        // 4096 ids of a second would run out and end operations with code 1 before the pool is
        // full.
        if (i % 4000 == 3999) epochSeconds += 1;
        manager.CreateManagedAsyncOp<CountingOp>(AsyncOpDefine::WITHOUT_TIMEOUT);
    }
    auto extra = manager.CreateManagedAsyncOp<CountingOp>(AsyncOpDefine::WITHOUT_TIMEOUT);
    EXPECT_TRUE(extra->IsDone());
    EXPECT_EQ(extra->Error()->Message(), "(0x0003) Too many async operations in managed pool");
    EXPECT_EQ(manager.ManagedCount(), AsyncOpDefine::MAX_MANAGED_COUNT);
}

TEST_F(AsyncOpTest, AnOperationTicksOncePerFrameAndNeverInItsFirstFrame)
{
    auto op = manager.CreateManagedAsyncOp<CountingOp>(AsyncOpDefine::DEFAULT_TIMEOUT);
    EXPECT_FALSE(op->IsDone());
    // Asking IsDone() in the frame of creation must not tick the operation.
    EXPECT_EQ(op->ticks, 0);
    Frame();  // the pool steps it
    EXPECT_FALSE(op->IsDone());
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(op->ticks, 1);
    EXPECT_EQ(manager.TryGetManagedAsyncOp<CountingOp>(op->Id()), op);
    // The id is in the pool, but the type does not match, and that gives null just as an unknown
    // id does.
    EXPECT_EQ(manager.TryGetManagedAsyncOp<OtherOp>(op->Id()), nullptr);
    EXPECT_EQ(manager.TryGetManagedAsyncOp<CountingOp>(12345), nullptr);
}

TEST_F(AsyncOpTest, OnlyTheFirstDoneCountsAndExecuteRunsOnce)
{
    auto op = manager.CreateManagedAsyncOp<CountingOp>(AsyncOpDefine::DEFAULT_TIMEOUT);
    op->Execute();
    op->Execute();
    EXPECT_EQ(op->executes, 1);
    EXPECT_TRUE(op->IsExecuted());
    op->Done(nullptr);
    // Comes too late: the operation has already ended well, so this exception is dropped and
    // Error() stays null.
    op->Done(std::make_shared<AsyncOpException>(AsyncOpExceptionNo::OP_TIMEOUT));
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Error(), nullptr);

    auto ended = manager.CreateManagedAsyncOp<CountingOp>(AsyncOpDefine::DEFAULT_TIMEOUT);
    ended->Done(nullptr);
    // Execute on an ended operation neither calls the hook nor marks it as executed.
    ended->Execute();
    EXPECT_EQ(ended->executes, 0);
    EXPECT_FALSE(ended->IsExecuted());
}

TEST_F(AsyncOpTest, FailuresOfStartOrTickEndTheOperationWithCode2)
{
    auto start = manager.CreateManagedAsyncOp<CountingOp>(AsyncOpDefine::DEFAULT_TIMEOUT);
    start->executeFailure = "no account service";
    start->Execute();
    // A failed start still counts as executed.
    EXPECT_TRUE(start->IsExecuted());
    EXPECT_EQ(start->Error()->Message(), "(0x0002) Failed to execute async operation: no account service");

    auto tick = manager.CreateManagedAsyncOp<CountingOp>(AsyncOpDefine::DEFAULT_TIMEOUT);
    tick->tickFailure = "poll failed";
    // Capturing begins after the first operation has failed, yet its error is among the two lines:
    // an error is logged when the pool lets the operation go in the next frame, not at the moment
    // of failure.
    testing_support::LogCapture errors;
    Frame();
    EXPECT_TRUE(tick->IsDone());
    EXPECT_FALSE(manager.HasManagedAsyncOp(tick->Id()));
    EXPECT_EQ(errors.Lines(engine::LogType::Error).size(), 2u) << "each error is logged once, when its operation leaves the pool";
    Frame(0.2);
    EXPECT_EQ(errors.Lines(engine::LogType::Error).size(), 2u);
}

TEST_F(AsyncOpTest, TheDeadlineEndsAnUnansweredOperationWithinATenthOfASecond)
{
    auto forever = manager.CreateManagedAsyncOp<CountingOp>(AsyncOpDefine::WITHOUT_TIMEOUT);
    auto op = manager.CreateManagedAsyncOp<CountingOp>(AsyncOpDefine::DEFAULT_TIMEOUT);
    testing_support::LogCapture errors;
    // 1199 frames of 0.1 seconds make 119.9 seconds, when the operation must still be open. The
    // four frames after the loop add 0.25 and reach 120.15, by which time it must have ended.
    for (int i = 0; i < 1199; ++i) {
        Frame(0.1);
    }
    EXPECT_FALSE(op->IsDone());
    Frame(0.1);
    Frame(0.05);
    Frame(0.05);
    Frame(0.05);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Error()->Message(), "(0x0004) Async operation timeout");
    ASSERT_EQ(errors.Lines(engine::LogType::Error).size(), 1u);
    EXPECT_NE(errors.Lines(engine::LogType::Error)[0].find("(0x0004) Async operation timeout"), std::string::npos) << errors.Lines(engine::LogType::Error)[0];
    // The line also names the operation's type, so a reader of the log can tell which kind timed
    // out.
    EXPECT_NE(errors.Lines(engine::LogType::Error)[0].find("CountingOp"), std::string::npos) << errors.Lines(engine::LogType::Error)[0];
    EXPECT_FALSE(forever->IsDone());
    EXPECT_TRUE(manager.HasManagedAsyncOp(forever->Id()));
}

TEST_F(AsyncOpTest, ATaskThatYieldsAnOperationResumesOnceItIsDone)
{
    auto op = manager.CreateManagedAsyncOp<CountingOp>(AsyncOpDefine::DEFAULT_TIMEOUT);
    bool resumed = false;
    QxCoroutineExecuter tasks;
    // The operation and the flag are parameters, not captures. A coroutine keeps its parameters in
    // its own frame, while captures live in the lambda object, a temporary that is gone once this
    // statement ends.
    tasks + RoutinePtr([](std::shared_ptr<CountingOp> awaited, bool& flag) -> Task {
        co_yield RoutinePtr(awaited);
        flag = true;
    }(op, resumed));
    for (int i = 0; i < 3; ++i) {
        Frame();
        tasks.Update();
    }
    EXPECT_FALSE(resumed);
    EXPECT_EQ(op->ticks, 3) << "the pool and the task step it in the same frame: one tick";
    op->Done(nullptr);
    // No engine frame lies between Done and this update, so the task sees the end by itself.
    tasks.Update();
    EXPECT_TRUE(resumed);
}

TEST_F(AsyncOpTest, TheManagerLivesOnAPersistentObjectOfItsOwn)
{
    EXPECT_EQ(AsyncOpManager::Instance(), &manager);
    EXPECT_EQ(manager.GetGameObject().Name(), "AsyncOpManager");
    EXPECT_TRUE(manager.GetGameObject().IsPersistent());
    auto op = AsyncOpManager::Create<CountingOp>(0.5f);
    EXPECT_TRUE(manager.HasManagedAsyncOp(op->Id()));
    EXPECT_EQ(AsyncOpManager::Find<CountingOp>(op->Id()), op);
    // 20 frames of a thirtieth of a second make about 0.67 seconds, past the 0.5 second timeout
    // and with time left for the pool to drop the operation.
    for (int i = 0; i < 20; ++i) {
        Frame(1.0 / 30);
    }
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Error()->No(), static_cast<int>(AsyncOpExceptionNo::OP_TIMEOUT));
    EXPECT_FALSE(manager.HasManagedAsyncOp(op->Id()));
}

TEST_F(AsyncOpTest, UntouchingTheManagerDropsItsPoolAndTheNextOneStartsEmpty)
{
    auto op = manager.CreateManagedAsyncOp<CountingOp>(AsyncOpDefine::WITHOUT_TIMEOUT);
    const std::uint64_t id = op->Id();
    AsyncOpManager::Untouch();
    EXPECT_FALSE(AsyncOpManager::IsTouched());
    // The manager already counts as untouched before this frame; its operations are checked after
    // it. From here on the fixture's manager reference must not be used, which is why the last
    // check asks Instance() for a new one.
    Frame();
    EXPECT_EQ(op.use_count(), 1) << "the destroyed manager let go of its operations";
    EXPECT_FALSE(AsyncOpManager::Instance()->HasManagedAsyncOp(id));
}

TEST(AsyncOpManagerShutdown, NoManagerIsBuiltWhileTheApplicationQuits)
{
    engine::Engine engine;
    // GameRuntime has to exist before the quit, since it is what reports the shutdown one frame
    // later.
    GameRuntime::Touch();
    engine.Quit();
    engine.Frame(0.02);
    ASSERT_TRUE(GameRuntime::IsShuttingDown());
    // Counted after the quit, so a manager built by Create or Find below would show as one object
    // more.
    const std::size_t objects = engine.GetWorld().ObjectCount();

    testing_support::LogCapture warnings;
    auto op = AsyncOpManager::Create<CountingOp>(AsyncOpDefine::DEFAULT_TIMEOUT);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Error()->Message(), "(0x0002) Failed to execute async operation: the game is shutting down");
    EXPECT_EQ(AsyncOpManager::Find<CountingOp>(op->Id()), nullptr);
    EXPECT_FALSE(AsyncOpManager::IsTouched());
    EXPECT_EQ(engine.GetWorld().ObjectCount(), objects);
    EXPECT_TRUE(warnings.Lines(engine::LogType::Warning).empty());
}

TEST(AsyncOpManagerShutdown, TheManagerLearnsOfTheQuitWithoutAnyScene)
{
    engine::Engine engine;
    // Touching the manager touches GameRuntime as well, so the quit is noticed although nothing
    // else asked for it.
    AsyncOpManager::Touch();
    EXPECT_TRUE(GameRuntime::IsTouched());
    engine.Quit();
    engine.Frame(0.02);
    EXPECT_TRUE(GameRuntime::IsShuttingDown());
}

// The shutdown bars only the building of a new manager. One built before the quit still takes
// operations and finds them by id.
TEST(AsyncOpManagerShutdown, AManagerThatExistsKeepsServingWhileTheApplicationQuits)
{
    engine::Engine engine;
    GameRuntime::Touch();
    AsyncOpManager* manager = AsyncOpManager::Instance();
    engine.Quit();
    engine.Frame(0.02);
    ASSERT_TRUE(GameRuntime::IsShuttingDown());
    auto op = AsyncOpManager::Create<CountingOp>(AsyncOpDefine::DEFAULT_TIMEOUT);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(AsyncOpManager::Find<CountingOp>(op->Id()), op);
    EXPECT_TRUE(manager->HasManagedAsyncOp(op->Id()));
}

} // namespace
} // namespace game

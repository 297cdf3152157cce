#include "core/AsyncOpManager.h"

#include <algorithm>
#include <vector>

#include "core/GameRuntime.h"
#include "core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/EpochTime.h"

namespace game {

AsyncOpManager::AsyncOpManager() : epochClock_(&engine::EpochTime::Current) {}

AsyncOpManager* AsyncOpManager::Available()
{
    if (GameRuntime::IsShuttingDown() && !IsTouched()) {
        return nullptr;
    }
    return Instance();
}

AsyncOpError AsyncOpManager::RefusedDuringShutdown()
{
    return std::make_shared<AsyncOpException>(AsyncOpExceptionNo::EXECUTE_OP_ERROR,
                                              std::initializer_list<FormatArg>{std::string("the game is shutting down")});
}

void AsyncOpManager::Awake() { GameRuntime::Touch(); }

void AsyncOpManager::Start() { StartRoutine(RefreshManagedPool()); }

void AsyncOpManager::OnDestroy()
{
    // While the application quits everything is torn down at once: the
    // operations may hold objects that are already gone, so leave them be.
    if (!GameRuntime::IsShuttingDown()) {
        managedPool_.clear();
    }
}

void AsyncOpManager::SetEpochClock(std::function<double()> clock) { epochClock_ = std::move(clock); }

std::uint64_t AsyncOpManager::GenerateUniqueId()
{
    const double seconds = epochClock_ ? epochClock_() : 0.0;
    const auto now = static_cast<std::uint32_t>(seconds > 0.0 ? seconds : 0.0);
    // Never go back: ids made after the clock was set back would repeat ones
    // already handed out.
    std::uint32_t second = std::max(now, lastEpochTime_);
    std::uint32_t sequence = 0;
    if (second == lastEpochTime_) {
        if (lastEpochTimeSeq_ >= ID_SHIFT_MASK) {
            if (now >= lastEpochTime_) {
                return UNMANAGED_ID;  // 4096 ids in this very second
            }
            // The clock stands behind the last id: take the next second.
            ++second;
        } else {
            sequence = lastEpochTimeSeq_ + 1;
        }
    }
    lastEpochTime_ = second;
    lastEpochTimeSeq_ = sequence;
    return (static_cast<std::uint64_t>(second) << ID_SHIFT_BITS) | sequence;
}

void AsyncOpManager::Sweep()
{
    std::vector<std::uint64_t> finished;
    // Walks a copy: a tick may create operations or end others.
    const auto pool = managedPool_;
    for (const auto& [id, op] : pool) {
        if (!op->Step()) {
            finished.push_back(id);
        } else if (op->HasDeadline() && engine::Time::RealtimeSinceStartup() > op->Deadline()) {
            op->Done(std::make_shared<AsyncOpException>(AsyncOpExceptionNo::OP_TIMEOUT));
            finished.push_back(id);
        }
        if (const auto error = op->Error()) {
            Log::Error("An async ({2}) operation ({0}) error captured: {1}", id,
                       error->TypeName() + ": " + error->Message(), op->TypeName());
        }
    }
    for (std::uint64_t id : finished) {
        managedPool_.erase(id);
    }
}

engine::Routine AsyncOpManager::RefreshManagedPool()
{
    for (;;) {
        Sweep();
        co_await engine::WaitForSeconds(REFRESH_IVAL);
    }
}

} // namespace game

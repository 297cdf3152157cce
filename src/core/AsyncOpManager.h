#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>

#include "core/AsyncOpBase.h"
#include "core/AsyncOpDefine.h"
#include "core/SingletonBase.h"
#include "engine/core/Routine.h"

namespace game {

// Creates asynchronous operations with unique 64-bit ids (passed along with a
// request so that its answer finds its operation), keeps at most 1024 of them
// in a pool, fails those whose deadline passed and logs every error they end
// with. Main thread only.
//
// Id: bits 12 and up the epoch second, bits 0 to 11 a sequence number within
// that second; 0 names no operation. Ids only grow: when the device's clock is
// set back, the second of the last id is kept.
//
// The manager is a singleton on a scene object of its own; the pool refresh is
// a routine of that object, so it runs apart from every task executor and
// stops with the object.
class AsyncOpManager final : public SingletonBase<AsyncOpManager> {
public:
    AsyncOpManager();

    // The entry points for requesters that may run while the application
    // quits (callbacks, tear-down hooks): they never build a manager then,
    // since a fresh object would be created while the world is torn down.
    // Without a manager during shutdown the operation comes back ended with
    // code 2 and nothing is found.
    template <class T, class... Args>
        requires std::is_base_of_v<AsyncOpBase, T>
    static std::shared_ptr<T> Create(float timeout, Args&&... args)
    {
        if (AsyncOpManager* manager = Available()) {
            return manager->CreateManagedAsyncOp<T>(timeout, std::forward<Args>(args)...);
        }
        auto op = std::make_shared<T>(UNMANAGED_ID, timeout, std::forward<Args>(args)...);
        op->Done(RefusedDuringShutdown());
        return op;
    }
    template <class T>
    static std::shared_ptr<T> Find(std::uint64_t id)
    {
        AsyncOpManager* manager = Available();
        return manager == nullptr ? nullptr : manager->TryGetManagedAsyncOp<T>(id);
    }

    // Always returns an operation: one already ended with code 1 (no id left
    // in this second) or 3 (pool full) is not pooled.
    template <class T, class... Args>
        requires std::is_base_of_v<AsyncOpBase, T>
    std::shared_ptr<T> CreateManagedAsyncOp(float timeout, Args&&... args)
    {
        const std::uint64_t id = GenerateUniqueId();
        auto op = std::make_shared<T>(id, timeout, std::forward<Args>(args)...);
        if (id == UNMANAGED_ID) {
            op->Done(std::make_shared<AsyncOpException>(AsyncOpExceptionNo::GENERATE_ID_ERROR));
        } else if (managedPool_.size() >= AsyncOpDefine::MAX_MANAGED_COUNT) {
            op->Done(std::make_shared<AsyncOpException>(AsyncOpExceptionNo::TOO_MANY_OPS));
        } else {
            managedPool_[id] = op;
        }
        return op;
    }

    bool HasManagedAsyncOp(std::uint64_t id) const { return managedPool_.count(id) != 0; }
    // None when the id is not pooled or names an operation of another type.
    template <class T>
    std::shared_ptr<T> TryGetManagedAsyncOp(std::uint64_t id) const
    {
        const auto found = managedPool_.find(id);
        return found == managedPool_.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }
    template <class T>
    std::shared_ptr<T> GetManagedAsyncOp(std::uint64_t id) const
    {
        return TryGetManagedAsyncOp<T>(id);
    }
    std::size_t ManagedCount() const { return managedPool_.size(); }

    // The clock of the ids (seconds since 1970, with fractions);
    // engine::EpochTime::Current, the device's, by default.
    void SetEpochClock(std::function<double()> clock);
    std::uint64_t GenerateUniqueId();

    static constexpr double REFRESH_IVAL = 0.1;
    static constexpr std::uint64_t UNMANAGED_ID = 0;
    static constexpr int ID_SHIFT_BITS = 12;
    static constexpr std::uint32_t ID_SHIFT_MASK = 4095;

protected:
    // Makes sure the runtime object exists, so that the quit notification
    // reaches it before the manager is torn down.
    void Awake() override;
    // The refresh starts with the first frame after creation, before the
    // frame's updates.
    void Start() override;
    void OnDestroy() override;

private:
    // The instance, or none while the application quits without one.
    static AsyncOpManager* Available();
    static AsyncOpError RefusedDuringShutdown();
    engine::Routine RefreshManagedPool();
    void Sweep();

    std::map<std::uint64_t, std::shared_ptr<AsyncOpBase>> managedPool_;
    std::uint32_t lastEpochTime_ = 0;
    std::uint32_t lastEpochTimeSeq_ = 0;
    std::function<double()> epochClock_;
};

} // namespace game

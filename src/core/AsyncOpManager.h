#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>

#include "core/AsyncOpBase.h"
#include "core/AsyncOpDefine.h"
#include "core/QxCoroutineExecuter.h"
#include "core/Task.h"

namespace game {

// Creates asynchronous operations with unique 64-bit ids (passed along with a
// request so that its answer finds its operation), keeps at most 1024 of them
// in a pool, fails those whose deadline passed and logs every error they end
// with. Main thread only.
//
// Id: bits 12 and up the epoch second, bits 0 to 11 a sequence number within
// that second; 0 names no operation. Ids only grow: when the device's clock is
// set back, the second of the last id is kept.
class AsyncOpManager {
public:
    static AsyncOpManager& Instance();

    AsyncOpManager();
    AsyncOpManager(const AsyncOpManager&) = delete;
    AsyncOpManager& operator=(const AsyncOpManager&) = delete;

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

    // Steps the pool refresh; the owner calls it once per frame.
    void Update();

    // The clock of the ids (seconds since 1970, with fractions); the device's
    // by default.
    void SetEpochClock(std::function<double()> clock);
    std::uint64_t GenerateUniqueId();

    static constexpr double REFRESH_IVAL = 0.1;
    static constexpr std::uint64_t UNMANAGED_ID = 0;
    static constexpr int ID_SHIFT_BITS = 12;
    static constexpr std::uint32_t ID_SHIFT_MASK = 4095;

private:
    Task RefreshManagedPool();
    void Sweep();

    std::map<std::uint64_t, std::shared_ptr<AsyncOpBase>> managedPool_;
    std::uint32_t lastEpochTime_ = 0;
    std::uint32_t lastEpochTimeSeq_ = 0;
    std::function<double()> epochClock_;
    QxCoroutineExecuter executor_;
};

} // namespace game

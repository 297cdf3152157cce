#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AsyncOpException.h"
#include "core/Routine.h"

namespace game {

using AsyncOpError = std::shared_ptr<const AsyncOpException>;

// A request to an outside party (an account service, a platform) whose answer
// arrives later through a callback. A task waits for it by yielding it or by
// asking IsDone, then reads Error. It ends exactly once: with success, with
// its own error, with code 2 (its start or a tick failed) or code 4 (its
// deadline passed, noticed by the managed pool).
class AsyncOpBase : public Routine {
public:
    // Deadline: real time now + timeout, when timeout is above 0.
    AsyncOpBase(std::uint64_t id, float timeout);

    // Ends the operation; none means success. Only the first call counts.
    void Done(AsyncOpError error);
    // Starts the outside request once, unless the operation already ended.
    void Execute(const std::vector<std::any>& args = {});

    // Ticks at most once per frame (never in the frame of creation), however
    // many callers step it; true while not done.
    bool Step() override;
    bool IsDone() { return !Step(); }
    // The error the operation ended with; a subclass may report its own.
    virtual std::shared_ptr<const ExceptionBase> Error() const { return internalError_; }
    // For log lines: the operation's type.
    virtual std::string TypeName() const;

    std::uint64_t Id() const { return id_; }
    bool HasDeadline() const { return hasDeadline_; }
    double Deadline() const { return deadline_; }
    bool IsExecuted() const { return isExecuted_; }
    const AsyncOpError& InternalError() const { return internalError_; }
    bool Finished() const { return done_; }

protected:
    // Each returns the failure's description, or none on success.
    virtual std::optional<std::string> OnExecute(const std::vector<std::any>& args) { return std::nullopt; }
    virtual std::optional<std::string> OnTick() { return std::nullopt; }

private:
    void Fail(const std::string& description);

    double lastTickTime_;
    bool done_ = false;
    std::uint64_t id_;
    bool hasDeadline_;
    double deadline_;
    bool isExecuted_ = false;
    AsyncOpError internalError_;
};

} // namespace game

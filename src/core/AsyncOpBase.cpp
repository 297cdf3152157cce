/*
 * Carries an operation from its start to its single end. Execute starts it and Step ticks it; a
 * failure of either goes through Fail into Done, which keeps the first result. The deadline is
 * only stored here, not acted on.
 */
#include "core/AsyncOpBase.h"

#include <cxxabi.h>

#include "engine/core/Time.h"

namespace game {

AsyncOpBase::AsyncOpBase(std::uint64_t id, float timeout)
    : lastTickTime_(engine::Time::GameTime()),
      id_(id),
      hasDeadline_(timeout > 0.0f),
      deadline_(engine::Time::RealtimeSinceStartup() + static_cast<double>(timeout))
{
}

void AsyncOpBase::Done(AsyncOpError error)
{
    if (done_) {
        return;
    }
    done_ = true;
    internalError_ = std::move(error);
}

void AsyncOpBase::Fail(const std::string& description)
{
    if (!done_) {
        Done(std::make_shared<AsyncOpException>(AsyncOpExceptionNo::EXECUTE_OP_ERROR, std::initializer_list<FormatArg>{description}));
    }
}

void AsyncOpBase::Execute(const std::vector<std::any>& args)
{
    if (done_ || isExecuted_) {
        return;
    }
    // OnExecute may call Done itself; a failure it returns after that is dropped.
    const std::optional<std::string> failure = OnExecute(args);
    isExecuted_ = true;
    if (failure) {
        Fail(*failure);
    }
}

bool AsyncOpBase::Step()
{
    // Game time marks the frame: while it stands still, OnTick is not called.
    const double now = engine::Time::GameTime();
    if (!done_ && now != lastTickTime_) {
        lastTickTime_ = now;
        if (const std::optional<std::string> failure = OnTick()) {
            Fail(*failure);
        }
    }
    return !done_;
}

std::string AsyncOpBase::TypeName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangled text is malloc'ed, so it is copied before the free; game::LoginOp ends up as
    // LoginOp.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace game

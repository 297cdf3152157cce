#pragma once

#include "core/AsyncOpBase.h"
#include "core/ExceptionBase.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace game {

// The game server refused a bind token; the code is its answer code.
class BindAccException final : public ExceptionBase {
public:
    BindAccException(int code, std::initializer_list<FormatArg> args = {});

    std::string TypeName() const override { return "BindAccException"; }

protected:
    FormatResult ToMessage(int no, std::span<const FormatArg> args) const override;
};

// The wait for a bind token: the 64-bit value the account service binds the
// game account to another sign-in with. It ends with the token, with the
// server's refusal or by its time-out. The token is a secret: it is kept in
// memory only and never written to the log.
class BindAccRequest final : public AsyncOpBase {
public:
    using AsyncOpBase::AsyncOpBase;
    using AsyncOpBase::Done;

    void Done(std::uint64_t token);
    void Done(std::shared_ptr<const BindAccException> error);

    // 0 until the operation has ended with a token.
    std::uint64_t BindToken() const { return token_; }
    std::shared_ptr<const ExceptionBase> Error() const override;

private:
    std::uint64_t token_ = 0;
    std::shared_ptr<const BindAccException> refused_;
};

} // namespace game

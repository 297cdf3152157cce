/*
 * The error a failed asynchronous operation ends with, told apart by number.
 */
#pragma once

#include <initializer_list>

#include "core/ExceptionBase.h"

namespace game {

// ToMessage casts plain ints to these values; a new one without a case there gets an empty
// message.
enum class AsyncOpExceptionNo : int {
    GENERATE_ID_ERROR = 1,
    EXECUTE_OP_ERROR = 2,
    TOO_MANY_OPS = 3,
    OP_TIMEOUT = 4,
};

// How an asynchronous operation failed.
class AsyncOpException : public ExceptionBase {
public:
    AsyncOpException(int no, std::span<const FormatArg> args);
    AsyncOpException(AsyncOpExceptionNo no, std::initializer_list<FormatArg> args = {});

    std::string TypeName() const override { return "AsyncOpException"; }

protected:
    FormatResult ToMessage(int no, std::span<const FormatArg> args) const override;
};

} // namespace game

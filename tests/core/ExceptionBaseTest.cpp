/*
 * Checks how an exception builds its message from a numeric code, the text belonging to that code
 * and optional arguments, and what happens when an argument is missing.
 */
#include "core/AsyncOpException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/Log.h"
#include "support/LogCapture.h"

namespace game {
namespace {

TEST(AsyncOpException, MessagesShowTheCodeInFourHexDigitsAndTheTextOfTheCode)
{
    EXPECT_EQ(AsyncOpException(AsyncOpExceptionNo::OP_TIMEOUT).Message(), "(0x0004) Async operation timeout");
    EXPECT_EQ(AsyncOpException(AsyncOpExceptionNo::TOO_MANY_OPS).Message(),
              "(0x0003) Too many async operations in managed pool");
    EXPECT_EQ(AsyncOpException(AsyncOpExceptionNo::GENERATE_ID_ERROR).Message(),
              "(0x0001) Failed to generate an unique ID");
    EXPECT_EQ(AsyncOpException(AsyncOpExceptionNo::EXECUTE_OP_ERROR, {"socket closed"}).Message(),
              "(0x0002) Failed to execute async operation: socket closed");
    // Four digits are a minimum, so a longer code is not cut. A code without a text of its own
    // leaves nothing after the bracket.
    EXPECT_EQ(AsyncOpException(0x1234A, {}).Message(), "(0x1234A) ");
    EXPECT_EQ(AsyncOpException(99, {}).No(), 99);
}

TEST(AsyncOpException, AnExecuteErrorWithoutItsArgumentLogsTheFaultAndKeepsAnEmptyText)
{
    // The capture must exist before the exception does: the errors are read before Message is
    // called, so the fault has to be logged during construction.
    testing_support::LogCapture log;
    const AsyncOpException error(AsyncOpExceptionNo::EXECUTE_OP_ERROR);
    const std::vector<std::string> errors = log.Lines(engine::LogType::Error);
    EXPECT_EQ(error.Message(), "(0x0002) ");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("{0}"), std::string::npos) << errors[0];
}

} // namespace
} // namespace game

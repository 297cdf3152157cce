// The touch script of --touches: its lines, its faults and the frames its
// touches reach the engine's input in.

#include "client/TouchScript.h"

#ifdef TACTICS_DEVELOPMENT

#include "engine/core/Input.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(TouchScriptTest, EachLineIsATouchOfAFrame)
{
    std::string error;
    // Four lines yield two touches: the comment line and the empty line are skipped without a
    // fault, and the carriage return before the last newline does not become part of the word
    // "up".
    const auto script = TouchScript::Parse("# a tap on the menu\n10 660 1240 down\n\n11 660.5 1240 up\r\n", error);
    ASSERT_TRUE(script.has_value()) << error;
    ASSERT_EQ(script->Touches().size(), 2u);
    EXPECT_EQ(script->Touches()[0].frame, 10);
    EXPECT_EQ(script->Touches()[0].event.type, engine::InputEvent::Type::TouchDown);
    EXPECT_FLOAT_EQ(script->Touches()[1].event.position.x, 660.5f);
    EXPECT_EQ(script->Touches()[1].event.type, engine::InputEvent::Type::TouchUp);
}

TEST(TouchScriptTest, AFaultyLineIsNamed)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"10 1 2\n", "line 1: expected \"frame x y kind\""},
        {"10 1 2 down extra\n", "line 1: expected \"frame x y kind\""},
        {"0 1 2 down\n", "line 1: the frame must be a whole number from 1"},
        {"x 1 2 down\n", "line 1: the frame must be a whole number from 1"},
        {"5 1 2 down\n4 1 2 up\n", "line 2: the frames must not go back"},
        {"5 -1 2 down\n", "line 1: x and y must be pixels from 0 to 16384"},
        {"5 1 nan down\n", "line 1: x and y must be pixels from 0 to 16384"},
        {"5 1 2 press\n", "line 1: the kind must be down, move, up or cancel"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(TouchScript::Parse(c.text, error).has_value()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    std::string error;
    EXPECT_FALSE(TouchScript::Load("/nonexistent/touches.txt", error).has_value());
    EXPECT_EQ(error, "cannot read /nonexistent/touches.txt");
}

TEST(TouchScriptTest, TouchesArePushedAtTheEndOfTheFrameBeforeTheirOwn)
{
    std::string error;
    auto script = TouchScript::Parse("1 5 5 down\n3 5 5 move\n3 6 6 up\n", error);
    ASSERT_TRUE(script.has_value()) << error;
    engine::Input input;
    // Step(n) queues the touches of frame n + 1. Nothing here drains the input, so the count adds
    // up: Step(0) queues frame 1's touch, Step(1) finds none for frame 2, Step(2) adds both of
    // frame 3's to make three, and Step(3) must not add them again.
    script->Step(0, input);
    EXPECT_EQ(input.QueuedCount(), 1u) << "frame 1's before the first frame";
    script->Step(1, input);
    EXPECT_EQ(input.QueuedCount(), 1u);
    script->Step(2, input);
    EXPECT_EQ(input.QueuedCount(), 3u);
    script->Step(3, input);
    EXPECT_EQ(input.QueuedCount(), 3u) << "each touch once";
}

} // namespace
} // namespace game

#endif // TACTICS_DEVELOPMENT

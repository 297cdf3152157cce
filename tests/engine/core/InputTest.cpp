/*
 * Checks how queued input events become state that is read once per frame. The tests push events
 * into a fresh Input, and BeginFrame then applies the queue, so nothing pushed shows in the
 * getters before that call. The answers describe one frame: presses, releases, ended touches,
 * typed text and wheel movement are gone again after a later BeginFrame, while held keys and
 * fingers carry over. The order push, BeginFrame, expect therefore matters in each sequence.
 */
#include "engine/core/Input.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;
using engine::MouseButton;
using engine::TouchPhase;

class InputTest : public ::testing::Test {
protected:
    Input input;

    // A finger that is not tracked is reported as a test failure, and the Canceled returned then
    // only avoids reading through a null pointer. A test expecting Canceled cannot pass by
    // accident, because the EXPECT_NE has already failed.
    TouchPhase PhaseOf(int finger) const {
        const engine::Touch* touch = input.FindTouch(finger);
        EXPECT_NE(touch, nullptr) << "finger " << finger;
        return touch ? touch->phase : TouchPhase::Canceled;
    }
};

TEST_F(InputTest, ATouchGoesThroughItsPhasesFrameByFrame) {
    input.Push(InputEvent::TouchDown(3, {10, 20}));
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Began);
    // No event arrives for this frame, so the finger counts as still down but no longer new.
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);

    // Both moves fall into one frame and are merged. The delta runs from the last frame's
    // position: (18, 24) minus (10, 20) gives (8, 4), not the (3, 4) of the second move alone. The
    // start position stays where the finger landed.
    input.Push(InputEvent::TouchMove(3, {15, 20}));
    input.Push(InputEvent::TouchMove(3, {18, 24}));
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Moved);
    EXPECT_EQ(input.FindTouch(3)->deltaPosition, glm::vec2(8, 4));
    EXPECT_EQ(input.FindTouch(3)->startPosition, glm::vec2(10, 20));

    input.Push(InputEvent::TouchUp(3, {18, 24}));
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Ended);
    // An ended touch is still listed during the frame that reports its end, and drops out only one
    // BeginFrame later.
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0u);
}

TEST_F(InputTest, ATapBetweenTwoFramesIsNotLost) {
    input.Push(InputEvent::TouchDown(0, {5, 5}));
    input.Push(InputEvent::TouchUp(0, {5, 5}));
    input.Push(InputEvent::KeyDown(KeyCode::A));
    // A touch has one phase per frame, so the release must wait until Began has been seen. The
    // queue stops there, which also delays the key press behind it and so keeps the events in
    // their order.
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_FALSE(input.GetKeyDown(KeyCode::A)) << "events behind the held-back release wait";
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
}

TEST_F(InputTest, SeveralFingersAreTrackedByTheirIds) {
    input.Push(InputEvent::TouchDown(0, {1, 1}));
    input.Push(InputEvent::TouchDown(1, {9, 9}));
    input.BeginFrame();
    // One finger is cancelled while the other moves in the same frame, so a mix-up of ids would
    // swap the two phases. The cancelled touch still counts, which makes two.
    input.Push(InputEvent::TouchCancel(0, {1, 1}));
    input.Push(InputEvent::TouchMove(1, {8, 9}));
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Canceled);
    EXPECT_EQ(PhaseOf(1), TouchPhase::Moved);
    EXPECT_EQ(input.TouchCount(), 2u);
}

TEST_F(InputTest, EventsForFingersThatAreNotDownAreIgnored) {
    input.Push(InputEvent::TouchMove(7, {1, 1}));
    input.Push(InputEvent::TouchUp(7, {1, 1}));
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0u);
    // An empty queue shows that the stray events were consumed, and not held back where they would
    // block later ones.
    EXPECT_EQ(input.QueuedCount(), 0u);
}

TEST_F(InputTest, KeysAreDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    input.Push(InputEvent::KeyDown(KeyCode::Escape));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    EXPECT_TRUE(input.AnyKeyDown());
    input.Push(InputEvent::KeyDown(KeyCode::Escape));  // auto-repeat
    input.BeginFrame();
    // The second KeyDown finds the key already held, so it is no new press: GetKeyDown is false
    // while GetKey stays true.
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    input.Push(InputEvent::KeyUp(KeyCode::Escape));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, TheLeftMouseButtonIsAlsoATouchOnADesktop) {
    input.Push(InputEvent::MouseMove({3, 4}));
    input.Push(InputEvent::MouseDown(MouseButton::Left, {3, 4}));
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(PhaseOf(Input::MouseFingerId), TouchPhase::Began);
    // While the left button is held, a plain mouse move also moves the touch that stands for the
    // mouse.
    input.Push(InputEvent::MouseMove({6, 4}));
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(Input::MouseFingerId), TouchPhase::Moved);
    EXPECT_EQ(input.MousePosition(), glm::vec2(6, 4));
    input.Push(InputEvent::MouseUp(MouseButton::Left, {6, 4}));
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(Input::MouseFingerId), TouchPhase::Ended);
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Left));

    // From here the left button makes no touch, and the one ended above has left the list. The
    // right button still reads as held after two frames, because GetMouseButton gives the held
    // state and not the press.
    input.SetMouseAsTouch(false);
    input.Push(InputEvent::MouseDown(MouseButton::Left, {1, 1}));
    input.Push(InputEvent::MouseDown(MouseButton::Right, {1, 1}));
    input.BeginFrame();
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0u);
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Right));
}

TEST_F(InputTest, TextAndWheelCollectOverOneFrame) {
    input.Push(InputEvent::Typed("ab"));
    input.Push(InputEvent::Typed("\xc3\xa9"));
    input.Push(InputEvent::MouseWheel({0, 1}));
    // Wheel steps within a frame add up, 1 + 2 = 3, and typed pieces are joined in the order they
    // were pushed.
    input.Push(InputEvent::MouseWheel({0, 2}));
    input.BeginFrame();
    EXPECT_EQ(input.InputString(), "ab\xc3\xa9");
    EXPECT_EQ(input.MouseScrollDelta(), glm::vec2(0, 3));
    input.BeginFrame();
    EXPECT_EQ(input.InputString(), "");
    EXPECT_EQ(input.MouseScrollDelta(), glm::vec2(0, 0));
}

TEST_F(InputTest, ReleasingAllCancelsTouchesAndReleasesKeysAndButtonsInTheNextFrame) {
    input.Push(InputEvent::TouchDown(2, {1, 1}));
    input.Push(InputEvent::KeyDown(KeyCode::LeftShift));
    input.Push(InputEvent::MouseDown(MouseButton::Left, {4, 4}));
    input.BeginFrame();
    // The effect is seen after the next BeginFrame, so the releases get a frame of their own.
    // Finger 2 ends as Canceled, but the mouse's touch ends as Ended along with its button.
    input.ReleaseAll();
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(2), TouchPhase::Canceled);
    EXPECT_EQ(PhaseOf(Input::MouseFingerId), TouchPhase::Ended);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::LeftShift));
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Left));
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0u);
    EXPECT_FALSE(input.GetKey(KeyCode::LeftShift));
}

TEST_F(InputTest, AccelerationIsZeroUntilADeviceOrATestFeedsIt) {
    EXPECT_EQ(input.Acceleration(), glm::vec3(0.0f));
    input.SetAcceleration({0.0f, -1.0f, 2.5f});
    // Acceleration is set directly and not pushed as an event, and a new frame does not reset it.
    input.BeginFrame();
    EXPECT_EQ(input.Acceleration(), glm::vec3(0.0f, -1.0f, 2.5f));
}

} // namespace

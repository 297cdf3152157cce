#pragma once

#ifdef TACTICS_DEVELOPMENT

namespace game {

// For unattended runs of a development build (--test-battle): once the
// pre-login screen (or the login screen) is up it presses its test-battle button and answers the
// question about the stage's events with no, which plays the training stage
// with the test hero; then, each time the preparation screen waits with its
// start button up, it presses the button. Step it once per frame.
class TestBattleAutoStart {
public:
    void Step();
    bool Pressed() const { return pressed_; }
    bool Answered() const { return answered_; }
    // How often the preparation screen's start button was pressed.
    int StartsPressed() const { return startsPressed_; }

private:
    void PressStart();

    bool pressed_ = false;
    bool answered_ = false;
    int startsPressed_ = 0;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT

#pragma once

#ifdef TACTICS_DEVELOPMENT

namespace game {

// For unattended runs of a development build (--test-battle): once the
// pre-login screen (or the login screen) is up it presses its test-battle button and answers the
// question about the stage's events with no, which plays the training stage
// with the test hero. Step it once per frame; it acts once.
class TestBattleAutoStart {
public:
    void Step();
    bool Pressed() const { return pressed_; }
    bool Answered() const { return answered_; }

private:
    bool pressed_ = false;
    bool answered_ = false;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT

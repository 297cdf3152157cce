#pragma once

#ifdef TACTICS_DEVELOPMENT

namespace game {

// For unattended runs of a development build (--tutorial N, N 61 to 63):
// once the pre-login screen is up and has loaded the stages, it starts lesson N as the lesson's own
// change of stage does (no step open, the stage to go on with, the lesson's
// local match, whose ready state starts the battle).
// Step it once per frame; it acts once.
class TutorialAutoStart {
public:
    explicit TutorialAutoStart(int stageId) : stageId_(stageId) {}

    static bool IsLessonStage(int stageId) { return stageId >= 61 && stageId <= 63; }

    void Step();
    bool Started() const { return started_; }

private:
    int stageId_;
    bool started_ = false;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT

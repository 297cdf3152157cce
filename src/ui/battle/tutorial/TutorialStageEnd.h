#pragma once

#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

// The end of a tutorial stage (61 to 63) on its overlay: the win screen,
// which records the stage's UI tutorial as done and offers the next stage
// or the way out, the ways out themselves, the change to another tutorial
// stage and the flip of the card view. The overlay hands in its template's
// parts and calls these from its buttons and win steps.
class TutorialStageEnd {
public:
    // The overlay's parts the win screen uses.
    struct Parts {
        engine::Ref<engine::GameObject> StepWin;
        engine::Ref<engine::GameObject> sword;
        engine::Ref<engine::GameObject> groupBtn;
        engine::Ref<engine::GameObject> btnRetry;
        engine::Ref<engine::GameObject> btnNext;
    };

    static constexpr int FirstStage = 61;
    static constexpr int LastStage = 65;
    // The last lesson: no next stage is offered after it.
    static constexpr int LastLesson = 63;
    // A tutorial stage's UI tutorial is the stage id less this.
    static constexpr int UITutorialOffset = 57;
    // The overlay's caption of the leave button after a win.
    static constexpr int LeaveCaption = 3;
    static constexpr float PopSeconds = 0.1f;
    static constexpr glm::vec3 LeaveAloneAt{0.0f, -456.0f, -1000.0f};
    static constexpr glm::vec3 LeaveBesideNextAt{-160.0f, -456.0f, -1000.0f};

    // The win screen of the stage `GameGlobal::StageID`: the UI tutorial bit
    // reported once, the retry button turned into the leave button for good,
    // the screen popped in, then its sword and buttons shown.
    static void onTutStageWin(const Parts& parts);
    // Starts tutorial stage 61 to 65 from inside a tutorial battle: the
    // steps cleared, the stage remembered as the next one, the overlay reset
    // (`resetOverlay`), then the stage's battle requested. False, changing
    // nothing, for any other stage.
    static bool goTutStage(int stage, const std::function<void()>& resetOverlay);
    // Out of the lesson: to login when it was played before any login, else
    // to the lobby (with the tutorial list when no feature tutorial waits).
    static void OnLeave();
    static void OnLogin();
    // Turns the card over: edge-on in 0.3 s while growing by a fifth, then
    // `opened`, a short settle back to its scale, then `done`.
    static void FlipCard(engine::GameObject& card, std::function<void()> opened, std::function<void()> done);
};

} // namespace game

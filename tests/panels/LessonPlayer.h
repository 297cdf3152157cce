#pragma once

#include "PanelTestWorld.h"

#include "engine/ui/UILabel.h"
#include "panels/PanelTutorial.h"

#include <functional>
#include <string>
#include <vector>

namespace panel_testing {

// The shipped tutorial panel in a screen's test, in place of a stand-in: the
// screen plays its lesson from the shipped design data on it, and the test
// taps through the lesson's steps at the middle of the screen through the UI
// camera, as a finger would, so that the steps hand the screen its hooks.
class LessonPlayer {
public:
    // Loads "Panel_tutorial" from its template unless the world has loaded
    // it (a lobby does); `step` advances the test's world by one frame.
    LessonPlayer(game::PanelManager& manager, engine::GameObject* root, std::function<void()> step)
        : manager_(manager), step_(std::move(step)) {
        if (Panel()) return;
        game::QxCoroutineExecuter loader;
        loader + manager_.LoadPanel(game::PanelTutorial::PanelName, root);
        for (int i = 0; i < 10 && !Panel(); ++i) {
            loader.Update();
            step_();
        }
    }

    game::PanelTutorial* Panel() const { return manager_.GetPanel<game::PanelTutorial>(game::PanelTutorial::PanelName); }
    int Playing() const { return Panel() ? Panel()->PlayingGroup() : 0; }
    // The message the lesson shows, empty when none.
    std::string Message() const {
        game::PanelTutorial* panel = Panel();
        if (!panel || !panel->Msgbox || !panel->Msgbox->ActiveInHierarchy() || !panel->lbMsgText) return {};
        return panel->lbMsgText->Text();
    }
    // Steps until a lesson plays (its number), at most `frames` frames; 0 when none began.
    int WaitToBegin(int frames = 120) {
        for (int i = 0; i < frames && !Playing(); ++i) step_();
        return Playing();
    }
    // Steps until the lesson waits for a tap (true) or has ended (false), at
    // most `frames` frames.
    bool WaitForTapStep(int frames = 120) {
        for (int i = 0; i < frames; ++i) {
            if (!Playing()) return false;
            game::PanelTutorial* panel = Panel();
            if (panel->Button && panel->Button->ActiveInHierarchy()) return true;
            step_();
        }
        return false;
    }
    // Taps the step the lesson waits on, noting the message it showed, and
    // lets the tap take effect.
    bool TapStep(const std::function<void()>& tap) {
        if (!WaitForTapStep()) return false;
        messages.push_back(Message());
        tap();
        for (int i = 0; i < 3; ++i) step_();
        return true;
    }

    // The messages the tapped steps showed, in order.
    std::vector<std::string> messages;

private:
    game::PanelManager& manager_;
    std::function<void()> step_;
};

} // namespace panel_testing

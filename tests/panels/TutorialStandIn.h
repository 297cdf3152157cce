#pragma once

#include "PanelTestWorld.h"
#include "core/Task.h"

#include <vector>

namespace panel_testing {

// A tutorial panel that writes down the groups it plays; each takes a frame.
class TutorialStandIn : public RecordingPanel, public game::ITutorialPanel {
public:
    std::vector<int> played;
    // The waiting steps that screens completed.
    int completed = 0;
    game::RoutinePtr coPlayTutorial(int group) override { return game::RoutinePtr(Play(group)); }
    void OnSetComplete() override { ++completed; }

private:
    game::Task Play(int group) {
        played.push_back(group);
        co_yield nullptr;
    }
};

} // namespace panel_testing

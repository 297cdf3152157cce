#pragma once

#include "panels/TutorialSpeakers.h"
#include "rules/ai/TutorialServices.h"

namespace game {

class BattleSceneServices;

// Joins the tutorial panel of the panel framework to a running battle: the
// stage script's tutorial actions play on the loaded tutorial panel, and the
// panel's speech bubbles find their speakers on the battle's board. The
// battle scene holds one and registers it for as long as it runs.
class BattleTutorialBridge final : public TutorialServices, public TutorialSpeakers {
public:
    explicit BattleTutorialBridge(const BattleSceneServices& battle);
    ~BattleTutorialBridge() override;
    BattleTutorialBridge(const BattleTutorialBridge&) = delete;
    BattleTutorialBridge& operator=(const BattleTutorialBridge&) = delete;

    // Null when no tutorial panel is loaded.
    RoutinePtr PlayTutorial(int tutorialID) override;
    std::optional<Speaker> FindSpeaker(Lookup lookup, int key) const override;

private:
    const BattleSceneServices& battle_;
};

} // namespace game

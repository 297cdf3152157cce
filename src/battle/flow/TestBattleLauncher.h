#pragma once

#include "core/Task.h"

#include <memory>

#ifdef TACTICS_DEVELOPMENT

namespace game {

class FightPassSender;
class TestBattleMatch;
class TestBattleReportServices;

// A developer's battle against the computer, from the login screen's test
// button: it asks whether to play the stored test stage with its own events
// (yes) or the training stage with the test hero placed at (3, 0) (no),
// sets the match up and switches to the battle scene. Development builds
// only; the launcher keeps the test match for as long as the client runs.
class TestBattleLauncher {
public:
    // The question the developer answers before the battle.
    static constexpr const char* UseStageEvents = "是否使用場景事件？";
    static constexpr int TrainingStage = 2;

    static TestBattleLauncher& Instance();

    // Asks, then starts the battle (the task ends once the switch is queued).
    Task coTestFight();
    // Sets up the match of a test battle on a stage and queues the switch;
    // false (with a log line) when the stage has no row.
    bool StartOnStage(int stageID);

    // The test match, while test mode is on (from the start of a test
    // battle until the lobby or login switch ends it).
    const TestBattleMatch* Match() const { return match_.get(); }
    // Test mode off and the test match dropped (the lobby and login switches).
    void EndTestMode();
    const TestBattleReportServices* Report() const { return report_.get(); }

private:
    TestBattleLauncher();
    ~TestBattleLauncher();

    std::unique_ptr<TestBattleMatch> match_;
    std::unique_ptr<TestBattleReportServices> report_;
    std::unique_ptr<FightPassSender> loopBack_;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT

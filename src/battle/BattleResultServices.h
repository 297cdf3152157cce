#pragma once

namespace game {

struct BattleSubPram;

// What the end of a battle needs of the screens, the player data and the
// platform once the result is known. The battle screens fill it.
class BattleResultServices {
public:
    virtual ~BattleResultServices() = default;

    // Remembered as the last completed stage.
    virtual void SetLastCompleteStage(int stageID) = 0;
    // The lobby goes back to the guild's co-op stages after this battle.
    virtual void ReturnToGuildLegend() = 0;
    // Hides the battle panels and opens the result screen.
    virtual void ShowResultPanel(const BattleSubPram& param) = 0;
    // The screen's sleep time-out goes back to the system setting.
    virtual void RestoreSleepTimeout() = 0;
    // The attribution event of a won ranked match.
    virtual void OnPlayerWinRankMode() = 0;
};

} // namespace game

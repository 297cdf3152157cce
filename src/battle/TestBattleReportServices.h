#pragma once

#include "battle/BattleReportServices.h"
#include "battle/BattleSubPram.h"

#include <optional>

#ifdef TACTICS_DEVELOPMENT

namespace game {

// Where a developer's test battle reports its end. No game server takes
// part: every request fails at once, so the result opens with the local
// values marked unconfirmed, and nothing is counted as the player's play or
// progress (no analytics, no last stage, no replay to watch). The result
// opens the result screen, whose way out goes back to login in test mode,
// which ends it. Development builds only.
class TestBattleReportServices final : public BattleReportServices {
public:
    RoutinePtr SendAsync(std::shared_ptr<FlashAsyncRequest> request) override;
    void TrackCustomizedEvent(const std::string&, const std::string&) override {}
    void SendReplayData() override {}
    void FillReportInput(BattleReportInput&) override {}
    void SetLastCompleteStage(int) override {}
    void ReturnToGuildLegend() override {}
    void ShowResultPanel(const BattleSubPram& param) override;
    void RestoreSleepTimeout() override {}
    void OnPlayerWinRankMode() override {}

    // The result shown last, if any.
    const std::optional<BattleSubPram>& Shown() const { return shown_; }

private:
    std::optional<BattleSubPram> shown_;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT

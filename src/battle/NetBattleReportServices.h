#pragma once

#include "battle/BattleReportServices.h"
#include "battle/BattleSubPram.h"
#include "battle/SingleReplay.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class BattleAnalytics;
class NetManager;
class ReportPlayerServices;
class ServerMatch;

// Where a battle played with the game server reports its end: the requests
// go over the connection, the replay header goes to the player's replay list
// for fight types others can watch, the play-end event to the analytics, and
// the report's input comes from the match, the stage rows and what the
// client holds of its player. The result opens the result screen
// "Panel_battle_sub" over the hidden battle panels.
class NetBattleReportServices final : public BattleReportServices {
public:
    // A report request unanswered after this long (unscaled seconds) is
    // given up, so that the result still opens, unconfirmed.
    static constexpr double AnswerTimeout = 30.0;
    static constexpr const char* ResultPanel = "Panel_battle_sub";

    NetBattleReportServices(NetManager& manager, const ServerMatch& match, ReportPlayerServices& player,
                            BattleAnalytics& analytics);

    // The match of the battle started now.
    void SetMatch(const ServerMatch& match) { match_ = &match; }

    RoutinePtr SendAsync(std::shared_ptr<FlashAsyncRequest> request) override;
    void TrackCustomizedEvent(const std::string& name, const std::string& text) override;
    void SendReplayData() override;
    void FillReportInput(BattleReportInput& input) override;
    void SetLastCompleteStage(int stageID) override;
    void ReturnToGuildLegend() override;
    void ShowResultPanel(const BattleSubPram& param) override;
    void RestoreSleepTimeout() override;
    void OnPlayerWinRankMode() override;

    // The header of the replay of the battle just played, as the replay list
    // keeps it: every player of the match, computer players included.
    static SingleReplay ReplayHeaderOf(const ServerMatch& match, int stageID, int round, std::int64_t utcTicks);
    // Now on the device's clock, in 100-nanosecond intervals since the
    // start of year 1 (UTC).
    static std::int64_t UtcTicksNow();
    // The player's towers on a stage: its events that tag cells 1001 or
    // 1002; 0 without a stage row or event group.
    static int GetStageTowerNum(int stageID);

    // The result shown last, if any.
    const std::optional<BattleSubPram>& Shown() const { return shown_; }

private:
    NetManager& manager_;
    const ServerMatch* match_;
    ReportPlayerServices& player_;
    BattleAnalytics& analytics_;
    std::optional<BattleSubPram> shown_;
};

} // namespace game

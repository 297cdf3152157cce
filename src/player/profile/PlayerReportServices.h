#pragma once

#include "battle/ReportPlayerServices.h"

namespace game {

// The end of a server battle reads the player's profile, stage progress and
// guild, and hands the finished stage on to the stage catalogue and the
// return to the guild's co-op stages on to the guild.
class PlayerReportServices final : public ReportPlayerServices {
public:
    int Level() const override;
    std::int64_t Exp() const override;
    std::int64_t ExpTop() const override;
    int RankScore() const override;
    int EnterScore() const override { return enterScore_; }
    void MarkBattleEntered() override;
    std::string GuildName() const override;
    bool IsStageFinish(int stageID) const override;
    void SetLastCompleteStage(int stageID) override;
    void ReturnToGuildLegend() override;

    // Installs one as the battle's report player.
    static void Install();

private:
    int enterScore_ = 0;
};

} // namespace game

/*
 * Gives the end of a battle its view of the player by forwarding each question to the profile, the
 * stage manager or the guild manager at the moment it is asked. Only the rank score at battle
 * entry is kept here, so that it can be compared with the current one afterwards.
 */
#include "player/profile/PlayerReportServices.h"

#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerGuild.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

// Caps before the cast, because 2^63 would turn negative; it reads as 2^63 - 1 instead.
std::int64_t Signed(std::uint64_t value)
{
    return static_cast<std::int64_t>(std::min<std::uint64_t>(value, std::numeric_limits<std::int64_t>::max()));
}

} // namespace

int PlayerReportServices::Level() const { return PlayerGlobal::Instance()->level(); }

std::int64_t PlayerReportServices::Exp() const { return Signed(PlayerGlobal::Instance()->exp()); }

std::int64_t PlayerReportServices::ExpTop() const { return Signed(PlayerGlobal::Instance()->expTop()); }

int PlayerReportServices::RankScore() const { return PlayerGlobal::Instance()->GetPlayerRankScore(); }

// Must run before the battle's result changes the score; until then EnterScore reads 0.
void PlayerReportServices::MarkBattleEntered() { enterScore_ = RankScore(); }

bool PlayerReportServices::IsStageFinish(int stageID) const { return StageManager::Instance().IsStageFinish(stageID); }

void PlayerReportServices::SetLastCompleteStage(int stageID) { StageManager::Instance().lastCompleteStage = stageID; }

void PlayerReportServices::Install() { ReportPlayerServices::Install(std::make_shared<PlayerReportServices>()); }

// A player without a guild gives an empty name.
std::string PlayerReportServices::GuildName() const
{
    const ManagerGuild& guild = ManagerGuild::Instance();
    return guild.SelfGuild ? guild.SelfGuild->GuildName : std::string();
}

void PlayerReportServices::ReturnToGuildLegend() { ManagerGuild::Instance().returnToGuildLegend = true; }

} // namespace game

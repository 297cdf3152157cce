/*
 * Both calls write one info log line and return. The size logged is in bytes, so non-ASCII text
 * counts more than its letters.
 */
#include "battle/flow/LoggedBattleAnalytics.h"

#include "core/Log.h"

namespace game {

void LoggedBattleAnalytics::TrackCustomizedEvent(const std::string& name, const std::string& text)
{
    Log::Info("analytics event {0} ({1} bytes): no analytics service to hand it to", name, text.size());
}

void LoggedBattleAnalytics::OnPlayerWinRankMode()
{
    Log::Info("analytics: a ranked win, no attribution service to report it to");
}

} // namespace game

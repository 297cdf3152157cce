/*
 * Passes two battle reports straight to static plug-in calls, keeping no state: the customised
 * event unchanged, the ranked win without any data.
 */
#include "player/platform/PlatformBattleAnalytics.h"

#include "player/platform/QXOrvoTunePlugin.h"
#include "scenes/QXOrvoGamePlugin.h"

namespace game {

void PlatformBattleAnalytics::TrackCustomizedEvent(const std::string& name, const std::string& text)
{
    QXOrvoGamePlugin::spriglyTrackCustomizedEvents(name, text);
}

void PlatformBattleAnalytics::OnPlayerWinRankMode() { QXOrvoTunePlugin::OnPlayerWin_1_game_RankMode(); }

} // namespace game

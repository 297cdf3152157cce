#pragma once

#include "battle/BattleAnalytics.h"

namespace game {

// A battle's end as the platform reports it: the play-end event goes to the
// publisher's analytics service as a customised event, a won ranked match
// to the attribution plug-in.
class PlatformBattleAnalytics final : public BattleAnalytics {
public:
    void TrackCustomizedEvent(const std::string& name, const std::string& text) override;
    void OnPlayerWinRankMode() override;
};

} // namespace game

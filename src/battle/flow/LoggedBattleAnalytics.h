#pragma once

#include "battle/flow/BattleAnalytics.h"

namespace game {

// The analytics of a client without the publisher's platform: each event is
// noted in the log by its name and size only. Its text names the player
// (the player's global id, the guild), which has no place in a log.
class LoggedBattleAnalytics final : public BattleAnalytics {
public:
    void TrackCustomizedEvent(const std::string& name, const std::string& text) override;
    void OnPlayerWinRankMode() override;
};

} // namespace game

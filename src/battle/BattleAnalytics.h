#pragma once

#include <string>

namespace game {

// The publisher's analytics as a battle's end uses them: the play-end event
// and the attribution event of a won ranked match. The platform layer will
// fill it with the publisher's services.
class BattleAnalytics {
public:
    virtual ~BattleAnalytics() = default;

    // A customised event: its name and its JSON text.
    virtual void TrackCustomizedEvent(const std::string& name, const std::string& text) = 0;
    virtual void OnPlayerWinRankMode() = 0;
};

} // namespace game

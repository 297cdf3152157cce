#pragma once

#include <memory>
#include <string>

#include "battle/BattleResultServices.h"
#include "core/Yielded.h"

namespace game {

class FlashAsyncRequest;
struct BattleReportInput;

// What the end-of-battle report needs beyond the result screen: the game
// server, the analytics service and the replay upload.
class BattleReportServices : public BattleResultServices {
public:
    // Sends an awaitable request; the routine ends when it is answered or has
    // failed (the request then holds the answer, or none).
    virtual RoutinePtr SendAsync(std::shared_ptr<FlashAsyncRequest> request) = 0;
    // The play-end analytics event.
    virtual void TrackCustomizedEvent(const std::string& name, const std::string& text) = 0;
    // The header of the battle's replay, for fight types others can watch.
    virtual void SendReplayData() = 0;
    // What the player data, the match and the stage rows add to a report
    // whose battle facts are taken: the play-end context with the stage's
    // tower count, whether the match is ranked or can be watched, the local
    // player's standing and the result screen's mode.
    virtual void FillReportInput(BattleReportInput& input) = 0;
};

} // namespace game

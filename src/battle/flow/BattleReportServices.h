#pragma once

#include <memory>
#include <string>

#include "battle/flow/BattleResultServices.h"
#include "core/Yielded.h"

namespace game {

class FlashAsyncRequest;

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
};

} // namespace game

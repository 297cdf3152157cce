#pragma once

#include <memory>

namespace game {

class FlashBaseRequest;

// Where the battle queue hands the passes it sends: the connection to the
// game server in a real battle. The request is handed in as it stands and
// handed in again, the very same object, when it is sent again, so a resend
// carries identical bytes.
class FightPassSender {
public:
    virtual ~FightPassSender() = default;

    // Logged in and on the map: sends go out now.
    virtual bool IsConnected() const = 0;
    virtual void Send(std::shared_ptr<FlashBaseRequest> request) = 0;
};

} // namespace game

#pragma once

namespace game {

class FlashResponseBase;

// What the network manager tells its owner (the global scene): the key has
// arrived, a connection ended (reason 0: lost or never made; 1: closed on
// request), a server message came in.
class NetConnectionEvents {
public:
    virtual ~NetConnectionEvents() = default;
    virtual void OnNetConneted() = 0;
    virtual void OnNetDisconnected(int reason) = 0;
    virtual void OnNetMessage(FlashResponseBase& message) = 0;
};

} // namespace game

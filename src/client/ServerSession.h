#pragma once

#include "net/NetConnectionEvents.h"

#include <memory>
#include <string>

namespace game {

class NetReceiverGlobal;

// The client's connection to the game server given by --server, until the
// global scene's login sequence takes it over: once the pre-login screen is
// up it connects, goes straight to receiving (no login request exists yet)
// and hands every server message to the receiver's table, whose handlers
// fill the player data; a development server's pushed login burst so fills
// the player. Step it once per frame.
class ServerSession final : public NetConnectionEvents {
public:
    // `server` is HOST:PORT, or empty for none.
    explicit ServerSession(std::string server);
    ~ServerSession() override;
    ServerSession(const ServerSession&) = delete;
    ServerSession& operator=(const ServerSession&) = delete;

    void Step();
    bool Connected() const { return connected_; }
    // Messages handed to the receiver so far.
    int Received() const { return received_; }
    // Connected, and the player's state (366) has arrived: the login's
    // messages are in.
    bool PlayerIn() const;

    void OnNetConneted() override { connected_ = true; }
    void OnNetDisconnected(int reason) override;
    void OnNetMessage(FlashResponseBase& message) override;

private:
    std::string server_;
    std::unique_ptr<NetReceiverGlobal> receiver_;
    bool tried_ = false;
    bool connecting_ = false;
    bool connected_ = false;
    int received_ = 0;
};

} // namespace game

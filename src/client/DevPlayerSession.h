#pragma once

#ifdef TACTICS_DEVELOPMENT

#include "net/NetConnectionEvents.h"

#include <memory>
#include <string>

namespace game {

// For a development build's --dev-player: once the pre-login screen is up it
// applies the development server's sample player (from the resources)
// through the apply-functions, as the login's messages will, and, with
// --server, connects to that server and keeps the connection stepped, so
// that requests of the player data reach it; every server message goes to
// the message handlers (NetReceiverGlobal). Step it once per frame.
class NetReceiverGlobal;

class DevPlayerSession final : public NetConnectionEvents {
public:
    // `server` is HOST:PORT, or empty for none.
    explicit DevPlayerSession(std::string server);
    ~DevPlayerSession() override;

    void Step();
    bool Applied() const { return applied_; }
    bool Connected() const { return connected_; }

    void OnNetConneted() override { connected_ = true; }
    void OnNetDisconnected(int reason) override;
    void OnNetMessage(FlashResponseBase& message) override;

private:
    std::string server_;
    bool tried_ = false;
    bool applied_ = false;
    bool connecting_ = false;
    bool connected_ = false;
    std::unique_ptr<NetReceiverGlobal> receiver_;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT

/*
 * Puts a sample player into the player data without a login and can then open a server connection,
 * both driven from Step. A frame first steps a connection opened earlier and then, until the one
 * attempt is made, looks for the pre-login panel. The attempt reads the file, applies it, parses
 * the address and connects, and a failure on the way is logged and ends it. The object is also the
 * connection's event sink, and its callbacks set the flag that Step reads.
 */
#include "client/DevPlayerSession.h"
#include "client/ServerAddress.h"

#ifdef TACTICS_DEVELOPMENT

#include "core/Log.h"
#include "engine/core/ResourceStore.h"
#include "net/FlashResponseBase.h"
#include "net/NetManager.h"
#include "net/receiver/NetReceiverGlobal.h"
#include "player/dev/SamplePlayer.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/ScenePrelogin.h"
#include "ui/framework/PanelManager.h"


namespace game {

namespace {

// Writes host and port only on success; the parser's error text is dropped, as the caller logs the
// expected form.
bool ParseServer(const std::string& server, std::string& host, int& port)
{
    std::string error;
    const auto address = ServerAddress::Parse(server, error);
    if (!address)
        return false;
    host = address->host;
    port = address->port;
    return true;
}

} // namespace

DevPlayerSession::DevPlayerSession(std::string server) : server_(std::move(server)) {}

DevPlayerSession::~DevPlayerSession()
{
    // The manager was given this object as its event sink, so the sink is cleared before the
    // object goes. Without a connection of its own the session leaves the sink alone.
    if (connecting_)
        NetManager::Instance().SetEvents(nullptr);
}

void DevPlayerSession::Step()
{
    // Stands before the tried_ check, which returns in every frame after the attempt and would
    // leave the connection unstepped.
    if (connecting_) {
        NetManager& manager = NetManager::Instance();
        manager.Update();
        // No login exists to ask for yet: the connection goes straight to
        // receiving, and the queued requests go out.
        if (connected_ && manager.State() == NetManager::eNetState::Connected)
            manager.ProcessReceive();
    }
    if (tried_)
        return;
    PanelManager* panels = PanelManager::Instance();
    PanelBase* prelogin = panels ? panels->GetPanel(ScenePrelogin::PanelName) : nullptr;
    if (!prelogin || !prelogin->IsActive())
        return;
    // Set before the work, so that an unreadable file or a bad address is not retried and logged
    // again each frame.
    tried_ = true;

    const engine::ResourceData file = engine::ResourceStore::Shared().Load("devserver/sample-player.json");
    if (!file.Ok()) {
        Log::Error("dev player: the sample player cannot be read: {0}", file.Error());
        return;
    }
    const std::string text(file.Bytes().begin(), file.Bytes().end());
    if (const std::optional<std::string> error = SamplePlayer::Apply(text)) {
        Log::Error("dev player: {0}", *error);
        return;
    }
    applied_ = true;
    Log::Info("dev player: player {0} applied", PlayerGlobal::Instance()->playerID());

    if (server_.empty())
        return;
    std::string host;
    int port = 0;
    if (!ParseServer(server_, host, port)) {
        Log::Error("dev player: --server takes HOST:PORT, not '{0}'", server_);
        return;
    }
    NetManager& manager = NetManager::Instance();
    manager.SetEvents(this);
    manager.Connect(host, port);
    connecting_ = true;
}

void DevPlayerSession::OnNetDisconnected(int reason)
{
    // Stops the receiving in Step, while the manager's Update goes on because connecting_ stays
    // set.
    connected_ = false;
    Log::Warn("dev player: the connection ended ({0})", reason);
}

void DevPlayerSession::OnNetMessage(FlashResponseBase& message)
{
    if (!receiver_)
        receiver_ = NetReceiverGlobal::Create();
    receiver_->OnSvrNetEvent(message.prt(), message);
}

} // namespace game

#endif // TACTICS_DEVELOPMENT

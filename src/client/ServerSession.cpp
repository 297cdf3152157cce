/*
 * Waits for the pre-login panel, then makes one attempt to connect the shared NetManager with this
 * object as its event sink. From then on each Step updates the manager and, while connected, asks
 * it to process received messages, which OnNetMessage passes to the receiver and counts.
 */
#include "client/ServerSession.h"

#include "client/ServerAddress.h"
#include "core/Log.h"
#include "net/FlashResponseBase.h"
#include "net/NetManager.h"
#include "net/receiver/NetReceiverGlobal.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/ScenePrelogin.h"
#include "ui/framework/PanelBase.h"
#include "ui/framework/PanelManager.h"

namespace game {

ServerSession::ServerSession(std::string server) : server_(std::move(server)) {}

ServerSession::~ServerSession()
{
    // The manager is shared and outlives this session, so it must not keep a pointer to it.
    // Without an attempt made, the events were not set here and are left alone.
    if (connecting_) NetManager::Instance().SetEvents(nullptr);
}

void ServerSession::Step()
{
    if (connecting_) {
        NetManager& manager = NetManager::Instance();
        manager.Update();
        if (connected_ && manager.State() == NetManager::eNetState::Connected) manager.ProcessReceive();
    }
    if (tried_ || server_.empty()) return;
    // The handlers' texts come from the design data, which comes with the
    // pre-login scene.
    PanelManager* panels = PanelManager::IsTouched() ? PanelManager::Instance() : nullptr;
    PanelBase* prelogin = panels ? panels->GetPanel(ScenePrelogin::PanelName) : nullptr;
    if (!prelogin || !prelogin->IsActive()) return;
    // Set before parsing, so a malformed address is logged once and not on every frame.
    tried_ = true;
    std::string error;
    const auto address = ServerAddress::Parse(server_, error);
    if (!address) {
        Log::Error("server: --server takes HOST:PORT, not '{0}': {1}", server_, error);
        return;
    }
    // The receiver must exist before the connection does, because OnNetMessage uses it without a
    // null check.
    receiver_ = NetReceiverGlobal::Create();
    NetManager& manager = NetManager::Instance();
    manager.SetEvents(this);
    manager.Connect(address->host, address->port);
    connecting_ = true;
}

bool ServerSession::PlayerIn() const
{
    return connected_ && PlayerGlobal::IsTouched() &&
           PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::SyncState, 0);
}

void ServerSession::OnNetDisconnected(int reason)
{
    connected_ = false;
    Log::Warn("server: the connection ended ({0})", reason);
}

void ServerSession::OnNetMessage(FlashResponseBase& message)
{
    ++received_;
    receiver_->OnSvrNetEvent(message.prt(), message);
}

} // namespace game

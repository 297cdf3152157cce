/*
 * Forwards the battle queue's connection check and requests to the NetManager, which must outlive
 * this sender.
 */
#include "battle/NetManagerFightPassSender.h"

#include "net/FlashBaseRequest.h"
#include "net/NetManager.h"

namespace game {

bool NetManagerFightPassSender::IsConnected() const
{
    return manager_.IsConnected();
}

void NetManagerFightPassSender::Send(std::shared_ptr<FlashBaseRequest> request)
{
    manager_.Send(std::move(request));
}

} // namespace game

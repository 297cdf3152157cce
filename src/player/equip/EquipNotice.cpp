/*
 * Packs a notice kind and an item id, in that order, into one request and hands it to the current
 * player sender.
 */
#include "player/equip/EquipNotice.h"

#include "net/FlashBaseRequest.h"
#include "player/PlayerSender.h"

#include <memory>

namespace game {

void SendUniqueNotice(eUniqueNoticeKind kind, std::int32_t id)
{
    auto request = std::make_shared<FlashBaseRequest>(UNIQUE_NOTICE_REQUEST);
    request->WriteInt32(static_cast<std::int32_t>(kind));
    request->WriteInt32(id);
    PlayerSender::Current().Send(request);
}

} // namespace game

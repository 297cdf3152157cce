/*
 * Unpacks keyed records for two platform modules and stores the values under key 1 in the matching
 * manager singleton.
 */
#include "net/receiver/NetReceiverGlobal.h"

#include "net/FlashResponseBase.h"
#include "player/platform/ManagerOrvoGame.h"
#include "player/platform/ManagerWyGame.h"

namespace game {

void NetReceiverGlobal::OnOrvoGameModule(FlashResponseBase& reader)
{
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        if (key == 1) ManagerOrvoGame::Instance().nOrvoInviteCount(reader.ReadC_Int());
    });
}

void NetReceiverGlobal::OnWyGameModule(FlashResponseBase& reader)
{
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        if (key != 1) return;
        ManagerWyGame& hall = ManagerWyGame::Instance();
        // The reads follow the record's layout, an int and then two flag bytes, so these three
        // statements must keep their order.
        hall.HallVipLevel = reader.ReadC_Int();
        hall.IsYearVip = reader.ReadC_BYTE() != 0;
        hall.IsSuperVip = reader.ReadC_BYTE() != 0;
    });
}

} // namespace game

#include "player/commerce/PayStoreApply.h"

#include "player/commerce/ManagerPayStore.h"
#include "player/platform/QXOrvoGamePlugin.h"

namespace game {

void ApplyPayStoreInfo(ManagerPayStore& store, std::span<const PayStoreRecord> records)
{
    for (const PayStoreRecord& record : records) {
        if (record.flag != 0)
            continue;
        if (record.key == 1) {
            store.nStorePoint = record.storePoint;
            store.nFreePoint = record.freePoint;
            store.bFirstPayState = record.firstPayState;
            if (ManagerPayStore::GetKeptTrade())
                ManagerPayStore::ForgetKeptTrade();
        } else if (record.key == 2) {
            store.SetOnSellPayItem(record.onSale);
        } else if (record.key > 100) {
            store.SetPayItemStatus(record.key - 100, record.status);
        }
    }
    QXOrvoGamePlugin::isNeedSendUserInfo = true;
}

} // namespace game

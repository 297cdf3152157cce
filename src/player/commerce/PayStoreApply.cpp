/*
 * Passes pay store updates into the ManagerPayStore singleton, and marks their end with a plugin
 * flag.
 */
#include "player/commerce/PayStoreApply.h"

#include "player/commerce/ManagerPayStore.h"
#include "scenes/QXOrvoGamePlugin.h"

namespace game::PlayerApply {

void PayStoreBalances(std::int32_t storePoint, std::int32_t freePoint, bool firstPayState)
{
    ManagerPayStore& store = ManagerPayStore::Instance();
    store.nStorePoint = storePoint;
    store.nFreePoint = freePoint;
    store.bFirstPayState = firstPayState;
    // Fresh balances make a kept trade obsolete, so it is dropped once they are stored.
    if (ManagerPayStore::GetKeptTrade())
        ManagerPayStore::ForgetKeptTrade();
}

void PayStoreOnSale(ServerBitArray bits) { ManagerPayStore::Instance().SetOnSellPayItem(bits); }

void PayStoreItemStatus(std::int32_t key, std::uint8_t status)
{
    // Item keys start above 100: 103 sets item 3, and 100 or less is ignored.
    if (key > 100)
        ManagerPayStore::Instance().SetPayItemStatus(key - 100, status);
}

void PayStoreEnd() { QXOrvoGamePlugin::isNeedSendUserInfo = true; }

} // namespace game::PlayerApply

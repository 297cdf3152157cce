#pragma once

#include "core/Routine.h"

#include <string>

namespace game {

class ManagerPayStore;

// A whole real-money purchase in the order the cash shop runs it: the
// platform's notice re-check, the trade on the server (298, and 303 waiting),
// the store purchase with the trade id as its order id, then the settlement.
// The task ends with a bool result, true once the server has settled.
// A settled purchase is reported to the attribution service for the player
// signed in, unless the caller says not to (a purchase in a battle).
class PayStorePurchase {
public:
    static RoutinePtr coBuy(ManagerPayStore& store, int payitemID, std::string gameName = {},
                            bool reportPurchase = true);
    // Asks the platform's store for the products on sale (the store's product
    // ids) and writes what it reports back into the pay items.
    static RoutinePtr coGetProductInfo(ManagerPayStore& store);
};

} // namespace game

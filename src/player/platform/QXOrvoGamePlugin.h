#pragma once

#include "core/Routine.h"

#include <string>

namespace game {

// The publisher platform's plug-in as the player data uses it: the notice
// re-check, the store's product query and purchase, the analytics funnel.
// Everything goes to the services in PlatformServices.
class QXOrvoGamePlugin {
public:
    // Ends when the platform's notice re-check is done.
    static RoutinePtr coOrvoCheckUpdate();
    // Asks the store for the products on sale (ManagerPayStore's product ids)
    // and writes what it reports back into the pay items.
    static RoutinePtr billingGetProductInfo();
    // Result true when the store has charged.
    static RoutinePtr billingDoPurchase(const std::string& productId, const std::string& orderId,
                                        const std::string& param);
    // The store's last code: -1 while a call runs, 0 on success.
    static int nErrorCode();

    static void spriglyTrackSequentialEvents(const std::string& key, const std::string& value);
    // Only a state that differs from the current one is passed on.
    static void spriglySetUserState(int state);

    // Set by every pay-store message: the user information goes to the
    // platform again.
    static inline bool isNeedSendUserInfo = false;
};

} // namespace game

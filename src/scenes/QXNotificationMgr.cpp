#include "scenes/QXNotificationMgr.h"

#include "core/Log.h"

namespace game {

void QXNotificationMgr::Awake() { Log::Info("local notifications: no platform notifications on this device"); }

} // namespace game

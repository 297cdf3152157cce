/*
 * Decides which reminders to hand over when the application is paused and withdraws them on
 * resume. The push switches live as bits in one ClientPrefs number; for each kind
 * SendLocalNotification checks its bit, works out the delay in seconds and lists the reminder with
 * NotificationMgr. SendAllNotification then passes the list on in one go. Bridge errors are caught
 * and logged in Start and OnApplicationPause, but not in SendLocalNotification itself.
 */
#include "player/platform/QXNotificationMgr.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "engine/platform/PlatformClassBridge.h"
#include "engine/platform/RunningPlatform.h"
#include "player/platform/NotificationMgr.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerChest.h"
#include "scenes/SceneGlobal.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

bool QXNotificationMgr::GetPushStatus(eLocalNotiType type) {
    // NONE has no bits and always reads false; ALL reads true when either kind is on.
    return (ClientPrefs::PushNotificationStatus() & static_cast<std::int32_t>(type)) != 0;
}

void QXNotificationMgr::SetPushStatus(eLocalNotiType type, bool status) {
    const std::int32_t bits = static_cast<std::int32_t>(type);
    const std::int32_t current = ClientPrefs::PushNotificationStatus();
    // Only the bits of this kind change: with 3 stored, switching EnergyFull (2) off leaves 1.
    ClientPrefs::SetPushNotificationStatus(status ? (current | bits) : (current & ~bits));
}

void QXNotificationMgr::SendLocalNotification(eLocalNotiType sendType) {
    if (!GetPushStatus(sendType)) return;
    int delay = 0;
    if (sendType == eLocalNotiType::TreasureBoxUnlocked) {
        delay = ManagerChest::Instance().GetFirstChestTime();
    } else if (sendType == eLocalNotiType::EnergyFull) {
        PlayerGlobal& player = *PlayerGlobal::Instance();
        if (player.Energy() >= player.MaxEnergy()) return;
        // The platform takes the delay in 32 bits: a longer countdown is
        // scheduled at the latest time it can name.
        const std::int64_t left = PlayerGlobal::WholeSecondsLeft(player.FullEnergyTime);
        delay = static_cast<int>(std::min<std::int64_t>(left, std::numeric_limits<std::int32_t>::max()));
    }
    const std::string text = GameData::GetUIString(PanelUiDefine::LOCAL_NOTIFICATION, static_cast<int>(sendType), "", "", "");
    // A delay of 0 or less lists nothing. ALL always ends here, since neither branch above sets a
    // delay for it.
    if (delay < 1) return;
    (void)NotificationMgr::Instance().scheduleNotification(delay, ProductName, text, text, "", static_cast<std::int32_t>(sendType),
                                                           false);
}

void QXNotificationMgr::Start() {
    try {
        NotificationMgr::Instance().RegisterNotification();
    } catch (const engine::PlatformBridgeError& error) {
        Log::Error("local notifications: the platform's notification class is not there: {0}", error.what());
    }
}

void QXNotificationMgr::OnApplicationPause(bool paused) {
    // This guard covers the resume as well, so nothing is cancelled until the login state is past
    // Map.
    if (SceneGlobal::LoginState <= eLoginState::Map || !engine::RunningPlatform::IsPhone()) return;
    // A platform that fails costs the reminders, never the pause or resume.
    try {
        if (!paused) {
            NotificationMgr::Instance().cancelAllNotifications();
            return;
        }
        for (const eLocalNotiType type : {eLocalNotiType::NONE, eLocalNotiType::TreasureBoxUnlocked, eLocalNotiType::EnergyFull,
                                          eLocalNotiType::ALL})
            SendLocalNotification(type);
        NotificationMgr::Instance().SendAllNotification();
    } catch (const engine::PlatformBridgeError& error) {
        Log::Error("local notifications: the platform refused: {0}", error.what());
    }
}

} // namespace game

#pragma once

#include "core/SingletonBase.h"

#include <cstdint>

namespace game {

// The local-notification policy: when a logged-in player leaves the game it
// schedules a reminder for the first locked chest opening and for the energy
// bar filling up, each when the player has that kind switched on; coming back
// cancels everything scheduled. Only a phone schedules anything.
class QXNotificationMgr final : public SingletonBase<QXNotificationMgr> {
public:
    // The kinds, as push-status bits and as the notifications' request codes.
    enum class eLocalNotiType : std::int32_t { NONE = 0, TreasureBoxUnlocked = 1, EnergyFull = 2, ALL = 3 };

    // The title of every reminder: the application's name, as its window shows it.
    static constexpr const char* ProductName = "Tactics";

    static bool GetPushStatus(eLocalNotiType type);
    static void SetPushStatus(eLocalNotiType type, bool status);
    // Lists the reminder of one kind when it is switched on and lies at least
    // a second ahead; it reaches the platform with the next send of all.
    static void SendLocalNotification(eLocalNotiType sendType);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

} // namespace game

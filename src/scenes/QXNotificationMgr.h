#pragma once

#include "core/SingletonBase.h"

namespace game {

// The local-notification manager: the phone's scheduled reminders go through
// it. It exists from the pre-login scene on (which touches it) for the rest
// of the application; a desktop schedules nothing.
class QXNotificationMgr final : public SingletonBase<QXNotificationMgr> {
protected:
    void Awake() override;
};

} // namespace game

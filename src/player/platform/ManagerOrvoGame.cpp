#include "player/platform/ManagerOrvoGame.h"

#include "player/platform/PlatformServices.h"

namespace game {

ManagerOrvoGame& ManagerOrvoGame::Instance()
{
    static ManagerOrvoGame instance;
    return instance;
}

void ManagerOrvoGame::nOrvoInviteCount(int count)
{
    const bool reached = count == InviteEventCount && inviteCount_ != InviteEventCount;
    inviteCount_ = count;
    if (reached) {
        AttributionEvent event;
        event.name = "invite";
        PlatformServices::Attribution().Track(event);
    }
}

} // namespace game

/*
 * Supplies the one shared instance, built on the first call.
 */
#include "player/platform/ManagerWyGame.h"

namespace game {

ManagerWyGame& ManagerWyGame::Instance()
{
    static ManagerWyGame instance;
    return instance;
}

} // namespace game

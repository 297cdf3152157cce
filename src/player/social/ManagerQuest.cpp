/*
 * Creates the single shared ManagerQuest when Instance is first called.
 */
#include "player/social/ManagerQuest.h"

namespace game {

ManagerQuest& ManagerQuest::Instance()
{
    static ManagerQuest instance;
    return instance;
}

} // namespace game

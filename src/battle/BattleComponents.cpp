/*
 * Hands the registry on to the board's own registration, which does the work.
 */
#include "battle/BattleComponents.h"

#include "rules/board/BoardComponents.h"
#include "engine/templates/ComponentRegistry.h"

namespace game {

void RegisterBattleComponents(engine::ComponentRegistry& registry)
{
    RegisterBoardComponents(registry);
}

} // namespace game

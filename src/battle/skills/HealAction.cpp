#include "battle/skills/HealAction.h"

#include "battle/board/CharObject.h"

namespace game {

Task HealAction::Action()
{
    healed_ = actor()->Heal(healPoint_);
    co_return;
}

} // namespace game

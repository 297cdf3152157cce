/*
 * Ties a unit to its AI object, which Think consults only for a living, AI-controlled, non-soul
 * unit.
 */
#include "rules/board/CharObject.h"

#include "rules/board/ChessFactory.h"

namespace game {

void CharObject::SetAIMode(int mode, int aiIndex) { aiPlayer_ = ChessFactory::_CreateAiObj(mode, this, aiIndex); }

bool CharObject::Think()
{
    if (!isAIControl || !aiPlayer_ || isDead() || isSoul()) return false;
    return aiPlayer_->Think();
}

} // namespace game

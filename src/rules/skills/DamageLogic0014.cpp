/*
 * Creates a unit per cell through the caster's factory, then sets its tag and life. It works at
 * once and chains no action.
 */
#include "rules/skills/DamageLogic0014.h"

#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "design/SkillDataPacket.h"

namespace game {

DamageLogicBase::Chain DamageLogic0014::ProcessLogicPos(const MapNode& pos)
{
    const int dataID = skillData_->SkillParam1;
    if (dataID <= 0) {
        return std::nullopt;
    }
    int team = self_->ownTeamID();
    if (skillData_->SkillParam3 == 1 && (team == 1 || team == 2)) {
        // Swaps the two sides: 3 - 1 = 2 and 3 - 2 = 1. Any other team id is kept.
        team = 3 - team;
    }
    CharObject* unit = self_->chessFactory()->CreateComObject(dataID, pos.position, team, self_);
    if (!unit) {
        return std::nullopt;
    }
    if (skillData_->SkillParam3 == 2) {
        unit->chessTag = self_->chessTag;
    }
    unit->SetLifeTurn(skillData_->SkillParam2);
    return std::nullopt;
}

} // namespace game

/*
 * Turns a skill's logic id into its action object through one process-wide creator function. Until
 * a creator is set, each request is logged as an error and yields null.
 */
#include "battle/board/ChessFactory.h"

#include "core/Log.h"

namespace game {

ChessFactory::SkillCreator& ChessFactory::SkillCreatorSlot()
{
    static SkillCreator creator;
    return creator;
}

void ChessFactory::SetSkillCreator(SkillCreator creator)
{
    SkillCreatorSlot() = std::move(creator);
}

WyObjectActionPtr ChessFactory::_CreateSkillObj(int logicID, CharObject* owner)
{
    const SkillCreator& creator = SkillCreatorSlot();
    if (!creator) {
        Log::Error("Skill {0} not defined.", logicID);
        return nullptr;
    }
    return creator(logicID, owner);
}

} // namespace game

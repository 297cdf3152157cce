/*
 * Keeps the installed maker of computer players in a function-local static, which SetAiCreator
 * replaces and _CreateAiObj calls. With none installed the call logs an error and gives null, so
 * callers must test the result.
 */
#include "rules/board/ChessFactory.h"

#include "rules/board/CharObject.h"
#include "rules/board/ComputerPlayer.h"
#include "core/Log.h"

namespace game {

ChessFactory::AiCreator& ChessFactory::AiCreatorSlot()
{
    static AiCreator creator;
    return creator;
}

void ChessFactory::SetAiCreator(AiCreator creator) { AiCreatorSlot() = std::move(creator); }

std::unique_ptr<ComputerPlayer> ChessFactory::_CreateAiObj(int mode, CharObject* unit, int aiIndex)
{
    const AiCreator& creator = AiCreatorSlot();
    if (!creator) {
        Log::Error("ComAI {0} not defined.", mode);
        return nullptr;
    }
    return creator(mode, unit, aiIndex);
}

} // namespace game

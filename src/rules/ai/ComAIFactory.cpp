/*
 * Turns an AI mode number into a new computer player. Install registers a creator that leads to
 * CreateAiObj, which looks the mode up in the table held by Modes; it also hands the skill code
 * its damage estimate.
 */
#include "rules/ai/ComAIFactory.h"

#include "rules/ai/BaseAI.h"
#include "rules/ai/ComAI_0004.h"
#include "rules/ai/ComAI_0005.h"
#include "rules/ai/ComAI_0006.h"
#include "rules/ai/ComAI_0007.h"
#include "rules/ai/ComAI_0009.h"
#include "rules/ai/ComAI_0010.h"
#include "rules/ai/ComAI_0011.h"
#include "rules/ai/ComAI_0099.h"
#include "rules/ai/SkillSimulation.h"
#include "rules/board/ChessFactory.h"
#include "rules/skills/SkillAction.h"
#include "core/Log.h"

namespace game {

namespace {

// Gives each player class the same creator signature, so one map can hold them all; Player must be
// constructible from a unit and an AI index.
template <class Player>
ComAIFactory::Creator Make()
{
    return [](CharObject* unit, int aiIndex) { return std::make_unique<Player>(unit, aiIndex); };
}

} // namespace

const std::map<int, ComAIFactory::Creator>& ComAIFactory::Modes()
{
    // Filled on first use; the table is fixed for the program's life, so every
    // client maps a mode to the same class.
    static const std::map<int, Creator> modes{
        {4, Make<ComAI_0004>()},  {5, Make<ComAI_0005>()},  {6, Make<ComAI_0006>()},  {7, Make<ComAI_0007>()},
        {9, Make<ComAI_0009>()},  {10, Make<ComAI_0010>()}, {11, Make<ComAI_0011>()}, {99, Make<ComAI_0099>()},
    };
    return modes;
}

bool ComAIFactory::HasMode(int mode) { return Modes().contains(mode); }

std::unique_ptr<BaseAI> ComAIFactory::CreateAiObj(int mode, CharObject* unit, int aiIndex)
{
    const auto& modes = Modes();
    const auto found = modes.find(mode);
    // An unlisted mode, such as 8, is logged and yields null, so callers must check the result or
    // ask HasMode first.
    if (found == modes.end()) {
        Log::Error("ComAI {0} not defined.", mode);
        return nullptr;
    }
    return found->second(unit, aiIndex);
}

void ComAIFactory::Install()
{
    // The returned BaseAI pointer converts to its base ComputerPlayer here, with ownership passing
    // to the caller.
    ChessFactory::SetAiCreator([](int mode, CharObject* unit, int aiIndex) -> std::unique_ptr<ComputerPlayer> {
        return CreateAiObj(mode, unit, aiIndex);
    });
    SkillAction::SetTotalDamageEstimate(&SkillSimulation::EstimateTotalDamage);
}

} // namespace game

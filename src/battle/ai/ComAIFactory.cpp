#include "battle/ai/ComAIFactory.h"

#include "battle/ai/BaseAI.h"
#include "core/Log.h"

namespace game {

const std::map<int, ComAIFactory::Creator>& ComAIFactory::Modes()
{
    // Filled on first use; the table is fixed for the program's life, so every
    // client maps a mode to the same class.
    static const std::map<int, Creator> modes = [] {
        std::map<int, Creator> table;
        return table;
    }();
    return modes;
}

bool ComAIFactory::HasMode(int mode) { return Modes().contains(mode); }

std::unique_ptr<BaseAI> ComAIFactory::CreateAiObj(int mode, CharObject* unit, int aiIndex)
{
    const auto& modes = Modes();
    const auto found = modes.find(mode);
    if (found == modes.end()) {
        Log::Error("ComAI {0} not defined.", mode);
        return nullptr;
    }
    return found->second(unit, aiIndex);
}

} // namespace game

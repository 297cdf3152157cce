/*
 * Hands each value of the function-state message to FunctionStateManager and reports the end of
 * the new-player guide when the tutorial bits show it.
 */
#include "player/profile/FunctionStateApply.h"

#include "core/Log.h"
#include "player/platform/QXOrvoTunePlugin.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"

namespace game::PlayerApply {

namespace {


} // namespace

void FunctionStateUnlocks(ServerBitArray array)
{
    FunctionStateManager::Instance().SetFunctionStateData(std::move(array));
}

void FunctionStateTutorials(ServerBitArray array)
{
    // Read before the array is moved away below.
    const bool guideOver = array.GetBit(FunctionStateManager::FUNCTION_GUIDE_1V1_RANK);
    FunctionStateManager::Instance().SetFunctionTutData(std::move(array));
    if (!guideOver)
        return;
    // No earlier state is compared, so each tutorial array with this bit set reports again. The
    // plugin steps in when no handler is installed.
    if (const auto& done = FunctionStateManager::GetReports().newPlayerTutorialDone)
        done();
    else
        QXOrvoTunePlugin::OnNewPlayerTutorialClear();
}

void FunctionStateScreenTutorials(ServerBitArray array)
{
    FunctionStateManager::Instance().SetUITutData(std::move(array));
}

void FunctionStateVip(std::int32_t level) { FunctionStateManager::Instance().SetVipLevel(level); }

void FunctionStateEnd() { PlayerGlobal::Instance()->TouchServerModule(eServerModule::FunctionState); }

} // namespace game::PlayerApply

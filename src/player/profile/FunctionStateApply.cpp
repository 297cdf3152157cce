#include "player/profile/FunctionStateApply.h"

#include "core/Log.h"
#include "player/platform/PlatformServices.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"

namespace game::PlayerApply {

namespace {

AttributionEvent TutorialCompleteEvent()
{
    AttributionEvent event;
    event.name = "tutorial_complete";
    if (PlayerGlobal::IsTouched()) {
        event.playerId = static_cast<int>(PlayerGlobal::Instance()->playerID());
        event.level = PlayerGlobal::Instance()->level();
    }
    return event;
}

} // namespace

void FunctionStateUnlocks(ServerBitArray array)
{
    FunctionStateManager::Instance().SetFunctionStateData(std::move(array));
}

void FunctionStateTutorials(ServerBitArray array)
{
    const bool guideOver = array.GetBit(FunctionStateManager::FUNCTION_GUIDE_1V1_RANK);
    FunctionStateManager::Instance().SetFunctionTutData(std::move(array));
    if (!guideOver)
        return;
    if (const auto& done = FunctionStateManager::GetReports().newPlayerTutorialDone)
        done();
    else
        PlatformServices::Attribution().Track(TutorialCompleteEvent());
}

void FunctionStateScreenTutorials(ServerBitArray array)
{
    FunctionStateManager::Instance().SetUITutData(std::move(array));
}

void FunctionStateVip(std::int32_t level) { FunctionStateManager::Instance().SetVipLevel(level); }

void FunctionStateEnd() { PlayerGlobal::Instance()->TouchServerModule(eServerModule::FunctionState); }

} // namespace game::PlayerApply

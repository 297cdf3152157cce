#include "battle/flow/BattleSwitchDuties.h"

#include "battle/flow/ManagerReplay.h"
#include "engine/core/Time.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneSwitchHooks.h"

namespace game {

namespace {

int& HookId()
{
    static int id = 0;
    return id;
}

} // namespace

void BattleSwitchDuties::Install()
{
    if (HookId() == 0)
        HookId() = SceneSwitchHooks::Add(&BattleSwitchDuties::OnMainSceneSwitch);
}

void BattleSwitchDuties::Uninstall()
{
    SceneSwitchHooks::Remove(HookId());
    HookId() = 0;
}

bool BattleSwitchDuties::IsInstalled() { return HookId() != 0; }

void BattleSwitchDuties::OnMainSceneSwitch(const std::string& sceneName)
{
    engine::Time::SetTimeScale(1.0f);
    // A switch into the battle scene keeps the replay data: it is the
    // replay about to be watched (again).
    if (sceneName != SceneNameDefine::MAIN_SCENE_BATTLE)
        ManagerReplay::Instance().ClearReplayData();
}

} // namespace game

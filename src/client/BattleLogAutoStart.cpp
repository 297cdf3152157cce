#include "client/BattleLogAutoStart.h"

#ifdef TACTICS_DEVELOPMENT

#include "battle/ReplayBattleLauncher.h"
#include "scenes/ScenePrelogin.h"
#include "panels/PanelManager.h"

namespace game {

void BattleLogAutoStart::Step()
{
    if (tried_)
        return;
    // The pre-login screen is where the developer inputs sit.
    PanelManager* panels = PanelManager::Instance();
    PanelBase* prelogin = panels ? panels->GetPanel(ScenePrelogin::PanelName) : nullptr;
    if (!prelogin || !prelogin->IsActive())
        return;
    tried_ = true;
    started_ = ReplayBattleLauncher::Instance().PlayTypedBattleLog(name_);
}

} // namespace game

#endif // TACTICS_DEVELOPMENT

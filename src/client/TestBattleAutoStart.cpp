#include "client/TestBattleAutoStart.h"

#ifdef TACTICS_DEVELOPMENT

#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PanelMsgboxPlaceholder.h"
#include "scenes/ScenePrelogin.h"
#include "ui/framework/PanelPrelogin.h"

namespace game {

namespace {

void Click(engine::GameObject* object)
{
    engine::UICamera::Notify(object, [](engine::UIEventHandler& handler) { handler.OnClick(); });
}

} // namespace

void TestBattleAutoStart::Step()
{
    if (answered_)
        return;
    PanelManager* panels = PanelManager::Instance();
    if (!pressed_) {
        auto* prelogin = panels->GetPanel<PanelPrelogin>(ScenePrelogin::PanelName);
        if (!prelogin || !prelogin->IsActive() || !prelogin->testBattle)
            return;
        Click(prelogin->testBattle.Get());
        pressed_ = true;
        return;
    }
    auto* box = panels->GetPanel<PanelMsgboxPlaceholder>(PanelMsgboxPlaceholder::PanelName);
    if (!box || !box->IsActive() || !box->no)
        return;
    Click(box->no.Get());
    answered_ = true;
}

} // namespace game

#endif // TACTICS_DEVELOPMENT

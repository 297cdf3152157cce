#include "client/TestBattleAutoStart.h"

#ifdef TACTICS_DEVELOPMENT

#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PanelMsgbox.h"
#include "scenes/ScenePrelogin.h"
#include "ui/framework/PanelInit.h"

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
        auto* prelogin = panels->GetPanel<PanelInit>(ScenePrelogin::PanelName);
        if (!prelogin || !prelogin->IsActive() || !prelogin->testBattle)
            return;
        Click(prelogin->testBattle.Get());
        pressed_ = true;
        return;
    }
    auto* box = panels->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName);
    // Touches during the box's pop-in are ignored: wait until it asks.
    if (!box || !box->IsWaitingForAnswer() || !box->_yesnoPage || !box->_yesnoPage->ActiveSelf() ||
        !box->_yesnoPageBtnNo)
        return;
    Click(box->_yesnoPageBtnNo.Get());
    answered_ = true;
}

} // namespace game

#endif // TACTICS_DEVELOPMENT

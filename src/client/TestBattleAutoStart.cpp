#include "client/TestBattleAutoStart.h"

#ifdef TACTICS_DEVELOPMENT

#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"
#include "scenes/ScenePrelogin.h"
#include "panels/PanelInit.h"
#include "ui/hero/prepare/PanelHeroPrepare.h"
#include "ui/login/PanelLogin.h"

namespace game {

namespace {

void Click(engine::GameObject* object)
{
    engine::UICamera::Notify(object, [](engine::UIEventHandler& handler) { handler.OnClick(); });
}

} // namespace

void TestBattleAutoStart::PressStart()
{
    auto* screen = PanelManager::Instance()->GetPanel<PanelHeroPrepare>(PanelHeroPrepare::PanelName);
    if (!screen || !screen->WaitsForStart())
        return;
    Click(screen->Btn_start.Get());
    ++startsPressed_;
}

void TestBattleAutoStart::Step()
{
    if (answered_) {
        PressStart();
        return;
    }
    PanelManager* panels = PanelManager::Instance();
    if (!pressed_) {
        // The pre-login screen has the button, and so has the login screen
        // that follows it once the content is up to date.
        engine::GameObject* button = nullptr;
        auto* prelogin = panels->GetPanel<PanelInit>(ScenePrelogin::PanelName);
        auto* login = panels->GetPanel<PanelLogin>(PanelLogin::PanelName);
        if (prelogin && prelogin->IsActive())
            button = prelogin->testBattle.Get();
        else if (login && login->IsActive()) {
            // The login screen hides its developer buttons until asked.
            if (login->btnFight && !login->btnFight->ActiveInHierarchy()) login->ShowDev();
            button = login->btnFight.Get();
        }
        if (!button)
            return;
        Click(button);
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

// The lobby home's shortcut buttons and entry states that follow the player's
// data: the VIP button's look, the daily-bonus button, the entries that wait
// for a function, the PvP event entries and the selection indicator's fade.
#include "ui/lobby/home/PanelLobbyScreen.h"

#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Color.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/commerce/ManagerDailyBonus.h"
#include "player/profile/FunctionStateManager.h"
#include "player/social/ManagerChallenge.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/ListRowBases.h"
#include "panels/PanelManager.h"

namespace game {

namespace {

// The daily bonus the news button leads to.
constexpr int NewsDailyBonusGroup = 1;
constexpr int DailyBonusFunction = FunctionStateManager::FUNCTION_TYPE_DAILY_DONUS;

} // namespace

void PanelLobbyScreen::UpdateVipButton() {
    engine::GameObject* button = btnWyvip.Get();
    if (!button) return;
    engine::UISprite* sprite = button->GetComponent<engine::UISprite>();
    if (!sprite) return;
    sprite->SetSprite(isOpenWyvip ? VipOpenedSprite : VipSprite);
    // The opened look is wider; a width set otherwise by the design stays.
    if (isOpenWyvip && sprite->Width() == VipWidth) sprite->SetWidth(VipOpenedWidth);
    else if (!isOpenWyvip && sprite->Width() == VipOpenedWidth) sprite->SetWidth(VipWidth);
}

bool PanelLobbyScreen::DailyBonusOpen() {
    const ManagerDailyBonus::BonusPtr bonus = ManagerDailyBonus::Instance()->GetDailyBouns(NewsDailyBonusGroup, false);
    return bonus && !bonus->isDone();
}

void PanelLobbyScreen::OnNews() {
    if (!FunctionStateManager::Instance().CheckFunctionState(DailyBonusFunction) || !DailyBonusOpen()) return;
    Switch("dailybonus", NewsDailyBonusGroup);
}

void PanelLobbyScreen::UpdateEntryAccess() {
    const FunctionStateManager& functions = FunctionStateManager::Instance();
    struct Entry {
        engine::GameObject* entry;
        int function;
    };
    const Entry entries[] = {{btnFree1v1Select.Get(), FunctionStateManager::FUNCTION_TYPE_FREE_2},
                             {btnLadder1v1Select.Get(), FunctionStateManager::FUNCTION_TYPE_LEGEND_2},
                             {btnFree2v2Select.Get(), FunctionStateManager::FUNCTION_TYPE_FREE_4},
                             {btnLadder2v2Select.Get(), FunctionStateManager::FUNCTION_TYPE_LEGEND_4},
                             {btnMissionExpert.Get(), FunctionStateManager::FUNCTION_TYPE_EXPERT_MISSION}};
    // A locked entry still takes the press: it answers with the lock message.
    for (const Entry& e : entries) {
        if (!e.entry) continue;
        if (engine::UIButton* button = e.entry->GetComponent<engine::UIButton>())
            button->SetIsEnabled(functions.CheckFunctionState(e.function));
    }
}

void PanelLobbyScreen::OnPvpEvent(int index) {
    ClientPrefs::SetPvpEventSelect(index);
    UpdatePvpEventMenu(true);
    PanelManager::Instance()->MarkPanelDirty("Panel_pvp_event");
}

void PanelLobbyScreen::FadeSelectIndicator(float val) {
    if (engine::ParticleSystem* sparks = psIndicator.Get()) {
        const engine::Color colour(val, val, val, val);
        sparks->Settings().startColorA = colour;
        sparks->Settings().startColorB = colour;
        sparks->SettingsChanged();
    }
    for (const auto& widget : uiIndicator)
        if (engine::UIWidget* found = widget.Get()) found->SetAlpha(val);
}

} // namespace game

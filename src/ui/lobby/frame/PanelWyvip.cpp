/*
 * Runs a VIP page with nothing but a back button: activation marks the page dirty, and going back
 * clears the lobby's open flag, hides the page and marks the lobby panel for a refresh.
 */
#include "ui/lobby/frame/PanelWyvip.h"

#include "engine/core/GameObject.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"

namespace game {

void PanelWyvip::OnPanelStart() {
    if (engine::GameObject* back = btnBack.Get()) UIEvent(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
}

void PanelWyvip::OnSetActive(bool active, const std::any&) {
    if (active) MarkUIDirty();
}

void PanelWyvip::OnBack() {
    PanelLobby::isOpenWyvip = false;
    PanelManager::Instance()->SetPanelActive(PanelName, false);
    PanelManager::Instance()->MarkPanelDirty(PanelLobby::PanelName);
}

} // namespace game

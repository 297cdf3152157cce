/*
 * Forwards calls made through ILobbyServices to static members of the home sub scene and the lobby
 * panels. Some calls run a function there at once, while others only leave a flag or an id in a
 * static.
 */
#include "client/LobbyServices.h"

#include "receiver/ReceiverScreens.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/LobbySubScenes.h"
#include "ui/lobby/scene/SubSceneHome.h"

#include <memory>

namespace game {

namespace {

class HomeLobbyServices final : public ILobbyServices {
public:
    // The cast checks nothing, so type must already be a LobbyType value.
    void SetLobbyShowType(int type) override { SubSceneHome::SetLobbyShowType(static_cast<SubSceneHome::LobbyType>(type)); }
    void UpdateHeroList() override { PanelLobby::UpdateHeroList(); }
    void UpdateMissionList() override { PanelLobby::RequestMissionList(); }
    void NeedUpdateHeroList() override { PanelLobby::NeedUpdateHeroList = true; }
    void ChooseHeroID(std::int32_t heroID) override { PanelLobby::ChooseHeroID = heroID; }
    void ShowItemPack() override { SubSceneItemPack::ShowItemPack = true; }
    void SetChoiceID(std::int32_t choiceID) override { PanelChoice::ChoiceID = choiceID; }
};

} // namespace

// The adapter has no fields, so installing a fresh one loses no state.
void LobbyServices::Install() {
    ILobbyServices::Install(std::make_shared<HomeLobbyServices>());
}

void LobbyServices::Uninstall() {
    ILobbyServices::Install(nullptr);
}

} // namespace game

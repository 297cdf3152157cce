/*
 * Carries out the scene and panel moves that the match state asks for, by default through the
 * application's own controllers. Callers go through MatchScenes::Current, which picks an installed
 * implementation if there is one and the built-in default otherwise. The scene functions do
 * nothing, or return an empty name, while no scene is current.
 */
#include "player/profile/MatchScenes.h"

#include "battle/GameGlobal.h"
#include "core/Log.h"
#include "player/profile/ManagerMatch.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "panels/PanelManager.h"
#include "panels/WidgetNeighbours.h"

namespace game {

namespace {

// The application's switches (GameGlobal), the scene controller, the
// panel manager and the lobby frame's class-wide mode.
class DefaultMatchScenes final : public MatchScenes {
public:
    std::string CurSceneName() const override
    {
        const SceneBase* scene = SceneController::Instance()->CurScene();
        // With an empty name, SwitchMapState does not take the scene for the lobby: a change to no
        // match calls SwitchLobby, and a ready state without a pending next stage starts nothing.
        return scene ? scene->SceneName() : std::string();
    }
    std::string CurSubSceneName() const override
    {
        const SceneBase* scene = SceneController::Instance()->CurScene();
        return scene ? scene->SubSceneName() : std::string();
    }
    void SwitchLobby() override { GameGlobal::SwitchLobby(); }
    void SwitchBattle() override { GameGlobal::SwitchBattle(); }
    void ReBattle() override { GameGlobal::ReBattle(); }
    void StartSwitchSubScene(const std::string& name) override
    {
        if (SceneBase* scene = SceneController::Instance()->CurScene())
            scene->SwitchSubScene(name, {}, false, false);
    }
    bool PanelIsActive(std::string_view name) const override { return PanelManager::Instance()->PanelIsActive(name); }
    void SetPanelActive(const std::string& name, bool active) override
    {
        PanelManager::Instance()->SetPanelActive(name, active);
    }
    void MarkPanelDirty(std::string_view name) override { PanelManager::Instance()->MarkPanelDirty(name); }
    // The lobby home's mode, through what the client installs above the
    // battle flow (without it, the default only logs).
    void SetLobbyShowTypeHome() override { GameGlobal::Services().SetLobbyHome(); }
    void SetFrameModeHome() override { PanelFrame::panelFrameMode(PanelFrame::eFrameMode::Home); }
};

std::shared_ptr<MatchScenes>& Installed()
{
    // Created on first use, so Install also works during the start-up of other static objects. The
    // reference returned is what lets Install replace the pointer.
    static std::shared_ptr<MatchScenes> scenes;
    return scenes;
}

} // namespace

void MatchScenes::StartOpenSubScene(const std::string& name, std::any value)
{
    // Has a body in the base class, so an installed implementation that does not override it still
    // reaches the real scene controller.
    if (SceneBase* scene = SceneController::Instance()->CurScene())
        scene->SwitchSubScene(name, std::move(value), false, true);
}

MatchScenes& MatchScenes::Current()
{
    static DefaultMatchScenes defaults;
    // The reference returned is valid only as long as the installed object lives. Fetch it anew
    // after an Install, which may release the previous one.
    if (const auto& installed = Installed())
        return *installed;
    return defaults;
}

void MatchScenes::Install(std::shared_ptr<MatchScenes> scenes) { Installed() = std::move(scenes); }

} // namespace game

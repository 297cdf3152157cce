#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

namespace game {

// What the match state moves when it changes: the main scene and its sub
// scene, the battle, and the lobby's panels. The application's switches
// install their own; the default reaches the scene controller, the panel
// manager and the server battle launcher.
class MatchScenes {
public:
    virtual ~MatchScenes() = default;

    // The current main scene's name and its sub scene's ("" for none).
    virtual std::string CurSceneName() const = 0;
    virtual std::string CurSubSceneName() const = 0;
    // Back to the lobby (the battle is left, the match reset).
    virtual void SwitchLobby() = 0;
    // Into the battle of the match's stage.
    virtual void SwitchBattle() = 0;
    // The battle scene starts over with the match as it stands.
    virtual void ReBattle() = 0;
    // Starts, alongside the scene's other tasks, the switch of the current
    // scene's sub scene: no value, no loading panel, nothing remembered.
    virtual void StartSwitchSubScene(const std::string& name) = 0;
    // Starts, alongside the scene's other tasks, the switch of the current
    // scene's sub scene with a value: no loading panel, the shown one
    // remembered (the default reaches the scene controller).
    virtual void StartOpenSubScene(const std::string& name, std::any value);
    virtual bool PanelIsActive(std::string_view name) const = 0;
    virtual void SetPanelActive(const std::string& name, bool active) = 0;
    virtual void MarkPanelDirty(std::string_view name) = 0;
    // The lobby's mode, and the lobby frame's mode, to Home.
    virtual void SetLobbyShowTypeHome() = 0;
    virtual void SetFrameModeHome() = 0;

    static MatchScenes& Current();
    // Null restores the default.
    static void Install(std::shared_ptr<MatchScenes> scenes);
};

} // namespace game

#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "scenes/SceneServices.h"

#include <memory>

namespace game {

// Fills the scene framework's panel services with the panel manager, and
// the global scene's loading behaviour and message boxes with the loading
// panel and the plain message box, both kept below a persistent overlay UI
// root. The lock of panel input goes to the current main scene.
class PanelSceneServices final : public ISceneGlobal, public IScenePanels {
public:
    explicit PanelSceneServices(engine::GameObject* overlayRoot);

    // Installs a new instance for both services.
    static std::shared_ptr<PanelSceneServices> Install(engine::GameObject* overlayRoot);
    // Loads the loading panel and the message box below the overlay root.
    Task coLoadGlobalPanels();

    void DoSetColliderEnable(bool enable) override;
    ILoadingBehavior* DoShowTransitionsPanel(const std::string& sceneName) override;
    RoutinePtr RequestMsgbox_Confirm(const std::string& content, const std::string& strYes) override;
    RoutinePtr RequestMsgbox_Custom(const std::string& content, const std::string& strYes,
                                    const std::string& strNo) override;

    RoutinePtr PreloadPanel(const std::string& panelName) override;
    RoutinePtr LoadPanel(const std::string& panelName, engine::GameObject* parent) override;
    RoutinePtr ShowPanel(const std::string& panelName, engine::GameObject* parent, std::any value) override;

private:
    RoutinePtr Ask(const std::string& content, const std::string& yes, const std::string& no, bool withNo);

    engine::Ref<engine::GameObject> overlayRoot_;
};

} // namespace game

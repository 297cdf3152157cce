#pragma once

#include "core/QxCoroutine.h"
#include "core/Task.h"
#include "engine/core/Ref.h"
#include "scenes/SceneServices.h"

#include <memory>
#include <vector>

namespace game {

// Fills the scene framework's panel services with the panel manager, and the
// global scene's loading behaviour, message-box queue, mission-note queue and
// blocking-overlay queue with the loading panel, "Panel_Msgbox",
// "Panel_mission_note" and "Panel_loading_block", all kept below a
// persistent overlay UI root. The lock of panel input goes to the
// current main scene. Each queue is one node of the panel manager's executor:
// its items show strictly one after the other, in request order.
class PanelSceneServices final : public ISceneGlobal,
                                 public IScenePanels,
                                 public std::enable_shared_from_this<PanelSceneServices> {
public:
    // The loading screen's template; the screen answers the loading behaviour.
    static constexpr const char* LoadingPanelName = "Panel_loading";

    explicit PanelSceneServices(engine::GameObject* overlayRoot);

    // Installs a new instance for both services and as the network code's
    // confirmation boxes.
    static std::shared_ptr<PanelSceneServices> Install(engine::GameObject* overlayRoot);
    // Loads the loading panel and the message box below the overlay root.
    Task coLoadGlobalPanels();

    void DoSetColliderEnable(bool enable) override;
    ILoadingBehavior* DoShowTransitionsPanel(const std::string& sceneName) override;
    void RequestMsgbox(const MsgboxPtr& request) override;
    bool isMsgboxEmpty() const override;
    void ShowMissionNote(const MissionNoteParam& note) override;
    bool isMissionNoteEmpty() const override;
    void LoadGlobalPanel() override;
    void ShowLoadingRabbit(const std::string& tip) override;
    void HideLoadingRabbit() override;
    bool IsTutorialRunning() const override;
    void ShowLoadingBar(bool show) override;
    void ShowNews(std::any value) override;
    void CloseNews() override;
    RoutinePtr coShowMsgBoxAck(int code) override;
    RoutinePtr coGoldNotEnough() override;
    RoutinePtr coRewardNotEnough(int rewardType) override;

    RoutinePtr PreloadPanel(const std::string& panelName) override;
    RoutinePtr LoadPanel(const std::string& panelName, engine::GameObject* parent) override;
    RoutinePtr ShowPanel(const std::string& panelName, engine::GameObject* parent, std::any value) override;

private:
    static Task coShowMsgbox(std::weak_ptr<PanelSceneServices> owner, MsgboxPtr request);
    static Task coShowMissionNote(std::weak_ptr<PanelSceneServices> owner, MissionNoteParam note);
    static Task coSetLoadingBlock(std::weak_ptr<PanelSceneServices> owner, bool show, std::string tip);
    // The loaded loading screen, if it is one.
    static ILoadingBehavior* LoadingPanel();
    // Answers every request still waiting with Close (the panel is missing).
    void DropMsgboxQueue();

    engine::Ref<engine::GameObject> overlayRoot_;
    QxCoroutine msgboxWorker_;
    QxCoroutine missionnoteWorker_;
    QxCoroutine rabbitWorker_;
    // The requests queued and not yet answered, in order.
    std::vector<MsgboxPtr> pendingBoxes_;
};

} // namespace game

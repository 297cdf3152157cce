/*
 * Forwards the scene framework's requests to the panel manager and to two global panels. Install
 * must come first so that scenes can reach the services, and coLoadGlobalPanels must have finished
 * before the loading panel or message box can be used. Until then requests for them get a fallback
 * instead of a wait.
 */
#include "ui/framework/PanelSceneServices.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "ui/framework/PanelLoading.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PanelMsgboxPlaceholder.h"

namespace game {

namespace {
// Wraps a ready answer in a coroutine, so that callers can wait on it just as they do on a real
// message box.
Task coAnswer(MsgboxAck ack) {
    co_yield QxCoroutine::Return(ack);
}
} // namespace

PanelSceneServices::PanelSceneServices(engine::GameObject* overlayRoot) : overlayRoot_(overlayRoot) {}

std::shared_ptr<PanelSceneServices> PanelSceneServices::Install(engine::GameObject* overlayRoot) {
    // One object is installed for both services, and each shares its ownership.
    auto services = std::make_shared<PanelSceneServices>(overlayRoot);
    SceneServices::InstallGlobal(services);
    SceneServices::InstallPanels(services);
    return services;
}

Task PanelSceneServices::coLoadGlobalPanels() {
    PanelManager* manager = PanelManager::Instance();
    RoutinePtr loading = manager->LoadPanel(PanelLoading::PanelName, overlayRoot_.Get());
    // Waits for the loading panel before the message box is started, so the two load one after the
    // other.
    co_yield loading;
    RoutinePtr box = manager->LoadPanel(PanelMsgboxPlaceholder::PanelName, overlayRoot_.Get());
    co_yield box;
}

void PanelSceneServices::DoSetColliderEnable(bool enable) {
    // The scene holds a lock, the opposite of "enabled", hence the negation; without a current
    // scene the call does nothing.
    if (SceneBase* scene = SceneController::Instance()->CurScene()) scene->SetPanelEventLock(!enable);
}

ILoadingBehavior* PanelSceneServices::DoShowTransitionsPanel(const std::string& sceneName) {
    auto* loading = PanelManager::Instance()->GetPanel<PanelLoading>(PanelLoading::PanelName);
    // Null tells the caller that there is no loading panel to drive. Otherwise the target is set
    // and the bar returns to 0, but the fade-in is left to the caller.
    if (!loading) return nullptr;
    loading->LoadScene(sceneName);
    return loading;
}

RoutinePtr PanelSceneServices::Ask(const std::string& content, const std::string& yes, const std::string& no,
                                   bool withNo) {
    auto* box = PanelManager::Instance()->GetPanel<PanelMsgboxPlaceholder>(PanelMsgboxPlaceholder::PanelName);
    if (!box) {
        Log::Warn("The panel({0}) was not loaded.", PanelMsgboxPlaceholder::PanelName);
        // With no box to ask, a two-button question counts as declined and a plain notice as
        // confirmed, so the caller's flow goes on.
        return coAnswer(withNo ? MsgboxAck::No : MsgboxAck::Yes);
    }
    return box->coAsk(content, yes, no, withNo);
}

RoutinePtr PanelSceneServices::RequestMsgbox_Confirm(const std::string& content, const std::string& strYes) {
    // The empty caption leaves the label of the hidden no button alone.
    return Ask(content, strYes, {}, false);
}

RoutinePtr PanelSceneServices::RequestMsgbox_Custom(const std::string& content, const std::string& strYes,
                                                    const std::string& strNo) {
    return Ask(content, strYes, strNo, true);
}

RoutinePtr PanelSceneServices::PreloadPanel(const std::string& panelName) {
    return PanelManager::Instance()->PreloadPanel(panelName);
}

RoutinePtr PanelSceneServices::LoadPanel(const std::string& panelName, engine::GameObject* parent) {
    return PanelManager::Instance()->LoadPanel(panelName, parent);
}

RoutinePtr PanelSceneServices::ShowPanel(const std::string& panelName, engine::GameObject* parent, std::any value) {
    return PanelManager::Instance()->LoadPanelAndActive(panelName, parent, std::move(value));
}

} // namespace game

/*
 * Queues and shows the screens that lie over a scene: message boxes, mission notes, the blocking
 * overlay, the loading screen and the news page. Requests for the first three become coroutines
 * appended to a worker of their own, created on first use, so one request is finished before the
 * next begins. These coroutines hold the service weakly and lock it just long enough to read the
 * overlay root or the note lock, so a waiting queue does not keep the service alive. A message box
 * request also sits in a pending list until it is answered, which lets one failure answer the
 * whole queue. The remaining calls go straight to the panel manager, the current scene, the
 * loading panel or the ready-made box cases.
 */
#include "panels/PanelSceneServices.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "scenes/ILoadingBehavior.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "panels/PanelLoadingBlock.h"
#include "panels/PanelManager.h"
#include "panels/PanelMissionNote.h"
#include "panels/PanelMsgbox.h"
#include "panels/PanelNews.h"
#include "panels/PanelTutorial.h"
#include "panels/MsgboxCase.h"

namespace game {

PanelSceneServices::PanelSceneServices(engine::GameObject* overlayRoot) : overlayRoot_(overlayRoot) {}

// The instance has to be owned by a shared_ptr, as make_shared arranges here. The queues pass on
// weak_from_this(), which is empty for an object without such an owner: boxes would then answer
// Close and notes would end without being shown. The same object is registered for both the global
// and the panel service.
std::shared_ptr<PanelSceneServices> PanelSceneServices::Install(engine::GameObject* overlayRoot) {
    auto services = std::make_shared<PanelSceneServices>(overlayRoot);
    SceneServices::InstallGlobal(services);
    SceneServices::InstallPanels(services);
    return services;
}

// Loads four panels one after another, the blocking overlay first, each load being yielded before
// the next is requested. They share the overlay root as parent, the same one the later show calls
// pass.
Task PanelSceneServices::coLoadGlobalPanels() {
    PanelManager* manager = PanelManager::Instance();
    RoutinePtr block = manager->LoadPanel(PanelLoadingBlock::PanelName, overlayRoot_.Get());
    co_yield block;
    RoutinePtr loading = manager->LoadPanel(LoadingPanelName, overlayRoot_.Get());
    co_yield loading;
    RoutinePtr box = manager->LoadPanel(PanelMsgbox::PanelName, overlayRoot_.Get());
    co_yield box;
    RoutinePtr note = manager->LoadPanel(PanelMissionNote::PanelName, overlayRoot_.Get());
    co_yield note;
}

// Null both when no such panel is found and when the panel found does not implement the loading
// behaviour, since dynamic_cast of a null pointer gives null again. Callers have to test the
// result.
ILoadingBehavior* PanelSceneServices::LoadingPanel() {
    return dynamic_cast<ILoadingBehavior*>(PanelManager::Instance()->GetPanel(LoadingPanelName));
}

// The meaning is turned round on the way: enabling colliders means lifting the scene's event lock.
// Without a current scene the call has no effect and is not remembered for the next one.
void PanelSceneServices::DoSetColliderEnable(bool enable) {
    if (SceneBase* scene = SceneController::Instance()->CurScene()) scene->SetPanelEventLock(!enable);
}

// The loading panel itself is told to load the scene. A null result therefore means that no scene
// change was started here, not merely that no transition is visible.
ILoadingBehavior* PanelSceneServices::DoShowTransitionsPanel(const std::string& sceneName) {
    ILoadingBehavior* loading = LoadingPanel();
    if (!loading) return nullptr;
    loading->LoadScene(sceneName);
    return loading;
}

// A null request is ignored. Any other joins the pending list before its coroutine is queued, so
// that a box ahead of it that finds no panel can answer this one too.
void PanelSceneServices::RequestMsgbox(const MsgboxPtr& request) {
    if (!request) return;
    if (!msgboxWorker_) msgboxWorker_ = PanelManager::Instance()->CoroutineWorker().NewParalleledTask();
    pendingBoxes_.push_back(request);
    msgboxWorker_ / RoutinePtr(coShowMsgbox(weak_from_this(), request));
}

// Before the first request there is no worker, which counts as empty; later the worker is empty
// once its queued coroutines have run out.
bool PanelSceneServices::isMsgboxEmpty() const { return !msgboxWorker_ || msgboxWorker_.isDone(); }

// Called by the first box that finds no panel. With three requests waiting, all three are answered
// Close here, and the coroutines of the other two then end at their isDone test instead of trying
// to open the panel again. Requests already answered are skipped so that none gets a second
// answer.
void PanelSceneServices::DropMsgboxQueue() {
    for (const MsgboxPtr& request : pendingBoxes_) {
        if (request->isDone) continue;
        Log::Warn("The message box '{0}' is not shown: no {1}; it answers Close", request->title,
                  PanelMsgbox::PanelName);
        request->Answer(MsgboxAck::Close);
    }
    pendingBoxes_.clear();
}

// Runs one request from opening the panel to its answer. Each way out after the first test must
// answer the request, through finish or DropMsgboxQueue, or whoever waits for it would wait on.
Task PanelSceneServices::coShowMsgbox(std::weak_ptr<PanelSceneServices> owner, MsgboxPtr request) {
    // Captures by reference are sound here because owner and request are parameters kept in the
    // coroutine's frame, which outlives the lambda. The answer is given even when the service is
    // gone; only the removal from the pending list needs it. std::erase takes out every entry
    // equal to this request, so one queued twice leaves no remainder.
    auto finish = [&owner, &request](MsgboxAck ack, std::string arg) {
        request->Answer(ack, std::move(arg));
        if (auto services = owner.lock()) std::erase(services->pendingBoxes_, request);
    };
    // Answered already: its queue was dropped.
    if (request->isDone) co_return;
    {
        auto services = owner.lock();
        if (!services) {
            finish(MsgboxAck::Close, {});
            co_return;
        }
        RoutinePtr show =
            SceneServices::Panels().ShowPanel(PanelMsgbox::PanelName, services->overlayRoot_.Get(), {});
        // The strong reference is dropped before the wait; kept across the yield, it would hold
        // the service alive for as long as the panel takes to open.
        services.reset();
        co_yield show;
    }
    // The panel is looked up after the show has ended, as showing it may fail. With the service
    // still there the whole queue is answered; without it just this request can be.
    auto* box = PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName);
    if (!box) {
        if (auto services = owner.lock()) {
            services->DropMsgboxQueue();
        } else {
            finish(MsgboxAck::Close, {});
        }
        co_return;
    }
    RoutinePtr page;
    // An itemValue_1 of -1 marks a yes/no box that is not a purchase; any other value, 0 included,
    // asks for the buying form.
    const bool isBuy = request->itemValue_1 != -1;
    switch (request->msgType) {
    case MsgboxType::YesNo:
        page = box->ShowYesNoPage(request->title, request->parm1, request->parm2, isBuy);
        break;
    case MsgboxType::InputPage:
        page = box->ShowInputPage(request->title, request->content, request->itemValue_1, request->itemValue_2,
                                  request->parm1);
        break;
    case MsgboxType::Confirm:
        page = box->ShowConformPage(request->title, request->parm1);
        break;
    case MsgboxType::Warning:
        page = box->ShowWarningPage(request->title, request->itemValue_3);
        break;
    case MsgboxType::BuyEnergy:
        page = box->ShowBuyEnergyPage();
        break;
    case MsgboxType::Disassemble: {
        // The hero list exists only in the derived request. A plain request of this type gives a
        // null cast and so an empty list, not a failure.
        const auto* disassemble = dynamic_cast<const DisassemblePram*>(request.get());
        page = box->ShowDisassemblePage(request->itemValue_1,
                                        disassemble ? disassemble->heroList : std::vector<int>{});
        break;
    }
    case MsgboxType::Invite:
        page = box->ShowInvitePage(request->itemValue_1, request->title);
        break;
    case MsgboxType::Exp:
        page = box->ShowExpPage();
        break;
    case MsgboxType::PayMoneyOrDiamond:
        page = box->ShowPayMoneyOrDiamondPage(request->title, request->content, request->itemValue_1,
                                              request->itemValue_2);
        break;
    case MsgboxType::Friend:
        page = box->ShowFriendPage();
        break;
    case MsgboxType::InviteSocial:
        page = box->ShowInviteSocial(request->parm1);
        break;
    case MsgboxType::TimeCost:
        page = box->ShowTimeCostPage(request->title, request->itemValue_1);
        break;
    case MsgboxType::None:
    case MsgboxType::MaxNum:
        break;
    }
    // Reached with a null page for None, MaxNum or a value outside the enum. Answering Close lets
    // the requester and the queue go on.
    if (!page) {
        Log::Warn("The message box '{0}' has no page of type {1}; it answers Close", request->title,
                  static_cast<int>(request->msgType));
        finish(MsgboxAck::Close, {});
        co_return;
    }
    co_yield page;
    // Turns the page's result into the answer, with a fallback for a page that ended without one:
    // Close for friend requests, Yes for the types under default. Confirm and Warning offer no
    // choice, so they answer Close whatever the page returns.
    switch (request->msgType) {
    case MsgboxType::InputPage: {
        std::string text = QxCoroutine::GetResult<std::string>(page, std::string());
        // The answer is worked out before the text is moved into finish. An empty input counts as
        // Close, so a Yes from this page carries at least one character.
        const MsgboxAck ack = text.empty() ? MsgboxAck::Close : MsgboxAck::Yes;
        finish(ack, std::move(text));
        break;
    }
    case MsgboxType::Confirm:
    case MsgboxType::Warning:
        finish(MsgboxAck::Close, {});
        break;
    case MsgboxType::Friend:
    case MsgboxType::InviteSocial:
        // Without a player (or friend) to show the page ends unanswered: a
        // Yes read into that would accept a request nobody saw.
        finish(QxCoroutine::GetResult<MsgboxAck>(page, MsgboxAck::Close), {});
        break;
    default:
        finish(QxCoroutine::GetResult<MsgboxAck>(page, MsgboxAck::Yes), {});
        break;
    }
}

// The coroutine takes its own copy of the note, because it may start long after the caller's
// object has gone.
void PanelSceneServices::ShowMissionNote(const MissionNoteParam& note) {
    if (!missionnoteWorker_) missionnoteWorker_ = PanelManager::Instance()->CoroutineWorker().NewParalleledTask();
    missionnoteWorker_ / RoutinePtr(coShowMissionNote(weak_from_this(), note));
}

bool PanelSceneServices::isMissionNoteEmpty() const { return !missionnoteWorker_ || missionnoteWorker_.isDone(); }

// Shows one note. While the lock count is not 0 it looks again after each yield, and the notes
// queued behind it wait as well, so their order is kept. If the service disappears meanwhile the
// note ends silently; unlike a message box, no one is waiting for an answer.
Task PanelSceneServices::coShowMissionNote(std::weak_ptr<PanelSceneServices> owner, MissionNoteParam note) {
    // Notes wait while a screen that must not be covered is up.
    while (true) {
        auto services = owner.lock();
        if (!services) co_return;
        if (services->MissionNoteLock() == 0) break;
        services.reset();
        co_yield nullptr;
    }
    {
        auto services = owner.lock();
        if (!services) co_return;
        RoutinePtr show =
            SceneServices::Panels().ShowPanel(PanelMissionNote::PanelName, services->overlayRoot_.Get(), {});
        services.reset();
        co_yield show;
    }
    auto* panel = PanelManager::Instance()->GetPanel<PanelMissionNote>(PanelMissionNote::PanelName);
    if (!panel) {
        // Each note behind it finds no panel either and is dropped the same way.
        Log::Warn("The mission note of activity {0} is dropped: no {1}", note.nID, PanelMissionNote::PanelName);
        co_return;
    }
    co_yield panel->ShowMissionNote(note);
}

// Renews the message box and mission note panels. Both idle states are read before the loop, so
// removing the first panel cannot change the decision about the second. The old panel is removed
// before the new load is handed to the worker.
void PanelSceneServices::LoadGlobalPanel() {
    PanelManager* manager = PanelManager::Instance();
    // A panel whose queue is busy is left alone; an idle one is loaded again.
    const std::pair<const char*, bool> panels[] = {{PanelMsgbox::PanelName, isMsgboxEmpty()},
                                                   {PanelMissionNote::PanelName, isMissionNoteEmpty()}};
    for (const auto& [name, idle] : panels) {
        if (!idle) continue;
        manager->RemoveAndDestroyPanel(name);
        manager->CoroutineWorker() + RoutinePtr(manager->LoadPanel(name, overlayRoot_.Get()));
    }
}

// Show and hide share one queue. For a show followed at once by a hide, the hide looks at the
// panel only after the show has made it active, and so closes it. Tested at the moment of the
// call, it would find nothing to hide and the overlay would stay up.
void PanelSceneServices::ShowLoadingRabbit(const std::string& tip) {
    if (!rabbitWorker_) rabbitWorker_ = PanelManager::Instance()->CoroutineWorker().NewParalleledTask();
    rabbitWorker_ / RoutinePtr(coSetLoadingBlock(weak_from_this(), true, tip));
}

void PanelSceneServices::HideLoadingRabbit() {
    if (!rabbitWorker_) rabbitWorker_ = PanelManager::Instance()->CoroutineWorker().NewParalleledTask();
    rabbitWorker_ / RoutinePtr(coSetLoadingBlock(weak_from_this(), false, std::string()));
}

// Brings the overlay to one state and then waits until the panel reports it, so that the next
// entry of the queue starts from a settled state. The tip is taken by value and moved into the
// panel's parameter; when hiding it is unused.
Task PanelSceneServices::coSetLoadingBlock(std::weak_ptr<PanelSceneServices> owner, bool show, std::string tip) {
    PanelManager* manager = PanelManager::Instance();
    // Already as asked: the panel is not touched.
    if (manager->PanelIsActive(PanelLoadingBlock::PanelName) == show) co_return;
    if (show) {
        auto services = owner.lock();
        if (!services) co_return;
        RoutinePtr shown = SceneServices::Panels().ShowPanel(PanelLoadingBlock::PanelName, services->overlayRoot_.Get(),
                                                             LoadingBlockPram{std::move(tip)});
        services.reset();
        co_yield shown;
    } else {
        manager->SetPanelActive(PanelLoadingBlock::PanelName, false);
    }
    // A panel that cannot be found never reaches the state: the queue goes on.
    while (manager->PanelIsExist(PanelLoadingBlock::PanelName) &&
           manager->PanelIsActive(PanelLoadingBlock::PanelName) != show)
        co_yield nullptr;
}

bool PanelSceneServices::IsTutorialRunning() const { return PanelTutorial::isTutorial(); }

void PanelSceneServices::ShowLoadingBar(bool show) {
    if (ILoadingBehavior* loading = LoadingPanel()) loading->ShowLoadingTip(show);
}

// A page already open stays as it is and the new value is dropped. Otherwise the panel is loaded
// and activated on the manager's worker, and the call returns without waiting.
void PanelSceneServices::ShowNews(std::any value) {
    PanelManager* manager = PanelManager::Instance();
    if (manager->PanelIsActive(PanelNews::PanelName)) return;
    manager->CoroutineWorker() + ShowPanel(PanelNews::PanelName, overlayRoot_.Get(), std::move(value));
}

// Deactivates the page without destroying it, and leaves it alone if it is not active.
void PanelSceneServices::CloseNews() {
    PanelManager* manager = PanelManager::Instance();
    if (manager->PanelIsActive(PanelNews::PanelName)) manager->SetPanelActive(PanelNews::PanelName, false);
}

RoutinePtr PanelSceneServices::coShowMsgBoxAck(int code) { return MsgboxCase::Instance().coShowMsgBoxAck(code); }

RoutinePtr PanelSceneServices::coGoldNotEnough() { return MsgboxCase::Instance().coGoldNotEnough(); }

RoutinePtr PanelSceneServices::coRewardNotEnough(int rewardType) {
    return MsgboxCase::Instance().coRewardNotEnough(rewardType);
}

RoutinePtr PanelSceneServices::PreloadPanel(const std::string& panelName) {
    return PanelManager::Instance()->PreloadPanel(panelName);
}

RoutinePtr PanelSceneServices::LoadPanel(const std::string& panelName, engine::GameObject* parent) {
    return PanelManager::Instance()->LoadPanel(panelName, parent);
}

// Showing is loading plus activation: the value goes along to the manager, which gets both in one
// call. The queues above reach this through the installed panel service.
RoutinePtr PanelSceneServices::ShowPanel(const std::string& panelName, engine::GameObject* parent, std::any value) {
    return PanelManager::Instance()->LoadPanelAndActive(panelName, parent, std::move(value));
}

} // namespace game

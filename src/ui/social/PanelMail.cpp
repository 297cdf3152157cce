/*
 * Draws the player's mails as rows, takes their rewards singly or in bulk, and drops mails whose
 * time has run out. ManagerMail holds the list; OnPanelDirty copies it into shown_ and stores a
 * mail in the listener of its row, from which a tap hands it to OnReciveSingle. Code that removes
 * mails from the box also marks the panel dirty, so the rows are drawn again from a new copy. Both
 * reward routines send their request before they remove anything. A loop started in OnPanelStart
 * repeats the expiry pass.
 */
#include "ui/social/PanelMail.h"

#include "core/QxWaitForSeconds.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UIScrollBar.h"
#include "net/CallBackSimpleCommand1.h"
#include "net/NetManager.h"
#include "net/NetMsgboxRequests.h"
#include "scenes/MissionNoteParam.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/WidgetNeighbours.h"
#include "ui/social/MailHandler.h"

namespace game {

namespace {

SceneBase* CurrentScene() { return SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr; }

void ShowObject(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// A negative DeadTime counts as expired at once, 0 means no time limit, and a positive one expires
// when timecost has run out.
bool Expired(SingleMail& mail) { return mail.DeadTime < 0 || (mail.DeadTime > 0 && mail.timecost.IsTimeUp()); }

// Does nothing while there is no panel manager or the frame panel is not loaded.
void MarkFrameDirty()
{
    if (PanelManager::IsTouched())
        if (PanelBase* frame = PanelManager::Instance()->GetPanel(PanelFrame::PanelName))
            frame->MarkUIDirty();
}

} // namespace

const engine::TemplateParts<PanelMail>& PanelMail::Parts()
{
    static const auto parts = engine::TemplateParts<PanelMail>()
        .Object("btnBack", &PanelMail::btnBack)
        .Object("btnALLReceive", &PanelMail::btnALLReceive)
        .Object("noMsgTip", &PanelMail::noMsgTip)
        .Component("MailScrollView", &PanelMail::MailScrollView);
    return parts;
}

std::vector<std::string> PanelMail::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelMail::OnPanelAwake()
{
    SetUIStringType(PanelUiDefine::PANEL_MAIL);
    if (engine::GameObject* back = btnBack.Get())
        UIEvent(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
    // Taking all waits for its request, so this tap returns a routine, where the back button runs
    // a plain function.
    if (engine::GameObject* all = btnALLReceive.Get())
        UIEvent(*all)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnReciveAll()); };
    // The pool is built once; each pooled row is bound once.
    if (QxScrollView* list = MailScrollView.Get())
        list->Reposition([this](engine::Transform& item, int) { BindRow(item.GetGameObject()); });
}

void PanelMail::OnPanelStart() { GetWorker() + RoutinePtr(coPanelUpdate()); }

void PanelMail::OnPanelEnable()
{
    PanelFrame::bannerTopActive(false);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Show);
    PanelFrame::panelFrameMode(PanelFrame::eFrameMode::Mail);
    MarkUIDirty();
}

void PanelMail::BindRow(engine::GameObject& row)
{
    QxEventListener* relay = UIEvent(row);
    // The tap reads the mail the row shows at that moment.
    relay->runClick = [this, relay](engine::GameObject&) {
        // A listener without a mail gives null here, and OnReciveSingle ends at once on null.
        const auto* shown = std::any_cast<ManagerMail::MailPtr>(&relay->parameter);
        return RoutinePtr(OnReciveSingle(shown ? *shown : nullptr));
    };
}

void PanelMail::OnPanelDirty()
{
    // The copy keeps the row indexes steady, since the expiry pass can shorten the mailbox between
    // two redraws.
    shown_ = ManagerMail::Instance().GetList();
    const bool empty = shown_.empty();
    if (QxScrollView* list = MailScrollView.Get()) {
        list->GetGameObject().SetActive(!empty);
        if (list->verticalScrollBar)
            list->verticalScrollBar->GetGameObject().SetActive(!empty);
        if (!empty)
            list->SetContent(
                static_cast<int>(shown_.size()),
                [this](engine::Transform& item, int index) {
                    // The callback reads shown_ when it runs, not when it was handed over, so the
                    // index is checked against the present size.
                    if (index < 0 || index >= static_cast<int>(shown_.size()))
                        return;
                    UIEvent(item.GetGameObject())->parameter = shown_[static_cast<std::size_t>(index)];
                    if (MailHandler* row = item.GetGameObject().GetComponent<MailHandler>())
                        row->SetMail(shown_[static_cast<std::size_t>(index)]);
                },
                true);
    }
    ShowObject(noMsgTip.Get(), empty);
    ShowObject(btnALLReceive.Get(), !empty);
}

void PanelMail::UpdateMailTime()
{
    ManagerMail& box = ManagerMail::Instance();
    // Expired mails are collected first and removed afterwards, so that the list is not changed
    // while it is being walked.
    std::vector<ManagerMail::MailPtr> expired;
    for (const ManagerMail::MailPtr& mail : box.GetList())
        if (mail && Expired(*mail))
            expired.push_back(mail);
    for (const ManagerMail::MailPtr& mail : expired)
        box.RemoveItem(mail);
    if (!expired.empty())
        MarkUIDirty();
    if (QxScrollView* list = MailScrollView.Get())
        for (int i = 0; i < list->GetActualTransformCount(); ++i) {
            engine::Transform* item = list->GetActualTransform(i);
            // Pooled rows that are switched off show no mail and need no new time text.
            if (!item || !item->GetGameObject().ActiveSelf())
                continue;
            if (MailHandler* row = item->GetGameObject().GetComponent<MailHandler>())
                row->UpdateTime();
        }
}

Task PanelMail::coPanelUpdate()
{
    while (true) {
        // The first pass runs as soon as the routine starts, the following ones 0.3 seconds apart.
        UpdateMailTime();
        co_yield std::make_shared<QxWaitForSeconds>(ExpirySeconds);
    }
}

Task PanelMail::OnReciveSingle(ManagerMail::MailPtr mail)
{
    if (!mail)
        co_return;
    auto request = std::make_shared<CallBackSimpleCommand1>(TakeRewardCommand, mail->GetMailID());
    // Refused while another request is pending (the request shows its own
    // box): the mail stays, so that it can be taken again.
    if (!request->Send())
        co_return;
    // The mail goes as soon as the request is out, not when it is answered, so a second tap cannot
    // ask for the same reward.
    ManagerMail::Instance().RemoveItem(mail);
    MarkUIDirty();
    MarkFrameDirty();
    // The REWARD lock is held while the routine waits for the request and is released once that
    // wait ends.
    SceneServices::Global().SetMissionNoteLock(true, eMissionNoteLock::REWARD);
    co_yield RoutinePtr(request);
    SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::REWARD);
}

Task PanelMail::OnReciveAll()
{
    ManagerMail& box = ManagerMail::Instance();
    const std::vector<ManagerMail::MailPtr>& list = box.GetList();
    if (list.empty())
        co_return;
    NetManager& net = NetManager::Instance();
    // Tested before anything is collected or removed, so a busy connection leaves the mailbox as
    // it was.
    if (net.IsBlocking()) {
        NetMsgboxRequests::RequestConfirm(PanelUiDefine::LOGIN_ERROR, NetMsgboxRequests::BusyString);
        co_return;
    }
    // The newest mails first, as many as one request carries.
    std::vector<ManagerMail::MailPtr> taken;
    // With 250 mails this takes indexes 249 down to 50 and leaves the 50 oldest.
    for (auto mail = list.rbegin(); mail != list.rend() && static_cast<int>(taken.size()) < TakeAllLimit; ++mail)
        taken.push_back(*mail);
    auto request = std::make_shared<FlashAsyncRequest>(TakeAllRequest);
    request->WriteUInt8(static_cast<int>(taken.size()));
    // A null entry is written as 0, so the number of ids still matches the count written before
    // them.
    for (const ManagerMail::MailPtr& mail : taken)
        request->WriteInt32(mail ? mail->GetMailID() : 0);
    net.SendAsync(request);
    for (const ManagerMail::MailPtr& mail : taken)
        box.RemoveItem(mail);
    // Mails past the first 200 stay and show; another tap takes them.
    MarkUIDirty();
    MarkFrameDirty();
    co_yield RoutinePtr(request);
}

void PanelMail::OnBack()
{
    SceneBase* scene = CurrentScene();
    if (!scene)
        return;
    // With an earlier sub scene to return to, the frame goes back to its previous mode; otherwise
    // both scene and frame go home.
    if (scene->BackLastSubScene()) {
        PanelFrame::BackPreviousMode();
        return;
    }
    scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, false);
    PanelFrame::BackHomeMode();
}

} // namespace game

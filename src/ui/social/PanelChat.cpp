/*
 * Shows one friend's conversation in a window and lines from other friends in a short animated
 * notice. OnSetActive takes a ShowChatParam and picks between the two. Changes to the partner or
 * the log only mark the panel dirty, and OnPanelDirty then rebuilds the rows from the log
 * ManagerFriend keeps for _curChatTager. The window and the notice close separately, and both ends
 * go through CheckClosePanel, so the one that goes last takes the panel down. Two routines run on
 * the panel's worker: the keyboard watch and the fetch of a friend's full record.
 */
#include "ui/social/PanelChat.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "net/FlashRequestWithStr.h"
#include "net/NetManager.h"
#include "net/NetSenderGlobal.h"
#include "receiver/ReceiverScreens.h"
#include "player/social/ManagerFriend.h"
#include "player/social/ManagerRank.h"
#include "player/social/SinglePlayer.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "ui/social/ChatHandler.h"
#include "ui/social/ChatNotiHandler.h"
#include "ui/social/SocialRows.h"
#include "ui/items/WyVipMark.h"

#include <cstdio>

namespace game {

namespace {

// The relay pass of a friend's chat line.
constexpr int FriendChatPass = 2;
constexpr int SkinReward = 11;
// PANEL_CHAT: the friend is offline; the text holds a filtered word.
constexpr int OfflineString = 1;
constexpr int FilteredString = 2;
// The notice's tweens, told apart from every other by these ids.
constexpr int NoticeScaleTween = 0x43480001;
constexpr int NoticeFadeTween = 0x43480002;
// The hold is the fade's delay and runs from the same moment as the pop, not after it: the pop
// ends at 1 s, the fade starts at 3 s and the notice is gone at about 4 s.
constexpr float NoticePopSeconds = 1.0f;
constexpr float NoticeHoldSeconds = 3.0f;
constexpr float NoticeFadeSeconds = 1.0f;
constexpr float KeyboardPollSeconds = 0.5f;

// Null before a scene controller exists, so callers test the result before they use it.
SceneBase* CurrentScene() { return SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr; }

// Players are compared by id, since two records can describe the same player. A null on either
// side counts as different, so a line that comes before any conversation was opened goes to the
// notice.
bool SamePlayer(const std::shared_ptr<SinglePlayer>& a, const std::shared_ptr<SinglePlayer>& b)
{
    return a && b && a->dwPlayerID == b->dwPlayerID;
}

} // namespace

const engine::TemplateParts<PanelChat>& PanelChat::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    // Built once, on the first call, and shared by all panels of this type. A part marked optional
    // may be absent from the template, so its users test the reference first.
    static const auto parts = engine::TemplateParts<PanelChat>()
        .Object("_charWindowRoot", &PanelChat::_charWindowRoot)
        .Component("_chatNoti", &PanelChat::_chatNoti)
        .Component("_chatInstance", &PanelChat::_chatInstance)
        .Component("_lbInputContent", &PanelChat::_lbInputContent)
        .Component("_spFriendHero", &PanelChat::_spFriendHero, optional)
        .Component("_lbFriendName", &PanelChat::_lbFriendName, optional)
        .Component("gpWyVip", &PanelChat::gpWyVip, optional)
        .Object("_btnBack", &PanelChat::_btnBack)
        .Object("_btnSubmit", &PanelChat::_btnSubmit)
        .Object("_btnFriendInfo", &PanelChat::_btnFriendInfo, optional)
        .Component("_scrollView", &PanelChat::_scrollView)
        .Component("_scPanel", &PanelChat::_scPanel, optional)
        .Component("_inputRoot", &PanelChat::_inputRoot);
    return parts;
}

std::vector<std::string> PanelChat::MissingParts() const
{
    return Parts().Missing(*this);
}

// Null for an index outside 0 to 29 and also for a slot whose row has not been made yet, since
// rows are cloned only when a conversation first needs them.
ChatHandler* PanelChat::Row(int index) const
{
    return index >= 0 && index < RowCount ? _objs[static_cast<std::size_t>(index)].Get() : nullptr;
}

void PanelChat::OnPanelAwake()
{
    SetUIStringType(PanelUiDefine::PANEL_CHAT);
    if (engine::GameObject* back = _btnBack.Get())
        UIEvent(*back)->onClick = [this](engine::GameObject&) { OnGoBack(); };
    if (engine::GameObject* submit = _btnSubmit.Get())
        UIEvent(*submit)->onClick = [this](engine::GameObject&) { SubmitText(); };
    if (engine::GameObject* info = _btnFriendInfo.Get())
        UIEvent(*info)->onClick = [this](engine::GameObject&) { OnFriendInfo(); };
    if (engine::UIInput* input = _lbInputContent.Get()) {
        input->byteLimit = InputByteLimit;
        // The input's own submit runs the same path as the send button, so both share the checks
        // in SubmitText.
        input->onSubmit.Add([this](const std::string&) { SubmitText(); });
    }
    // This row is only the pattern the others are cloned from; it stays hidden and never holds a
    // line itself.
    if (ChatHandler* row = _chatInstance.Get())
        row->GetGameObject().SetActive(false);
    // A screen that reports no height counts as the design height, which keeps the division below
    // from dividing by zero and gives a scale of 1.
    const int screenHeight = engine::Screen::Height() > 0 ? engine::Screen::Height() : DesignHeight;
    // Turns screen pixels into design units. A screen 1920 high gives 1280 / 1920 = 0.667, and the
    // input field's 190 becomes 126 after the cast drops the fraction; a screen 1280 high keeps 1
    // and 190.
    defaultHeightScale_ = static_cast<float>(DesignHeight) / static_cast<float>(screenHeight);
    defaultInputFieldHeight_ = static_cast<int>(defaultHeightScale_ * InputFieldDesignHeight);
}

void PanelChat::OnPanelEnable()
{
    if (QxScrollView* list = _scrollView.Get())
        list->ResetPosition();
    GetWorker() + RoutinePtr(coPanelUpdate());
}

void PanelChat::OnPanelDisable()
{
    // The keyboard watch and a waiting profile stop: showing the panel again
    // starts one watch, and a late profile opens nothing.
    GetWorker().Clear();
}

bool PanelChat::WindowShown() const
{
    const engine::GameObject* window = _charWindowRoot.Get();
    return window && window->ActiveSelf();
}

// A template without the notice counts as not showing it, so CheckClosePanel can still close the
// panel.
bool PanelChat::NoticeShown() const
{
    const ChatNotiHandler* notice = _chatNoti.Get();
    return notice && notice->GetGameObject().ActiveSelf();
}

// A line goes to the notice when its sender is not the current partner or the window is closed.
// When the sender's conversation is already on screen, or no line came along, the conversation is
// opened, which also redraws it with the new line. A value of another type, or one without a
// player, changes nothing.
void PanelChat::OnSetActive(bool active, const std::any& value)
{
    if (!active)
        return;
    const auto* param = std::any_cast<ShowChatParam>(&value);
    if (!param || !param->p)
        return;
    if (param->newDia && (!SamePlayer(param->p, _curChatTager) || !WindowShown()))
        AddNewComment(param->p, *param->newDia);
    else
        OpenTargetChat(param->p);
}

void PanelChat::OpenTargetChat(std::shared_ptr<SinglePlayer> friendRecord)
{
    _curChatTager = std::move(friendRecord);
    if (engine::GameObject* window = _charWindowRoot.Get())
        window->SetActive(true);
    MarkUIDirty();
}

// Restarts the notice from scale zero and full opacity for each line, so a second line arriving
// during the first one's fade gets its whole showing time.
void PanelChat::AddNewComment(std::shared_ptr<SinglePlayer> friendRecord, const Dialouge& line)
{
    ChatNotiHandler* notice = _chatNoti.Get();
    if (!notice)
        return;
    notice->GetGameObject().SetActive(true);
    notice->SetInfo(line, std::move(friendRecord));
    engine::TweenManager& tweens = engine::TweenManager::Default();
    // The earlier tweens must go before new ones start: an old fade left running would reach its
    // end and hide the notice while the new line is still being read.
    tweens.Kill(NoticeScaleTween);
    tweens.Kill(NoticeFadeTween);
    engine::Transform& scaled = notice->GetTransform();
    scaled.SetLocalScale(glm::vec3(0.0f));
    engine::UILabel* text = notice->_lbContent.Get();
    if (text)
        text->SetAlpha(1.0f);
    // The tweens can outlive this call and the objects they move, so their callbacks hold
    // references that are tested on each use instead of raw pointers.
    engine::Ref<ChatNotiHandler> alive(notice);
    engine::Ref<PanelChat> self(this);
    tweens.To(0.0f, 1.0f, NoticePopSeconds, [alive](float scale) {
              if (ChatNotiHandler* shown = alive.Get())
                  shown->GetTransform().SetLocalScale(glm::vec3(scale));
          })
        ->SetEase(engine::TweenEase(engine::Ease::OutElastic))
        .SetId(NoticeScaleTween)
        .SetGuard([alive] { return static_cast<bool>(alive); });
    engine::Ref<engine::UILabel> fading(text);
    // Only the label fades. Without a label the tween still runs, because its end is what hides
    // the notice and lets the panel close.
    tweens.To(text ? text->Alpha() : 1.0f, 0.0f, NoticeFadeSeconds, [fading](float alpha) {
              if (engine::UILabel* label = fading.Get())
                  label->SetAlpha(alpha);
          })
        ->SetDelay(NoticeHoldSeconds)
        .SetId(NoticeFadeTween)
        .SetGuard([self] { return static_cast<bool>(self); })
        .OnComplete([self] {
            if (PanelChat* chat = self.Get()) {
                if (ChatNotiHandler* shown = chat->_chatNoti.Get())
                    shown->GetGameObject().SetActive(false);
                // The notice is hidden before this call; otherwise NoticeShown would still be true
                // and the panel would stay up.
                chat->CheckClosePanel();
            }
        });
}

// Ends the notice without asking whether the panel should close, since OpenFromNotice is about to
// show the window on the same panel.
void PanelChat::EndNotice()
{
    engine::TweenManager::Default().Kill(NoticeScaleTween);
    engine::TweenManager::Default().Kill(NoticeFadeTween);
    if (ChatNotiHandler* notice = _chatNoti.Get())
        notice->GetGameObject().SetActive(false);
}

void PanelChat::OpenFromNotice(std::shared_ptr<SinglePlayer> friendRecord)
{
    EndNotice();
    if (!friendRecord)
        return;
    // newDia is left unset, so OnSetActive takes the conversation branch and does not raise the
    // notice again. With no scene to show the panel, the conversation is opened directly.
    ShowChatParam param;
    param.p = std::move(friendRecord);
    if (SceneBase* scene = CurrentScene())
        scene->ShowPanel(PanelName, param);
    else
        OpenTargetChat(param.p);
}

void PanelChat::OnGoBack()
{
    if (engine::GameObject* window = _charWindowRoot.Get())
        window->SetActive(false);
    CheckClosePanel();
}

void PanelChat::CheckClosePanel()
{
    if (!NoticeShown() && !WindowShown())
        PanelManager::Instance()->SetPanelActive(PanelName, false);
}

// Adds a warning to the log of the current partner on this client only; nothing is sent.
// _curChatTager must be set, which SubmitText checks before it calls here.
void PanelChat::AddSystemLine(int uiString)
{
    Dialouge line;
    line.type = Dialouge::DialougeType::SystemWarning;
    line.dTime = std::chrono::system_clock::now();
    line.content = GetUIString(uiString);
    ManagerFriend::Instance().AddChat(_curChatTager->dwPlayerID, std::move(line));
    MarkUIDirty();
}

void PanelChat::SubmitText()
{
    engine::UIInput* input = _lbInputContent.Get();
    if (!input || input->Value().empty() || !_curChatTager)
        return;
    // The text is copied before the field is cleared. The field is emptied even when the line is
    // then refused, and the reason appears in the conversation instead.
    const std::string text = input->Value();
    input->SetValue("");
    if (GameData::CheckStrFilter(text)) {
        AddSystemLine(FilteredString);
        return;
    }
    // A map server id of 0 is how the record says the friend is offline. This is tested after the
    // word filter, so a filtered line to an offline friend gets only the filter's warning.
    if (_curChatTager->nMapSvrID == 0) {
        AddSystemLine(OfflineString);
        return;
    }
    // The player's own line shows once the server relays it back.
    // The sender of the connection now open.
    NetSenderGlobal sender(NetManager::Instance());
    std::shared_ptr<FlashRequestWithStr> request = sender.MakeChatCrossPass(FriendChatPass, _curChatTager->dwPlayerID);
    request->writeUTF(text);
    sender.Send(request);
}

// Rebuilds the window from the partner's record and log. While the window is closed nothing is
// drawn, and OpenTargetChat marks the panel dirty again when it opens.
void PanelChat::OnPanelDirty()
{
    if (!WindowShown())
        return;
    if (!_curChatTager) {
        OnGoBack();
        return;
    }
    const SinglePlayer& partner = *_curChatTager;
    if (engine::UISprite* hero = _spFriendHero.Get())
        SetRewardIcon(hero, SkinReward, partner.nHeroID);
    if (engine::UILabel* name = _lbFriendName.Get())
        name->SetText(engine::TextMarkup::Escape(partner.szName));
    SocialRows::ShowVip(gpWyVip.Get(), &partner);

    const ManagerFriend::ChatLog log = ManagerFriend::Instance().GetChatList(partner.dwPlayerID);
    const ChatHandler* source = _chatInstance.Get();
    // RowCount caps the rows. A log of 3 lines fills rows 0 to 2, and the loop further down hides
    // those of rows 3 to 29 left from a longer conversation.
    const int lines = std::min(static_cast<int>(log.size()), RowCount);
    for (int i = 0; i < lines; ++i) {
        engine::Ref<ChatHandler>& slot = _objs[static_cast<std::size_t>(i)];
        // A row is cloned the first time its index is needed and then reused for later
        // conversations. The clone gets the pattern's pose and layer, so row 0, which is never
        // moved below, sits where the pattern does.
        if (!slot && source) {
            engine::Transform* parent = source->GetTransform().Parent();
            engine::GameObject* made = engine::UICloneable::CloneTree(source->GetGameObject(), parent);
            char name[16]; // room for any int: the compiler checks the whole range
            std::snprintf(name, sizeof name, "chat%02d", i);
            made->SetName(name);
            const engine::Transform& from = source->GetTransform();
            made->GetTransform().SetLocalPose(from.LocalPosition(), from.LocalRotation(), from.LocalScale());
            made->SetLayer(source->GetGameObject().Layer());
            slot = made->GetComponent<ChatHandler>();
        }
        ChatHandler* row = slot.Get();
        if (!row)
            continue;
        // The pattern is inactive and a reused row may have been hidden, so the row is switched on
        // here.
        row->GetGameObject().SetActive(true);
        row->SetInfo(log[static_cast<std::size_t>(i)], _curChatTager, false);
        // Each row hangs under a widget of the one before it, so the loop must run upward: row i -
        // 1 has to hold its own text and place before row i can be set against it.
        if (i > 0)
            if (ChatHandler* previous = Row(i - 1))
                if (engine::UIWidget* under = previous->PrePosWidget())
                    row->SetPos(*under);
    }
    for (int i = lines; i < RowCount; ++i)
        if (ChatHandler* row = Row(i))
            row->GetGameObject().SetActive(false);
    if (QxScrollView* list = _scrollView.Get()) {
        list->UpdateScrollbars(true);
        // The newest line at the bottom.
        list->SetDragAmount(0.0f, 1.0f, false);
    }
}

void PanelChat::OnFriendInfo()
{
    if (!_curChatTager)
        return;
    // Set before either branch, so the profile opens as a friend's whether the record is already
    // complete or has to be fetched first.
    ManagerRank::Instance().InfoType = ManagerRank::PlayerInfoType::Friend;
    if (_curChatTager->fullData)
        OpenProfile();
    else
        GetWorker() + RoutinePtr(coFriendInfo(_curChatTager->dwPlayerID));
}

Task PanelChat::coFriendInfo(std::uint32_t playerID)
{
    RoutinePtr fetch(SocialRows::coFullRecord(playerID));
    co_yield fetch;
    // Anything but a true result, including a fetch that left none, opens nothing.
    if (QxCoroutine::GetResult<bool>(fetch, false))
        OpenProfile();
}

void PanelChat::OpenProfile()
{
    // Held locally because OnGoBack may take the panel down before the record is handed to the
    // next scene.
    std::shared_ptr<SinglePlayer> record = _curChatTager;
    OnGoBack();
    if (SceneBase* scene = CurrentScene())
        scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_PLAYERINFO), record, false, true);
}

Task PanelChat::coPanelUpdate()
{
    // A desktop has no on-screen keyboard: nothing to follow.
    if (!engine::UIInput::HasKeyboardHeightSource())
        co_return;
    while (true) {
        const int height = MobileKeyboardHeight();
        // The bar moves only when the height changes. A keyboard rising from 0 to 600 moves it
        // once, and later polls that still read 600 do nothing. The redraw then scrolls the list
        // back to its end above the raised bar.
        if (height != tempHeight_) {
            tempHeight_ = height;
            ChatHandler::RaiseInputBar(_inputRoot.Get(), _scPanel.Get(), height, defaultHeightScale_,
                                       defaultInputFieldHeight_, DefaultInputHeight);
            MarkUIDirty();
        }
        co_yield std::make_shared<QxWaitForSeconds>(KeyboardPollSeconds);
    }
}

} // namespace game

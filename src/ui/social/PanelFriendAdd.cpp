/*
 * Runs the add-friend screen as two pages that share one scroll view, one text field and one tip
 * label, with _AddMode choosing between them. Button presses start routines that change state and
 * then call MarkUIDirty; OnPanelDirty does the drawing. It fills the official list itself when
 * ManagerFriend's FriendListDirty is set, and leaves the platform list to coFriendListUpdate,
 * which may have to wait for an answer. A one-second loop keeps the refresh caption current and
 * draws again while recommendations are awaited. Row buttons carry a std::any whose type has to
 * fit the page: an int id or a string key.
 */
#include "ui/social/PanelFriendAdd.h"

#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "net/CallBackSimpleCommand1.h"
#include "player/platform/ManagerOrvoGame.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SinglePlayer.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneServices.h"
#include "panels/MsgboxCase.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "ui/social/FriendHandler.h"

#include <sstream>

namespace game {

namespace {

constexpr std::uint32_t RecommendCommand = 82;
// The messenger platform's provider: only its accounts have platform friends.
constexpr int PlatformProvider = 3;
constexpr float UpdateSeconds = 1.0f;
constexpr float InviteListPollSeconds = 0.5f;
constexpr engine::Color CountdownColour{1.0f, 0.0f, 0.0f, 1.0f};

// Accepts null, so that the optional parts of the template can be passed without a test.
void ShowObject(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// Splits on whitespace, so extra blanks never make empty words: "red  fox " gives "red" and "fox",
// and a blank text gives an empty list.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

} // namespace

const engine::TemplateParts<PanelFriendAdd>& PanelFriendAdd::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    // Built on the first call and shared by all panels of this class. Parts marked optional may be
    // absent, so code that uses them tests the reference first.
    static const auto parts = engine::TemplateParts<PanelFriendAdd>()
        .Object("btnBack", &PanelFriendAdd::btnBack)
        .Object("btnRefresh", &PanelFriendAdd::btnRefresh)
        .Object("btnOrvo", &PanelFriendAdd::btnOrvo, optional)
        .Object("btnOfficial", &PanelFriendAdd::btnOfficial, optional)
        .Component("lbTitle", &PanelFriendAdd::lbTitle, optional)
        .Component("lbNoMsgTip", &PanelFriendAdd::lbNoMsgTip)
        .Component("svFriendList", &PanelFriendAdd::svFriendList)
        .Component("gridBtn", &PanelFriendAdd::gridBtn, optional)
        .Component("_inputLbTitle", &PanelFriendAdd::_inputLbTitle, optional)
        .Component("_inputLbContent", &PanelFriendAdd::_inputLbContent, optional)
        .Component("_inputPageInpbox", &PanelFriendAdd::_inputPageInpbox)
        .Object("_inputPageBtnCheck", &PanelFriendAdd::_inputPageBtnCheck);
    return parts;
}

std::vector<std::string> PanelFriendAdd::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelFriendAdd::OnPanelAwake()
{
    // Sets the section that GetUIString reads when given only an id; captions from other sections
    // go through GameData with their section named.
    SetUIStringType(PanelUiDefine::PANEL_FRIEND);
    if (engine::GameObject* back = btnBack.Get())
        UIEvent(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
    if (engine::GameObject* check = _inputPageBtnCheck.Get())
        UIEvent(*check)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnSearchFriend()); };
    if (engine::GameObject* refresh = btnRefresh.Get())
        UIEvent(*refresh)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnForceRefresh()); };
    // Both buttons run the same toggle; OnPanelDirty shows only the one that leads to the other
    // page.
    for (engine::GameObject* mode : {btnOfficial.Get(), btnOrvo.Get()})
        if (mode)
            UIEvent(*mode)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnModeCmd()); };
    if (QxScrollView* list = svFriendList.Get())
        list->Reposition();
}

void PanelFriendAdd::BindInvite(FriendHandler& row, std::any parameter)
{
    // A pooled row finds its parts once it is first filled, so its button is
    // bound here and not when the pool is made, where it had none yet.
    engine::GameObject* invite = row.btnInvite.Get();
    if (!invite)
        return;
    // The parameter is replaced at every fill but the handler is set only once. The handler reads
    // the parameter at the moment of the press, so a row reused for another player invites the
    // player it shows now.
    QxEventListener* listener = UIEvent(*invite);
    listener->parameter = std::move(parameter);
    if (!listener->runClick)
        listener->runClick = [this](engine::GameObject& pressed) { return RoutinePtr(OnAgreeFriend(pressed)); };
}

void PanelFriendAdd::OnPanelStart()
{
    if (engine::GameObject* platform = btnOrvo.Get()) {
        platform->SetActive(true);
        SetButtonText(platform, GetUIString(PlatformFriendsString));
    }
    if (engine::UIGrid* grid = gridBtn.Get())
        grid->Reposition();
    GetWorker() + RoutinePtr(coPanelUpdate());
}

// The flag is shared with other screens and may already be cleared; without setting it here the
// official list could stay unfilled on the next draw.
void PanelFriendAdd::OnPanelEnable() { ManagerFriend::Instance().FriendListDirty = true; }

void PanelFriendAdd::ShowRefreshCaption()
{
    engine::GameObject* refresh = btnRefresh.Get();
    if (!refresh)
        return;
    // The seconds are cut to a whole number, so 12.9 is shown as "12" and the last second as "0".
    if (ReCommendCD.IsTimeUp())
        SetButtonText(refresh, GetUIString(RefreshString), engine::Color::White());
    else
        SetButtonText(refresh, std::to_string(static_cast<int>(ReCommendCD.GetLifeSeconds())), CountdownColour);
}

void PanelFriendAdd::OnPanelDirty()
{
    ManagerFriend& friends = ManagerFriend::Instance();
    const bool official = _AddMode == eFriendAddMode::Official;
    ShowObject(btnOrvo.Get(), official);
    ShowObject(btnRefresh.Get(), official);
    ShowObject(btnOfficial.Get(), !official);
    ShowObject(_inputPageBtnCheck.Get(), official);
    if (lbTitle)
        lbTitle->SetText(official ? GetUIString(FindFriendsString)
                                  : GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, PlatformTitleString));
    if (_inputLbTitle)
        _inputLbTitle->SetText(GetUIString(official ? AddFriendString : SearchPlatformString));
    if (_inputLbContent)
        _inputLbContent->SetText(
            GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, official ? PlayerNameHint : FriendNameHint));
    if (official) {
        // Only this list waits for the flag. The rows read from a copy, so a change to the
        // manager's list can't shift their indices before the next fill.
        if (friends.FriendListDirty) {
            recommended_ = friends.ReCommendList;
            if (QxScrollView* list = svFriendList.Get())
                list->SetContent(static_cast<int>(recommended_.size()), [this](engine::Transform& item, int index) {
                    if (index < 0 || index >= static_cast<int>(recommended_.size()))
                        return;
                    FriendHandler* row = item.GetGameObject().GetComponent<FriendHandler>();
                    if (!row)
                        return;
                    const std::shared_ptr<SinglePlayer>& record = recommended_[static_cast<std::size_t>(index)];
                    row->SetInfo(record);
                    row->InitIconEvent();
                    row->SetColor();
                    row->SetInvite();
                    // The cast to int matters: OnAgreeFriend asks the std::any for exactly an int,
                    // and an unsigned id would not match, leaving the press without effect.
                    BindInvite(*row, static_cast<int>(record->dwPlayerID));
                });
            if (lbNoMsgTip)
                lbNoMsgTip->GetGameObject().SetActive(recommended_.empty());
        }
    } else if (GetWorker().isDone()) {
        // Started only when the worker is idle, so repeated draws during the wait for the invite
        // list don't pile up further runs.
        GetWorker() / RoutinePtr(coFriendListUpdate());
    }
    if (engine::UIGrid* grid = gridBtn.Get())
        grid->Reposition();
    // Decides whether a refresh is still waiting. After OnForceRefresh, an empty list sets
    // isReCommendListUpadte to false and coPanelUpdate draws again each second; the first draw
    // that finds entries resets both flags and ends that. With no refresh asked for, an empty list
    // counts as final.
    if (!friends.ReCommendList.empty() || !isReCommendListRefresh) {
        isReCommendListRefresh = false;
        isReCommendListUpadte = true;
    } else {
        isReCommendListUpadte = false;
    }
    // Cleared on the platform page as well, so whoever returns to the official page has to set it
    // again, as OnModeCmd does.
    friends.FriendListDirty = false;
    ShowRefreshCaption();
}

// Never ends by itself. It redraws only while the cooldown runs and the list is awaited, so the
// polling after one refresh lasts at most RecommendSeconds; the caption is updated on every turn.
Task PanelFriendAdd::coPanelUpdate()
{
    while (true) {
        if (!ReCommendCD.IsTimeUp() && !isReCommendListUpadte) {
            // Still waiting for the recommendations: the list is drawn again
            // whatever the shared flag says, as the friend screen below may
            // have cleared it first.
            ManagerFriend::Instance().FriendListDirty = true;
            MarkUIDirty();
        }
        ShowRefreshCaption();
        co_yield std::make_shared<QxWaitForSeconds>(UpdateSeconds);
    }
}

Task PanelFriendAdd::OnForceRefresh()
{
    // The button stays pressable during the countdown; this test is what keeps the refreshes
    // apart.
    if (!ReCommendCD.IsTimeUp())
        co_return;
    ManagerFriend::Instance().InitReCommendList();
    auto request = std::make_shared<CallBackSimpleCommand1>(RecommendCommand, 0);
    if (request->Send())
        co_yield RoutinePtr(request);
    ManagerFriend::Instance().FriendListDirty = true;
    isReCommendListRefresh = true;
    // The cooldown starts once the request is over, and also when Send returned false.
    ReCommendCD.Start(RecommendSeconds);
    MarkUIDirty();
}

Task PanelFriendAdd::OnSearchFriend()
{
    engine::UIInput* input = _inputPageInpbox.Get();
    if (!input || input->Value().empty())
        co_return;
    co_yield ManagerFriend::Instance().coSerchFriend(input->Value(), true);
    MarkUIDirty();
}

Task PanelFriendAdd::OnAgreeFriend(engine::GameObject& button)
{
    // The pointer form of any_cast gives null on a type mismatch, so a parameter left from the
    // other page is ignored instead of throwing.
    const std::any& parameter = QxEventListener::Get(button)->parameter;
    if (_AddMode == eFriendAddMode::Official) {
        if (const auto* id = std::any_cast<int>(&parameter))
            co_yield ManagerFriend::Instance().coInvite(*id, true);
    } else if (const auto* key = std::any_cast<std::string>(&parameter)) {
        co_yield OnInviteSocialFriend(*key);
    }
}

// Takes the key by value because the routine is suspended while the question is open, and the
// row's own parameter may be replaced in that time.
Task PanelFriendAdd::OnInviteSocialFriend(std::string szProviderKey)
{
    const auto& list = QXOrvoGamePlugin::inviteFriendsList;
    // The key must still be in the current invite list; null entries are passed over.
    const bool listed = std::any_of(list.begin(), list.end(), [&](const auto& entry) {
        return entry && entry->friendProviderKey == szProviderKey;
    });
    if (!listed)
        co_return;
    const ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_inviteSocial(szProviderKey);
    co_yield box;
    if (!box || box->ack != MsgboxAck::Yes)
        co_return;
    // Without a touched PlayerGlobal, the invitation text gets an empty name.
    const std::string name = PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->Name() : std::string();
    co_yield ManagerOrvoGame::Instance().coInviteOrvoFriend(
        szProviderKey, GameData::GetUIString(PanelUiDefine::THIRD_PARTY_ORVO_MESSAGE, PlatformInviteString, name));
}

Task PanelFriendAdd::OnModeCmd()
{
    if (_AddMode == eFriendAddMode::Orvo) {
        _AddMode = eFriendAddMode::Official;
    } else {
        // Accounts of other providers are asked to bind one and stay on the official page, as
        // _AddMode is not changed yet. Going back needs no such check.
        if (QXOrvoGamePlugin::ownerProviderId != PlatformProvider) {
            co_yield MsgboxCase::Instance().AskBindAccount();
            co_return;
        }
        if (QXOrvoGamePlugin::inviteFriendsList.empty()) {
            // Reset before the request goes out, so that an answer arriving at once is not wiped.
            // A list that is already filled is reused without a new request.
            isOrvoInviteListUpadte = false;
            coGetInviteList();
        }
        _AddMode = eFriendAddMode::Orvo;
    }
    // Both pages fill the same scroll view; without the flag, a return to the official page would
    // leave the platform rows in it.
    ManagerFriend::Instance().FriendListDirty = true;
    MarkUIDirty();
}

// Only starts the request. The answer is noticed through isOrvoInviteListUpadte, which
// coFriendListUpdate polls.
void PanelFriendAdd::coGetInviteList()
{
    QXPlugin::GetOrvoInviteList(QXOrvoGamePlugin::getOwnerAccessToken(), {});
}

Task PanelFriendAdd::coFriendListUpdate()
{
    // The page may have been switched back before the worker got to this routine.
    if (_AddMode != eFriendAddMode::Orvo)
        co_return;
    // The platform answers once; a platform that never does is given up on,
    // so that the page shows what it has and takes touches again.
    QXTimeCost wait;
    wait.Start(InviteListWaitSeconds);
    // Skipped when the answer is already in. Otherwise it looks every 0.5 s for up to 30 s, about
    // 60 times, then goes on with whatever the list holds.
    while (!isOrvoInviteListUpadte) {
        if (wait.IsTimeUp()) {
            Log::Warn("the platform's invite list did not come in {0} s: the page shows none", InviteListWaitSeconds);
            break;
        }
        co_yield std::make_shared<QxWaitForSeconds>(InviteListPollSeconds);
    }
    _curorvoFriendList.clear();
    const std::vector<std::string> words = Words(_inputPageInpbox ? _inputPageInpbox->Value() : std::string());
    for (const auto& entry : QXOrvoGamePlugin::inviteFriendsList)
        if (entry && entry->isMatch(words))
            _curorvoFriendList.push_back(entry);
    // The callback reads the member list and not a local one, which would be gone when this
    // routine ends; an index beyond a shortened list is dropped.
    if (QxScrollView* list = svFriendList.Get())
        list->SetContent(static_cast<int>(_curorvoFriendList.size()), [this](engine::Transform& item, int index) {
            if (index < 0 || index >= static_cast<int>(_curorvoFriendList.size()))
                return;
            FriendHandler* row = item.GetGameObject().GetComponent<FriendHandler>();
            if (!row)
                return;
            row->SetOrvoInvite(_curorvoFriendList[static_cast<std::size_t>(index)]);
            // The key is what OnAgreeFriend expects on this page, where it looks for a
            // std::string.
            BindInvite(*row, row->GetProviderKey());
        });
    // The tip also appears when entries exist but none matches the typed words.
    if (lbNoMsgTip)
        lbNoMsgTip->GetGameObject().SetActive(_curorvoFriendList.empty());
}

void PanelFriendAdd::OnBack() { PanelManager::Instance()->SetPanelActive(PanelName, false); }

} // namespace game

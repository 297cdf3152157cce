/*
 * Shows the friend list in the player's order or by rank, with pending requests on top, a delete
 * mode and a separate platform page. The state is _FriendMode and isOnFriendDeleteMode: buttons
 * change one of them and mark the panel dirty, and OnPanelDirty then rebuilds shown_ and has the
 * scroll view fill its rows through FillRow. FillRow ties each row's buttons to a routine and a
 * player id by way of BindRoutine, so the routines work from an id and not from a row. The chosen
 * order is kept in ClientPrefs and read back when the panel is enabled.
 */
#include "ui/social/PanelFriend.h"

#include "ui/items/HeroBigHandler.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "net/CallBackSimpleCommand1.h"
#include "net/NetManager.h"
#include "net/NetSenderGlobal.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SinglePlayer.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "scenes/VyrGlobal.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/MsgboxCase.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/UIEffectTriggers.h"
#include "panels/WidgetNeighbours.h"
#include "ui/social/FriendHandler.h"
#include "ui/social/SocialRows.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::uint32_t ViewBattleCommand = 16;
constexpr std::uint32_t RecommendCommand = 82;
// The wait between two requests in RequestReCommend.
constexpr float RecommendSeconds = 30.0f;
// The platform's guest provider: no platform friends to list.
constexpr int GuestProvider = 1;
constexpr int FrameFriendMode = 7;
constexpr engine::Color CancelColour{1.0f, 0.2f, 0.2f, 1.0f};

// Null before a scene controller exists; callers then skip the scene change.
SceneBase* CurrentScene() { return SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr; }

// Many parts are optional in the template, so these two helpers take a null and do nothing, which
// spares each caller the test.
void ShowObject(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

void SetText(engine::UILabel* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

} // namespace

const engine::TemplateParts<PanelFriend>& PanelFriend::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    // Built once, on the first call. The parts without the optional mark are those the list itself
    // relies on: the list, its count and empty label, and the back, sort, add, delete and cancel
    // buttons.
    static const auto parts = engine::TemplateParts<PanelFriend>()
        .Object("thisPanel", &PanelFriend::thisPanel, optional)
        .Component("lbNoMsgTip", &PanelFriend::lbNoMsgTip)
        .Object("btnBack", &PanelFriend::btnBack)
        .Object("page_topAnchor", &PanelFriend::page_topAnchor, optional)
        .Object("PopTalkMessage", &PanelFriend::PopTalkMessage, optional)
        .Objects("btnClosePop", &PanelFriend::btnClosePop, optional)
        .Object("btnOfficial", &PanelFriend::btnOfficial, optional)
        .Component("svFriendList", &PanelFriend::svFriendList)
        .Component("playerHandler", &PanelFriend::playerHandler, optional)
        .Component("lbFriendCount", &PanelFriend::lbFriendCount)
        .Object("scrollMover", &PanelFriend::scrollMover, optional)
        .Object("btnFriend", &PanelFriend::btnFriend, optional)
        .Object("btnGuild", &PanelFriend::btnGuild, optional)
        .Object("social", &PanelFriend::social, optional)
        .Object("social_big5", &PanelFriend::social_big5, optional)
        .Object("social_cn", &PanelFriend::social_cn, optional)
        .Object("btnOrvo", &PanelFriend::btnOrvo, optional)
        .Object("page_Friend", &PanelFriend::page_Friend, optional)
        .Object("page_Orvo", &PanelFriend::page_Orvo, optional)
        .Component("lbPlayerName", &PanelFriend::lbPlayerName, optional)
        .Component("lbMasterCount", &PanelFriend::lbMasterCount, optional)
        .Component("lbRank", &PanelFriend::lbRank, optional)
        .Component("lbWin", &PanelFriend::lbWin, optional)
        .Component("lbHero", &PanelFriend::lbHero, optional)
        .Component("lbMinion", &PanelFriend::lbMinion, optional)
        .Component("lbRankNum", &PanelFriend::lbRankNum, optional)
        .Component("lbSeason", &PanelFriend::lbSeason, optional)
        .Component("lbLife", &PanelFriend::lbLife, optional)
        .Objects("tf1v1Rank", &PanelFriend::tf1v1Rank, optional)
        .Objects("tf1v1Stars", &PanelFriend::tf1v1Stars, optional)
        .Component("HeroBig", &PanelFriend::HeroBig, optional)
        .Object("btnSort", &PanelFriend::btnSort)
        .Object("BtnGroup", &PanelFriend::BtnGroup, optional)
        .Object("btnAddFriend", &PanelFriend::btnAddFriend)
        .Object("btnDeleteFriend", &PanelFriend::btnDeleteFriend)
        .Object("btnCancel", &PanelFriend::btnCancel)
        .Object("btnRefresh", &PanelFriend::btnRefresh, optional)
        .Component("seFriendPK", &PanelFriend::seFriendPK, optional)
        .Component("seFriendDel", &PanelFriend::seFriendDel, optional);
    return parts;
}

std::vector<std::string> PanelFriend::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelFriend::OnPanelAwake()
{
    SetUIStringType(PanelUiDefine::PANEL_FRIEND);
    // Wraps an action that needs no pressed object and skips a button the template lacks.
    auto bind = [this](const engine::Ref<engine::GameObject>& button, std::function<void()> action) {
        if (engine::GameObject* object = button.Get())
            UIEvent(*object)->onClick = [action = std::move(action)](engine::GameObject&) { action(); };
    };
    // Stores a function that makes the routine, not a routine, because a coroutine runs only once
    // and each press needs a fresh one. The lambdas passed in are plain functions that return a
    // member's Task, so the running routine depends on the panel and not on a lambda's captures.
    auto bindTask = [this](const engine::Ref<engine::GameObject>& button, std::function<Task()> routine) {
        if (engine::GameObject* object = button.Get())
            UIEvent(*object)->runClick = [routine = std::move(routine)](engine::GameObject&) { return RoutinePtr(routine()); };
    };
    bind(btnBack, [this] { OnBack(); });
    for (const engine::Ref<engine::GameObject>& close : btnClosePop)
        bind(close, [this] { closePop(); });
    bindTask(btnOfficial, [this] { return GoOfficial(); });
    bind(btnAddFriend, [this] { GoAddfriend(); });
    bind(btnDeleteFriend, [this] { GoDeletefriend(); });
    // Delete and cancel flip the same flag; OnPanelDirty shows just one of them at a time.
    bind(btnCancel, [this] { GoDeletefriend(); });
    bind(btnSort, [this] { OnChangeSoft(); });
    bind(btnFriend, [this] { GoMyfriend(); });
    bind(btnGuild, [this] { GoGuild(); });
    bindTask(btnOrvo, [this] { return GoOrvofriend(); });
}

void PanelFriend::OnPanelStart()
{
    // The sample template lays the page out for the design size and has no
    // anchor; a template with one hangs its page from the frame's top.
    if (engine::GameObject* anchor = page_topAnchor.Get())
        anchor->GetTransform().SetLocalPosition(PanelFrame::GetTopAnchor());
    // At most one of the two is shown, and under another language both are hidden.
    const auto language = VyrGlobal::Instance().languageMode();
    ShowObject(social_big5.Get(), language == VyrGlobal::eLanguageMode::BIG5);
    ShowObject(social_cn.Get(), language == VyrGlobal::eLanguageMode::CHS);
    ShowObject(btnOrvo.Get(), true);
}

void PanelFriend::OnPanelEnable()
{
    if (engine::GameObject* panel = thisPanel.Get())
        PanelIn(panel, curvePanelIn, nullptr, false);
    // The platform page is never restored.
    const std::int32_t stored = ClientPrefs::PanelFriendMode();
    // Only these two values are taken from the stored number. With anything else _FriendMode stays
    // as it was, so an unknown number is never cast to a mode.
    if (stored == static_cast<int>(eFriendMode::Myfriend) || stored == static_cast<int>(eFriendMode::Rank))
        _FriendMode = static_cast<eFriendMode>(stored);
    // Delete mode does not survive closing the panel: the list opens with its ordinary buttons.
    isOnFriendDeleteMode = false;
    PanelFrame::bannerTopActive(false);
    PanelFrame::panelFrameMode(static_cast<PanelFrame::eFrameMode>(FrameFriendMode));
    ManagerFriend::Instance().FriendListDirty = true;
    MarkUIDirty();
}

void PanelFriend::OnPanelDisable()
{
    // Pending routines stop with the screen: a row's profile fetch that
    // answers later opens nothing.
    GetWorker().Clear();
}

// The page to open may come as the enum or as a plain number from 0 to 2. Any other value, or
// none, leaves the page that OnPanelEnable chose.
void PanelFriend::OnSetActive(bool active, const std::any& value)
{
    if (!active)
        return;
    if (const auto* mode = std::any_cast<eFriendMode>(&value))
        ChangePage(*mode, true);
    else if (const auto* number = std::any_cast<int>(&value); number && *number >= 0 && *number <= 2)
        ChangePage(static_cast<eFriendMode>(*number), true);
}

// The one way to change the page: it records the mode and asks for a redraw. UpdateList is written
// straight into FriendListDirty, so passing false also clears a flag set earlier.
void PanelFriend::ChangePage(eFriendMode mode, bool UpdateList)
{
    _FriendMode = mode;
    ManagerFriend::Instance().FriendListDirty = UpdateList;
    MarkUIDirty();
}

// Redraws the whole panel from the mode, the delete flag and the friend manager's lists. shown_
// must be complete before SetContent, because the row callback reads it by index.
void PanelFriend::OnPanelDirty()
{
    ManagerFriend& friends = ManagerFriend::Instance();
    ShowObject(PopTalkMessage.Get(), false);
    ShowObject(BtnGroup.Get(), true);
    const bool platform = _FriendMode == eFriendMode::Orvo;
    ShowObject(page_Orvo.Get(), platform);
    ShowObject(page_Friend.Get(), !platform);

    shown_.clear();
    // How many rows at the top are requests. With 2 requests and 5 friends shown_ has 7 entries
    // and the friends start at index 2. In delete mode requests are left out and this stays 0.
    int requests = 0;
    if (!platform) {
        if (!isOnFriendDeleteMode) {
            shown_ = friends.InvitefriendList;
            requests = static_cast<int>(shown_.size());
        }
        // A copy, so that sorting by rank leaves the manager's own order alone for the other mode.
        std::vector<std::shared_ptr<SinglePlayer>> list = friends.FriendList;
        // Highest score first, and friends with equal scores keep the manager's order. The
        // comparison must stay strict: with >= two equal scores would each come before the other,
        // which the sort does not allow.
        if (_FriendMode == eFriendMode::Rank)
            std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
                return a->GetPlayerRankScore() > b->GetPlayerRankScore();
            });
        shown_.insert(shown_.end(), list.begin(), list.end());
        // The button names the order now in use, not the one a press would switch to.
        if (engine::GameObject* sort = btnSort.Get())
            SetButtonText(sort, GetUIString(_FriendMode == eFriendMode::Rank ? ByRankString : InOrderString));
    }
    if (QxScrollView* list = svFriendList.Get()) {
        list->Reposition([](engine::Transform&, int) {});
        if (!platform)
            list->SetContent(static_cast<int>(shown_.size()), [this, requests](engine::Transform& item, int index) {
                // The callback is kept by the list while shown_ is rebuilt on each redraw, so an
                // index that no longer fits is ignored.
                if (index < 0 || index >= static_cast<int>(shown_.size()))
                    return;
                if (FriendHandler* row = item.GetGameObject().GetComponent<FriendHandler>())
                    FillRow(*row, index, requests);
            });
        else
            list->SetContent(0, [](engine::Transform&, int) {});
    }
    // Shown when there are neither friends nor requests to list, and on the platform page, where
    // shown_ stays empty.
    ShowObject(lbNoMsgTip.Get() ? &lbNoMsgTip->GetGameObject() : nullptr, shown_.empty());
    friends.FriendListDirty = false;

    if (!platform) {
        if (engine::GameObject* add = btnAddFriend.Get()) {
            add->SetActive(true);
            SetButtonText(add, GetUIString(AddFriendString));
        }
        // Delete and cancel take opposite states of the flag, so exactly one of them is on.
        if (engine::GameObject* del = btnDeleteFriend.Get()) {
            del->SetActive(!isOnFriendDeleteMode);
            SetButtonText(del, GetUIString(DeleteString), engine::Color::White());
        }
        if (engine::GameObject* cancel = btnCancel.Get()) {
            cancel->SetActive(isOnFriendDeleteMode);
            SetButtonText(cancel, GetUIString(CancelString), CancelColour);
        }
        ShowObject(btnRefresh.Get(), false);
    }
    if (FriendHandler* own = playerHandler.Get())
        own->GetGameObject().SetActive(false);
    ShowObject(lbFriendCount.Get() ? &lbFriendCount->GetGameObject() : nullptr, true);
    ShowObject(social.Get(), true);
    if (engine::GameObject* mover = scrollMover.Get())
        mover->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    if (QxScrollView* list = svFriendList.Get())
        list->ResetPosition();
    ShowSummary();
    // The count comes from the friend list and not from shown_, so pending requests are left out:
    // with 2 requests and 5 friends it gives 5 next to the limit.
    SetText(lbFriendCount.Get(), GetUIString(FriendCountString, std::to_string(friends.FriendList.size()),
                                             std::to_string(friends.MaxFriendNum)));
}

// Fills the player's own figures. It runs on every redraw, and each target is optional, so a
// template may carry just some of them.
void PanelFriend::ShowSummary()
{
    if (!PlayerGlobal::IsTouched())
        return;
    PlayerGlobal& player = *PlayerGlobal::Instance();
    // Escaped because a player chooses the name: markup typed into it must appear as text and not
    // style the label.
    SetText(lbPlayerName.Get(), engine::TextMarkup::Escape(player.Name()));
    SocialRows::ShowCount(lbMasterCount.Get(), player.MasterCount());
    SetText(lbRank.Get(), SocialRows::RankName(player.Rank_rank(), player.Rank_level()));
    SetText(lbSeason.Get(), SocialRows::RankName(player.RankSeasonHigh.rank, player.RankSeasonHigh.level));
    SetText(lbLife.Get(), SocialRows::RankName(player.RankLifeHigh.rank, player.RankLifeHigh.level));
    SetText(lbWin.Get(), std::to_string(player.RankWin()));
    SetText(lbHero.Get(), std::to_string(player.RankKillHero()));
    SetText(lbMinion.Get(), std::to_string(player.RankKillMinion()));
    SetText(lbRankNum.Get(), std::to_string(player.Rank_ranking()));
    SocialRows::ShowOne(tf1v1Rank, player.Rank_rank());
    // Lights the first stars and puts out the rest. With Rank_star at 3 and five objects, 0 to 2
    // are on and 3 and 4 off; at 0 all are off.
    for (std::size_t j = 0; j < tf1v1Stars.size(); ++j)
        ShowObject(tf1v1Stars[j].Get(), static_cast<int>(j) < player.Rank_star());
    if (HeroBigHandler* hero = HeroBig.Get())
        hero->SetSkin(player.myShowSkin());
}

// Ties a row's button to a member routine and a player id. The id sits in the listener and is read
// at the press, so filling the row again for another player replaces both the id and the routine.
void PanelFriend::BindRoutine(engine::GameObject* button, std::uint32_t playerID,
                              Task (PanelFriend::*routine)(std::uint32_t))
{
    if (!button)
        return;
    QxEventListener* relay = UIEvent(*button);
    // The id is stored as an int, and the reader must ask for that same type, since a cast to
    // another finds nothing and yields id 0. Large ids survive the trip: 3000000000 is held as
    // -1294967296 and becomes 3000000000 again when cast back.
    relay->parameter = static_cast<int>(playerID);
    // A plain click handler left on the button would run beside the routine, so it is removed.
    relay->onClick = nullptr;
    relay->runClick = [this, routine](engine::GameObject& pressed) {
        const auto* id = std::any_cast<int>(&QxEventListener::Get(pressed)->parameter);
        return RoutinePtr((this->*routine)(id ? static_cast<std::uint32_t>(*id) : 0));
    };
}

// Fills one row for the current mode. index must lie within shown_, which the caller checks, and
// requests is the number of request rows above the friends.
void PanelFriend::FillRow(FriendHandler& row, int index, int requests)
{
    const std::shared_ptr<SinglePlayer>& record = shown_[static_cast<std::size_t>(index)];
    row.SetInfo(record);
    row.InitIconEvent();
    row.SetColor();
    const std::uint32_t id = record->dwPlayerID;
    if (isOnFriendDeleteMode) {
        row.SetOffline();
        row.SetInvite();
        // No requests are listed in delete mode, so the rank follows from the index alone: index 0
        // is rank 1.
        if (_FriendMode == eFriendMode::Rank)
            row.SetRank(index + 1);
        // In this mode the row's delete button removes a friend after a question. On a request row
        // further down the same button refuses the request.
        BindRoutine(row.btnDelete.Get(), id, &PanelFriend::OnDeleteFriend);
        return;
    }
    if (_FriendMode == eFriendMode::Orvo)
        return;
    if (record->nRelationType == SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND) {
        row.SetOffline();
        // The request rows above must not count. With 2 requests the first friend is at index 2
        // and gets 2 - 2 + 1 = rank 1.
        if (_FriendMode == eFriendMode::Rank)
            row.SetRank(index - requests + 1);
        // The one function button changes with the friend's state: 0 invites to a match,
        // OwnRowState starts no routine, and any other state leads to watching the battle.
        if (engine::GameObject* function = row.btnFunction.Get()) {
            if (record->dwPlayerState == 0)
                BindRoutine(function, id, &PanelFriend::onInviteFriend);
            else if (record->dwPlayerState == SinglePlayerBase::OwnRowState)
                UIEvent(*function)->runClick = nullptr;
            else
                BindRoutine(function, id, &PanelFriend::onViewBattle);
        }
        // Both matchmaking timers must have run out before the invitation is offered; if either
        // still runs, the row gets the state without a text.
        if (PanelLobby_Match::MatchTimer.IsTimeUp() && PanelLobby_Legend::MatchTimer.IsTimeUp())
            row.SetInviteState(4, GetUIString(InviteToMatchString));
        else
            row.SetInviteState(-1, "");
    } else if (record->nRelationType == SinglePlayerBase::FRIEND_RELATION_TYPE_FANS) {
        row.SetInvite();
        BindRoutine(row.btnDelete.Get(), id, &PanelFriend::OnRefuseFriend);
        BindRoutine(row.btnAgree.Get(), id, &PanelFriend::OnAgreeFriend);
    }
}

void PanelFriend::OnBack()
{
    // From the platform page, back returns to the friend list and does not leave the screen.
    if (_FriendMode == eFriendMode::Orvo) {
        ChangePage(eFriendMode::Myfriend, true);
        return;
    }
    ShowObject(PopTalkMessage.Get(), false);
    SceneBase* scene = CurrentScene();
    if (!scene)
        return;
    // When there is no earlier sub scene to return to, the home scene is the fallback. The frame's
    // mode follows the same choice, so that frame and scene stay in step.
    if (scene->BackLastSubScene()) {
        PanelFrame::BackPreviousMode();
    } else {
        scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, false);
        PanelFrame::BackHomeMode();
    }
}

void PanelFriend::closePop() { ShowObject(PopTalkMessage.Get(), false); }

void PanelFriend::GoMyfriend() { ChangePage(eFriendMode::Myfriend, true); }

void PanelFriend::OnChangeSoft()
{
    if (_FriendMode == eFriendMode::Rank)
        ChangePage(eFriendMode::Myfriend, true);
    else if (_FriendMode == eFriendMode::Myfriend)
        ChangePage(eFriendMode::Rank, true);
    // Written after the switch, so the stored value is the order now on screen and the one
    // OnPanelEnable restores.
    ClientPrefs::SetPanelFriendMode(static_cast<std::int32_t>(_FriendMode));
}

void PanelFriend::GoDeletefriend()
{
    isOnFriendDeleteMode = !isOnFriendDeleteMode;
    // The mode stays the same; the call is made for its redraw, which swaps the buttons and drops
    // or restores the request rows.
    ChangePage(_FriendMode, false);
}

void PanelFriend::GoAddfriend()
{
    constexpr const char* add = "Panel_friend_Add";
    PanelManager* panels = PanelManager::Instance();
    // A panel that is already up is addressed through the manager; otherwise the current scene has
    // to show it, and without a scene nothing opens.
    if (panels->PanelIsActive(add))
        panels->SetPanelActive(add, true);
    else if (SceneBase* scene = CurrentScene())
        scene->ShowPanel(add);
}

void PanelFriend::GoGuild()
{
    // While the guild function is closed, the player gets its explanation and this panel stays
    // open; only past this check is it closed in favour of the guild's.
    if (!FunctionStateManager::Instance().CheckFunctionState(GuildFunction)) {
        SceneServices::Global().RequestMsgbox_Confirm(FunctionStateManager::Instance().GetFunctionComment(GuildFunction),
                                                       "");
        return;
    }
    constexpr const char* guild = "Panel_guild";
    PanelManager* panels = PanelManager::Instance();
    if (panels->PanelIsActive(guild))
        panels->SetPanelActive(guild, true);
    else if (SceneBase* scene = CurrentScene())
        scene->ShowPanel(guild);
    panels->SetPanelActive(PanelName, false);
}

Task PanelFriend::GoOfficial()
{
    const ISceneGlobal::MsgboxPtr box =
        SceneServices::Global().RequestMsgbox_YesNo(GetUIString(BuySlotsQuestion), true);
    co_yield box;
    // No box, or any answer but yes, ends the routine before anything is requested.
    if (!box || box->ack != MsgboxAck::Yes)
        co_return;
    co_yield ManagerFriend::Instance().coAddExtraMaxFriendNum();
    // The redraw waits for the manager's routine to end, so the count label is written with the
    // friend limit as it stands then.
    MarkUIDirty();
}

Task PanelFriend::GoOrvofriend()
{
    if (QXOrvoGamePlugin::ownerProviderId != GuestProvider) {
        ChangePage(eFriendMode::Orvo, true);
        co_return;
    }
    co_yield MsgboxCase::Instance().AskBindAccount();
}

// Asks the server to let the player watch the friend's battle. It gives up at once while the
// connection is blocking, before any match state is touched.
Task PanelFriend::onViewBattle(std::uint32_t playerID)
{
    if (NetManager::Instance().IsBlocking()) {
        Log::Error("Error : IsBlocking");
        co_return;
    }
    ManagerMatch& match = *ManagerMatch::Instance();
    // Set before the request goes out, so that the battle messages that follow find the watched
    // player and the viewing mode in place.
    match.ViewID = static_cast<int>(playerID);
    match.FightType(ManagerMatch::FIGHT_VIEW);
    auto request = std::make_shared<CallBackSimpleCommand1>(ViewBattleCommand, static_cast<std::int32_t>(playerID));
    if (!request->Send())
        co_return;
    co_yield RoutinePtr(request);
    // The answer code is not shown: spectating follows the server's battle messages.
}

// Waits for nothing, but is a Task because BindRoutine takes only routines. A player who is
// already in some map state cannot invite.
Task PanelFriend::onInviteFriend(std::uint32_t playerID)
{
    if (ManagerMatch::Instance()->MapState() != ManagerMatch::MAP_STATE_NONE)
        co_return;
    if (QXUIPlaysound* sound = seFriendPK.Get())
        sound->Play();
    SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::None);
    // The friend's id is handed over before the switch, so the home scene can find it when it
    // opens.
    SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::Match_Friend, static_cast<int>(playerID));
    if (SceneBase* scene = CurrentScene())
        scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, false);
}

Task PanelFriend::OnAgreeFriend(std::uint32_t playerID)
{
    co_yield ManagerFriend::Instance().coInvite(static_cast<std::int32_t>(playerID), true);
}

// Refusing a request uses the same manager call as removing a friend, but without a question or a
// sound.
Task PanelFriend::OnRefuseFriend(std::uint32_t playerID)
{
    co_yield ManagerFriend::Instance().coDelete(static_cast<std::int32_t>(playerID), true);
}

Task PanelFriend::OnDeleteFriend(std::uint32_t playerID)
{
    if (QXUIPlaysound* sound = seFriendDel.Get())
        sound->Play();
    // Looked up afresh by id. The shared pointer keeps the record alive while the box is open, so
    // its id can still be read after the wait even if the list has dropped the friend meanwhile.
    const std::shared_ptr<SinglePlayer> friendRecord = ManagerFriend::Instance().GetMyFriendData(playerID);
    // The friend list may have dropped the friend since the row was drawn (a
    // message 83): there is nobody to ask about.
    if (!friendRecord) {
        Log::Warn("player {0} is no longer a friend: nothing to delete", playerID);
        co_return;
    }
    // The name goes into a text that understands markup, so it is escaped here as well.
    const ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_YesNo(
        GetUIString(RemoveFriendQuestion, engine::TextMarkup::Escape(friendRecord->szName)), false);
    co_yield box;
    if (!box || box->ack != MsgboxAck::Yes)
        co_return;
    co_yield ManagerFriend::Instance().coDelete(static_cast<std::int32_t>(friendRecord->dwPlayerID), true);
}

// Asks the server for recommended friends, at most once per cooldown. A call at 0 s goes out, one
// at 12 s returns without effect, and one after 30 s goes out again.
void PanelFriend::RequestReCommend()
{
    if (!ReCommendCD.IsTimeUp())
        return;
    // Started before the request is sent, so a further call made while the answer is still on its
    // way is already held back.
    ReCommendCD.Start(RecommendSeconds);
    ManagerFriend::Instance().InitReCommendList();
    MarkUIDirty();
    NetSenderGlobal(NetManager::Instance()).SendSimpleCommand1(RecommendCommand, 0);
}

} // namespace game

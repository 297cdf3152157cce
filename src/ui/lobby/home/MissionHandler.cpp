/*
 * Fills one mission row from a SingleActivity and acts on the taps it gets. SetInfo keeps the
 * activity and writes it to whichever widgets the row has; a tap later turns the kept activity
 * into a destination code, and Go opens the page for it. The delete button instead runs a
 * coroutine that asks, slides the row out, sends the request and puts the row back. A cloned row
 * starts with queued lookups for its widgets, resolved by Start or SetInfo, whichever comes first.
 */
#include "ui/lobby/home/MissionHandler.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/TweenForCoroutine.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenEase.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "net/CallBackSimpleCommand1.h"
#include "net/FlashAsyncResponse.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/social/ManagerQuest.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/IRewardItemHandler.h"
#include "panels/ListRowBases.h"
#include "panels/MsgboxCase.h"
#include "panels/PanelBase.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/WidgetNeighbours.h"

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>

namespace game {

namespace {

using LobbyType = SubSceneHome::LobbyType;

// PANEL_MISSION: the board labels and the done text.
constexpr int DailyBoardString = 1;
// String numbers and board numbers are separate series that agree only for the expert board (2 and
// 2), so SetInfo maps one to the other: board 6 takes string 3.
constexpr int ExpertBoardString = 2;
constexpr int AchievementBoardString = 3;
constexpr int DoneString = 5;
// The boards a row labels, and the one whose quests may be deleted.
constexpr int DailyBoard = 4;
constexpr int ExpertBoard = 2;
constexpr int AchievementBoard = 6;

// Tints that carry state: cyan for the progress text of a done mission, yellow for the far end of
// a new title's blink, grey for the result sprite until the mission is done.
const engine::Color Cyan(0.0f, 1.0f, 1.0f, 1.0f);
const engine::Color Yellow(1.0f, 0.92f, 0.016f, 1.0f);
const engine::Color Grey(0.5f, 0.5f, 0.5f, 1.0f);

// Callers test for null, so navigation without a current scene is simply dropped.
SceneBase* Scene() { return SceneController::Instance()->CurScene(); }

// The switch to the home page: no value, no loading panel, not remembered.
void Home() {
    if (SceneBase* scene = Scene()) scene->SwitchSubScene("home", {}, false, false);
}

// Unlike Home, the switch is remembered. The value reaches the page as std::any and stays empty
// unless the caller has something to pass, as the shop codes do.
void SwitchTo(const char* subScene, std::any value = {}) {
    if (SceneBase* scene = Scene()) scene->SwitchSubScene(subScene, std::move(value), false, true);
}

// Not a silent query: a locked function also pops up its comment for the player, so call it only
// when the player has asked to go there.
bool Unlocked(int function) {
    FunctionStateManager& functions = FunctionStateManager::Instance();
    if (functions.CheckFunctionState(function)) return true;
    SceneServices::Global().RequestMsgbox_Confirm(functions.GetFunctionComment(function), "");
    return false;
}

// The lobby type is Home while the switch is requested, and Match is what remains afterwards. The
// fight type is set before the panel is marked, so a refresh caused by the mark finds the new one.
void ToMatch(int fightType) {
    SubSceneHome::SetLobbyShowType(LobbyType::Home);
    Home();
    SubSceneHome::SetLobbyShowType(LobbyType::Match);
    ManagerMatch::Instance()->FightType(fightType);
    PanelManager::Instance()->MarkPanelDirty("Panel_lobby_Match");
}

// The same two-step type change as in ToMatch, with no fight type or panel mark.
void ToLobbyMode(LobbyType mode) {
    SubSceneHome::SetLobbyShowType(LobbyType::Home);
    Home();
    SubSceneHome::SetLobbyShowType(mode);
}

} // namespace

void MissionHandler::Awake() {
    widget = GetGameObject().GetComponent<engine::UIWidget>();
    // coClickDelete fades the row through this widget, so one is added where the object has none.
    if (!widget) widget = GetGameObject().AddComponent<engine::UIWidget>();
}

// Queues a lookup instead of copying the pointer, which would leave the clone driving this row's
// widgets. Only the path is taken now, so the clone's children need not exist yet. The closure
// holds `to` by reference; it is a member of the same copy that stores the closure.
template <class T>
void MissionHandler::CopyRef(const engine::Ref<T>& from, engine::Ref<T>& to, MissionHandler& copy) const {
    const T* part = from.Get();
    if (!part) return;
    const std::optional<std::string> path = RelativePath(GetTransform(), part->GetTransform());
    // With no path from this row to the part, nothing is queued and the copy's reference stays
    // unset.
    if (!path) return;
    copy.pendingParts_.push_back([path = *path, &to](const engine::Transform& clone) {
        // An empty path means the part sits on the row's own object, so it maps to the clone's
        // root.
        const engine::Transform* found = path.empty() ? &clone : clone.Find(path);
        if (!found) return;
        // A GameObject is not a component, so it is taken from the transform directly; other parts
        // are fetched by type.
        if constexpr (std::is_same_v<T, engine::GameObject>) to = &found->GetGameObject();
        else to = found->GetGameObject().template GetComponent<T>();
    });
}

// Carries over widget references only: the activity, the callbacks and the item action must be set
// on the copy itself. A new widget member needs its own line here, or it stays unset in clones.
engine::Component* MissionHandler::CloneOnto(engine::GameObject& object) const {
    auto* copy = object.AddComponent<MissionHandler>();
    CopyRef(btnSelf, copy->btnSelf, *copy);
    CopyRef(lbType, copy->lbType, *copy);
    CopyRef(lbTitle, copy->lbTitle, *copy);
    CopyRef(lbComment, copy->lbComment, *copy);
    CopyRef(lbProgress, copy->lbProgress, *copy);
    CopyRef(lbResult, copy->lbResult, *copy);
    CopyRef(rhRewardItem, copy->rhRewardItem, *copy);
    CopyRef(spTypeIcon, copy->spTypeIcon, *copy);
    CopyRef(indicator, copy->indicator, *copy);
    CopyRef(btnDelete, copy->btnDelete, *copy);
    CopyRef(newNotify, copy->newNotify, *copy);
    return copy;
}

// Clearing the queue makes a second call do nothing, so Start and SetInfo may both call it in
// either order.
void MissionHandler::ResolveCopiedParts() {
    for (const auto& resolve : pendingParts_) resolve(GetTransform());
    pendingParts_.clear();
}

void MissionHandler::Start() {
    // Must come first: on a copy, the button references read below are unset until this has run.
    ResolveCopiedParts();
    if (engine::GameObject* self = btnSelf.Get())
        QxEventListener::Get(*self)->onClick = [this](engine::GameObject&) { OnClickMisson(); };
    if (engine::GameObject* remove = btnDelete.Get())
        QxEventListener::Get(*remove)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnClickDelete()); };
}

void MissionHandler::SetInfo(const SingleActivity& item) {
    // A copy may be filled before it first starts.
    ResolveCopiedParts();
    // The click handlers decide by this, so a tap always concerns the activity last set.
    aData = item;
    if (engine::UILabel* type = lbType.Get()) {
        // A board not listed gives 0, which leaves the label's text as it is.
        const int board = item.Post == DailyBoard         ? DailyBoardString
                          : item.Post == ExpertBoard      ? ExpertBoardString
                          : item.Post == AchievementBoard ? AchievementBoardString
                                                          : 0;
        if (board != 0) type->SetText(GameData::GetUIString(PanelUiDefine::PANEL_MISSION, board));
    }
    if (engine::UILabel* title = lbTitle.Get()) title->SetText(item.Title);
    if (engine::UILabel* comment = lbComment.Get()) comment->SetText(item.Comment);
    engine::UILabel* progress = lbProgress.Get();
    engine::UISprite* result = lbResult.Get();
    // Impact marks a done mission, whose taps OnClickMisson ignores. Both branches set text,
    // colour and visibility, so a row that is filled again loses its former look.
    if (item.Impact) {
        if (progress) {
            progress->GetGameObject().SetActive(true);
            progress->SetText(GameData::GetUIString(PanelUiDefine::PANEL_MISSION, DoneString));
            progress->SetColor(Cyan);
        }
        if (result) result->SetColor(engine::Color::White());
    } else {
        if (progress) {
            // Hiding the progress applies only to unfinished missions; the done text above shows
            // regardless. MatchNum 3 with IfNum 10 reads "3/10".
            progress->GetGameObject().SetActive(!item.isHideProgress());
            progress->SetText(std::to_string(item.MatchNum) + "/" + std::to_string(item.IfNum));
            progress->SetColor(engine::Color::White());
        }
        if (result) result->SetColor(Grey);
    }
    if (IRewardItemHandler* reward = rhRewardItem.Get()) {
        // Other outcome types hide the reward card and leave its contents alone.
        const bool shown = item.ThenType == SingleActivity::THENTYPE_MAIL || item.ThenType == SingleActivity::THENTYPE_REWARD;
        reward->GetGameObject().SetActive(shown);
        if (shown) reward->SetInfo(item.Thenv1, item.Thenv2, item.Thenv3, IRewardItemHandler::LayoutSize::SmallNoName, true);
    }
    if (engine::UISprite* icon = spTypeIcon.Get()) {
        icon->GetGameObject().SetActive(true);
        // Icon numbers run one ahead of IfIcon: IfIcon 0 asks for icon 1.
        PanelBase::SetUIIcon(icon, ActivityIconType, item.IfIcon + 1);
    }
    // Decided at fill time, so a later change in what CanDeleteQuest answers shows only after
    // another SetInfo.
    if (engine::GameObject* remove = btnDelete.Get())
        remove->SetActive(item.Post == ExpertBoard && ManagerQuest::Instance().CanDeleteQuest());
}

void MissionHandler::SetIndicator(bool on) {
    if (engine::GameObject* found = indicator.Get()) found->SetActive(on);
}

// Nudges a row aside and back when its neighbour is new. The sign of dir picks the side and 0 does
// nothing: from y = -120, dir 1 moves to -70 in 0.1 s and returns in 0.2 s.
void MissionHandler::MarkAsNewNeighborhood(int dir) {
    if (dir == 0) return;
    engine::Transform& transform = GetTransform();
    // Read once, before the tweens run, because this is the height the second move returns to.
    const float y = transform.LocalPosition().y;
    engine::TweenManager& tweens = engine::TweenManager::Default();
    auto sequence = tweens.NewSequence();
    auto out = engine::ObjectTweens::LocalMoveAxis(transform, 1, y + float(dir) * 50.0f, 0.1f);
    out->SetEase(engine::TweenEase(engine::Ease::InQuad));
    auto back = engine::ObjectTweens::LocalMoveAxis(transform, 1, y, 0.2f);
    back->SetEase(engine::TweenEase(engine::Ease::OutQuad));
    sequence->Append(out);
    sequence->Append(back);
}

void MissionHandler::MarkAsNew(bool on) {
    engine::UILabel* title = lbTitle.Get();
    engine::TweenColor* blink = title ? title->GetGameObject().GetComponent<engine::TweenColor>() : nullptr;
    if (on) {
        if (engine::GameObject* badge = newNotify.Get()) badge->SetActive(true);
        if (title) {
            // An existing tween is reused, so marking a row twice does not stack two blinks on one
            // title.
            if (!blink) blink = title->GetGameObject().AddComponent<engine::TweenColor>();
            blink->from = engine::Color::White();
            blink->to = Yellow;
            blink->style = engine::TweenComponent::Style::PingPong;
            blink->duration = 0.6f;
            blink->SetEnabled(true);
        }
        engine::Transform& transform = GetTransform();
        // Starts almost invisible and grows to full size; OutBack overshoots 1 slightly before
        // settling.
        transform.SetLocalScale(glm::vec3(0.001f));
        engine::ObjectTweens::Scale(transform, glm::vec3(1.0f), 0.5f)->SetEase(engine::TweenEase(engine::Ease::OutBack));
        return;
    }
    if (engine::GameObject* badge = newNotify.Get()) badge->SetActive(false);
    // A blink is found only through the title, so the title is known to exist here. Scale and
    // colour are put back as well, since disabling the tween leaves the title at whatever shade it
    // had reached.
    if (blink) {
        blink->SetEnabled(false);
        GetTransform().SetLocalScale(glm::vec3(1.0f));
        title->SetColor(engine::Color::White());
    }
}

// Lasts until the next SetInfo, which decides the button's visibility afresh.
void MissionHandler::HideDeleteButton() {
    if (engine::GameObject* remove = btnDelete.Get()) remove->SetActive(false);
}

// The listener looks up itemAction_ at the moment of the tap, so a later call replaces the action
// and an empty one turns taps off. On a cloned row, call this after Start or SetInfo, since the
// listener is attached only if the reward card is already resolved.
void MissionHandler::SetItemAction(ItemAction action) {
    itemAction_ = std::move(action);
    IRewardItemHandler* reward = rhRewardItem.Get();
    if (!reward) return;
    engine::Ref<IRewardItemHandler> card(reward);
    QxEventListener::Get(reward->GetGameObject())->onClick = [this, card](engine::GameObject&) {
        if (IRewardItemHandler* shown = card.Get(); shown && itemAction_)
            itemAction_(shown->RewardType(), shown->RewardID(), shown->RewardCount());
    };
}

Task MissionHandler::OnClickDelete() {
    if (aData.Post != ExpertBoard) co_return;
    const auto box = SceneServices::Global().RequestMsgbox_YesNo(
        GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, DeleteQuestion), false);
    // Resumes once the box is done; anything but a Yes leaves the row untouched.
    co_yield box;
    if (!box || box->ack != MsgboxAck::Yes) co_return;
    co_yield RoutinePtr(coClickDelete(aData.ID));
}

Task MissionHandler::coClickDelete(int id) {
    if (onBeforeReplaceActivity) onBeforeReplaceActivity(id);
    // The row may be destroyed while the coroutine waits, so code after a wait reaches it through
    // this reference and tests it first.
    engine::Ref<MissionHandler> self(this);
    engine::Transform& transform = GetTransform();
    const glm::vec3 p = transform.LocalPosition();
    // f runs from 1 down to 0.005 and is used directly as alpha, while the shift is
    // SlideOutDistance * (1 - f * f). At f = 0.5 the row is half faded but already three quarters
    // of the way out.
    auto place = [self, p](float f) {
        MissionHandler* row = self.Get();
        if (!row) return;
        if (engine::UIWidget* shown = row->widget) shown->SetAlpha(f);
        const float t = f * f;
        row->GetTransform().SetLocalPosition({(p.x + SlideOutDistance) + (p.x - (p.x + SlideOutDistance)) * t, p.y, p.z});
    };
    co_yield RoutinePtr(TweenForCoroutine::To(place, 1.0f, 0.005f, SlideOutSeconds, 0.0f, engine::Ease::Linear, {}));
    // Stays false if the request cannot be sent, brings no reply or is refused; each of these ends
    // in onReplaceFailed once the row is back in place.
    bool deleted = false;
    auto request = std::make_shared<CallBackSimpleCommand1>(DeleteQuestType, id);
    if (request->Send()) {
        co_yield RoutinePtr(request);
        if (const auto& reply = request->response()) {
            const int answer = reply->ReadAnswerCode();
            if (answer == 0) {
                deleted = true;
                // Mode and update flag are set before the panel is marked, so the refresh sees
                // both.
                PanelLobby::activityMode = PanelLobby::eActivityMode::Expert;
                PanelLobby::UpdateMissionList = true;
                PanelManager::Instance()->MarkPanelDirty(PanelLobby::PanelName);
            } else {
                co_yield MsgboxCase::Instance().coShowMsgBoxAck(answer);
            }
        }
    }
    // Whatever came of it, the row stands where it stood, fully shown.
    if (MissionHandler* row = self.Get()) {
        if (engine::UIWidget* shown = row->widget) shown->SetAlpha(1.0f);
        row->GetTransform().SetLocalPosition(p);
        if (!deleted && row->onReplaceFailed) row->onReplaceFailed();
    }
}

// Fallback from a mission's condition type to a code for Go, used when the activity names no
// panel. Types 8 and 9, for example, give 16, which opens the shop. Unlisted types give 0, which
// Go ignores.
int MissionHandler::CodeOfIfType(int ifType) {
    switch (ifType) {
    case 8:
    case 9: return 16;
    case 11: return 18;
    case 14: return 5;
    case 19: return 11;
    case 20: return 10;
    case 21:
    case 22: return 2;
    case 23:
    case 24: return 5;
    case 25:
    case 26: return 2;
    case 27: return 15;
    case 28: return 2;
    case 29: return 17;
    case 30: return 5;
    case 32: return 12;
    case 33:
    case 34: return 5;
    case 36:
    case 37:
    case 38:
    case 39: return 2;
    default: return 0;
    }
}

// An explicit GoPanel wins: IfType 19 alone leads to 11, the login bonus, but with GoPanel 6 it
// leads to the daily stages.
int MissionHandler::TargetCode(const SingleActivity& activity) {
    return activity.GoPanel != 0 ? activity.GoPanel : CodeOfIfType(activity.IfType);
}

void MissionHandler::OnClickMisson() {
    if (aData.Impact) return;
    // Stored before navigating, so the page that opens can already read the hero. GoHero 0 keeps
    // the last used one.
    if (aData.GoHero != 0) ClientPrefs::SetLastUseHeroID(aData.GoHero);
    Go(TargetCode(aData));
}

// Gated codes ask Unlocked before changing anything, so a refused tap leaves modes and pages as
// they were. Codes without a case, such as 0, 3 or 7, do nothing. A code returned by CodeOfIfType
// needs a case here to have an effect.
void MissionHandler::Go(int code) {
    switch (code) {
    case 1:
        if (Unlocked(FunctionStateManager::FUNCTION_TYPE_LEGEND_2)) ToMatch(ManagerMatch::FIGHT_RANK_1V1);
        break;
    case 2:
        if (Unlocked(FunctionStateManager::FUNCTION_TYPE_FREE_2)) ToMatch(ManagerMatch::FIGHT_FREE_1V1);
        break;
    case 5:
        if (Unlocked(FunctionStateManager::FUNCTION_TYPE_ADVENTURE)) ToLobbyMode(LobbyType::Adventure);
        break;
    case 6:
        if (Unlocked(FunctionStateManager::FUNCTION_TYPE_DAILY_STAGE)) ToLobbyMode(LobbyType::Daily);
        break;
    case 8:
        if (Unlocked(FunctionStateManager::FUNCTION_TYPE_ACTIVITY_STAGE)) ToLobbyMode(LobbyType::Event);
        break;
    case 9:
        if (Unlocked(FunctionStateManager::FUNCTION_TYPE_EXPERT_MISSION)) {
            // No page switch here: the lobby panel is turned to its expert list and marked for
            // refresh.
            PanelLobby::activityMode = PanelLobby::eActivityMode::Expert;
            PanelLobby::UpdateMissionList = true;
            PanelManager::Instance()->MarkPanelDirty(PanelLobby::PanelName);
        }
        break;
    case 10:
        if (Unlocked(FunctionStateManager::FUNCTION_TYPE_LOTTERY)) SwitchTo("lottery");
        break;
    case 11:
        if (Unlocked(FunctionStateManager::FUNCTION_TYPE_LOGIN_BONUS)) SwitchTo("login_bonus");
        break;
    case 12:
        // The frame mode is set ahead of the switch, so it is in place when the page opens; the
        // cases below keep the same order.
        PanelFrame::panelFrameMode(PanelFrame::eFrameMode::Weapon);
        SwitchTo("weapon");
        break;
    case 13:
        PanelFrame::panelFrameMode(PanelFrame::eFrameMode::Rune);
        SwitchTo("rune");
        break;
    case 14:
        PanelFrame::panelFrameMode(PanelFrame::eFrameMode::Mail);
        SwitchTo("mail");
        break;
    // The receiver must take the value out of the std::any as exactly std::vector<int>; a bare int
    // would not match.
    case 15: SwitchTo("shop", std::vector<int>{1}); break;
    case 16: SwitchTo("shop", std::vector<int>{6}); break;
    case 17:
        if (Unlocked(FunctionStateManager::FUNCTION_TYPE_PLAYERINFO)) {
            // Replaces a mode that codes 12 to 14 may have left behind.
            PanelFrame::panelFrameMode(PanelFrame::eFrameMode::None);
            SwitchTo("playerinfo");
        }
        break;
    case 18:
        if (Unlocked(FunctionStateManager::FUNCTION_TYPE_FRIEND)) {
            PanelFrame::panelFrameMode(PanelFrame::eFrameMode::None);
            SwitchTo("friend");
        }
        break;
    case 19:
        // Skipped while the panel is already up, so repeated taps do not request it again.
        if (!PanelManager::Instance()->PanelIsActive("Panel_newbie_tutor"))
            if (SceneBase* scene = Scene()) scene->ShowPanel("Panel_newbie_tutor");
        break;
    default: break;
    }
}

} // namespace game

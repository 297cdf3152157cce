// The lobby frame's battle invitations, guild invitation, legend button and
// energy purchase (PanelFrameScreen, continued).

#include "ui/lobby/frame/PanelFrameScreen.h"

#include "battle/GameGlobal.h"
#include "core/Log.h"
#include "core/QXTimeCost.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEase.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerGuild.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "scenes/VyrGlobal.h"
#include "ui/lobby/scene/HeroScrollControler.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/MsgboxCase.h"
#include "panels/PanelManager.h"
#include "panels/UIEffectTriggers.h"
#include "panels/WidgetNeighbours.h"

#include <cmath>
#include <memory>

namespace game {

namespace {

using Mode = PanelFrame::eFrameMode;
using LobbyType = SubSceneHome::LobbyType;

// Server request numbers. Accepting and refusing send the same three fields in the same order:
// fight type as one byte, stage id, player id. Leaving the room sends no fields.
constexpr int AcceptInviteRequest = 50;
constexpr int RejectInviteRequest = 58;
constexpr int LeaveRoomRequest = 56;
// The icon type of a fight type's invitation.
constexpr int FightIconType = 21;
// Common strings: no invitation to answer; the refusal went out.
constexpr int NoInviteString = 28;
constexpr int RefusedString = 84;
// PANEL_LOBBY_CENTER: the legend match is ready; a cancel must wait; an accept got no answer.
constexpr int LegendReadyString = 19;
constexpr int LegendWaitString = 21;
constexpr int NoAnswerString = 40;
// PANEL_GUILD: the legend button, the guild invitation, no legend open.
constexpr int LegendCaption = 40;
constexpr int GuildInviteString = 63;
constexpr int NoLegendString = 67;
// The value handed to the guild screen when a guild invitation is accepted.
constexpr int GuildListPage = 1;

const engine::Color LegendColor(0.976f, 0.902f, 0.58f, 1.0f);
const engine::Color CountdownColor(1.0f, 0.0f, 0.0f, 1.0f);

// Returns a reference, so the manager must exist before any routine here runs.
ManagerMatch& Match() { return *ManagerMatch::Instance(); }

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

// Asks IsTouched first so that Instance is not called for a controller not yet in use. Callers
// must expect null.
SceneBase* CurrentScene() { return SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr; }

// An invitation of a rank or free 1v1 is answered by entering the match
// page, never to the server.
bool RefusedToServer(const SingleInvite& invite) {
    return invite.FightType != ManagerMatch::FIGHT_RANK_1V1 && invite.FightType != ManagerMatch::FIGHT_FREE_1V1;
}

} // namespace

// Maps a fight type to its bit in the player's invitation settings. A type without a setting gives
// nullopt, which coCheckInvite takes as allowed.
std::optional<std::uint32_t> PanelFrameScreen::InviteBitOf(int fightType) {
    switch (fightType) {
    case ManagerMatch::FIGHT_FRIEND_1V1: return PlayerGlobal::INVITE_FRIEND_1V1;
    case ManagerMatch::FIGHT_RANK_1V1: return PlayerGlobal::INVITE_RANK_1V1;
    case ManagerMatch::FIGHT_FREE_1V1: return PlayerGlobal::INVITE_FREE_1V1;
    case ManagerMatch::FIGHT_RANK_2V2: return PlayerGlobal::INVITE_RANK_2V2;
    case ManagerMatch::FIGHT_FREE_2V2: return PlayerGlobal::INVITE_FREE_2V2;
    case ManagerMatch::FIGHT_FRIEND_WEAPON: return PlayerGlobal::INVITE_FRIEND_WEAPON;
    default: return std::nullopt;
    }
}

// Carries one invitation from the queue to the hidden button: settings check, alert, button
// animation, then a wait until the invitation is done. The local shared pointer keeps it alive
// through the waits, even after the manager has dropped it.
Task PanelFrameScreen::coCheckInvite() {
    ManagerMatch& match = Match();
    std::shared_ptr<SingleInvite> invite = match.DeQueueInvite();
    if (!invite) co_return;
    const std::optional<std::uint32_t> bit = InviteBitOf(invite->FightType);
    // An invitation type the player has switched off is refused without shake, sound or button.
    if (bit && !PlayerGlobal::GetInviteConfig(PlayerGlobal::Instance()->myInviteConfig(), *bit)) {
        co_yield coRejectBattleInvite(invite, false);
        // The refusal may have waited for the server, so another invitation could be current by
        // now; only this one may be cleared.
        if (match.CurInvite() == invite) match.ClearCurInvite();
        co_return;
    }
    VyrGlobal::MobileShake();
    if (SceneBase* scene = CurrentScene()) scene->Shake(1.0f, 10.0f);
    if (QXUIPlaysound* sound = seFriendPK.Get()) sound->Play();
    engine::GameObject* button = btnInvite.Get();
    if (button) {
        button->SetActive(true);
        if (engine::UILabel* label = lbInvite.Get())
            label->SetText(GameData::GetUIString(PanelUiDefine::FIGHT_MODE, invite->FightType));
        if (engine::GameObject* icon = spInvite.Get())
            SetUIIcon(icon->GetComponent<engine::UISprite>(), FightIconType, invite->FightType);
        engine::Transform& transform = button->GetTransform();
        // Stops tweens left on the button, such as the shrink started by coOnInvite, which would
        // otherwise work against the new animation.
        engine::TweenManager::Default().KillTarget(&transform);
        transform.SetPosition(glm::vec3(0.0f));
        transform.SetLocalScale(glm::vec3(1.0f));
        auto grow = engine::ObjectTweens::Scale(transform, glm::vec3(2.0f), 0.3f);
        auto settle = engine::ObjectTweens::Scale(transform, glm::vec3(1.0f), 0.25f);
        // The resting height is measured from the bottom anchor, so the button keeps its distance
        // from the lower edge.
        const glm::vec3 rest(InviteRestX, GetBottomAnchor().y + InviteRestAboveBottom, 0.0f);
        auto move = engine::ObjectTweens::LocalMove(transform, rest, 0.25f);
        for (const auto& tween : {engine::TweenHandle(grow), engine::TweenHandle(settle), engine::TweenHandle(move)})
            tween->SetEase(engine::TweenEase::Linear);
        auto sequence = engine::TweenManager::Default().NewSequence();
        // The button grows from 0 to 0.3 s, holds its double size until 0.8 s, then shrinks and
        // moves to its resting place together until 1.05 s.
        sequence->Insert(0.0f, grow);
        sequence->Insert(0.8f, settle);
        sequence->Insert(0.8f, move);
    }
    // Keeps the button up for at least 0.75 s, even if the invitation is done sooner.
    co_yield RoutinePtr(std::make_shared<QxWaitForSeconds>(0.75f));
    while (!invite->isDone()) co_yield nullptr;
    // Pressed, the answer alone decides; left alone until its time ran out,
    // it is refused.
    if (!invite->isFocus && invite->timer.IsTimeUp() && match.CurInvite() == invite) {
        // Cleared before the refusal is awaited, so a press during the request finds no current
        // invitation to answer.
        match.ClearCurInvite();
        co_yield coRejectBattleInvite(invite, false);
    }
    Show(btnInvite, false);
}

// Runs when the button is pressed: shrinks it away, asks the player, and passes the answer to
// OnInviteEvent.
Task PanelFrameScreen::coOnInvite() {
    std::shared_ptr<SingleInvite> invite = Match().CurInvite();
    if (!invite) co_return;
    // Set before the first wait, so that coCheckInvite does not refuse the invitation as expired
    // while the question is open.
    invite->isFocus = true;
    if (engine::GameObject* button = btnInvite.Get()) {
        // The tween ends half a second later, when the button may be gone; the Ref is checked
        // then, where a raw pointer could dangle.
        engine::Ref<engine::GameObject> hidden(button);
        engine::TweenManager::Default().KillTarget(&button->GetTransform());
        engine::ObjectTweens::Scale(button->GetTransform(), glm::vec3(0.0f), 0.5f)->OnComplete([hidden] {
            if (engine::GameObject* object = hidden.Get()) object->SetActive(false);
        });
    }
    // The inviter's name is another player's text: shown, never interpreted.
    const ISceneGlobal::MsgboxPtr box =
        SceneServices::Global().RequestMsgbox_InvitePage(engine::TextMarkup::Escape(invite->PlayerName), invite->FightType);
    co_yield box;
    // If no box could be opened, the answer counts as No.
    const MsgboxAck answer = box ? box->ack : MsgboxAck::No;
    co_yield OnInviteEvent(answer);
}

// Fetches the current invitation afresh, since it may have gone while the question was open.
// Refusal, a failed cost check and too little energy each end in coRejectBattleInvite; otherwise
// coReplyBattleInvite accepts.
Task PanelFrameScreen::OnInviteEvent(MsgboxAck answer) {
    ManagerMatch& match = Match();
    std::shared_ptr<SingleInvite> invite = match.CurInvite();
    if (!invite) {
        const ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_Warning(GameData::GetCommonString(NoInviteString), -1);
        co_yield box;
        co_return;
    }
    // From here the local pointer alone carries the invitation, so RejectAllInvites can't find it
    // as the current one and refuse it during the waits below.
    match.ClearCurInvite();
    if (answer != MsgboxAck::Yes) {
        co_yield coRejectBattleInvite(invite, true);
        co_return;
    }
    StageManager& stages = StageManager::Instance();
    RoutinePtr cost = stages.CheckStageCost(invite->StageID);
    co_yield cost;
    // The false default makes a check that left no result count as failed.
    if (!QxCoroutine::GetResult<bool>(cost, false)) {
        co_yield coRejectBattleInvite(invite, false);
        co_return;
    }
    // A friend's weapon battle skips the energy check.
    if (invite->FightType != ManagerMatch::FIGHT_FRIEND_WEAPON) {
        const SingleStage* stage = stages.GetItem(invite->StageID);
        // Energy equal to the cost is enough: with a cost of 6, 6 goes on and 5 is stopped. A
        // stage without a record is not checked.
        if (stage && PlayerGlobal::Instance()->Energy() < stage->CostAP) {
            co_yield MsgboxCase::Instance().coEnergyNotEnough();
            // Short of energy the battle cannot start: refused like a failed cost check.
            co_yield coRejectBattleInvite(invite, false);
            co_return;
        }
    }
    co_yield coReplyBattleInvite(invite);
}

// Accepts in one of two ways. Four fight types ask the server and stop on a missing answer or an
// error code; the rank and free 1v1 types send nothing here and lead to the match page.
Task PanelFrameScreen::coReplyBattleInvite(std::shared_ptr<SingleInvite> invite) {
    ManagerMatch& match = Match();
    switch (invite->FightType) {
    case ManagerMatch::FIGHT_FRIEND_1V1:
    case ManagerMatch::FIGHT_RANK_2V2:
    case ManagerMatch::FIGHT_FREE_2V2:
    case ManagerMatch::FIGHT_FRIEND_WEAPON: {
        // Set before the request goes out, so both failure paths below must put it back to
        // FIGHT_NONE.
        match.FightType(invite->FightType);
        auto request = std::make_shared<FlashAsyncRequest>(AcceptInviteRequest);
        request->WriteUInt8(static_cast<std::uint8_t>(invite->FightType));
        request->WriteInt32(invite->StageID);
        request->WriteUInt32(invite->PlayerID);
        co_yield RoutinePtr(request);
        const std::shared_ptr<FlashAsyncResponse>& reply = request->response();
        if (!reply || reply->BytesLeft() < 1) {
            // No answer: no room either, so nothing of the accept stays.
            match.FightType(ManagerMatch::FIGHT_NONE);
            invite->isFocus = false;
            const ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_Warning(
                GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, NoAnswerString), -1);
            co_yield box;
            co_return;
        }
        invite->isFocus = false;
        // Zero means accepted; any other code is shown to the player after the fight type is
        // reset.
        if (const int code = reply->ReadAnswerCode(); code != 0) {
            match.FightType(ManagerMatch::FIGHT_NONE);
            co_yield MsgboxCase::Instance().coShowMsgBoxAck(code);
            co_return;
        }
        // Only the weapon battle takes its stage from the invitation at this point.
        if (invite->FightType == ManagerMatch::FIGHT_FRIEND_WEAPON) GameGlobal::StageID = invite->StageID;
        break;
    }
    case ManagerMatch::FIGHT_RANK_1V1:
        invite->isFocus = false;
        SubSceneHome::SetLobbyShowType(LobbyType::Match);
        match.FightType(ManagerMatch::FIGHT_RANK_1V1);
        break;
    case ManagerMatch::FIGHT_FREE_1V1:
        invite->isFocus = false;
        // The order matters: the show type is Home while the scene switches to "home" and becomes
        // Match only afterwards. The match panel is then marked dirty so that it redraws for the
        // new fight type.
        SubSceneHome::SetLobbyShowType(LobbyType::Home);
        if (SceneBase* scene = CurrentScene()) scene->SwitchSubScene("home", {}, false, false);
        SubSceneHome::SetLobbyShowType(LobbyType::Match);
        match.FightType(ManagerMatch::FIGHT_FREE_1V1);
        PanelManager::Instance()->MarkPanelDirty("Panel_lobby_Match");
        break;
    // Other fight types send nothing and only reach the redraw below.
    default: break;
    }
    invite->isFocus = false;
    PanelManager::Instance()->MarkPanelDirty("Panel_lobby");
    MarkUIDirty();
}

// Takes the pointer by value, so the coroutine owns a share and can run on after its caller has
// let go, as RejectAllInvites needs. A null invitation or a rank or free 1v1 one ends at once,
// without a request.
Task PanelFrameScreen::coRejectBattleInvite(std::shared_ptr<SingleInvite> invite, bool playerRefused) {
    if (!invite || !RefusedToServer(*invite)) co_return;
    auto request = std::make_shared<FlashAsyncRequest>(RejectInviteRequest);
    request->WriteUInt8(static_cast<std::uint8_t>(invite->FightType));
    request->WriteInt32(invite->StageID);
    request->WriteUInt32(invite->PlayerID);
    co_yield RoutinePtr(request);
    // Released whether or not the server answered.
    invite->isFocus = false;
    // Only the player's own refusal, once the server has it, is confirmed:
    // the automatic ones (settings, expiry, closing, cost) say nothing.
    if (!playerRefused || !request->response()) co_return;
    const ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_Confirm(GameData::GetCommonString(RefusedString), "");
    co_yield box;
}

// Refuses the current invitation and those still queued, without confirmations, then hides the
// button.
void PanelFrameScreen::RejectAllInvites() {
    ManagerMatch& match = Match();
    while (std::shared_ptr<SingleInvite> invite = match.CurInvite()) {
        // Started on the worker, because this plain function can't wait; the loop does not depend
        // on the server's answers.
        GetWorker() + RoutinePtr(coRejectBattleInvite(invite, false));
        // Taking the next invitation also moves the current one on, which is what lets this loop
        // end.
        match.DeQueueInvite();
    }
    // Queued ones not yet taken are refused as well.
    while (std::shared_ptr<SingleInvite> invite = match.DeQueueInvite())
        GetWorker() + RoutinePtr(coRejectBattleInvite(invite, false));
    Show(btnInvite, false);
}

Task PanelFrameScreen::coGuildInvite() {
    ManagerGuild& guilds = ManagerGuild::Instance();
    // With no guild invitation pending the frame just returns to its home mode.
    if (!guilds.InviteGuild) {
        panelFrameMode(Mode::Home);
        co_return;
    }
    // The guild's name is the players' text.
    const ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_YesNo(
        GameData::GetUIString(PanelUiDefine::PANEL_GUILD, GuildInviteString, engine::TextMarkup::Escape(guilds.InviteGuild->GuildName)),
        false);
    co_yield box;
    OnGuildInviteEvent(box ? box->ack : MsgboxAck::No);
}

void PanelFrameScreen::OnGuildInviteEvent(MsgboxAck answer) {
    ManagerGuild& guilds = ManagerGuild::Instance();
    // The invitation is checked again because it may have gone while the box was open. Refusing
    // only drops it locally; no request is sent here.
    if (answer != MsgboxAck::Yes || !guilds.InviteGuild) {
        panelFrameMode(Mode::Home);
        guilds.InviteGuild = nullptr;
        return;
    }
    guilds.GuildList.clear();
    // The guild goes into the list before InviteGuild is cleared, so the list still holds it. The
    // list then contains the inviting guild alone.
    guilds.GuildList.push_back(guilds.InviteGuild);
    guilds.InviteGuild = nullptr;
    Switch("guild", GuildListPage, true);
}

// Sets the legend button's text by state: the plain caption outside a battle state, whole seconds
// in red during the countdown, and the ready text once time is up. The number moves on only when
// this is called.
void PanelFrameScreen::ChatButtonUpdate() {
    engine::GameObject* button = btnGuildLegend.Get();
    if (!button) return;
    ManagerMatch& match = Match();
    if (!match.isBattleState()) {
        // Lets the next press of the button open the legend page again instead of handling a
        // running match.
        isLegendSpread = false;
        SetButtonText(button, GameData::GetUIString(PanelUiDefine::PANEL_GUILD, LegendCaption), LegendColor);
        return;
    }
    QXTimeCost& countdown = LegendMatchTimer();
    if (countdown.IsTimeUp()) {
        if (isLegendSpread)
            SetButtonText(button, GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, LegendReadyString), LegendColor);
        return;
    }
    // The mode check makes this a one-time step per countdown; otherwise each call would mark the
    // frame dirty again.
    if (panelFrameMode() != Mode::GuildLegendWait) {
        isLegendSpread = true;
        panelFrameMode(Mode::GuildLegendWait);
        MarkUIDirty();
    }
    // Fractions are cut off, not rounded: 12.9 s shows 12, and the last second shows 0.
    SetButtonText(button, std::to_string(int(std::trunc(countdown.GetLifeSeconds()))), CountdownColor);
}

// Handles a press of the legend button. While isLegendSpread is set the press concerns the match:
// it cancels once the countdown is over and only warns before that. Otherwise it opens the legend
// page if at least one legend group is open.
Task PanelFrameScreen::GoGuildLegend() {
    if (isLegendSpread) {
        if (!Match().isBattleState()) co_return;
        if (LegendMatchTimer().IsTimeUp()) {
            isLegendSpread = false;
            panelFrameMode(Mode::Home);
            // The cancel runs on the worker, so the frame is back in home mode without waiting for
            // the server.
            GetWorker() + RoutinePtr(coCancelBattle());
            co_return;
        }
        const ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_Warning(
            GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, LegendWaitString), -1);
        co_yield box;
        co_return;
    }
    if (!StageManager::Instance().GetAllOpenLengendGroupID().empty()) {
        panelFrameMode(Mode::GuildLegend);
        Switch("guild_legend", {}, false);
        co_return;
    }
    const ISceneGlobal::MsgboxPtr box =
        SceneServices::Global().RequestMsgbox_Warning(GameData::GetUIString(PanelUiDefine::PANEL_GUILD, NoLegendString), -1);
    co_yield box;
}

Task PanelFrameScreen::coCancelBattle() {
    auto request = std::make_shared<FlashAsyncRequest>(LeaveRoomRequest);
    co_yield RoutinePtr(request);
    // The length is tested before the status byte is read, so an empty answer counts as a failed
    // cancel.
    const std::shared_ptr<FlashAsyncResponse>& reply = request->response();
    // A failed cancel keeps the lock: the player is still in the room.
    if (!reply || reply->BytesLeft() < 1 || reply->ReadUInt8() != 0) co_return;
    // Reached only when the status byte is 0; the hero carousel can then be used again.
    SubSceneHome::LobbyHeroScroller().isLockHero = false;
}

Task PanelFrameScreen::showPopEnergy() {
    // One purchase flow for the lobby: the message-box case's.
    co_yield MsgboxCase::Instance().showPopEnergy(nullptr);
}

} // namespace game

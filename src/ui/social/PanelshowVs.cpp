/*
 * Runs the versus screen as a chain of coroutines on the panel's worker. Each enable starts
 * ShowVsReset, which prepares the match and then waits through Init, MatchBattle (only when other
 * people take part) and ShowEnd, which switches to the battle. MatchBattle polls ManagerMatch to
 * choose between going on and going home. The cancel click runs beside the chain and talks to the
 * server, and UpdateMatchInfo refreshes the wait label whenever the panel is dirty.
 */
#include "ui/social/PanelshowVs.h"

#include "battle/GameGlobal.h"
#include "battle/ManagerReplay.h"
#include "core/ClientPrefs.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "net/CallBackSimpleCommand1.h"
#include "net/NetManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "scenes/VyrGlobal.h"
#include "ui/lobby/scene/SceneLobby.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/WidgetNeighbours.h"
#include "ui/social/SocialRows.h"

#include <memory>

namespace game {

namespace {

constexpr int CancelCaption = 6;
constexpr int MissingStageString = 37;
constexpr int WaitString = 20;
// The background the lobby shows behind the versus screen.
constexpr int VersusBackground = 1;

SceneBase* CurrentScene() { return SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr; }

// Does nothing without a current scene.
void SwitchHome()
{
    if (SceneBase* scene = CurrentScene())
        scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, false);
}

// The cast gives null for no scene and for any scene other than the lobby, so the call is harmless
// outside it.
void ShowSideCamera(bool show)
{
    if (auto* lobby = dynamic_cast<SceneLobby*>(CurrentScene()))
        lobby->SetSideCamera(show);
}

} // namespace

const engine::TemplateParts<PanelshowVs>& PanelshowVs::Parts()
{
    static const auto parts = engine::TemplateParts<PanelshowVs>()
        .Object("btnBack", &PanelshowVs::btnBack)
        .Object("page_topAnchor", &PanelshowVs::page_topAnchor)
        .Object("AniRolling", &PanelshowVs::AniRolling)
        .Component("MatchTime", &PanelshowVs::MatchTime)
        .Component("audioHeroSlide", &PanelshowVs::audioHeroSlide);
    return parts;
}

std::vector<std::string> PanelshowVs::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelshowVs::OnPanelAwake()
{
    if (engine::GameObject* back = btnBack.Get()) {
        // A runClick handler returns a routine instead of finishing at once, which lets
        // OnClickBack wait for the server's reply.
        UIEvent(*back)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnClickBack()); };
        SetButtonText(back, GameData::GetCommonString(CancelCaption));
    }
}

void PanelshowVs::OnPanelStart()
{
    if (engine::GameObject* anchor = page_topAnchor.Get())
        anchor->GetTransform().SetLocalPosition(PanelFrame::GetTopAnchor());
}

void PanelshowVs::OnPanelEnable()
{
    if (PanelManager::IsTouched())
        PanelManager::Instance()->SetPanelActive(PanelFrame::PanelName, false);
    PanelFrame::bannerTopActive(false);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Hide);
    ShowSideCamera(false);
    // Both start hidden: UpdateMatchInfo brings the label back and MatchBattle the button, so
    // neither shows in a match that has no wait. MatchTime is tested first because GetGameObject()
    // needs a live label.
    SocialRows::Show(MatchTime ? &MatchTime->GetGameObject() : nullptr, false);
    SocialRows::Show(btnBack.Get(), false);
    // The panel can be enabled again; a flag left true from the last visit would keep MatchBattle
    // from going home.
    homeRequested_ = false;
    MarkUIDirty();
    GetWorker() + RoutinePtr(ShowVsReset());
}

void PanelshowVs::OnPanelDisable()
{
    // Ends the chain wherever it is waiting. Without this a hidden screen could still reach
    // ShowEnd and start the battle.
    GetWorker().Clear();
    ShowSideCamera(true);
}

void PanelshowVs::SetRollingAlpha(float alpha)
{
    if (engine::GameObject* rolling = AniRolling.Get())
        if (auto* panel = rolling->GetComponent<engine::UIPanel>())
            panel->SetAlpha(alpha);
}

Task PanelshowVs::ShowVsReset()
{
    SocialRows::Show(btnBack.Get(), false);
    SetRollingAlpha(0.0f);
    ManagerMatch& match = *ManagerMatch::Instance();
    // The enemies are added before the first wait, so the player list is complete well before
    // ShowEnd switches to the battle.
    if (match.FightType() == ManagerMatch::FIGHT_FRIEND_WEAPON) {
        // The friend-weapon stage's computer-controlled enemies make team 2.
        if (const SingleStage* stage = StageManager::Instance().GetItem(GameGlobal::StageID)) {
            for (auto& enemy : StageManager::FillEnemyPlayer(ManagerMatch::FIGHT_FRIEND_WEAPON, *stage, 2))
                match.PlayerList().push_back(std::move(enemy));
        } else {
            SceneServices::Global().RequestMsgbox_Warning(GameData::GetCommonString(MissingStageString), -1);
        }
    }
    // These modes have nobody to wait for, so MatchBattle is skipped and the cancel button stays
    // hidden. The battle then follows after about 0.35 + 0.3 = 0.65 s.
    const bool local =
        match.isSinglePlayer() || match.FightType() == ManagerMatch::FIGHT_FRIEND_WEAPON || ManagerReplay::Instance().ReplayMode;
    co_yield Init();
    if (!local)
        co_yield MatchBattle();
    // Reached only when the match is local or MatchBattle has returned, which it does solely for a
    // ready match.
    co_yield ShowEnd();
}

Task PanelshowVs::Init()
{
    if (engine::GameObject* rolling = AniRolling.Get())
        rolling->SetActive(true);
    SetRollingAlpha(1.0f);
    // The volume is read again on each run, so a changed effects setting counts from the next
    // visit.
    if (engine::AudioSource* audio = audioHeroSlide.Get())
        audio->SetVolume(ClientPrefs::VolumeSfx());
    PanelFrame::displaybackGround = VersusBackground;
    co_yield std::make_shared<QxWaitForSeconds>(InitSeconds);
}

Task PanelshowVs::MatchBattle()
{
    SocialRows::Show(btnBack.Get(), true);
    ManagerMatch& match = *ManagerMatch::Instance();
    while (true) {
        // Both are needed: the map state has to be past the character stage and every player
        // ready. The button is hidden before returning so that no cancel can be clicked while
        // ShowEnd waits.
        if (match.MapState() > ManagerMatch::MAP_STATE_CHAR && match.AllReady()) {
            SocialRows::Show(btnBack.Get(), false);
            co_return;
        }
        // Given up, by the player or the server: home, asked for once (the
        // switch hides this screen a frame or more later).
        if (match.MapState() == ManagerMatch::MAP_STATE_NONE && !homeRequested_) {
            homeRequested_ = true;
            SwitchHome();
        }
        // Also passed after giving up. Returning there would let ShowVsReset go on to ShowEnd and
        // enter the battle, so the loop idles until OnPanelDisable clears the worker.
        co_yield nullptr;
    }
}

Task PanelshowVs::ShowEnd()
{
    co_yield std::make_shared<QxWaitForSeconds>(EndSeconds);
    GameGlobal::SwitchBattle();
}

Task PanelshowVs::OnClickBack()
{
    // A click is dropped while the net manager is blocking, which keeps repeated clicks from
    // stacking requests.
    if (NetManager::Instance().IsBlocking())
        co_return;
    // Shared because the routine being waited on and this coroutine both use the request; the
    // response is read after the wait.
    auto request = std::make_shared<CallBackSimpleCommand1>(BackLobbyCommand, 0);
    if (!request->Send())
        co_return;
    co_yield RoutinePtr(request);
    // Without a response the player stays on this screen, and the button can be clicked again.
    if (request->response())
        SwitchHome();
}

// Whole-number division: 120 online gives 30, 7 gives 514, and above 3600 gives 0. A count below 1
// takes the default of 30, which also avoids dividing by zero.
int PanelshowVs::ExpectedWait(int online) { return online >= 1 ? WaitDividend / online : DefaultWaitSeconds; }

void PanelshowVs::UpdateMatchInfo()
{
    engine::UILabel* label = MatchTime.Get();
    if (!label)
        return;
    ManagerMatch& match = *ManagerMatch::Instance();
    int online = 0;
    // Tested before the player counts, so a friend match hides the label whatever its size.
    if (match.isFriendMode()) {
        label->GetGameObject().SetActive(false);
        return;
    }
    if (match.isTwoPlayer()) {
        online = VyrGlobal::Instance().RankNum;
    } else if (match.isFourPlayer()) {
        online = VyrGlobal::Instance().Rank2Num;
    } else {
        label->GetGameObject().SetActive(false);
        return;
    }
    label->GetGameObject().SetActive(!ManagerReplay::Instance().ReplayMode);
    // With 60 online the wait is 60: a game master reads 60, a player 30.
    const int wait = ExpectedWait(online);
    // A player is told at most the default wait; a game master the real one.
    if (PlayerGlobal::Instance()->isGM())
        label->SetText(GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, WaitString, std::to_string(wait)));
    else if (wait > DefaultWaitSeconds)
        label->SetText(GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, WaitString,
                                             std::to_string(DefaultWaitSeconds)));
}

} // namespace game

// The lobby frame's guide tip (PanelFrameScreen, continued): a sign that
// hangs from the top banner with the current guide activity, drops in on the
// home page, opens the mission list on the activity's board when pressed and
// is switched on and off by the player.

#include "ui/lobby/frame/PanelFrameScreen.h"

#include "core/ClientPrefs.h"
#include "core/QxWaitForSeconds.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "player/social/ManagerActivity.h"
#include "player/social/SingleActivity.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/AnimateList.h"
#include "panels/IRewardItemHandler.h"
#include "panels/PanelManager.h"
#include "panels/UIEffectTriggers.h"

namespace game {

namespace {

using Mode = PanelFrame::eFrameMode;

constexpr const char* ShakeState = "shake";
constexpr const char* VisibleParameter = "isVisible";
constexpr const char* NewbieTutorPanel = "Panel_newbie_tutor";
// The tween ids of the box's drop and of the switch's slide.
constexpr int TipDropTween = 4111;
constexpr int TipSwitchTween = 4112;

bool LobbyHomeExists() { return PanelManager::Instance()->GetPanel(PanelLobby::PanelName) != nullptr; }

// The frame modes whose pages leave room for the sign.
bool ModeShowsTip(Mode mode) {
    switch (mode) {
    case Mode::None:
    case Mode::Weapon:
    case Mode::Rune:
    case Mode::Mail:
    case Mode::Shop:
    case Mode::Friend:
    case Mode::Guild: return false;
    default: return true;
    }
}

void Play(const engine::Ref<QXUIPlaysound>& sound) {
    if (QXUIPlaysound* found = sound.Get()) found->Play();
}

} // namespace

void PanelFrameScreen::SetPanelTip(bool show, std::shared_ptr<SingleActivity> activity) {
    if (engine::GameObject* button = btnTipSwitch.Get()) button->SetActive(show);
    if (activity) _PanelTipAct = std::move(activity);
}

Task PanelFrameScreen::coCheckPanelTip() {
    engine::Ref<PanelFrameScreen> self(this);
    co_yield RoutinePtr(std::make_shared<QxWaitForSeconds>(TipFirstCheckSeconds));
    while (self) {
        CheckPanelTip();
        co_yield RoutinePtr(std::make_shared<QxWaitForSeconds>(TipCheckSeconds));
    }
}

void PanelFrameScreen::CheckPanelTip() {
    PanelManager& panels = *PanelManager::Instance();
    const bool homeShown = panels.PanelIsActive(PanelLobby::PanelName);
    const bool homeMode = SubSceneHome::isHome();
    const ManagerActivity::ActivityPtr guide = ManagerActivity::Instance().GetGuideAct();
    if (homeShown && homeMode && guide && !_isGiudeTitleActive) {
        // A new guide activity brings the sign back even if the player had switched it off.
        if (guide->Title != _nowGuideTitle) ClientPrefs::SetGuideTitleActive(true);
        ShowPanelTip(true, guide, true);
        _nowGuideTitle = guide->Title;
        _isGiudeTitleActive = true;
    } else if (_isGiudeTitleActive &&
               (!homeShown || !homeMode || (ClientPrefs::isFirstLogin() && panels.PanelIsActive(NewbieTutorPanel)) ||
                !guide)) {
        ShowPanelTip(false, nullptr, true);
        _isGiudeTitleActive = false;
    }
}

void PanelFrameScreen::switchPanelTip() {
    if (_isAnimting || (LobbyHomeExists() && !_isGiudeTitleActive)) return;
    _isPaneltip = !_isPaneltip;
    ClientPrefs::SetGuideTitleActive(_isPaneltip);
    if (engine::GameObject* mover = transTipMove.Get()) {
        _isAnimting = true;
        engine::TweenManager::Default().Kill(TipSwitchTween);
        engine::Ref<PanelFrameScreen> self(this);
        engine::ObjectTweens::LocalMoveAxis(mover->GetTransform(), 1, TipSwitchY, TipSwitchSeconds)
            ->SetId(TipSwitchTween)
            .OnComplete([self] {
                if (PanelFrameScreen* frame = self.Get()) frame->_isAnimting = false;
            });
    }
    PanelManager::Instance()->MarkPanelDirty(PanelName);
}

void PanelFrameScreen::DropTipBox(float y) {
    engine::Animator* animator = tipBox.Get();
    if (!animator) return;
    engine::Ref<PanelFrameScreen> self(this);
    engine::TweenManager::Default().Kill(TipDropTween);
    engine::ObjectTweens::LocalMoveAxis(animator->GetTransform(), 1, y, TipDropSeconds)
        ->SetId(TipDropTween)
        .OnComplete([self] {
            if (PanelFrameScreen* frame = self.Get(); frame && frame->lbPanelTipLabel)
                frame->lbPanelTipLabel->GetGameObject().SetActive(true);
        });
    if (!_isPaneltip) return;
    animator->Play(ShakeState);
    if (_needTipBoxSound) {
        Play(seTipBoxShow);
        _needTipBoxSound = false;
    }
    for (const auto& particles : psTipMoveDown)
        if (engine::ParticleSystem* system = particles.Get()) system->Play();
    // However often the box drops, its effect plays once in a run.
    if (!_showTipBoxFx) {
        _showTipBoxFx = true;
        if (engine::GameObject* effect = fxTipBoxDown.Get()) {
            effect->SetActive(false);
            effect->SetActive(true);
        }
    }
}

void PanelFrameScreen::OnTip() {
    if (!_PanelTipAct) return;
    if (engine::Animator* animator = tipBox.Get()) {
        engine::Transform& box = animator->GetTransform();
        const float y = box.LocalPosition().y;
        if (y < TipBoxUpY || isHideRope) {
            engine::TweenManager::Default().Kill(TipDropTween);
            box.SetLocalPosition({0.0f, TipBoxUpY, 0.0f});
            isHideRope = false;
        } else if (y > TipBoxPulledY) {
            DropTipBox(TipBoxPulledY);
        }
    }
    SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::System);
    // The mission list opens on the activity's board, marked.
    switch (_PanelTipAct->Post) {
    case 2: PanelLobby::activityMode = PanelLobby::eActivityMode::Expert; break;
    case 4: PanelLobby::activityMode = PanelLobby::eActivityMode::Daily; break;
    default: PanelLobby::activityMode = PanelLobby::eActivityMode::Achievement; break;
    }
    PanelLobby::UpdateMissionList = true;
    PanelLobby::MissionTipID = _PanelTipAct->ID;
    _IsOnTip = true;
}

void PanelFrameScreen::UpdatePanelTip() {
    if (!isTipReady) return;
    engine::Animator* animator = tipBox.Get();
    if (!animator) return;
    engine::GameObject& box = animator->GetGameObject();
    if (!ClientPrefs::GuideTitleActive()) _needTipBoxSound = true;
    box.SetActive(true);

    // Whether the box is to stay up.
    bool hidden = true;
    if (LobbyHomeExists() && !_isGiudeTitleActive) hidden = true;
    else if (bannerTopActive() && ModeShowsTip(panelFrameMode())) hidden = !_PanelTipAct;

    if (_IsOnTip) {
        // The press has just placed the box.
        _IsOnTip = false;
    } else {
        const float y = box.GetTransform().LocalPosition().y;
        if ((hidden && y < TipBoxUpY) || isHideRope) {
            engine::TweenManager::Default().Kill(TipDropTween);
            box.GetTransform().SetLocalPosition({0.0f, TipBoxUpY, 0.0f});
            box.SetActive(false);
            isHideRope = false;
            // A drop effect still playing goes with the box, so that showing
            // the box again does not play it a second time.
            if (engine::GameObject* effect = fxTipBoxDown.Get()) effect->SetActive(false);
        } else if (!hidden && y > TipBoxHangY) {
            // Only a box above its hanging height drops (and shakes): a redraw
            // of a box already down leaves it be.
            DropTipBox(TipBoxHangY);
        }
    }

    if (_PanelTipAct) {
        if (engine::UILabel* title = lbPanelTipLabel.Get()) title->SetText(_PanelTipAct->Title);
        if (IRewardItemHandler* card = rhRewardItem.Get()) {
            const int then = _PanelTipAct->ThenType;
            const bool reward = then == SingleActivity::THENTYPE_MAIL || then == SingleActivity::THENTYPE_REWARD;
            card->GetGameObject().SetActive(reward);
            if (reward)
                card->SetInfo(_PanelTipAct->Thenv1, _PanelTipAct->Thenv2, _PanelTipAct->Thenv3,
                              IRewardItemHandler::LayoutSize::Small, true);
        }
    }

    if (!_isPaneltip) {
        // The hide sound marks the sign going, not every redraw while it is away.
        if (animator->GetBool(VisibleParameter)) Play(seTipBoxHide);
        animator->SetBool(VisibleParameter, false);
        return;
    }
    const AnimateList* anim = FrameAnim.Get();
    if ((anim && anim->Locked()) || hidden || !ClientPrefs::GuideTitleActive()) return;
    if (_needTipBoxSound) {
        Play(seTipBoxShow);
        _needTipBoxSound = false;
        for (const auto& particles : psTipMoveDown)
            if (engine::ParticleSystem* system = particles.Get()) system->Play();
    }
    animator->SetBool(VisibleParameter, true);
}

} // namespace game

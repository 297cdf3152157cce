/*
 * Turns presses on the replay bar into changes of three shared playback settings: whether
 * BattleTime runs, the engine's time scale and the pause held by NetBattleQueue. Waking the panel
 * binds the handlers, which keep a play flag and a speed step between presses. Pausing puts the
 * time scale back to 1, so the handlers that resume look at the step again and restore the slow
 * scale when it applies. The replay button runs a coroutine instead: it stops the clock, waits for
 * an answer and, unless the replay starts over, leaves the clock as it found it.
 */
#include "ui/battle/hud/PanelBattleReplay.h"

#include "rules/board/BattleTime.h"
#include "battle/NetBattleQueue.h"
#include "battle/ReplayBattleLauncher.h"
#include "battle/ReplaySpeedControl.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/templates/TemplateParts.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneServices.h"
#include "panels/QxEventListener.h"
#include "panels/UISwitch.h"

#include <glm/vec3.hpp>

namespace game {

namespace {

constexpr const char* SpeedAtlas = "art/atlas/battle.json#";
constexpr int WatchAgainText = 56;

// The speed steps in the order the speed button cycles them.
constexpr ReplaySpeed StepSpeed[PanelBattleReplay::SpeedSteps] = {ReplaySpeed::Normal, ReplaySpeed::Double,
                                                                 ReplaySpeed::Slow};

// Null both when the object is gone and when it carries no UISwitch, so callers need one check for
// either case.
UISwitch* SwitchOf(const engine::Ref<engine::GameObject>& object)
{
    engine::GameObject* found = object.Get();
    return found ? found->GetComponent<UISwitch>() : nullptr;
}

void SetSwitch(const engine::Ref<engine::GameObject>& object, bool on)
{
    if (UISwitch* toggle = SwitchOf(object))
        toggle->SetToggle(on);
}

} // namespace

// The index is a position in StepSpeed: 1 is the double step and 2 the slow one. The two lists
// must keep the same order, or the button would show a speed that is not playing.
const char* PanelBattleReplay::SpeedSprite(int speedMode)
{
    switch (speedMode) {
    case 1:
        return "log_x2";
    case 2:
        return "log_x12";
    default:
        return "log_x1";
    }
}

// The table is built on the first call and shared by every panel. ObjectWith also names the
// component the handlers later fetch from that object, such as the UISwitch that SetSwitch
// toggles.
const engine::TemplateParts<PanelBattleReplay>& PanelBattleReplay::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    // The pace and play buttons are switches; the slow pace is a button.
    static const auto parts = engine::TemplateParts<PanelBattleReplay>()
                                  .Object("uiPanel", &PanelBattleReplay::uiPanel, optional)
                                  .Object("ReplayObject", &PanelBattleReplay::ReplayObject)
                                  .Object("btnSwitch", &PanelBattleReplay::btnSwitch)
                                  .ObjectWith<UISwitch>("btnSpeedUp", &PanelBattleReplay::btnSpeedUp)
                                  .ObjectWith<UISwitch>("btnPause", &PanelBattleReplay::btnPause)
                                  .ObjectWith<UISwitch>("btnPlay", &PanelBattleReplay::btnPlay)
                                  .ObjectWith<engine::UIButton>("btnSlowPlay", &PanelBattleReplay::btnSlowPlay)
                                  .Object("btnReplay", &PanelBattleReplay::btnReplay)
                                  .Object("btnClose", &PanelBattleReplay::btnClose, optional);
    return parts;
}

std::vector<std::string> PanelBattleReplay::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelBattleReplay::OnPanelAwake()
{
    InitEventListener();
    SetUIStringType(PanelUiDefine::PANEL_BATTLE_REPLAY);
    // A new bar starts at x1, and so does the battle queue: its pause between
    // passes outlives the replay that set it.
    NetBattleQueue::SetActionSpace(ReplaySpeedControl::PaceOf(ReplaySpeed::Normal).actionSpace);
}

void PanelBattleReplay::OnPanelEnable()
{
    SetSpeedSprite(0);
}

void PanelBattleReplay::InitEventListener()
{
    // A reference without an object is skipped. The stored callback holds a plain pointer to this
    // panel, so the panel has to outlive the clicks its buttons can send.
    auto bind = [this](const engine::Ref<engine::GameObject>& object, void (PanelBattleReplay::*handler)(engine::GameObject&)) {
        if (engine::GameObject* button = object.Get())
            UIEvent(*button)->onClick = [this, handler](engine::GameObject& btn) { (this->*handler)(btn); };
    };
    bind(btnSwitch, &PanelBattleReplay::OnBtnListSwitch);
    bind(btnSpeedUp, &PanelBattleReplay::OnClickSpeedUp);
    bind(btnPause, &PanelBattleReplay::OnClickPause);
    bind(btnPlay, &PanelBattleReplay::OnClickPlay);
    bind(btnSlowPlay, &PanelBattleReplay::OnClickPlaySpeed);
    // The replay handler returns a routine that waits for the player, so it is bound through
    // runClick; the other handlers finish within the click.
    if (engine::GameObject* button = btnReplay.Get())
        UIEvent(*button)->runClick = [this](engine::GameObject& btn) { return OnClickReplay(btn); };
}

void PanelBattleReplay::LogSwitch(const engine::GameObject* btn)
{
    // Buttons are matched by address. ListSwitch passes btnPlay, which is neither of the pair, and
    // so turns both off.
    SetSwitch(btnSpeedUp, btn != nullptr && btn == btnSpeedUp.Get());
    SetSwitch(btnPause, btn != nullptr && btn == btnPause.Get());
}

// A missing strip reads as 0, the same as one that is slid in.
float PanelBattleReplay::StripX() const
{
    engine::GameObject* strip = ReplayObject.Get();
    return strip ? strip->GetTransform().LocalPosition().x : 0.0f;
}

void PanelBattleReplay::ListSwitch(bool show)
{
    LogSwitch(btnPlay.Get());
    engine::GameObject* strip = ReplayObject.Get();
    if (!strip)
        return;
    const float x = StripX();
    // Only an x of exactly 0 counts as slid in. At -420, or part way at -200, a request to hide
    // returns here, while a request to show goes on to slide the strip to 0.
    if (show == (x == 0.0f))
        return;
    const float target = show ? 0.0f : StripOutX;
    // The handle is mirrored at once through its x scale, before the slide has run.
    if (engine::GameObject* handle = btnSwitch.Get()) {
        engine::Transform& transform = handle->GetTransform();
        glm::vec3 scale = transform.LocalScale();
        scale.x = show ? 1.0f : -1.0f;
        transform.SetLocalScale(scale);
    }
    // A slide still under way is dropped first; otherwise two tweens would write the same x.
    engine::TweenManager::Default().KillTarget(strip);
    engine::ObjectTweens::LocalMoveAxis(strip->GetTransform(), 0, target, SlideSeconds)
        ->SetEase(engine::Ease::OutBack);
}

void PanelBattleReplay::OnBtnListSwitch(engine::GameObject&)
{
    ListSwitch(StripX() != 0.0f);
}

void PanelBattleReplay::OnClickSpeedUp(engine::GameObject& btn)
{
    // Resuming restores the step's time scale, as the play toggle does: the
    // slow step would otherwise play on at full speed.
    if (_speedMode == 2)
        engine::Time::SetTimeScale(ReplaySpeedControl::PaceOf(ReplaySpeed::Slow).timeScale);
    BattleTime::Resume();
    LogSwitch(&btn);
}

// The time scale returns to 1 so that a pause taken at the slow step does not leave the rest of
// the engine running slowly.
void PanelBattleReplay::OnClickPause(engine::GameObject& btn)
{
    engine::Time::SetTimeScale(1.0f);
    BattleTime::Stop();
    LogSwitch(&btn);
}

// A toggle on _isPay: the first press, with the flag still true, stops the clock and turns the
// switch on; the next one resumes and turns it off.
void PanelBattleReplay::OnClickPlay(engine::GameObject&)
{
    if (_isPay) {
        engine::Time::SetTimeScale(1.0f);
        _isPay = false;
        BattleTime::Stop();
        SetSwitch(btnPlay, true);
        return;
    }
    if (_speedMode == 2)
        engine::Time::SetTimeScale(ReplaySpeedControl::PaceOf(ReplaySpeed::Slow).timeScale);
    _isPay = true;
    BattleTime::Resume();
    SetSwitch(btnPlay, false);
}

void PanelBattleReplay::OnClickPlaySpeed(engine::GameObject&)
{
    // The step wraps around: 0 goes to 1, 1 to 2, and 2 back to 0.
    _speedMode = (_speedMode + 1) % SpeedSteps;
    const ReplayPace pace = ReplaySpeedControl::PaceOf(StepSpeed[_speedMode]);
    // While the clock is stopped the time scale is left alone, and the resuming handlers apply the
    // slow scale later. The queue's pause is set either way.
    if (BattleTime::IsRunning())
        engine::Time::SetTimeScale(pace.timeScale);
    NetBattleQueue::SetActionSpace(pace.actionSpace);
    SetSpeedSprite(_speedMode);
}

void PanelBattleReplay::SetSpeedSprite(int speedMode)
{
    engine::GameObject* object = btnSlowPlay.Get();
    engine::UIButton* button = object ? object->GetComponent<engine::UIButton>() : nullptr;
    if (!button)
        return;
    const std::string reference = std::string(SpeedAtlas) + SpeedSprite(speedMode);
    const engine::Sprite* found = engine::ArtLibrary::Shared().GetSprite(reference);
    // Without the sprite the button keeps its old look, though the speed itself has already
    // changed.
    if (!found) {
        Log::Warn("the replay bar has no sprite {0}", reference);
        return;
    }
    engine::UIButton::Look look;
    look.texture = found->texture;
    look.frame = engine::UISprite::FrameOf(*found);
    look.name = found->name;
    button->normalSprite = look;
    // The button is given the state it already has, so a new picture does not change that state.
    button->SetState(button->GetState());
}

RoutinePtr PanelBattleReplay::OnClickReplay(engine::GameObject&)
{
    return RoutinePtr(coAskReplay());
}

Task PanelBattleReplay::coAskReplay()
{
    // Remembered before the stop, because afterwards the clock can no longer tell whether the
    // player had paused it.
    const bool wasRunning = BattleTime::IsRunning();
    BattleTime::Stop();
    ISceneGlobal::MsgboxPtr question =
        SceneServices::Global().RequestMsgbox_YesNo(GameData::GetCommonString(WatchAgainText), false);
    co_yield RoutinePtr(question);
    // The answer is read only after the yield, when the box has finished; holding its pointer
    // keeps it readable. A successful switch leaves at once and does not resume the clock here.
    if (question->ack == MsgboxAck::Yes) {
        if (ReplayBattleLauncher::Instance().SwitchReplay())
            co_return;
        Log::Warn("the replay cannot be started again");
    }
    // Reached after any answer but yes, or when the switch failed. A replay that was paused before
    // the question stays paused.
    if (wasRunning)
        BattleTime::Resume();
}

} // namespace game

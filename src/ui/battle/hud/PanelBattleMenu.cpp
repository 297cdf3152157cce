// The battle HUD's menu, back button and store button.

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattlePlayer.h"
#include "rules/board/BattleTime.h"
#include "rules/board/CharObject.h"
#include "rules/board/MatchServices.h"
#include "battle/BattleExitServices.h"
#include "battle/ManagerReplay.h"
#include "battle/SceneBattle.h"
#include "battle/ServerMatch.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "engine/audio/Microphone.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "scenes/MsgboxAck.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "net/CallBackSimpleCommand1.h"
#include "net/NetManager.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "ui/battle/hud/PanelBattle.h"
#include "ui/battle/tutorial/PanelBattleTutorial.h"
#include "ui/items/WeaponSmallHandler.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UISwitch.h"
#include "voice/VoiceChatRecorder.h"
#include "voice/VoiceChatSwitches.h"

namespace game {

namespace {

// The simple command that tells the server the client stops watching.
constexpr std::uint32_t StopWatchingCommand = 15;
// The function tutorial after which the short surrender question is asked.
constexpr int SurrenderTutorial = 167;

// The music and sound levels before the menu muted them, for the whole
// process: a battle that ends muted leaves the level for the next one.
float pastVolumeBgm = 0.7f;
float pastVolumeSfx = 0.7f;

// Relies on the order of PhaseState: a phase counts as playing when its value is greater than
// SetCamera, so SetCamera itself does not. A null scene counts as not playing, which lets callers
// pass Instance() unchecked.
bool IsGamePlaying(const SceneBattle* scene)
{
    return scene && scene->CurState() > PhaseState::SetCamera;
}

bool IsTutorialMatch()
{
    const MatchServices* match = MatchServices::Instance();
    return match && match->isTutorial();
}

// Null both for an unset option and for an option without a switch, so callers test one pointer
// for the two cases.
UISwitch* SwitchOf(const engine::Ref<engine::GameObject>& option)
{
    return option ? option->GetComponent<UISwitch>() : nullptr;
}

// The pointer form of any_cast gives null instead of throwing when the parameter is empty or holds
// a type other than int. The result is then -1, which matches no case in onMenuOption.
int ParameterOf(engine::GameObject& widget)
{
    if (const int* index = std::any_cast<int>(&QxEventListener::Get(widget)->parameter))
        return *index;
    return -1;
}

} // namespace

// Puts back the starting levels, so that a mute remembered from earlier no longer decides what the
// next unmute restores.
void PanelBattle::ResetPastVolumes()
{
    pastVolumeBgm = 0.7f;
    pastVolumeSfx = 0.7f;
}

bool PanelBattle::AnswersTaps() const { return IsGamePlaying(SceneBattle::Instance()); }

// Brings the switches in line with the stored settings before the page appears, because
// onMenuOption flips whatever a switch shows. Does nothing before play begins or in a tutorial
// match.
void PanelBattle::onMenu(engine::GameObject&)
{
    const SceneBattle* scene = SceneBattle::Instance();
    if (!IsGamePlaying(scene) || IsTutorialMatch())
        return;
    // Entry 0 is the surrender entry; it is hidden from a client that is not a main player, and
    // onMenuOption refuses such a client again.
    if (!btnMenuOption.empty() && btnMenuOption[0])
        btnMenuOption[0]->SetActive(!scene->isNotMainPlayer());
    // Indexed like btnMenuOption and the cases of onMenuOption, so the three must keep the same
    // order. The first element is a filler for the surrender entry, which the loop below skips by
    // starting at 1.
    const bool settings[] = {false,
                             ClientPrefs::BattleGrid(),
                             ClientPrefs::VolumeBgm() > 0.0f,
                             ClientPrefs::VolumeSfx() > 0.0f,
                             ClientPrefs::FastSkill(),
                             ClientPrefs::FastMove(),
                             ClientPrefs::AlwaysShowAttack(),
                             ClientPrefs::RecommendWeapon()};
    for (std::size_t i = 1; i < 8 && i < btnMenuOption.size(); ++i) {
        if (UISwitch* toggle = SwitchOf(btnMenuOption[i]))
            toggle->SetToggle(settings[i]);
    }
    if (const VoiceChatRecorder* recorder = VoiceChatRecorder::Instance()) {
        // Entries 8 and 9 are set together, so the list must reach index 9 before either is
        // touched.
        if (btnMenuOption.size() > 9) {
            if (UISwitch* toggle = SwitchOf(btnMenuOption[8]))
                toggle->SetToggle(recorder->IsTransmitting());
            if (UISwitch* toggle = SwitchOf(btnMenuOption[9]))
                toggle->SetToggle(recorder->IsListening());
        }
    }
    if (engine::GameObject* page = tfMenuPage.Get())
        page->SetActive(true);
}

void PanelBattle::onMenuClose(engine::GameObject&)
{
    if (engine::GameObject* page = tfMenuPage.Get())
        page->SetActive(false);
}

// Flips the tapped switch first, then acts on the index stored in the button's listener. It is a
// coroutine because surrendering has to wait for an answer and then for the right phase; the other
// cases finish without yielding.
Task PanelBattle::onMenuOption(engine::GameObject& button)
{
    const int index = ParameterOf(button);
    bool on = false;
    if (UISwitch* toggle = button.GetComponent<UISwitch>()) {
        on = !toggle->Value();
        toggle->SetToggle(on);
    }
    SceneBattle* scene = SceneBattle::Instance();
    switch (index) {
    case 0: {
        // While an earlier surrender still waits for its phase, SendSurrendering is set and
        // another tap just closes the menu, so the question is not asked twice.
        if (!IsGamePlaying(scene) || SendSurrendering || scene->isNotMainPlayer()) {
            onMenuClose(button);
            co_return;
        }
        const bool shortQuestion = FunctionStateManager::Instance().CheckFunctionTutorial(SurrenderTutorial);
        ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_YesNo(
            GameData::GetUIString(PanelUiDefine::PANEL_BATTLE,
                                  shortQuestion ? SurrenderQuestionString : SurrenderAsLossQuestionString),
            false);
        // Resumes when the box is done. A missing box or an answer other than Yes ends here and
        // leaves the menu open.
        co_yield RoutinePtr(box);
        if (!box || box->ack != MsgboxAck::Yes)
            co_return;
        // Waits until the surrender routine has ended, so the menu closes after it and not at the
        // moment of the answer.
        co_yield coSendSurrender();
        onMenuClose(button);
        co_return;
    }
    case 1:
        ClientPrefs::SetBattleGrid(!ClientPrefs::BattleGrid());
        break;
    case 2:
        // Muting saves the current level before writing zero; unmuting writes the saved one back.
        // With music at 0.4, switching off stores 0.4 and sets 0, and switching on sets 0.4 again.
        // Saving after the zero would lose the level.
        if (on) {
            ClientPrefs::SetVolumeBgm(pastVolumeBgm);
        } else {
            pastVolumeBgm = ClientPrefs::VolumeBgm();
            ClientPrefs::SetVolumeBgm(0.0f);
        }
        ClientPrefs::ApplyAudioVolume();
        break;
    case 3:
        if (on) {
            ClientPrefs::SetVolumeSfx(pastVolumeSfx);
        } else {
            pastVolumeSfx = ClientPrefs::VolumeSfx();
            ClientPrefs::SetVolumeSfx(0.0f);
        }
        ClientPrefs::ApplyAudioVolume();
        break;
    case 4:
        ClientPrefs::SetFastSkill(!ClientPrefs::FastSkill());
        MarkUIDirty();
        break;
    case 5:
        ClientPrefs::SetFastMove(!ClientPrefs::FastMove());
        MarkUIDirty();
        break;
    case 6:
        ClientPrefs::SetAlwaysShowAttack(!ClientPrefs::AlwaysShowAttack());
        // The unit's attack range depends on this setting too, so it is marked along with the HUD.
        if (_curPlayer)
            _curPlayer->MarkAttackRangeDirty();
        MarkUIDirty();
        break;
    case 7:
        ClientPrefs::SetRecommendWeapon(!ClientPrefs::RecommendWeapon());
        MarkUIDirty();
        break;
    case 8:
        if (VoiceChatRecorder* recorder = VoiceChatRecorder::Instance()) {
            // Turning the microphone off is immediate, while turning it on goes through a request
            // that may take time and so runs on the panel's worker. The switch has already flipped
            // by now; the request routine sets it back if permission is missing.
            if (recorder->IsTransmitting()) {
                recorder->StopRecording();
                recorder->ToggleTransmit();
            } else {
                GetWorker() + RoutinePtr(coVoiceChatMicrophoneRequest());
            }
        }
        break;
    case 9:
        if (VoiceChatRecorder::Instance())
            GetWorker() + RoutinePtr(coVoiceChatListen());
        break;
    default:
        break;
    }
}

// Yields until the battle is in the hero phase under this client's control, then sends the
// surrender for the scene's current unit. SendSurrendering stays set during the wait and blocks a
// second request from the menu.
Task PanelBattle::coSendSurrender()
{
    SendSurrendering = true;
    // A player acts only in the hero phase: the surrender waits for it, and
    // the HUD takes no input meanwhile (an ordered task of the panel runs).
    for (;;) {
        // Fetched again on each pass, since the scene can go away while the routine waits.
        SceneBattle* scene = SceneBattle::Instance();
        if (!scene)
            co_return;
        if (scene->CurState() == PhaseState::Hero && BattleGlobal::Instance().IsMyControl())
            break;
        co_yield nullptr;
    }
    SceneBattle* scene = SceneBattle::Instance();
    _curPlayer = scene->CurrentPlayer();
    if (_curPlayer)
        scene->SendSurrender(_curPlayer->objID);
    SendSurrendering = false;
}

// Leaves a replay or a watched match after a confirmation; in a match the client plays itself, the
// button does nothing.
Task PanelBattle::coViewBack(engine::GameObject&)
{
    SceneBattle* scene = SceneBattle::Instance();
    BattleExitServices* exits = scene ? scene->Exits() : nullptr;
    if (ManagerReplay::Instance().ReplayMode) {
        // The replay clock stands still during the question. It is resumed on a refusal only if it
        // ran before, so a replay the viewer had paused stays paused.
        const bool running = BattleTime::IsRunning();
        BattleTime::Stop();
        ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_YesNo(GameData::GetCommonString(LeaveReplayQuestionString), false);
        co_yield RoutinePtr(box);
        if (box && box->ack == MsgboxAck::Yes) {
            if (exits)
                exits->SwitchLobby();
        } else if (running) {
            BattleTime::Resume();
        }
        co_return;
    }
    const auto* match = dynamic_cast<const ServerMatch*>(MatchServices::Instance());
    if (!match || !match->isViewMode())
        co_return;
    ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_YesNo(GameData::GetCommonString(StopWatchingQuestionString), false);
    co_yield RoutinePtr(box);
    if (!box || box->ack != MsgboxAck::Yes)
        co_return;
    const auto* record = dynamic_cast<const ManagerMatch*>(match);
    // A finished match goes straight to the lobby, without the stop command to the server.
    if (record && record->MapState() == ManagerMatch::MAP_STATE_DONE) {
        if (exits)
            exits->SwitchLobby();
        co_return;
    }
    // Gives up when the network manager is already blocking, before a request is made.
    if (NetManager::Instance().IsBlocking()) {
        Log::Error("Error : IsBlocking");
        co_return;
    }
    auto request = std::make_shared<CallBackSimpleCommand1>(StopWatchingCommand, 0);
    if (!request->Send())
        co_return;
    co_yield RoutinePtr(request);
    // The lobby is entered only once an answer has arrived; a failed send or a missing response
    // keeps the client in the match.
    if (!request->response())
        co_return;
    if (exits)
        exits->SwitchLobby();
}

// Voice chat switches.

Task PanelBattle::coVoiceChatMicrophoneRequest()
{
    co_yield VoiceChatSwitches::coMicrophoneRequest();
    const VoiceChatRecorder* recorder = VoiceChatRecorder::Instance();
    if (recorder && !recorder->HasAuthorized())
        SetMicToggle();
}

// Reads the state from the recorder rather than flipping the switch, so calling it repeatedly is
// harmless.
void PanelBattle::SetMicToggle()
{
    const VoiceChatRecorder* recorder = VoiceChatRecorder::Instance();
    if (recorder && btnMenuOption.size() > 8)
        if (UISwitch* toggle = SwitchOf(btnMenuOption[8]))
            toggle->SetToggle(recorder->IsTransmitting());
}

Task PanelBattle::coVoiceChatListen() { co_yield VoiceChatSwitches::coListen(); }

// Refreshes the player's action state first, even when the store then stays closed.
void PanelBattle::OnClickBuyWeapon(engine::GameObject&)
{
    if (BattlePlayer* me = BattleGlobal::Instance().MyPlayer())
        me->UpdateActionState();
    const SceneBattle* scene = SceneBattle::Instance();
    if (!IsGamePlaying(scene) || !_curPlayer || scene->isNotMainPlayer())
        return;
    // The tutorial's buy step is cleared before the store panel opens.
    if (IsTutorialMatch() && PanelBattleTutorial::isBuyMode)
        PanelBattleTutorial::stepClear();
    const WeaponSmallHandler* card = weaponCardSmall.Get();
    // A visible card opens the store with its weapon's ID; a card hidden itself or through a
    // parent opens it without one.
    if (card && card->GetGameObject().ActiveInHierarchy())
        PanelManager::Instance()->SetPanelActive("Panel_battle_store", true, card->GetWeaponID());
    else
        PanelManager::Instance()->SetPanelActive("Panel_battle_store", true);
}

} // namespace game

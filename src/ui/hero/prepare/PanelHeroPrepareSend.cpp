// The preparation screen's countdown on the battle HUD and the send of the
// hero's loadout as its set-up pass.

#include "ui/hero/prepare/PanelHeroPrepare.h"

#include "rules/board/MatchServices.h"
#include "battle/GameGlobal.h"
#include "battle/SceneBattle.h"
#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/SingleEquipRune.h"
#include "player/equip/SingleEquipWeapon.h"
#include "player/profile/ManagerMatch.h"
#include "ui/battle/hud/PanelBattle.h"
#include "panels/PanelManager.h"
#include "panels/UISwitch.h"
#include "voice/VoiceChatRecorder.h"
#include "voice/VoiceChatSwitches.h"

#include <fmt/format.h>

#include <glm/vec3.hpp>

namespace game {

namespace {

// The end-turn label names the side that moves first.
constexpr int FirstMoverText = 24;
constexpr int SecondMoverText = 25;
constexpr glm::vec3 FirstMoverColour{0.95f, 0.85f, 0.0f};
constexpr glm::vec3 SecondMoverColour{0.4f, 0.4f, 0.4f};
// coUpdateTime compares the player's own TeamID with this, so team 1 reads the first mover's label
// and any other team the second's.
constexpr int FirstMoverTeam = 1;
// A weapon page fills the store's twelve slots; the empty ones are 0.
constexpr std::size_t StoreSlots = 12;

// An unset or lost reference is passed over, so callers need no null check of their own.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* found = object.Get())
        found->SetActive(shown);
}

} // namespace

// Finds the panel through the PanelManager instead of using this object, and does nothing when it
// is not there.
void PanelHeroPrepare::ShowWaitOtherPlayers()
{
    if (auto* panel = PanelManager::Instance()->GetPanel<PanelHeroPrepare>(PanelName))
        SetShown(panel->WaitOtherPlayer, true);
}

// The button takes the same path as the end of the countdown. Whichever comes second finds
// _isSendHero set and changes nothing.
void PanelHeroPrepare::onBtnStart() { SetPlayerHero(); }

void PanelHeroPrepare::OnTalk()
{
    VoiceChatRecorder* recorder = VoiceChatRecorder::Instance();
    if (!recorder)
        return;
    if (recorder->IsTransmitting()) {
        // Talking stops at once, without asking anything.
        recorder->StopRecording();
        recorder->ToggleTransmit();
        SetMicToggle();
        return;
    }
    // Starting to talk has to wait for the microphone request, so it runs as a coroutine, while
    // stopping above is immediate.
    GetWorker() + RoutinePtr(coVoiceChatMicrophoneRequest());
}

void PanelHeroPrepare::OnListen()
{
    if (VoiceChatRecorder::Instance())
        GetWorker() + RoutinePtr(coVoiceChatListen());
}

Task PanelHeroPrepare::coVoiceChatMicrophoneRequest()
{
    co_yield VoiceChatSwitches::coMicrophoneRequest();
    // The switch is set from the recorder's state after the request, not flipped, so it stays
    // right whatever the request led to.
    SetMicToggle();
}

Task PanelHeroPrepare::coVoiceChatListen()
{
    co_yield VoiceChatSwitches::coListen();
    // Fetched after the wait, because the recorder OnListen saw may be gone by now.
    const VoiceChatRecorder* recorder = VoiceChatRecorder::Instance();
    if (UISwitch* listen = btnListen.Get(); listen && recorder)
        listen->SetToggle(recorder->IsListening());
}

void PanelHeroPrepare::SetMicToggle()
{
    const VoiceChatRecorder* recorder = VoiceChatRecorder::Instance();
    if (UISwitch* talk = btnTalk.Get(); talk && recorder)
        talk->SetToggle(recorder->IsTransmitting());
}

bool PanelHeroPrepare::WaitsForStart() const
{
    // All must hold: an open panel, match parameters received, nothing sent yet and a start button
    // visible on screen.
    return IsActive() && _pvpParm && !_isSendHero && Btn_start && Btn_start->ActiveInHierarchy();
}

Task PanelHeroPrepare::coUpdateTime()
{
    ManagerMatch& match = *ManagerMatch::Instance();
    // Without the player's own entry the side is unknown, so neither the labels nor the countdown
    // start.
    if (!match.Self())
        co_return;
    const bool first = match.Self()->TeamID == FirstMoverTeam;
    if (PanelBattle* hud = Hud()) {
        if (first)
            hud->SetEndTurnLabel(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, FirstMoverText), FirstMoverColour);
        else
            hud->SetEndTurnLabel(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, SecondMoverText), SecondMoverColour);
        hud->prepareTimeBlockShow(first);
    }
    if (match.isSinglePlayer()) {
        // Against the computer alone there is no time limit.
        if (PanelBattle* hud = Hud())
            hud->SetTimeLabelActive(false);
        // The loadout then leaves through onBtnStart instead of at time-up.
        co_return;
    }
    QXTimeCost countdown;
    countdown.Start(MAX_SELECT_TIME);
    if (PanelBattle* hud = Hud())
        hud->SetTimeLabelActive(true);
    for (;;) {
        // Written before the test: the last value shown is 0.0.
        const float left = countdown.GetLifeSeconds();
        // Hud() is asked again on each round, since the HUD may come or go during the wait.
        if (PanelBattle* hud = Hud())
            hud->SetTimeLabel(fmt::format("{:.1f}", left));
        if (countdown.IsTimeUp()) {
            // Set even if the start button was quicker; SetPlayerHero then returns at once.
            _countdownOver = true;
            SetPlayerHero();
            co_return;
        }
        // The step sets both how often the label changes and how late time-up can be noticed, at
        // most about one step.
        co_yield QxWaitForSeconds(CountdownStep);
    }
}

// Gathers unit, skills, weapons and runes into local lists, sends them to the battle and closes
// the preparation. It works once per set-up: _isSendHero blocks any further call.
void PanelHeroPrepare::SetPlayerHero()
{
    if (_isSendHero || !_pvpParm)
        return;
    const int unit = _pvpParm->objID;
    std::vector<int> skills;
    std::vector<int> weapons;
    std::vector<int> runes;
    bool testLoadout = false;
#ifdef TACTICS_DEVELOPMENT
    if (GameGlobal::TestMode) {
        // A developer's test battle: the fixed test loadout, no runes, and
        // the hero counts as set at once.
        testLoadout = true;
        if (MatchServices* battleMatch = MatchServices::Instance())
            battleMatch->PlayerHeroSetting().erase(unit);
        // The test lists are complete here; testLoadout keeps the chosen hero from overwriting
        // them below.
        skills = GameGlobal::Instance().TestSummonSkill;
        weapons.assign(std::begin(TestWeapons), std::end(TestWeapons));
    }
#endif
    if (!testLoadout && _curHeroInfo) {
        SingleHero& hero = *_curHeroInfo;
        skills = {hero.GetSummonSkill(0), hero.GetSummonSkill(1)};
        if (const SingleEquipWeapon* page = hero.GetWeaponPage(_selectWeaponPageIndex)) {
            // A copy is padded, so the hero's page keeps its length: 5 entries become 12 with
            // seven zeros. A longer list is not cut, and without a page the list stays empty.
            weapons = page->EquipList;
            if (weapons.size() < StoreSlots)
                weapons.resize(StoreSlots, 0);
        }
        if (const SingleEquipRune* page = hero.GetRunePage(_selectRunePageIndex))
            runes.assign(page->equipRuneID().begin(), page->equipRuneID().end());
        // The next opening starts from the pages sent now.
        hero.UseWeaponPage = _selectWeaponPageIndex;
        hero.UseRunePage = _selectRunePageIndex;
        // Saves both page choices together with the rest of the hero.
        hero.Save();
    }
    if (SceneBattle* battle = SceneBattle::Instance())
        battle->SendHeroInfo(unit, skills, weapons, runes);
    else
        Log::Warn("hero preparation: no battle takes the set-up of unit {0}", unit);
    // From here on WaitsForStart answers false.
    _isSendHero = true;
    if (PanelBattle* hud = Hud()) {
        // Switched on but blank, also against the computer, where coUpdateTime had hidden it.
        hud->SetTimeLabelActive(true);
        hud->SetTimeLabel(std::string());
    }
}

} // namespace game
